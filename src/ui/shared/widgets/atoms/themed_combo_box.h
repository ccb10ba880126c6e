#pragma once

#include "ui/shared/styles/app_icons.h"

#include <QComboBox>

// A combo box that draws its own arrow glyph in the theme's text colour; the style sheet
// leaves the arrow out, as it can only take pictures from files. The wheel changes it only
// while it has the focus (UnfocusedWheelGuard).
class ThemedComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ThemedComboBox(AppIcons::Glyph arrow = AppIcons::Glyph::ArrowDropDown,
                            QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppIcons::Glyph m_arrow;
};
