#pragma once

#include <QRect>
#include <QStringList>

class QWidget;

// The part of widget, in its window's coordinates, that its ancestors and the screen (a
// rectangle of the window) let show: what a parent or a scroll area's view cuts off is lost.
QRect shownPart(const QWidget* widget, const QRect& screen);

// Visible widgets below root that one layout has put over each other, with where they are.
QStringList overlappingSiblings(const QWidget* root);

// Visible widgets below root that a layout placed partly outside their parent, where the
// parent cuts them off.
QStringList widgetsCutByParent(const QWidget* root);

// Visible scroll areas below root whose content is wider than their view. A table may run
// wider than its view when its columns need it, but only with the scroll bar that reaches them.
QStringList sidewaysScrolling(const QWidget* root);

// A widget as a reader finds it: its class and object name.
QString describe(const QWidget* widget);
