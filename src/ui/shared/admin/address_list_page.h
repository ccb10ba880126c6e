/*
 * Turns one set of texts and a record type into the description a record list page works from,
 * together with the dialog that description opens. The editor callback leads to
 * showAddressDialog(), which turns the record into form input and the saved input back into a
 * record. Viewing an address uses the same conversion to form input. The texts are functions of
 * the localizations, called when a dialog or refusal needs them, and the callbacks hold their own
 * copies of them.
 */
#pragma once

#include "core/l10n/app_localizations.h"
#include "core/shared/forms/address_form.h"
#include "ui/shared/admin/address_form.h"
#include "ui/shared/admin/record_form_dialog.h"
#include "ui/shared/admin/record_list_page.h"
#include "ui/shared/admin/view_address_dialog.h"

// The regions, retail chains and stores pages: records with a name and a postal address,
// listed with the View Address button, edited in the address form, deleted after the name is
// typed, except the one the session is scoped to.
struct AddressPageTexts {
    using Text = std::function<QString(const AppLocalizations&)>;

    QString objectName;
    // Handed on to the description as it is; nothing here checks it.
    QString lockPermission;
    Text title;
    Text subtitle;
    Text listTitle;
    Text addText;
    Text addTitle;
    Text editTitle;
    Text invalidDataText;
    Text nameError;
    // Shown for the record whose id equals the scoped id, in place of a delete.
    Text deleteRefusal;
    // The title of the dialog that the address button opens, not of the column.
    Text addressTitle;
};

// The add and edit dialog of a record with an address.
template <typename Record>
QCoro::Task<std::optional<Record>> showAddressDialog(QWidget* context, AddressPageTexts texts,
                                                     std::optional<Record> initial,
                                                     std::optional<QString> error, bool editMode) {
    // The reference is used only before the co_await below: by then each text taken from it has
    // become a string.
    const AppLocalizations& words = LocalizationsGetter::of(context);
    const AddressForm::Texts formTexts{
        {QStringLiteral("INVALIDDATA"), QStringLiteral("NODATAFOUND")},
        texts.invalidDataText(words),
        texts.nameError(words)};
    // The id travels around the form, since the input is turned back into a record with an id
    // supplied from outside. Editing record 7 saves toRecord(7); without an initial record the id
    // is 0.
    const qint64 id = initial ? initial->id : 0;
    const std::optional<AddressFormInput> filled =
        initial ? std::optional(AddressFormInput::of(*initial)) : std::nullopt;
    // onSave is generic because the dialog decides its type. The form reports an AddressFormInput,
    // and the inner lambda makes it a Record before passing it on.
    const auto makeForm = [formTexts, filled, error, id](auto onSave, QWidget* parent) -> QWidget* {
        return new AddressForm(
            formTexts, filled, error,
            [onSave, id](const AddressFormInput& input) { onSave(input.toRecord<Record>(id)); },
            parent);
    };
    const QString title = editMode ? texts.editTitle(words) : texts.addTitle(words);
    // The task gets a name before it is awaited, the same two steps as in admin_flows.cpp, which
    // points to the style rule.
    QCoro::Task<std::optional<Record>> shown =
        RecordFormDialog<Record>::show(context, title, makeForm);
    co_return co_await std::move(shown);
}

// Record needs an id and a name, and must convert to and from AddressFormInput. The functions
// passed in are kept by the description, so whatever they refer to must live as long as it does.
template <typename Record>
RecordListDescription<Record> addressListDescription(
    const AddressPageTexts& texts,
    std::function<RecordListOperations<Record>(AppScope&)> operations,
    std::function<std::optional<qint64>()> scopedId,
    QList<std::pair<AdminTableModel::Column, typename RecordListDescription<Record>::Cell>>
        extraColumns = {}) {
    using Cell = typename RecordListDescription<Record>::Cell;
    RecordListDescription<Record> description{
        .page = {.objectName = texts.objectName,
                 .title = texts.title,
                 .subtitle = texts.subtitle,
                 .listTitle = texts.listTitle,
                 .addText = texts.addText},
        .lockPermission = texts.lockPermission,
        .operations = std::move(operations),
        .columns =
            {
                {{.title = &AppLocalizations::noDot, .width = 64, .alignment = Qt::AlignCenter},
                 Cell([](const Record& record, int role, const QWidget*) -> QVariant {
                     // Other roles get an invalid QVariant, which leaves them to the defaults.
                     // QString::number() writes no group separators: 12345, not 12,345.
                     return role == Qt::DisplayRole ? QVariant(QString::number(record.id))
                                                    : QVariant();
                 })},
                {{.title = &AppLocalizations::address,
                  .width = 156,
                  .alignment = Qt::AlignCenter,
                  .isButton = true},
                 Cell([](const Record&, int role, const QWidget* context) -> QVariant {
                     return role == Qt::DisplayRole
                                ? QVariant(LocalizationsGetter::of(context).viewAddress())
                                : QVariant();
                 })},
                {{.title = &AppLocalizations::name},
                 Cell([](const Record& record, int role, const QWidget*) -> QVariant {
                     return role == Qt::DisplayRole ? QVariant(record.name) : QVariant();
                 })},
            },
        .onButton =
            [texts](QWidget* page, const Record& record) {
                ViewAddressDialog::show(page, texts.addressTitle(LocalizationsGetter::of(page)),
                                        AddressFormInput::of(record));
            },
        .openEditor =
            [texts](QWidget* context, const std::optional<Record>& initial,
                    const std::optional<QString>& error, bool editMode) {
                // The references received here are copied into the coroutine's value parameters,
                // so they need not outlive its suspension.
                return showAddressDialog<Record>(context, texts, initial, error, editMode);
            },
        .asNew =
            [](Record entered) {
                // The same id that showAddressDialog() gives a record entered without an initial
                // one. The parameter is a copy, so the caller's record keeps its id.
                entered.id = 0;
                return entered;
            },
        .refusal = [texts, scopedId](const Record& record,
                                     const QWidget* context) -> std::optional<QString> {
            // Asked at each call, so a change of scope counts at once. With scope 7, record 7 is
            // refused and record 8 is not; an empty scope equals no id and refuses nothing.
            if (scopedId() != record.id)
                return std::nullopt;
            return texts.deleteRefusal(LocalizationsGetter::of(context));
        },
        .nameToType = [](const Record& record) { return std::optional(record.name); },
    };
    // Extra columns follow the three built above, so the first of them has index 3.
    description.columns.append(extraColumns);
    return description;
}
