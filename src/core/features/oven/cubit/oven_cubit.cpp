#include "core/features/oven/cubit/oven_cubit.h"

#include "core/data/repositories/oven_repository/oven_repository.h"
#include "core/foundation/utils/record_list_edits.h"

#include <algorithm>
#include <iterator>

namespace {
QList<Oven> ovensOfStore(const QList<Oven>& ovens, qint64 storeId) {
    QList<Oven> kept;
    std::copy_if(ovens.cbegin(), ovens.cend(), std::back_inserter(kept),
                 [storeId](const Oven& oven) { return oven.storeId == storeId; });
    std::stable_sort(kept.begin(), kept.end(), [](const Oven& left, const Oven& right) {
        return left.name.toLower() < right.name.toLower();
    });
    return kept;
}

// Drops every listed oven with that id, found by id since an edited current oven no longer
// equals its listed copy. When the current oven was one, no oven is current: transfers go to
// no oven the user has not chosen.
void dropOven(OvenCubitState& state, const std::optional<qint64>& id) {
    const auto dropped = [&id](const Oven& listed) { return listed.id == id; };
    state.ovens.removeIf(dropped);
    if (state.selectedOven && dropped(*state.selectedOven))
        state.selectedOven.reset();
}

// One change of an oven on a repository of its own, as the data layer expects.
template <typename Result>
QCoro::Task<Result> onFreshRepository(QCoro::Task<Result> (OvenRepository::*change)(Oven),
                                      Oven oven) {
    OvenRepository repository;
    co_return co_await (repository.*change)(std::move(oven));
}
} // namespace

OvenCubit::OvenCubit(QObject* parent)
    : Cubit(OvenCubitState{}, parent) {}

QCoro::Task<std::optional<QList<Oven>>> OvenCubit::getOvens(qint64 storeId) {
    const quint64 load = ++m_latestLoad;
    const bool applied = co_await loadList(
        &fetchAll<OvenRepository>, [this, load, storeId](OvenCubitState& state, QList<Oven> all) {
            // A later load overtook this one: its list may be another store's.
            if (load != m_latestLoad)
                return;
            m_storeId = storeId;
            state.ovens = ovensOfStore(all, storeId);
            const Oven* kept = state.selectedOven && state.selectedOven->id
                                   ? record_list::firstWithId(state.ovens, state.selectedOven->id)
                                   : nullptr;
            if (kept)
                state.selectedOven = *kept;
            else
                state.selectedOven =
                    state.ovens.isEmpty() ? std::nullopt : std::optional(state.ovens.first());
        });
    co_return applied&& load == m_latestLoad ? std::optional(state().ovens) : std::nullopt;
}

// The lambdas take the oven by reference, from this coroutine's frame: see CODING_STYLE.md,
// "GCC 12 and co_await".
QCoro::Task<bool> OvenCubit::addOven(Oven oven) {
    bool withoutId = false;
    const bool applied =
        co_await loadList([&oven] { return onFreshRepository(&OvenRepository::createOne, oven); },
                          [this, &oven, &withoutId](OvenCubitState& state, const Oven& added) {
                              // Without its id the oven could be neither changed nor removed
                              // later: the list is fetched again instead.
                              if (!added.id) {
                                  withoutId = true;
                                  return;
                              }
                              // Another store's oven is no target of this store's transfers.
                              if (!isOfTheStore(added.storeId ? added.storeId : oven.storeId))
                                  return;
                              state.ovens.append(added);
                              if (state.ovens.size() == 1)
                                  state.selectedOven = added;
                          });
    // Stored all the same: a failure here would have the user save it a second time.
    if (applied && withoutId && m_storeId)
        co_await getOvens(*m_storeId);
    co_return applied;
}

QCoro::Task<bool> OvenCubit::updateOven(Oven oven) {
    co_return co_await loadList(
        [&oven] { return onFreshRepository(&OvenRepository::updateOne, oven); },
        [this, &oven](OvenCubitState& state, const Oven& stored) {
            const auto listed =
                std::find_if(state.ovens.begin(), state.ovens.end(),
                             [&oven](const Oven& candidate) { return candidate.id == oven.id; });
            if (listed == state.ovens.end())
                return;
            // An answer without body has stored the oven as sent.
            const Oven& now = stored.id ? stored : oven;
            if (!isOfTheStore(now.storeId ? now.storeId : oven.storeId)) {
                dropOven(state, oven.id);
                return;
            }
            *listed = now;
            state.selectedOven = oven;
        });
}

QCoro::Task<bool> OvenCubit::removeOven(Oven oven) {
    // By id: the current oven of an edit is the oven as sent, not the listed copy.
    co_return co_await loadList(
        [&oven] { return onFreshRepository(&OvenRepository::deleteOne, oven); },
        [&oven](OvenCubitState& state, const NoData&) { dropOven(state, oven.id); });
}

void OvenCubit::updateCurrentOven(qint64 ovenId) {
    const Oven* oven = record_list::firstWithId(state().ovens, ovenId);
    if (!oven)
        return;
    update([oven](OvenCubitState& state) { state.selectedOven = *oven; });
}

// An oven whose store is not known counts as the store's own, as before any list was loaded.
bool OvenCubit::isOfTheStore(const std::optional<qint64>& storeId) const {
    return !m_storeId || !storeId || *storeId == *m_storeId;
}

void OvenCubit::resetEditing() {
    m_storeId.reset();
    resetForTheNextUser();
}
