/*
 * Shows a label above a fixed box in which two optional layers lie over each other. The box is cut
 * to its rounded shape by a mask made once from the size given at construction, which is why its
 * size is fixed as well.
 */
#include "ui/shared/widgets/molecules/thumbnail_preview.h"

#include <QFrame>
#include <QLabel>
#include <QPainterPath>
#include <QRegion>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

constexpr qreal cornerRadius = 8;

QRegion roundedRegion(const QSize& size) {
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), cornerRadius, cornerRadius);
    // A region is made of whole pixels, so the curve is turned into a polygon with integer points
    // first.
    return QRegion(path.toFillPolygon().toPolygon());
}

} // namespace

ThumbnailPreview::ThumbnailPreview(const QString& label, QWidget* background, QWidget* foreground,
                                   const QSize& size, QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(label, this))
    , m_box(new QFrame(this)) {
    m_label->setWordWrap(true);
    m_box->setObjectName(QStringLiteral("thumbnailBox"));
    m_box->setFixedSize(size);
    m_box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Children are clipped to the rounded box, as the pictures must not show past it.
    m_box->setMask(roundedRegion(size));
    auto* stack = new QStackedLayout(m_box);
    // The default mode would show one layer at a time; this one keeps both visible.
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->setContentsMargins(0, 0, 0, 0);
    // Either layer may be null and is then left out.
    for (QWidget* layer : {background, foreground}) {
        if (layer)
            stack->addWidget(layer);
    }
    // The first widget added becomes the stack's current one, which this mode puts on top. Without
    // the raise the background would cover the foreground.
    if (foreground)
        foreground->raise();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(m_label);
    column->addWidget(m_box, 0, Qt::AlignLeft);
}

void ThumbnailPreview::setLabel(const QString& label) {
    m_label->setText(label);
}
