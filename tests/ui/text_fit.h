#pragma once

#include <QStringList>

class QWidget;

// Every text shown below root that does not fit where it is shown, with the room it needs:
// a one-line label or button narrower than its text, a wrapped label lower than its lines,
// an eliding label that had to cut, a table heading cut by its section, a table cell too small
// for its text. Only what the user can see now counts.
QStringList cutTexts(const QWidget* root);

// Lets every posted layout request run, as a new text reaches the layouts in steps.
void settleLayouts();
