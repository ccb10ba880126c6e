#pragma once

#include <QCoro/QCoroTask>

class QWidget;
class RecipeCubit;

// The one question before something drops a title edit of the selected recipe that Apply has
// not recorded (another recipe shown, a new one, an import, an upload, a delete), wherever the
// user starts it from.
class TitleEditQuestion {
public:
    // True when there is no such edit or the user agreed to lose it; false when the user keeps
    // it or the holder went away meanwhile, and the caller then changes nothing.
    static QCoro::Task<bool> mayDrop(QWidget* context, const RecipeCubit& cubit);
};
