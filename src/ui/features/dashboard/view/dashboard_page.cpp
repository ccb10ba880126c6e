/*
 * Describes the stores to the generic record list page, which does the showing and editing. The
 * store cubit supplies the records, the statistics and the operations, while the dashboard cubit
 * holds only the editing lock. The cells keep no data: each call looks the store's statistics up
 * in the cubit's current state. The same description also serves the add flow outside the page, so
 * both create a store in the same way.
 */
#include "ui/features/dashboard/view/dashboard_page.h"

#include "core/features/dashboard/cubit/dashboard_cubit.h"
#include "core/features/store/cubit/store_cubit.h"
#include "core/features/store/utils/dashboard_cells.h"
#include "core/shared/permissions/permissions.h"
#include "ui/features/dashboard/view/dashboard_csv_export.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"

#include <QFont>

namespace {
using dashboard_cells::TransferStatus;
using Cell = RecordListDescription<Store>::Cell;

// Looks the statistics up by the store's id at each call; a store without any gives an empty
// optional, which the callers below must accept.
std::optional<DashboardExport> summaryOf(StoreCubit* stores, const Store& store) {
    return stores->state().dashboardData.summaryOf(store.id);
}

AdminTableModel::Column statisticsColumn(AddressPageTexts::Text title, int width) {
    return {.title = std::move(title), .width = width, .alignment = Qt::AlignCenter};
}

// Wraps a text function as a cell. For other roles it returns an invalid QVariant, which leaves
// the view's defaults in place. The cubit pointer is captured, so the cubit must outlive the cell.
Cell textCell(StoreCubit* stores,
              std::function<QString(const std::optional<DashboardExport>&)> text) {
    return [stores, text](const Store& store, int role, const QWidget*) -> QVariant {
        return role == Qt::DisplayRole ? QVariant(text(summaryOf(stores, store))) : QVariant();
    };
}

// The pointer to member picks the figure, so one function serves the devices, users and attempts
// columns. An absent summary is passed on to the formatting helper as it is.
Cell countCell(StoreCubit* stores, std::optional<qint64> DashboardExport::*field) {
    return textCell(stores, [field](const std::optional<DashboardExport>& summary) {
        return dashboard_cells::count(summary, field);
    });
}

// A store without statistics and a summary without this date both reach the label helper as an
// empty optional, so they look the same.
Cell dateCell(StoreCubit* stores, std::optional<IsoDateTime> DashboardExport::*field) {
    return textCell(stores, [field](const std::optional<DashboardExport>& summary) {
        return dashboard_cells::dateLabel(summary ? (*summary).*field : std::nullopt);
    });
}

// OK in the success green, Error in the error colour, N/A plain; all bold.
Cell statusCell(StoreCubit* stores) {
    return [stores](const Store& store, int role, const QWidget* context) -> QVariant {
        // The status is worked out anew for each role, from the same lookup, so the text and its
        // colour follow the same rule.
        const TransferStatus status = dashboard_cells::transferStatus(summaryOf(stores, store));
        switch (role) {
        case Qt::DisplayRole: {
            const AppLocalizations& texts = LocalizationsGetter::of(context);
            return status == TransferStatus::Ok      ? texts.ok()
                   : status == TransferStatus::Error ? texts.error()
                                                     : QStringLiteral("N/A");
        }
        case Qt::ForegroundRole:
            // The third case returns no colour, so N/A keeps the view's normal text colour.
            return status == TransferStatus::Ok
                       ? QVariant(ThemeGetter::appColors(context).successColor)
                   : status == TransferStatus::Error
                       ? QVariant(ThemeGetter::colorScheme(context).error)
                       : QVariant();
        case Qt::FontRole: {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        default:
            return {};
        }
    };
}
} // namespace

// The description is built before the base class exists, which works because description is static
// and uses only the scope.
DashboardPage::DashboardPage(AppScope& scope, QWidget* parent)
    : RecordListPage(scope, description(scope), parent) {}

// The closures made here keep the cubit pointers and a reference to the scope, so the scope and
// its cubits must outlive every copy of the description.
RecordListDescription<Store> DashboardPage::description(AppScope& scope) {
    StoreCubit* stores = scope.storeCubit();
    DashboardCubit* lock = scope.dashboardCubit();
    // The four arguments are the texts, the factory of the operations, the lookup of the user's
    // own store, and the statistics columns paired with their cells. Most texts are given as
    // members of AppLocalizations, not as finished strings, so they can be read in the language in
    // use.
    RecordListDescription<Store> description = addressListDescription<Store>(
        {
            .objectName = QStringLiteral("DashboardRoute"),
            .lockPermission = permissions::dashboardLockToggle,
            .title = &AppLocalizations::dashboardTitle,
            .subtitle = &AppLocalizations::dashboardDescription,
            .listTitle = &AppLocalizations::storeList,
            .addText = &AppLocalizations::addStore,
            .addTitle = &AppLocalizations::addStore,
            .editTitle = &AppLocalizations::editStore,
            .invalidDataText = &AppLocalizations::storeInvalidDataError,
            .nameError = &AppLocalizations::storeNameErrorMessage,
            .deleteRefusal = &AppLocalizations::deleteStoreLoggedInError,
            // The same English word in every language.
            .addressTitle = [](const AppLocalizations&) { return QStringLiteral("Address"); },
        },
        [stores, lock](AppScope&) {
            // Each closure reads the state when called, not when the description is made. Both
            // cubits are watched because the records and the lock change separately. Designated
            // initialisers must stay in the order in which the members are declared.
            return RecordListOperations<Store>{
                .records = [stores] { return stores->state().stores; },
                .isLoading = [stores] { return stores->state().isLoading; },
                .errorMessage = [stores] { return stores->state().errorMessage; },
                .isEditingEnabled = [lock] { return lock->state().isEditingEnabled; },
                .toggleEditing = [lock] { lock->toggleEditing(); },
                .fetch = [stores] { return stores->getStores(); },
                .create = [stores](const Store& store) { return stores->addStore(store); },
                .update = [stores](const Store& store) { return stores->updateStore(store); },
                .remove = [stores](const Store& store) { return stores->removeStore(store); },
                .watched = {stores, lock},
            };
        },
        [&scope]() -> std::optional<qint64> {
            // Read at each call, so a change of user is followed. A user on store 7 gives 7; no
            // user, or a user without a store, gives nothing, and then no store counts as the
            // user's own.
            const auto user = scope.authCubit()->state().user;
            return user && user->storeId ? std::optional<qint64>(*user->storeId) : std::nullopt;
        },
        {
            {statisticsColumn(&AppLocalizations::numberOfDevices, 96),
             countCell(stores, &DashboardExport::storeDevices)},
            {statisticsColumn(&AppLocalizations::status, 64), statusCell(stores)},
            {statisticsColumn(&AppLocalizations::userCount, 64),
             countCell(stores, &DashboardExport::storeUsers)},
            {statisticsColumn(&AppLocalizations::numberOfTransferAttempts, 96),
             countCell(stores, &DashboardExport::numberOfAttempts)},
            {statisticsColumn(&AppLocalizations::lastSuccess, 96),
             dateCell(stores, &DashboardExport::lastSuccessfulTransferDate)},
            {statisticsColumn(&AppLocalizations::lastError, 96),
             dateCell(stores, &DashboardExport::lastErrorTransferDate)},
        });
    description.page.headerHeight = 64;
    // The rows the page shows at the press, those of the listed stores, whatever a reload
    // brings meanwhile.
    description.exportCsv = [stores](QWidget* page) { exportDashboardCsv(page, stores->state()); };
    // The statistics reload that failed after a store change that itself went through.
    description.standingFailure = [stores] { return stores->state().statisticsErrorMessage; };
    return description;
}

// The returned function may be kept longer than the widget, which it holds only through a guarded
// pointer, but not longer than the scope, which it holds by reference. The description is built
// anew at each run.
std::function<void()> buildHandleCreateStore(QWidget* context, AppScope& scope) {
    return [context = QPointer<QWidget>(context), &scope] {
        const RecordListDescription<Store> description = DashboardPage::description(scope);
        runCreateRecord<Store>(context, description, description.operations(scope));
    };
}
