#pragma once

#include <QColor>
#include <QCoro/QCoroTask>
#include <QDialog>
#include <QMargins>
#include <QVariant>

#include <optional>

class QVBoxLayout;

// The size limits and the outline of a dialog's panel.
struct DialogShape {
    int minimumWidth = 280;
    int maximumWidth = 560;
    // The least room left to the window's edges.
    QMargins inset{40, 24, 40, 24};
    int cornerRadius = 8;
    // A 1-pixel border line in this colour; none: no border.
    std::optional<QColor> border;
    // On the mobile layout: no margin to the window and the window's full height.
    bool fillsMobileWindow = false;
    // A tap outside the panel closes it without an answer; the tap goes no further.
    bool closesOnTapOutside = false;
};

// The one frame of the shared dialogs: a window-modal, frameless panel on the theme's
// dialog background, centred over the window it belongs to. A click outside it does
// nothing, unless the shape says otherwise; Escape and the window system close it without
// an answer. The variants fill its content and finish with their answer.
class DialogHost : public QDialog {
    Q_OBJECT
public:
    const DialogShape& shape() const { return m_shape; }
    QVBoxLayout* contentLayout() const { return m_content; }

protected:
    DialogHost(QWidget* parent, const DialogShape& shape);

    // Opens the dialog and completes once it has closed (or its parent took it away) with
    // the answer it finished with; the dialog is released then.
    template <typename Answer>
    static QCoro::Task<std::optional<Answer>> answerOf(DialogHost* dialog) {
        const QVariant answer = co_await openUntilClosed(dialog);
        if (!answer.isValid())
            co_return std::nullopt;
        co_return answer.value<Answer>();
    }
    static QCoro::Task<QVariant> openUntilClosed(DialogHost* dialog);

    // Closes the dialog with this answer.
    void finishWith(const QVariant& answer);
    // The element that has the keyboard focus once the dialog opens.
    void setInitialFocus(QWidget* widget) { m_initialFocus = widget; }

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fitToHost();

    DialogShape m_shape;
    QVBoxLayout* m_content;
    QVariant m_answer;
    QWidget* m_initialFocus = nullptr;
    bool m_fillsWindow = false;
};
