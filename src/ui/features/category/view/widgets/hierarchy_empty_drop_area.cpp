/*
 * Shows the hint of an empty list and takes drops for it. Entering, leaving and dropping are
 * passed to the shared drop target with the fixed position 0, while a local hover flag drives the
 * dashed outline. Mobile neither registers for drops nor accepts them in the handlers.
 */
#include "ui/features/category/view/widgets/hierarchy_empty_drop_area.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"

#include <QDragEnterEvent>
#include <QPainter>

HierarchyEmptyDropArea::HierarchyEmptyDropArea(CategoryCubit& cubit, bool isMobile, QWidget* parent)
    : QLabel(parent)
    , m_isMobile(isMobile)
    , m_drop(cubit) {
    setObjectName(QStringLiteral("emptyWorkingList"));
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setMinimumHeight(96);
    setAcceptDrops(!isMobile);
    retranslate();
}

void HierarchyEmptyDropArea::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    setText(m_isMobile ? texts.addItemFromReferenceList() : texts.addOrDropItem());
}

void HierarchyEmptyDropArea::dragEnterEvent(QDragEnterEvent* event) {
    if (m_isMobile || !m_drop.accepts(event->mimeData())) {
        event->ignore();
        return;
    }
    // The action is set to copy before accept, which keeps it; the source is thus told that its
    // rows are copied, not moved.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    setHovered(true);
    m_drop.hover(0);
}

void HierarchyEmptyDropArea::dragMoveEvent(QDragMoveEvent* event) {
    if (m_isMobile || !m_drop.accepts(event->mimeData())) {
        event->ignore();
        return;
    }
    // No hover call is needed here: the position is 0 throughout the area and was recorded on
    // entering.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void HierarchyEmptyDropArea::dragLeaveEvent(QDragLeaveEvent* event) {
    event->accept();
    setHovered(false);
    m_drop.leave();
}

void HierarchyEmptyDropArea::dropEvent(QDropEvent* event) {
    setHovered(false);
    if (m_isMobile || !m_drop.accepts(event->mimeData())) {
        event->ignore();
        // A refused drop ends the drag too, so the destination recorded on entering is cleared.
        m_drop.leave();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    m_drop.drop(event->mimeData(), 0);
}

void HierarchyEmptyDropArea::setHovered(bool hovered) {
    // Repaints only when the outline really appears or disappears.
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    update();
}

void HierarchyEmptyDropArea::paintEvent(QPaintEvent* event) {
    if (m_hovered) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ThemeGetter::colorScheme(this).secondary, 2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        // The inset of 1 is half the pen's width, so the 2-pixel outline is not cut off at the
        // widget's edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }
    // The label paints last, keeping the hint above the outline.
    QLabel::paintEvent(event);
}
