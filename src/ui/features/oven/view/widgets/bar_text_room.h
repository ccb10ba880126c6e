#pragma once

#include <QList>
#include <QString>

class QFontMetrics;

// One part of the desktop bar that gives way in a narrow window: the width its text would
// take whole, the least it is shown with, what it takes besides the text while shown (icon,
// separator, gaps), and when it is hidden: parts with a lower hideOrder go first, and 0
// is never hidden.
struct BarTextRoom {
    int natural = 0;
    int minimum = 0;
    int overhead = 0;
    int hideOrder = 0;
};

// The text width of each part within budget, 0 for a hidden part. The longest texts are
// cut first: all cut texts share one width, and no text is cut below its minimum. When
// even the minimums do not fit, parts are hidden in hide order until they do.
QList<int> shareBarRoom(const QList<BarTextRoom>& parts, int budget);

// The text whole when width gives it its measured width, else cut with an ellipsis; the
// toolkit's own cut would also cut a text whose measure was rounded down.
QString cutToWidth(const QFontMetrics& metrics, const QString& text, int width);

// A text from outside (a scope name, a user name) as far as a bar can ever show it, so that
// a hostile length costs nothing to measure.
QString boundedForBar(const QString& text);
