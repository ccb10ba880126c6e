#pragma once

#include "core/app/app_scope.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/shared/cubit.h"
#include "ui/shared/admin/admin_flows.h"
#include "ui/shared/admin/admin_page.h"
#include "ui/shared/admin/admin_table.h"
#include "ui/shared/admin/admin_table_model.h"
#include "ui/shared/build_context_extensions/layout_mode_watcher.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <optional>

// What an administration page needs of its state holders.
template <typename Record>
struct RecordListOperations {
    std::function<QList<Record>()> records;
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

// The operations of a holder on the record-list pattern; a holder whose list load or delete
// goes by other names sets fetch and remove itself.
template <typename Holder>
RecordListOperations<typename Holder::Record> recordListOperations(Holder* holder) {
    using Record = typename Holder::Record;
    RecordListOperations<Record> operations{
        .records = [holder] { return holder->state().*Holder::listMember(); },
        .isLoading = [holder] { return holder->state().isLoading; },
        .errorMessage = [holder] { return holder->state().errorMessage; },
        .isEditingEnabled = [holder] { return holder->state().isEditingEnabled; },
        .toggleEditing = [holder] { holder->toggleEditing(); },
        .create = [holder](const Record& record) { return holder->createOne(record); },
        .update = [holder](const Record& record) { return holder->updateOne(record); },
        .watched = {holder},
    };
    if constexpr (requires { holder->getAll(); })
        operations.fetch = [holder] { return holder->getAll(); };
    if constexpr (requires(const Record& record) { holder->removeOne(record); })
        operations.remove = [holder](const Record& record) { return holder->removeOne(record); };
    return operations;
}

// One administration page described: its texts, lock, holders, columns, dialog and delete
// rules. The five pages are such descriptions on the one page below.
template <typename Record>
struct RecordListDescription {
    using Text = std::function<QString(const AppLocalizations&)>;
    // A cell's value for a role; the context gives the theme and the texts.
    using Cell = std::function<QVariant(const Record&, int role, const QWidget* context)>;
    using OpenEditor = std::function<QCoro::Task<std::optional<Record>>(
        QWidget* context, const std::optional<Record>& initial, const std::optional<QString>& error,
        bool editMode)>;

    AdminPage::Config page;
    QString lockPermission;
    std::function<RecordListOperations<Record>(AppScope&)> operations;
    QList<std::pair<AdminTableModel::Column, Cell>> columns;
    // A tap on a button cell (View Address).
    std::function<void(QWidget* page, const Record&)> onButton;
    OpenEditor openEditor;
    // What the add flow sends of the entered record (a new record's id, its date).
    std::function<Record(Record entered)> asNew = [](Record entered) { return entered; };
    // The refusal's text when the record may not be deleted at all; none: ask.
    std::function<std::optional<QString>(const Record&, const QWidget* context)> refusal;
    // The name to type in the signed confirmation; none: the plain confirmation.
    std::function<std::optional<QString>(const Record&)> nameToType;
    // Whether Delete is offered for the selected record in a list of this many.
    std::function<bool(const Record&, qsizetype listed)> canDelete =
        [](const Record&, qsizetype listed) { return listed >= 2; };
    // Records of the holder's list the page shows; all when not given.
    std::function<bool(const Record&)> isShown;
    std::function<void(QWidget* page)> exportCsv;
    // The read-only look of the selected record, offered on narrow windows.
    std::function<void(QWidget* page, const Record&)> view;
    // Columns shown on narrow windows, by position; all when empty.
    QList<int> mobileColumns;
    // A failure to show apart from the load's and the delete's, such as a statistics reload.
    std::function<std::optional<QString>()> standingFailure;
};

// The add flow, as the page's Add button and the login's empty lists run it: the dialog
// again after every refusal, until a create succeeds or the dialog is closed.
template <typename Record>
QCoro::Task<> runCreateRecord(QPointer<QWidget> context, RecordListDescription<Record> description,
                              RecordListOperations<Record> operations) {
    QCoro::Task<> loop = admin_flows::runEditLoop<Record>(
        context, std::nullopt, std::nullopt,
        [context, description](const std::optional<Record>& shown,
                               const std::optional<QString>& error) {
            return description.openEditor(context, shown, error, false);
        },
        [operations, description](const Record& record) {
            return operations.create(description.asNew(record));
        },
        [operations] { return operations.errorMessage(); });
    co_await std::move(loop);
}

// The administration page: loading panel first on every build, then the table of the
// holder's records; one selected row (by value); Edit, Delete and Add once unlocked, each off
// while a request of the holder runs, so a double press does one thing.
template <typename Record>
class RecordListPage : public QWidget {
public:
    RecordListPage(AppScope& scope, RecordListDescription<Record> description,
                   QWidget* parent = nullptr)
        : QWidget(parent)
        , m_scope(scope)
        , m_description(std::move(description))
        , m_operations(m_description.operations(scope))
        , m_model(new AdminTableModel(columns(), this))
        , m_page(new AdminPage(pageConfig(), m_model, this))
        , m_layoutMode(new LayoutModeWatcher(this)) {
        setObjectName(m_description.page.objectName);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_page);
        m_model->setRows([this] { return int(m_shown.size()); },
                         [this](int row) { return m_selected == m_shown.at(row); });
        for (CubitBase* holder : m_operations.watched)
            QObject::connect(holder, &CubitBase::stateChanged, this, [this] { render(); });
        QObject::connect(m_scope.authCubit(), &CubitBase::stateChanged, this, [this] { render(); });
        QObject::connect(m_layoutMode, &LayoutModeWatcher::layoutModeChanged, this,
                         [this] { applyLayout(); });
        QObject::connect(m_page, &AdminPage::lockPressed, this, [this] {
            if (m_scope.authCubit()->state().verifyPermission(m_description.lockPermission))
                m_operations.toggleEditing();
        });
        QObject::connect(m_page->table(), &AdminTable::rowTapped, this, [this](int row) {
            const Record tapped = m_shown.at(row);
            m_selected = m_selected == tapped ? std::nullopt : std::optional(tapped);
            render();
        });
        QObject::connect(m_page->table(), &AdminTable::buttonTapped, this, [this](int row, int) {
            if (m_description.onButton)
                m_description.onButton(this, m_shown.at(row));
        });
        QObject::connect(m_page, &AdminPage::addPressed, this,
                         [this] { runCreateRecord<Record>(this, m_description, m_operations); });
        QObject::connect(m_page, &AdminPage::editPressed, this, [this] { edit(); });
        QObject::connect(m_page, &AdminPage::deletePressed, this, [this] { remove(); });
        QObject::connect(m_page, &AdminPage::exportPressed, this,
                         [this] { m_description.exportCsv(this); });
        QObject::connect(m_page, &AdminPage::viewPressed, this, [this] {
            if (m_selected)
                m_description.view(this, *m_selected);
        });
        applyLayout();
        fetch();
    }

    AdminPage* adminPage() const { return m_page; }
    std::optional<Record> selected() const { return m_selected; }

private:
    AdminPage::Config pageConfig() const {
        AdminPage::Config config = m_description.page;
        config.hasExport = bool(m_description.exportCsv);
        config.hasView = bool(m_description.view);
        return config;
    }

    QList<AdminTableModel::Column> columns() {
        QList<AdminTableModel::Column> all;
        for (const auto& [column, cell] : m_description.columns) {
            AdminTableModel::Column shown = column;
            // Copied under a name of its own: clang 14 cannot capture a structured binding.
            shown.text = [this, cell = cell](int row) {
                return cell(m_shown.at(row), Qt::DisplayRole, this).toString();
            };
            shown.decoration = [this, cell = cell](int row, int role) {
                return cell(m_shown.at(row), role, this);
            };
            all.append(shown);
        }
        return all;
    }

    void applyLayout() {
        const bool mobile = m_layoutMode->isMobile();
        m_page->setMobile(mobile);
        for (int column = 0; column < m_description.columns.size(); ++column)
            m_page->table()->setColumnShown(column,
                                            !mobile || m_description.mobileColumns.isEmpty() ||
                                                m_description.mobileColumns.contains(column));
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
                return m_description.openEditor(this, shown, error, true);
            },
            [this](const Record& entered) { return saveEdit(entered); }, m_operations.errorMessage);
        co_await std::move(loop);
    }

    // A saved edit selects the record as the holder now lists it, the back-end's answer in
    // place of the one sent, so a second Edit or a Delete acts on what was stored; none when
    // the list holds no record with that id.
    QCoro::Task<bool> saveEdit(Record entered) {
        QPointer<QWidget> alive(this);
        QCoro::Task<bool> saving = m_operations.update(entered);
        const bool saved = co_await std::move(saving);
        if (!saved || !alive)
            co_return saved;
        const auto stored =
            std::find_if(m_shown.cbegin(), m_shown.cend(),
                         [&entered](const Record& listed) { return listed.id == entered.id; });
        m_selected = stored == m_shown.cend() ? std::nullopt : std::optional(*stored);
        render();
        co_return saved;
    }

    QCoro::Task<> remove() {
        if (!m_selected)
            co_return;
        QPointer<QWidget> alive(this);
        const Record doomed = *m_selected;
        if (const auto refusal =
                m_description.refusal ? m_description.refusal(doomed, this) : std::nullopt) {
            co_await admin_flows::showRefusal(this, *refusal);
            co_return;
        }
        const std::optional<QString> name =
            m_description.nameToType ? m_description.nameToType(doomed) : std::nullopt;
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

    void render() {
        m_shown.clear();
        for (const Record& record : m_operations.records()) {
            if (!m_description.isShown || m_description.isShown(record))
                m_shown.append(record);
        }
        const bool unlocked = m_operations.isEditingEnabled();
        const bool editing = unlocked && !m_operations.isLoading();
        const bool chosen = m_selected.has_value();
        m_page->setEditingEnabled(unlocked);
        m_page->setActions(
            {.exportCsv = editing,
             .view = chosen,
             .edit = editing && chosen,
             .remove = editing && chosen && m_description.canDelete(*m_selected, m_shown.size()),
             .add = editing});
        const std::optional<QString> standing =
            m_description.standingFailure ? m_description.standingFailure() : std::nullopt;
        m_page->showFailure(m_failure ? m_failure : standing);
        m_model->refresh();
    }

    AppScope& m_scope;
    RecordListDescription<Record> m_description;
    RecordListOperations<Record> m_operations;
    QList<Record> m_shown;
    AdminTableModel* m_model;
    AdminPage* m_page;
    LayoutModeWatcher* m_layoutMode;
    std::optional<Record> m_selected;
    std::optional<QString> m_failure;
};
