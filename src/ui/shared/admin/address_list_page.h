#pragma once

#include "core/app/app_scope.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/auth/utils/lock_toggle.h"
#include "core/l10n/app_localizations.h"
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

// What sets the regions page and the retail chains page apart: texts, permission, the holder
// and the id the session is scoped to, which cannot be deleted.
template <typename Holder>
struct AddressListDescription {
    using Text = std::function<QString(const AppLocalizations&)>;
    using Record = typename Holder::Record;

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
    std::function<Holder*(AppScope&)> holder;
    // The id the session is scoped to; none when there is none.
    std::function<std::optional<qint64>()> scopedId;
};

// The add and edit dialog of a region or retail chain.
template <typename Holder>
QCoro::Task<std::optional<typename Holder::Record>>
showAddressDialog(QWidget* context, const AddressListDescription<Holder>& description,
                  const std::optional<typename Holder::Record>& initial,
                  const std::optional<QString>& error, bool editMode) {
    using Record = typename Holder::Record;
    const AppLocalizations& texts = LocalizationsGetter::of(context);
    const AddressForm::Texts formTexts{
        {QStringLiteral("INVALIDDATA"), QStringLiteral("NODATAFOUND")},
        description.invalidDataText(texts),
        texts.nameErrorMessage()};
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

// The add flow of a region or retail chain, as the page's Add button and the login's empty
// list run it.
template <typename Holder>
QCoro::Task<> runCreateAddressRecord(QPointer<QWidget> context,
                                     AddressListDescription<Holder> description, Holder* holder,
                                     std::optional<typename Holder::Record> initial,
                                     std::optional<QString> error) {
    using Record = typename Holder::Record;
    QCoro::Task<> loop = admin_flows::runEditLoop<Record>(
        context, initial, error,
        [context, description](const std::optional<Record>& shown,
                               const std::optional<QString>& shownError) {
            return showAddressDialog<Holder>(context, description, shown, shownError, false);
        },
        [holder](const Record& record) { return holder->createOne(record); },
        [holder] { return holder->state().errorMessage; });
    co_await std::move(loop);
}

// The regions and retail chains pages: the list of the holder with its address, behind the
// holder's editing lock.
template <typename Holder>
class AddressListPage : public QWidget {
public:
    using Record = typename Holder::Record;

    AddressListPage(AppScope& scope, AddressListDescription<Holder> description,
                    QWidget* parent = nullptr)
        : QWidget(parent)
        , m_scope(scope)
        , m_description(std::move(description))
        , m_holder(m_description.holder(scope))
        , m_model(new AdminTableModel(columns(), this))
        , m_page(new AdminPage({.objectName = m_description.objectName,
                                .title = m_description.title,
                                .subtitle = m_description.subtitle,
                                .listTitle = m_description.listTitle,
                                .addText = m_description.addText},
                               m_model, this)) {
        setObjectName(m_description.objectName);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_page);
        m_model->setRows([this] { return int(records().size()); },
                         [this](int row) { return m_selected == records().at(row); });
        QObject::connect(m_holder, &CubitBase::stateChanged, this, [this] { render(); });
        QObject::connect(m_scope.authCubit(), &CubitBase::stateChanged, this, [this] { render(); });
        QObject::connect(m_page, &AdminPage::lockPressed, this, [this] {
            toggleEditingIfPermitted(*m_holder, m_scope.authCubit()->state(),
                                     m_description.lockPermission);
        });
        QObject::connect(m_page->table(), &AdminTable::rowTapped, this, [this](int row) {
            const Record tapped = records().at(row);
            m_selected = m_selected == tapped ? std::nullopt : std::optional(tapped);
            render();
        });
        QObject::connect(m_page->table(), &AdminTable::buttonTapped, this, [this](int row, int) {
            ViewAddressDialog::show(this, LocalizationsGetter::of(this).address(),
                                    AddressFormInput::of(records().at(row)));
        });
        QObject::connect(m_page, &AdminPage::addPressed, this, [this] {
            runCreateAddressRecord<Holder>(this, m_description, m_holder, std::nullopt,
                                           std::nullopt);
        });
        QObject::connect(m_page, &AdminPage::editPressed, this, [this] { edit(); });
        QObject::connect(m_page, &AdminPage::deletePressed, this, [this] { remove(); });
        fetch();
    }

    AdminPage* adminPage() const { return m_page; }
    std::optional<Record> selected() const { return m_selected; }

private:
    const QList<Record>& records() const { return m_holder->state().*Holder::listMember(); }

    QList<AdminTableModel::Column> columns() {
        return {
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
    }

    // Every time the page is built: the loading panel until the list is fetched.
    QCoro::Task<> fetch() {
        QPointer<QWidget> alive(this);
        m_page->showLoading(true);
        const bool loaded = co_await m_holder->getAll();
        if (!alive)
            co_return;
        m_failure = loaded ? std::nullopt : m_holder->state().errorMessage;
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
                return showAddressDialog<Holder>(this, m_description, shown, error, true);
            },
            [this](const Record& record) { return m_holder->updateOne(record); },
            [this] { return m_holder->state().errorMessage; });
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
        const bool removed = co_await m_holder->removeOne(doomed);
        if (!alive)
            co_return;
        m_failure = removed ? std::nullopt : m_holder->state().errorMessage;
        render();
    }

    // Actions are off while a request of the holder runs, so a double press does one thing.
    void render() {
        const auto& state = m_holder->state();
        const bool editing = state.isEditingEnabled && !state.isLoading;
        m_page->setEditingEnabled(state.isEditingEnabled);
        m_page->setActions({.edit = editing && m_selected.has_value(),
                            .remove = editing && m_selected.has_value() && records().size() >= 2,
                            .add = editing});
        m_page->showFailure(m_failure);
        m_model->refresh();
    }

    AppScope& m_scope;
    AddressListDescription<Holder> m_description;
    Holder* m_holder;
    AdminTableModel* m_model;
    AdminPage* m_page;
    std::optional<Record> m_selected;
    std::optional<QString> m_failure;
};
