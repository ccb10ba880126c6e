/*
 * Shortens an item's text just before the base style draws it, so the item's stored text stays
 * whole.
 */
#include "ui/shared/styles/ellipsis_text_style.h"

#include <QPainter>

EllipsisTextStyle::EllipsisTextStyle(QObject* parent)
    : QProxyStyle() {
    // QProxyStyle's constructors take a base style, not a parent, so the owner is set here.
    setParent(parent);
}

void EllipsisTextStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                     const QPalette& palette, bool enabled, const QString& text,
                                     QPalette::ColorRole textRole) const {
    // elidedText() works on one line, so a text with line breaks is passed on uncut.
    const QString shown =
        text.contains('\n') ? text
                            : painter->fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, shown, textRole);
}
