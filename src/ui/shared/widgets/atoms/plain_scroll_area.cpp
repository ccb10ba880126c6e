/*
 * Sets up a frameless scroll area around a given widget, which must not be null and becomes the
 * area's child.
 */
#include "ui/shared/widgets/atoms/plain_scroll_area.h"

PlainScrollArea::PlainScrollArea(QWidget* widget, QWidget* parent)
    : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(widget);
    // The panel below shows through.
    viewport()->setAutoFillBackground(false);
    // Has to come after setWidget(), which turns this property on.
    widget->setAutoFillBackground(false);
}
