#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QWidget>

#include <optional>

class QLabel;
class QToolButton;

// The top row of a titled dialog: the title at the left, a close button at the right that
// emits closeRequested(). It may lie on a colour of its own with its two top corners
// rounded.
class DialogTitleBar : public QWidget {
    Q_OBJECT
public:
    struct Look {
        QFont font;
        QColor textColor;
        QMargins padding;
        std::optional<QColor> background;
        int topCornerRadius = 0;
    };

    DialogTitleBar(const QString& title, const Look& look, QWidget* parent = nullptr);

    // The bar of the preview dialogs: title-large text on the neutral colour, the two top
    // corners rounded by 6.
    static Look previewLook(const QWidget* context);

    void setTitle(const QString& title);
    QLabel* titleLabel() const { return m_title; }
    QToolButton* closeButton() const { return m_close; }

signals:
    void closeRequested();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void retranslate();

    Look m_look;
    QLabel* m_title;
    QToolButton* m_close;
};
