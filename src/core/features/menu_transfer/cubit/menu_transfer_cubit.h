#pragma once

#include "core/features/menu_transfer/cubit/menu_transfer_event.h"
#include "core/features/menu_transfer/cubit/state/menu_transfer_state.h"
#include "core/shared/cubit.h"
#include "core/shared/cubit_contracts/editable_feature.h"

#include <QCoro/QCoroTask>

#include <optional>

// The history of the menus sent to the back-end, behind the menu transfer page: the stored
// revisions, the tree of one of them, and the reuse of that tree as the newest menu.
//
// Loads may overlap (a user clicks through the history faster than the trees arrive):
// isLoading holds until the last call has answered, the list of the latest download wins,
// and a tree is applied only when it answers the latest tree request while its revision is
// still the selected one.
class MenuTransferCubit : public Cubit<MenuTransferState>, public EditableFeature {
    Q_OBJECT
public:
    explicit MenuTransferCubit(QObject* parent = nullptr);

    // Each completes once its last state is emitted; none throws.
    QCoro::Task<> getHistory();
    // The tree of selectedRecipeHistory; without one only the error "No selected recipe
    // history" is set and nothing is requested.
    QCoro::Task<> getHierarchy();
    // Posts the loaded tree as a new revision named after the version of the revision it was
    // loaded for, which is the selected one unless loading a later choice failed; nothing
    // happens without a tree, and a tree loaded before the last log-out is refused with the
    // error treeOfEarlierLogin. newestMenuReplaced() follows a post the back-end took.
    QCoro::Task<> useSelectedHierarchy();

    // Announced even when the revision is already the selected one, so the page loads its
    // tree again; the state then stays as it is.
    void selectRecipeHistory(const RecipeHistory& revision);
    // None clears the choice.
    void selectHierarchyNode(const std::optional<HierarchyNode>& node);

    void toggleEditing();
    // Only locks the page: the revisions, the tree, the selections and the error survive a
    // log-out.
    void resetEditing() override;
    void clearError();

signals:
    // Each event arrives in a later turn of the event loop, after the state that holds the
    // announced selection has been emitted.
    void eventAdded(const MenuTransferEvent& event);
    // The back-end's newest menu is now a posted tree, emitted after its state.
    void newestMenuReplaced();

private:
    void announce(const MenuTransferEvent& event);
    void beginCall();
    // True while other calls of the holder still run.
    bool endCall();

    qsizetype m_runningCalls = 0;
    quint64 m_latestHistoryRequest = 0;
    quint64 m_latestHierarchyRequest = 0;
    // The revision whose tree hierarchyRoot is, and the log-in it was loaded under.
    std::optional<RecipeHistory> m_treeRevision;
    quint64 m_treeLogin = 0;
    quint64 m_logins = 0; // counts resetEditing
};
