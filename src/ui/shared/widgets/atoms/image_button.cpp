/*
 * Paints a rounded picture tile and lays two click-through labels over it. The constructor builds
 * the labels before the layout that holds them and prepares a fade animation, which the first show
 * event starts. Each animation tick only requests a repaint; paintEvent() reads the current value
 * as the picture's opacity, then adds the overlay and the hover or press tint.
 */
#include "ui/shared/widgets/atoms/image_button.h"

#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/widgets/atoms/passive_label.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

constexpr int cornerRadius = 4;
constexpr int padding = 16;
constexpr int fadeMilliseconds = 200;

QLabel* passiveLabel(const QFont& font, QWidget* parent) {
    QLabel* label = createPassiveLabel(parent);
    label->setWordWrap(true);
    label->setFont(font);
    return label;
}

// Scaled to cover the whole target, cut to its centre.
QRect coverSource(const QSize& picture, const QSize& target) {
    // Finds the largest rectangle of the target's shape that fits inside the picture, in picture
    // pixels. For an 800x600 picture and a 320x200 target it is 800x500, taken from (0, 50), so 50
    // rows are dropped at the top and at the bottom.
    const QSize scaled = target.scaled(picture, Qt::KeepAspectRatio);
    return QRect(
        QPoint((picture.width() - scaled.width()) / 2, (picture.height() - scaled.height()) / 2),
        scaled);
}

} // namespace

ImageButton::ImageButton(const QString& picturePath, const std::optional<QString>& title,
                         const std::optional<QString>& subtitle, QWidget* parent)
    : QAbstractButton(parent)
    , m_title(passiveLabel(
          ThemeGetter::font(this, ThemeGetter::textTheme(this).headlineSmall.bold()), this))
    , m_subtitle(
          passiveLabel(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodySmall), this))
    , m_picture(picturePath)
    , m_fadeIn(new QVariantAnimation(this)) {
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint on pointer enter and leave, which the tint based on underMouse() depends
    // on.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(8);
    column->addWidget(m_title);
    column->addWidget(m_subtitle);
    column->addStretch();
    setTitle(title);
    setSubtitle(subtitle);

    m_fadeIn->setStartValue(0.0);
    m_fadeIn->setEndValue(1.0);
    m_fadeIn->setDuration(fadeMilliseconds);
    connect(m_fadeIn, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void ImageButton::setTitle(const std::optional<QString>& title) {
    // A missing title becomes an empty text; the label itself stays in the layout.
    m_title->setText(title.value_or(QString()));
}

void ImageButton::setSubtitle(const std::optional<QString>& subtitle) {
    m_subtitle->setText(subtitle.value_or(QString()));
}

QString ImageButton::title() const {
    return m_title->text();
}

QString ImageButton::subtitle() const {
    return m_subtitle->text();
}

QSize ImageButton::sizeHint() const {
    return QSize(320, 200);
}

QSize ImageButton::minimumSizeHint() const {
    // Taken from the layout, so the tile cannot be laid out smaller than its labels and padding
    // need.
    return layout()->minimumSize();
}

void ImageButton::showEvent(QShowEvent* event) {
    QAbstractButton::showEvent(event);
    // A finished animation is also Stopped, but its current time stays at the end. Testing for
    // time 0 therefore plays the fade once and keeps the picture from fading again when the tile
    // is hidden and shown.
    if (m_fadeIn->state() == QAbstractAnimation::Stopped && m_fadeIn->currentTime() == 0)
        m_fadeIn->start();
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    // Set before any drawing, so the picture, the overlay and the tint all get the same rounded
    // corners.
    painter.setClipPath(shape);

    if (!m_picture.isNull()) {
        painter.setOpacity(m_fadeIn->currentValue().toDouble());
        painter.drawImage(rect(), m_picture, coverSource(m_picture.size(), size()));
        // Back to full opacity, or the overlay would fade in along with the picture.
        painter.setOpacity(1.0);
    }
    painter.fillRect(rect(), ThemeGetter::appColors(this).imageOverlayColor);
    // A press tints twice as strongly as a hover (alpha 40 against 20), and wins when both hold.
    if (isDown() || underMouse())
        painter.fillRect(rect(), QColor(255, 255, 255, isDown() ? 40 : 20));
}
