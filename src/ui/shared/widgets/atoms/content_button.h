#pragma once

#include "ui/shared/styles/button_style.h"

#include <QIcon>
#include <QPushButton>

class QHBoxLayout;
class QLabel;

// An outlined push button whose face is a row: an optional icon, a gap of 8 and a label
// that may wrap. The button styles decide its size limits, padding and alignment.
class ContentButton : public QPushButton {
    Q_OBJECT
public:
    ContentButton(const QString& label, const QIcon& icon, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    QString label() const;
    void setButtonStyle(const ButtonStyle& style);
    // Up to this many lines; 1 keeps the label on one line.
    void setMaximumLines(int lines);
    void setContentAlignment(Qt::Alignment alignment);
    // The label takes the row's free width (its text keeps its alignment), so that a wide
    // button wraps a long label only when the whole width is not enough; a style set later
    // keeps it so.
    void setLabelFillsRow(bool fills);
    // Hides or shows again the icon given at construction.
    void setIconShown(bool shown);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    // The size with the whole label on one line, whatever lines it may take.
    QSize oneLineSizeHint() const;

private:
    int oneLineLabelWidth() const;
    void limitLabelHeight();
    void fitLabel();

    int m_maximumLines = 1;
    Qt::Alignment m_alignment;
    bool m_labelFillsRow = false;
    QHBoxLayout* m_row;
    QLabel* m_icon;
    QLabel* m_label;
};
