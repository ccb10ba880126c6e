#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

// The page row under an oven preview column: previous, "k / N", next. The buttons are never
// disabled; at either end the owner leaves the page as it is.
class OvenPreviewDialogPageIndicator : public QWidget {
    Q_OBJECT
public:
    static constexpr int buttonSize = 48;
    static constexpr int pageTextWidth = 64;

    OvenPreviewDialogPageIndicator(qint64 pageCount, qint64 currentPage, QWidget* parent = nullptr);

    QString text() const;
    QToolButton* previousButton() const { return m_previous; }
    QToolButton* nextButton() const { return m_next; }

signals:
    void previous();
    void next();

private:
    QToolButton* m_previous;
    QLabel* m_page;
    QToolButton* m_next;
};
