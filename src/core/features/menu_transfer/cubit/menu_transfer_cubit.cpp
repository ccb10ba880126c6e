#include "core/features/menu_transfer/cubit/menu_transfer_cubit.h"

#include "core/data/repositories/category_repository/category_repository.h"
#include "core/data/repositories/menu_transfer_repository/menu_transfer_repository.h"
#include "core/features/menu_transfer/utils/revision_rows.h"

#include <QMetaObject>

namespace {
// Every call gets a repository of its own, as the data layer expects.
QCoro::Task<DataRepositoryResult<QList<RecipeHistory>>> fetchHistory() {
    MenuTransferRepository repository;
    co_return co_await repository.getHistory();
}

QCoro::Task<DataRepositoryResult<HierarchyNode>> fetchHierarchy(qint64 revisionId) {
    MenuTransferRepository repository;
    co_return co_await repository.getHierarchy(revisionId);
}

QCoro::Task<Outcome<void>> postRevision(QByteArray changesText) {
    CategoryRepository repository;
    // See CODING_STYLE.md, "GCC 12 and co_await".
    QCoro::Task<Outcome<void>> posted =
        repository.createRevision(JsonBody::fromText(std::move(changesText)));
    co_return co_await std::move(posted);
}
} // namespace

MenuTransferCubit::MenuTransferCubit(QObject* parent)
    : Cubit(MenuTransferState{}, parent) {}

QCoro::Task<> MenuTransferCubit::getHistory() {
    const quint64 request = ++m_latestHistoryRequest;
    beginCall();
    const auto result = co_await whileAlive(fetchHistory());
    if (!result)
        co_return;
    setLoading(endCall());
    if (request != m_latestHistoryRequest)
        co_return;
    if (!result->isSuccess()) {
        update([&](MenuTransferState& state) { state.errorMessage = result->message; });
        co_return;
    }
    update([&](MenuTransferState& state) {
        state.recipeHistories = result->data.value_or(QList<RecipeHistory>());
        state.errorMessage.reset();
        state.selectedHierarchyNode.reset();
    });
}

QCoro::Task<> MenuTransferCubit::getHierarchy() {
    const std::optional<RecipeHistory> revision = state().selectedRecipeHistory;
    if (!revision) {
        update([this](MenuTransferState& state) {
            state.isLoading = m_runningCalls > 0;
            state.errorMessage = QString::fromLatin1(MenuTransferState::noSelectedRecipeHistory);
        });
        co_return;
    }
    const quint64 request = ++m_latestHierarchyRequest;
    beginCall();
    const auto result = co_await whileAlive(fetchHierarchy(revision->id));
    if (!result)
        co_return;
    setLoading(endCall());
    // A slower answer for an earlier choice never replaces the tree of a later one.
    if (request != m_latestHierarchyRequest || state().selectedRecipeHistory != revision)
        co_return;
    if (!result->isSuccess()) {
        update([&](MenuTransferState& state) { state.errorMessage = result->message; });
        co_return;
    }
    m_treeRevision = revision;
    m_treeLogin = m_logins;
    update([&](MenuTransferState& state) {
        state.hierarchyRoot = result->data;
        state.errorMessage.reset();
        state.selectedHierarchyNode.reset();
    });
}

QCoro::Task<> MenuTransferCubit::useSelectedHierarchy() {
    if (!state().hierarchyRoot)
        co_return;
    // The tree stays on screen after a log-out, but posted under the next log-in it could make
    // another store's menu this one's newest.
    if (m_treeLogin != m_logins) {
        update([](MenuTransferState& state) {
            state.errorMessage = QString::fromLatin1(MenuTransferState::treeOfEarlierLogin);
        });
        co_return;
    }
    beginCall();
    // The tree shown is what is posted, so it goes under its own revision's name: after a
    // failed load the selection has moved on while the tree before stays.
    const std::optional<RecipeHistory> revision = m_treeRevision;
    // Written a row at a time: a big tree's rows are never all held at once.
    QCoro::Task<Outcome<void>> posting = postRevision(revision_rows::uploadBody(
        revision ? revision->version : QString(), *state().hierarchyRoot));
    const auto posted = co_await whileAlive(std::move(posting));
    if (!posted)
        co_return;
    const bool stillLoading = endCall();
    update([&](MenuTransferState& state) {
        state.isLoading = stillLoading;
        if (!posted->ok())
            state.errorMessage = posted->error;
    });
    if (posted->ok())
        emit newestMenuReplaced();
}

void MenuTransferCubit::selectRecipeHistory(const RecipeHistory& revision) {
    announce(MenuTransferEvent::withHistoryItem(revision));
    update([&](MenuTransferState& state) { state.selectedRecipeHistory = revision; });
}

void MenuTransferCubit::selectHierarchyNode(const std::optional<HierarchyNode>& node) {
    announce(MenuTransferEvent::withHierarchyNode());
    update([&](MenuTransferState& state) { state.selectedHierarchyNode = node; });
}

void MenuTransferCubit::toggleEditing() {
    update([](MenuTransferState& state) { state.isEditingEnabled = !state.isEditingEnabled; });
}

void MenuTransferCubit::resetEditing() {
    ++m_logins;
    update([](MenuTransferState& state) { state.isEditingEnabled = false; });
}

void MenuTransferCubit::clearError() {
    update([](MenuTransferState& state) { state.errorMessage.reset(); });
}

void MenuTransferCubit::announce(const MenuTransferEvent& event) {
    // Queued, so that a listener reads the state that already holds the selection.
    QMetaObject::invokeMethod(
        this, [this, event] { emit eventAdded(event); }, Qt::QueuedConnection);
}

void MenuTransferCubit::beginCall() {
    ++m_runningCalls;
    setLoading(true);
}

bool MenuTransferCubit::endCall() {
    --m_runningCalls;
    return m_runningCalls > 0;
}
