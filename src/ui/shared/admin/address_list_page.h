#pragma once

#include "core/app/app_scope.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/l10n/app_localizations.h"
#include "core/shared/cubit.h"
#include "core/shared/forms/address_form.h"
#include "ui/shared/admin/address_form.h"
#include "ui/shared/admin/admin_flows.h"
#include "ui/shared/admin/admin_page.h"
#include "ui/shared/admin/admin_table.h"
#include "ui/shared/admin/admin_table_model.h"
#include "ui/shared/admin/record_form_dialog.h"
#include "ui/shared/admin/view_address_dialog.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <optional>

// What a page of records with a name and an address needs of its state holders: the
// regions, retail chains and stores pages.
template <typename Record>
struct AddressListOperations {
    std::function<const QList<Record>&()> records;
    std::function<bool()> isLoading;
    std::function<std::optional<QString>()> errorMessage;
    std::function<bool()> isEditingEnabled;
    std::function<void()> toggleEditing;
    std::function<QCoro::Task<bool>()> fetch;
    std::function<QCoro::Task<bool>(const Record&)> create;
    std::function<QCoro::Task<bool>(const Record&)> update;
    std::function<QCoro::Task<bool>(const Record&)> remove;
    // Whose changes the page shows.
    QList<CubitBase*> watched;
};

// The operations of a holder on the record-list pattern.
template <typename Holder>
AddressListOperations<typename Holder::Record> recordListOperations(Holder* holder) {
    using Record = typename Holder::Record;
    return {
        .records = [holder]() -> const QList<Record>& {
            return holder->state().*Holder::listMember();
        },
        .isLoading = [holder] { return holder->state().isLoading; },
        .errorMessage = [holder] { return holder->state().errorMessage; },
        .isEditingEnabled = [holder] { return holder->state().isEditingEnabled; },
        .toggleEditing = [holder] { holder->toggleEditing(); },
        .fetch = [holder] { return holder->getAll(); },
        .create = [holder](const Record& record) { return holder->createOne(record); },
        .update = [holder](const Record& record) { return holder->updateOne(record); },
        .remove = [holder](const Record& record) { return holder->removeOne(record); },
        .watched = {holder},
    };
}

// What sets the regions, retail chains and stores pages apart: texts, permission, the
// holders, further columns and the id the session is scoped to, which cannot be deleted.
template <typename Record>
struct AddressListDescription {
    using Text = std::function<QString(const AppLocalizations&)>;

    QString objectName;
    QString lockPermission;
    Text title;
    Text subtitle;
    Text listTitle;
    Text addText;
    Text addTitle;
    Text editTitle;
    Text invalidDataText;
    Text deleteRefusal;
    Text nameError;
    Text addressTitle;
    std::function<AddressListOperations<Record>(AppScope&)> operations;
    // The id the session is scoped to; none when there is none.
    std::function<std::optional<qint64>()> scopedId;
    // Columns after the name, read from the row's record; the context gives the theme.
    using Cell = std::function<QVariant(const Record&, int role, const QWidget* context)>;
    QList<std::pair<AdminTableModel::Column, Cell>> extraColumns;
    int headerHeight = 32;
    // The Export action, when the page has one.
    std::function<void(QWidget* page)> exportCsv;
};

// The add and edit dialog of a region, retail chain or store.
template <typename Record>
QCoro::Task<std::optional<Record>>
showAddressDialog(QWidget* context, const AddressListDescription<Record>& description,
                  const std::optional<Record>& initial, const std::optional<QString>& error,
                  bool editMode) {
    const AppLocalizations& texts = LocalizationsGetter::of(context);
    const AddressForm::Texts formTexts{
        {QStringLiteral("INVALIDDATA"), QStringLiteral("NODATAFOUND")},
        description.invalidDataText(texts),
        description.nameError(texts)};
    const qint64 id = initial ? initial->id : 0;
    const std::optional<AddressFormInput> filled =
        initial ? std::optional(AddressFormInput::of(*initial)) : std::nullopt;
    const auto makeForm = [formTexts, filled, error, id](auto onSave, QWidget* parent) -> QWidget* {
        return new AddressForm(
            formTexts, filled, error,
            [onSave, id](const AddressFormInput& input) { onSave(input.toRecord<Record>(id)); },
            parent);
    };
    const QString title = editMode ? description.editTitle(texts) : description.addTitle(texts);
    QCoro::Task<std::optional<Record>> shown =
        RecordFormDialog<Record>::show(context, title, makeForm);
    co_return co_await std::move(shown);
}

// The add flow, as the page's Add button and the login's empty list run it: the record goes
// out with id 0.
template <typename Record>
QCoro::Task<> runCreateAddressRecord(QPointer<QWidget> context,
                                     AddressListDescription<Record> description,
                                     AddressListOperations<Record> operations) {
    QCoro::Task<> loop = admin_flows::runEditLoop<Record>(
        context, std::nullopt, std::nullopt,
        [context, description](const std::optional<Record>& shown,
                               const std::optional<QString>& shownError) {
            return showAddressDialog<Record>(context, description, shown, shownError, false);
        },
        [operations](const Record& record) {
            Record added = record;
            added.id = 0;
            return operations.create(added);
        },
        [operations] { return operations.errorMessage(); });
    co_await std::move(loop);
}

// The page itself: the list with its address behind the editing lock.
template <typename Record>
class AddressListPage : public QWidget {
public:
    AddressListPage(AppScope& scope, AddressListDescription<Record> description,
                    QWidget* parent = nullptr)
        : QWidget(parent)
        , m_scope(scope)
        , m_description(std::move(description))
        , m_operations(m_description.operations(scope))
        , m_model(new AdminTableModel(columns(), this))
        , m_page(new AdminPage({.objectName = m_description.objectName,
                                .title = m_description.title,
                                .subtitle = m_description.subtitle,
                                .listTitle = m_description.listTitle,
                                .addText = m_description.addText,
                                .hasExport = bool(m_description.exportCsv),
                                .headerHeight = m_description.headerHeight},
                               m_model, this)) {
        setObjectName(m_description.objectName);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_page);
        m_model->setRows([this] { return int(records().size()); },
                         [this](int row) { return m_selected == records().at(row); });
        for (CubitBase* holder : m_operations.watched)
            QObject::connect(holder, &CubitBase::stateChanged, this, [this] { render(); });
        QObject::connect(m_scope.authCubit(), &CubitBase::stateChanged, this, [this] { render(); });
        QObject::connect(m_page, &AdminPage::lockPressed, this, [this] {
            if (m_scope.authCubit()->state().verifyPermission(m_description.lockPermission))
                m_operations.toggleEditing();
        });
        QObject::connect(m_page->table(), &AdminTable::rowTapped, this, [this](int row) {
            const Record tapped = records().at(row);
            m_selected = m_selected == tapped ? std::nullopt : std::optional(tapped);
            render();
        });
        QObject::connect(m_page->table(), &AdminTable::buttonTapped, this, [this](int row, int) {
            ViewAddressDialog::show(this, m_description.addressTitle(LocalizationsGetter::of(this)),
                                    AddressFormInput::of(records().at(row)));
        });
        QObject::connect(m_page, &AdminPage::addPressed, this, [this] {
            runCreateAddressRecord<Record>(this, m_description, m_operations);
        });
        QObject::connect(m_page, &AdminPage::editPressed, this, [this] { edit(); });
        QObject::connect(m_page, &AdminPage::deletePressed, this, [this] { remove(); });
        QObject::connect(m_page, &AdminPage::exportPressed, this,
                         [this] { m_description.exportCsv(this); });
        fetch();
    }

    AdminPage* adminPage() const { return m_page; }
    std::optional<Record> selected() const { return m_selected; }

protected:
    // A failure to show apart from the load's and the delete's, such as a statistics reload.
    virtual std::optional<QString> standingFailure() const { return std::nullopt; }
    const QList<Record>& records() const { return m_operations.records(); }

private:
    QList<AdminTableModel::Column> columns() {
        QList<AdminTableModel::Column> all{
            {.title = &AppLocalizations::noDot,
             .width = 64,
             .alignment = Qt::AlignCenter,
             .text = [this](int row) { return QString::number(records().at(row).id); }},
            {.title = &AppLocalizations::address,
             .width = 156,
             .alignment = Qt::AlignCenter,
             .text = [this](int) { return LocalizationsGetter::of(this).viewAddress(); },
             .isButton = true},
            {.title = &AppLocalizations::name,
             .text = [this](int row) { return records().at(row).name; }},
        };
        for (const auto& [column, cell] : m_description.extraColumns) {
            AdminTableModel::Column extra = column;
            extra.text = [this, cell](int row) {
                return cell(records().at(row), Qt::DisplayRole, this).toString();
            };
            extra.decoration = [this, cell](int row, int role) {
                return cell(records().at(row), role, this);
            };
            all.append(extra);
        }
        return all;
    }

    // Every time the page is built: the loading panel until the list is fetched.
    QCoro::Task<> fetch() {
        QPointer<QWidget> alive(this);
        m_page->showLoading(true);
        const bool loaded = co_await m_operations.fetch();
        if (!alive)
            co_return;
        m_failure = loaded ? std::nullopt : m_operations.errorMessage();
        m_page->showLoading(false);
        render();
    }

    QCoro::Task<> edit() {
        if (!m_selected)
            co_return;
        QPointer<QWidget> alive(this);
        QCoro::Task<> loop = admin_flows::runEditLoop<Record>(
            alive, m_selected, std::nullopt,
            [this](const std::optional<Record>& shown, const std::optional<QString>& error) {
                return showAddressDialog<Record>(this, m_description, shown, error, true);
            },
            m_operations.update, m_operations.errorMessage);
        co_await std::move(loop);
    }

    QCoro::Task<> remove() {
        if (!m_selected)
            co_return;
        QPointer<QWidget> alive(this);
        const Record doomed = *m_selected;
        if (m_description.scopedId() == doomed.id) {
            const QString refusal = m_description.deleteRefusal(LocalizationsGetter::of(this));
            co_await admin_flows::showRefusal(this, refusal);
            co_return;
        }
        const std::optional<QString> name = doomed.name;
        if (!co_await admin_flows::confirmDelete(this, name) || !alive)
            co_return;
        m_selected.reset();
        render();
        const bool removed = co_await m_operations.remove(doomed);
        if (!alive)
            co_return;
        m_failure = removed ? std::nullopt : m_operations.errorMessage();
        render();
    }

    // Actions are off while a request of the holder runs, so a double press does one thing.
    void render() {
        const bool editing = m_operations.isEditingEnabled() && !m_operations.isLoading();
        m_page->setEditingEnabled(m_operations.isEditingEnabled());
        m_page->setActions({.exportCsv = editing,
                            .edit = editing && m_selected.has_value(),
                            .remove = editing && m_selected.has_value() && records().size() >= 2,
                            .add = editing});
        m_page->showFailure(m_failure ? m_failure : standingFailure());
        m_model->refresh();
    }

    AppScope& m_scope;
    AddressListDescription<Record> m_description;
    AddressListOperations<Record> m_operations;
    AdminTableModel* m_model;
    AdminPage* m_page;
    std::optional<Record> m_selected;
    std::optional<QString> m_failure;
};
