#pragma once

#include "ui/features/recipes/view/widgets/recipe_step_panel/display_state.h"
#include "ui/shared/styles/app_icons.h"

#include <QAbstractButton>

#include <optional>

// One option of a settings panel: an outlined button with its text (or a glyph) centred.
// Selected, its face takes the theme's outline colour; disabled, it takes no press and
// shows the pale disabled look.
class RecipeStepButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit RecipeStepButton(const QString& text, QWidget* parent = nullptr);

    void setDisplayState(DisplayState state);
    DisplayState displayState() const { return m_state; }
    // Drawn instead of the text; the text stays the accessible name.
    void setGlyph(std::optional<AppIcons::Glyph> glyph);
    std::optional<AppIcons::Glyph> glyph() const { return m_glyph; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DisplayState m_state = DisplayState::none;
    std::optional<AppIcons::Glyph> m_glyph;
};
