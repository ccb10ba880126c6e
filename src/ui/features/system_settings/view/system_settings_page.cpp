#include "ui/features/system_settings/view/system_settings_page.h"

#include "core/features/oven/cubit/oven_cubit.h"
#include "core/features/store/cubit/store_cubit.h"
#include "core/features/system_settings/cubit/system_settings_cubit.h"
#include "core/shared/permissions/permissions.h"
#include "ui/features/system_settings/view/add_oven_form.h"
#include "ui/shared/admin/record_form_dialog.h"

#include <QPointer>

namespace {
using Cell = RecordListDescription<Oven>::Cell;

Cell textCell(std::function<QString(const Oven&, const AppLocalizations&)> text) {
    return [text](const Oven& oven, int role, const QWidget* context) -> QVariant {
        return role == Qt::DisplayRole ? QVariant(text(oven, LocalizationsGetter::of(context)))
                                       : QVariant();
    };
}

QString orDash(const QString& text) {
    return text.isEmpty() ? QStringLiteral("-") : text;
}

std::optional<qint64> ownStoreId(AppScope& scope) {
    const auto user = scope.authCubit()->state().user;
    return user ? user->storeId : std::nullopt;
}

// A user without a store loads nothing.
QCoro::Task<bool> fetchOvensOfStore(QPointer<OvenCubit> ovens, std::optional<qint64> storeId) {
    if (!storeId)
        co_return true;
    QCoro::Task<std::optional<QList<Oven>>> fetched = ovens->getOvens(*storeId);
    const std::optional<QList<Oven>> loaded = co_await std::move(fetched);
    co_return loaded.has_value();
}

// The add, edit and view dialog of an oven; read-only it has no title.
QCoro::Task<std::optional<Oven>> showOvenDialog(QWidget* context, AddOvenForm::Setup setup,
                                                bool editMode) {
    const AppLocalizations& texts = LocalizationsGetter::of(context);
    const QString title = !setup.editable ? QString()
                          : editMode      ? texts.editOven()
                                          : texts.addOven();
    const auto makeForm = [setup](auto onSave, QWidget* parent) -> QWidget* {
        return new AddOvenForm(setup, onSave, parent);
    };
    QCoro::Task<std::optional<Oven>> shown = RecordFormDialog<Oven>::show(
        context, title, makeForm, RecordFormDialog<Oven>::BodyFit::Scrolling);
    co_return co_await std::move(shown);
}
} // namespace

SystemSettingsPage::SystemSettingsPage(AppScope& scope, QWidget* parent)
    : RecordListPage(scope, description(scope), parent) {}

RecordListDescription<Oven> SystemSettingsPage::description(AppScope& scope) {
    OvenCubit* ovens = scope.ovenCubit();
    SystemSettingsCubit* lock = scope.systemSettingsCubit();
    StoreCubit* stores = scope.storeCubit();
    const RecordListOperations<Oven> operations{
        .records = [ovens] { return ovens->state().ovens; },
        .isLoading = [ovens] { return ovens->state().isLoading; },
        .errorMessage = [ovens] { return ovens->state().errorMessage; },
        .isEditingEnabled = [lock] { return lock->state().isEditingEnabled; },
        .toggleEditing = [lock] { lock->toggleEditing(); },
        .fetch = [ovens, &scope] { return fetchOvensOfStore(QPointer(ovens), ownStoreId(scope)); },
        .create = [ovens](const Oven& oven) { return ovens->addOven(oven); },
        .update = [ovens](const Oven& oven) { return ovens->updateOven(oven); },
        .remove = [ovens](const Oven& oven) { return ovens->removeOven(oven); },
        .watched = {ovens, lock},
    };
    return {
        .page = {.objectName = QStringLiteral("SystemSettingsRoute"),
                 .title = &AppLocalizations::navigationSystemSettingsLabel,
                 .subtitle = &AppLocalizations::manageOvenSettings,
                 .listTitle = &AppLocalizations::ovenList,
                 .addText = &AppLocalizations::addOven},
        .lockPermission = permissions::systemSettingsLockToggle,
        // Each page built from the description gets a copy; the capture cannot be moved from.
        .operations =
            [operations](AppScope&) { return operations; }, // NOLINT(performance-no-automatic-move)
        .columns =
            {
                {{.title = &AppLocalizations::noDot, .width = 48, .alignment = Qt::AlignCenter},
                 textCell([](const Oven& oven, const AppLocalizations&) {
                     return oven.id ? QString::number(*oven.id) : QString();
                 })},
                {{.title = &AppLocalizations::ipAddress},
                 textCell([](const Oven& oven, const AppLocalizations& texts) {
                     return oven.ip.isEmpty() ? texts.noIpAddress() : oven.ip;
                 })},
                {{.title = &AppLocalizations::serialNumber},
                 textCell([](const Oven& oven, const AppLocalizations&) {
                     return orDash(oven.serialNumber);
                 })},
                {{.title = &AppLocalizations::description},
                 textCell(
                     [](const Oven& oven, const AppLocalizations&) { return orDash(oven.name); })},
                {{.title = &AppLocalizations::installationDateTime},
                 textCell([](const Oven& oven, const AppLocalizations&) {
                     return oven.installationDate ? oven.installationDate->toString(
                                                        QStringLiteral("yyyy-MM-dd HH:mm"))
                                                  : QStringLiteral("-");
                 })},
                {{.title = &AppLocalizations::store},
                 textCell([](const Oven& oven, const AppLocalizations&) {
                     return oven.storeName.value_or(QStringLiteral("-"));
                 })},
            },
        .openEditor =
            [stores](QWidget* context, const std::optional<Oven>& initial,
                     const std::optional<QString>& error, bool editMode) {
                return showOvenDialog(context,
                                      {.editable = true,
                                       .stores = stores->state().stores,
                                       .initial = initial,
                                       .initialError = error},
                                      editMode);
            },
        // A new oven is installed now, whatever moment the form showed.
        .asNew =
            [](Oven entered) {
                entered.id = 0;
                entered.installationDate = QDateTime::currentDateTime();
                return entered;
            },
        .canDelete = [](const Oven&, qsizetype) { return true; },
        .isShown = [&scope](const Oven& oven) { return oven.storeId == ownStoreId(scope); },
        .view =
            [stores](QWidget* page, const Oven& oven) {
                showOvenDialog(
                    page, {.editable = false, .stores = stores->state().stores, .initial = oven},
                    false);
            },
        // No., description and IP address.
        .mobileColumns = {0, 1, 3},
    };
}
