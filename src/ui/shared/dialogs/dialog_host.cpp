#include "ui/shared/dialogs/dialog_host.h"

#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/dialogs/dialog_closure.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

DialogHost::DialogHost(QWidget* parent, const DialogShape& shape)
    : QDialog(parent, (shape.closesOnTapOutside ? Qt::Popup : Qt::Dialog) | Qt::FramelessWindowHint)
    , m_shape(shape)
    , m_content(new QVBoxLayout(this)) {
    setWindowModality(Qt::WindowModal);
    // The rounded panel is painted here; the corners outside it stay see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("DialogHost { background-color: transparent; }"));
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(0);
    if (parent)
        parent->window()->installEventFilter(this);
}

QCoro::Task<QVariant> DialogHost::openUntilClosed(DialogHost* dialog) {
    QPointer<DialogHost> guard(dialog);
    if (!co_await openUntilFinished(dialog) || !guard)
        co_return QVariant();
    const QVariant answer = guard->m_answer;
    guard->deleteLater();
    co_return answer;
}

void DialogHost::finishWith(const QVariant& answer) {
    m_answer = answer;
    accept();
}

// The content settles its size only once it is polished and shown; the frame follows it.
bool DialogHost::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::LayoutRequest && isVisible())
        fitToHost();
    return handled;
}

bool DialogHost::eventFilter(QObject* watched, QEvent* event) {
    if (isVisible() && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        fitToHost();
    return QDialog::eventFilter(watched, event);
}

// A popup gets the presses outside it as well, and such a press closes it; it is not passed
// on to what lies below (Qt clears the flag after every mouse event, so it is set each time).
void DialogHost::mousePressEvent(QMouseEvent* event) {
    if (m_shape.closesOnTapOutside && !rect().contains(event->position().toPoint()))
        setAttribute(Qt::WA_NoMouseReplay);
    QDialog::mousePressEvent(event);
}

void DialogHost::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal inset = m_shape.border ? 0.5 : 0;
    const QRectF panel = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    painter.setPen(m_shape.border ? QPen(*m_shape.border, 1) : QPen(Qt::NoPen));
    painter.setBrush(ThemeGetter::colorScheme(this).primaryContainer);
    // A dialog over the whole window keeps no rounded corners.
    const int radius = m_fillsWindow ? 0 : m_shape.cornerRadius;
    painter.drawRoundedRect(panel, radius, radius);
}

void DialogHost::showEvent(QShowEvent* event) {
    fitToHost();
    QDialog::showEvent(event);
    if (m_initialFocus)
        m_initialFocus->setFocus(Qt::OtherFocusReason);
}

// Centred over the host window; as wide as the content asks within the shape's limits and
// as high as it needs, never past the window's inset.
void DialogHost::fitToHost() {
    const QWidget* host = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect area = host ? host->geometry() : screen()->availableGeometry();
    m_fillsWindow = m_shape.fillsMobileWindow && ThemeGetter::isMobileSize(QSizeF(area.size()));
    if (m_fillsWindow) {
        setGeometry(area);
        return;
    }
    const QRect room = area.marginsRemoved(m_shape.inset);
    const int width = std::min(
        std::clamp(sizeHint().width(), m_shape.minimumWidth, m_shape.maximumWidth), room.width());
    const int wanted = hasHeightForWidth() ? heightForWidth(width) : sizeHint().height();
    QRect frame(0, 0, std::max(width, 1), std::clamp(wanted, 1, std::max(room.height(), 1)));
    frame.moveCenter(area.center());
    setGeometry(frame);
}
