#pragma once

#include "ui/shared/widgets/atoms/content_button.h"

class LayoutModeWatcher;

// An outlined button in the page-button style with an optional icon before its label;
// a press emits clicked().
class StyledOutlinedIconButton : public ContentButton {
    Q_OBJECT
public:
    StyledOutlinedIconButton(const QString& label, const QIcon& icon = {},
                             QWidget* parent = nullptr);

    // Takes its share of a row's width instead of the style's maximum, the label on up to
    // two lines: the buttons of a mobile row that share the width.
    void setFillsWidth(bool fillsWidth);
    // Keeps its own width while there is room; in a narrower one it takes what is left, the
    // label on up to two lines.
    void setWrapsWhenNarrow(bool wraps);

    QSize sizeHint() const override;

private:
    void applyStyle();

    LayoutModeWatcher* m_layoutMode;
    bool m_fillsWidth = false;
    bool m_wrapsWhenNarrow = false;
};
