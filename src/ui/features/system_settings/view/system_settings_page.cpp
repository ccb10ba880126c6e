/*
 * Describes the oven list to the shared record list page: where the records come from, how the
 * columns print them and which dialogs open. The lambdas gathered in description() read the cubits
 * whenever they are called, so they give the state of that moment and not of the page's
 * construction. The add, edit and view dialogs go through showOvenDialog() with a setup from
 * formSetup(); an edit loops around it until the oven may be saved or the user gives up.
 */
#include "ui/features/system_settings/view/system_settings_page.h"

#include "core/features/oven/cubit/oven_cubit.h"
#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/features/store/cubit/store_cubit.h"
#include "core/features/system_settings/cubit/system_settings_cubit.h"
#include "core/foundation/utils/record_list_edits.h"
#include "core/shared/permissions/permissions.h"
#include "ui/features/system_settings/view/add_oven_form.h"
#include "ui/shared/admin/record_form_dialog.h"
#include "ui/shared/dialogs/unsaved_edits_question.h"

#include <QPointer>

#include <algorithm>

namespace {
using Cell = RecordListDescription<Oven>::Cell;

// Wraps a text function into a cell that answers the display role and gives an empty QVariant for
// other roles. The texts are looked up from the context at each call, so a cell keeps no language
// of its own.
Cell textCell(std::function<QString(const Oven&, const AppLocalizations&)> text) {
    return [text](const Oven& oven, int role, const QWidget* context) -> QVariant {
        return role == Qt::DisplayRole ? QVariant(text(oven, LocalizationsGetter::of(context)))
                                       : QVariant();
    };
}

QString orDash(const QString& text) {
    return text.isEmpty() ? QStringLiteral("-") : text;
}

// Empty both when nobody is logged in and when the user has no store; the callers treat the two
// alike.
std::optional<qint64> ownStoreId(AppScope& scope) {
    const auto user = scope.authCubit()->state().user;
    return user ? user->storeId : std::nullopt;
}

// A user without a store loads nothing.
QCoro::Task<bool> fetchOvensOfStore(QPointer<OvenCubit> ovens, std::optional<qint64> storeId) {
    // Counts as success, since nothing to load is no failure. False is left for a fetch that
    // brings no list; an empty list is still a loaded one.
    if (!storeId)
        co_return true;
    QCoro::Task<std::optional<QList<Oven>>> fetched = ovens->getOvens(*storeId);
    const std::optional<QList<Oven>> loaded = co_await std::move(fetched);
    co_return loaded.has_value();
}

// A store's own user is given no store list: the store the oven stands in is offered all the
// same, named as the listed oven names it (the oven shown again after a refused save carries
// no name), so that the form shows it and a save keeps it.
QList<Store> storesToOffer(QList<Store> stores, const QList<Oven>& ovens,
                           const std::optional<Oven>& oven) {
    if (!oven || !oven->storeId)
        return stores;
    const qint64 storeId = *oven->storeId;
    if (std::any_of(stores.cbegin(), stores.cend(),
                    [storeId](const Store& listed) { return listed.id == storeId; }))
        return stores;
    const Oven* listed = record_list::firstWithId(ovens, oven->id);
    // The listed oven may name the store only if it stands in the same one. With oven 7 listed in
    // store 3 but entered for store 5, the listed name would belong to store 3, so the entered
    // oven's name is taken, or an empty one if it has none.
    const Oven& named = listed && listed->storeId == oven->storeId ? *listed : *oven;
    Store own;
    own.id = storeId;
    own.name = named.storeName.value_or(QString());
    // The list is the function's own copy, so the store cubit's state stays unchanged.
    stores.append(own);
    return stores;
}

AddOvenForm::Setup formSetup(AppScope& scope, bool editable, const std::optional<Oven>& oven,
                             const std::optional<QString>& error = std::nullopt) {
    // The stores are copied at the time of the call; a form already open does not follow later
    // changes of the cubits.
    return {.editable = editable,
            .stores = storesToOffer(scope.storeCubit()->state().stores,
                                    scope.ovenCubit()->state().ovens, oven),
            .initial = oven,
            .initialError = error};
}

// The add, edit and view dialog of an oven; read-only it has no title.
QCoro::Task<std::optional<Oven>> showOvenDialog(QWidget* context, AddOvenForm::Setup setup,
                                                bool editMode) {
    const AppLocalizations& texts = LocalizationsGetter::of(context);
    const QString title = !setup.editable ? QString()
                          : editMode      ? texts.editOven()
                                          : texts.addOven();
    // The setup is captured by value and copied again for the form, so neither depends on this
    // coroutine's own parameter. The callback is auto because its type is chosen by the dialog.
    const auto makeForm = [setup](auto onSave, QWidget* parent) -> QWidget* {
        return new AddOvenForm(setup, onSave, parent);
    };
    // The task gets a name before it is awaited; user_options_page.cpp points to CODING_STYLE.md,
    // "GCC 12 and co_await", for this form.
    QCoro::Task<std::optional<Oven>> shown = RecordFormDialog<Oven>::show(
        context, title, makeForm, RecordFormDialog<Oven>::BodyFit::Scrolling);
    co_return co_await std::move(shown);
}

// A saved edit makes the oven the current one, whose settings then take the place of those
// loaded: edits of them not uploaded are asked about first, as the app bar's oven choice
// does, and keeping them goes back to the form as entered, nothing saved.
QCoro::Task<std::optional<Oven>> showEditDialog(QWidget* context, AppScope& scope,
                                                AddOvenForm::Setup setup) {
    // The page can go away during either wait below, so this is checked after each one before the
    // context is used again.
    const QPointer<QWidget> alive(context);
    while (alive) {
        QCoro::Task<std::optional<Oven>> shown = showOvenDialog(context, setup, true);
        const std::optional<Oven> entered = co_await std::move(shown);
        // An empty result tells the caller that there is nothing to save.
        if (!entered || !alive)
            co_return std::nullopt;
        // An oven saved for another store than the listed one leaves the list instead.
        const std::optional<qint64> listedStore = ownStoreId(scope);
        // Two cases need no question. With 3 as the user's store, an oven entered for store 5
        // returns at once, and so does the oven that is already current; another oven entered for
        // store 3 goes on to the question. For a user without a store only the second test counts.
        if ((listedStore && entered->storeId != listedStore) ||
            scope.ovenCubit()->state().isCurrent(entered->id))
            co_return entered;
        QCoro::Task<bool> asked =
            UnsavedEditsQuestion::mayChooseAnotherOven(context, *scope.ovenSettingsCubit());
        const bool mayChoose = co_await std::move(asked);
        if (!alive)
            co_return std::nullopt;
        if (mayChoose)
            co_return entered;
        // The next round starts from the entered oven and not from the one first opened, so the
        // user's input is kept. No error is passed, so an earlier refusal is not shown again.
        setup = formSetup(scope, true, entered);
    }
    co_return std::nullopt;
}
} // namespace

// description() is static because it is called before the base class, and so the page, is built.
SystemSettingsPage::SystemSettingsPage(AppScope& scope, QWidget* parent)
    : RecordListPage(scope, description(scope), parent) {}

RecordListDescription<Oven> SystemSettingsPage::description(AppScope& scope) {
    OvenCubit* ovens = scope.ovenCubit();
    SystemSettingsCubit* lock = scope.systemSettingsCubit();
    // The lambdas hold the cubits as bare pointers and the scope by reference, so all of these
    // must outlive the description and its copies.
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
    // Titles are pointers to AppLocalizations members and not finished texts, which leaves the
    // choice of language to the moment they are read.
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
                     // An oven without an id gets an empty cell, not a 0.
                     return oven.id ? QString::number(*oven.id) : QString();
                 })},
                {{.title = &AppLocalizations::ipAddress},
                 textCell([](const Oven& oven, const AppLocalizations& texts) {
                     // A missing address has a translated text of its own, where the serial number
                     // and the description fall back to a dash.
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
                     // Same patterns as the form's two boxes, joined: 2024-06-15 14:30.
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
            [&scope](QWidget* context, const std::optional<Oven>& initial,
                     const std::optional<QString>& error, bool editMode) {
                // After a refused save, initial is the oven as entered and error the refusal, and
                // both go into the form. Only an edit takes the way through the question about
                // unsaved settings.
                AddOvenForm::Setup setup = formSetup(scope, true, initial, error);
                return editMode ? showEditDialog(context, scope, std::move(setup))
                                : showOvenDialog(context, std::move(setup), false);
            },
        // A new oven is installed now, whatever moment the form showed.
        .asNew =
            [](Oven entered) {
                // The form passes on the id of its initial oven, or none; a new record goes out
                // with 0 either way.
                entered.id = 0;
                entered.installationDate = QDateTime::currentDateTime();
                return entered;
            },
        .canDelete = [](const Oven&, qsizetype) { return true; },
        .isShown = [&scope](const Oven& oven) { return oven.storeId == ownStoreId(scope); },
        .view =
            [&scope](QWidget* page, const Oven& oven) {
                // The task is dropped, as a read-only form has no Save and so brings nothing back.
                showOvenDialog(page, formSetup(scope, false, oven), false);
            },
        // No., description and IP address.
        .mobileColumns = {0, 1, 3},
    };
}
