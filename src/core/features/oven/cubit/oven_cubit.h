#pragma once

#include "core/features/oven/cubit/state/oven_cubit_state.h"
#include "core/shared/cubit.h"
#include "core/shared/cubit_contracts/editable_feature.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <optional>

// The ovens of the user's store and the current oven.
class OvenCubit : public Cubit<OvenCubitState>, public EditableFeature {
    Q_OBJECT
public:
    explicit OvenCubit(QObject* parent = nullptr);

    // Fetches all ovens and keeps those of the store, sorted by name regardless of case. The
    // current oven stays current when the list still has it (as listed now); else the first
    // becomes current (none for an empty list). Gives the kept list, or none when the request
    // failed, which keeps the list and the current oven and sets errorMessage. A success keeps
    // an earlier error. Only the latest load counts: an answer that a later load or a reset
    // overtook changes nothing and gives none.
    QCoro::Task<std::optional<QList<Oven>>> getOvens(qint64 storeId);

    // Creates the oven on the back-end and appends the oven it returns, unless it belongs to
    // another store than the one whose list was loaded; the only oven of the list becomes the
    // current one. An answer without the oven's id fetches the store's list again. A failure
    // keeps list and current oven and sets errorMessage. Each change gives whether the
    // back-end took it.
    QCoro::Task<bool> addOven(Oven oven);
    // Updates the oven on the back-end and puts the returned oven in the place of the listed
    // one with the same id; the oven as passed becomes the current one. An oven moved to
    // another store leaves the list as removeOven has it leave.
    QCoro::Task<bool> updateOven(Oven oven);
    // Deletes the oven on the back-end and drops every listed oven with its id. The current oven
    // stays unless it has that id; then no oven is current, even when others remain.
    QCoro::Task<bool> removeOven(Oven oven);

    // Makes the first listed oven with that id the current oven; the list, the error and the
    // loading flag stay. An id that no listed oven has leaves the current oven as it is.
    void updateCurrentOven(qint64 ovenId);
    // No ovens, no current oven, no error; answers still on their way are dropped.
    void resetEditing() override;

private:
    bool isOfTheStore(const std::optional<qint64>& storeId) const;

    quint64 m_latestLoad = 0; // counts list loads
    // The store whose list was loaded last; none before the first load and after a reset.
    std::optional<qint64> m_storeId;
};
