#pragma once

#include <QCoro/QCoroTask>

class AppScope;
class OvenSettingsCubit;
class QString;
class QWidget;

// The one question before a log-out or the closing of the window drops recipe, menu or oven
// settings edits that are not uploaded: whatever is unsaved, it is asked once. Choosing another
// oven drops only the oven settings edits, since its settings take their place.
class UnsavedEditsQuestion {
public:
    enum class Leaving { logOut, closeWindow };

    // True when nothing is unsaved or the user chose to discard the edits; false when the
    // user keeps them, and the caller then changes nothing.
    static QCoro::Task<bool> mayDiscard(QWidget* context, const AppScope& scope, Leaving leaving);
    // The same for the oven settings edits alone, before another oven is chosen.
    static QCoro::Task<bool> mayChooseAnotherOven(QWidget* context,
                                                  const OvenSettingsCubit& settings);

private:
    static QCoro::Task<bool> askToDiscard(QWidget* context, QString message);
};
