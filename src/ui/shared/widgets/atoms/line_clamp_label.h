#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

// Text wrapped at word boundaries onto at most a given number of lines; what does not fit
// ends the last line with an ellipsis. Only a bounded prefix of the text is ever laid out,
// so that a text of megabytes costs no more than one that fills the lines.
class LineClampLabel : public QWidget {
    Q_OBJECT
public:
    explicit LineClampLabel(int maximumLines, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    void setMaximumLines(int lines);
    // An invalid colour draws in the palette's text colour.
    void setColor(const QColor& color);
    // The lines as drawn at the current width.
    QStringList shownLines() const { return linesFor(width()); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList linesFor(int width) const;
    void updateLaidOutText();

    QString m_text;
    QString m_laidOutText; // the bounded prefix of m_text, with an ellipsis when cut
    int m_maximumLines;
    QColor m_color;
};
