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

private:
    void applyStyle();

    LayoutModeWatcher* m_layoutMode;
};
