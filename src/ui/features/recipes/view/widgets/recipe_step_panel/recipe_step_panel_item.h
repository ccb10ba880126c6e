#pragma once

#include "ui/features/recipes/view/widgets/recipe_step_panel/display_state.h"

#include "ui/shared/styles/app_icons.h"

#include <QAbstractButton>

#include <optional>

// One tile of a step card: the setting's icon at the left, its value in bold and an
// optional trailing picture at the right. A disabled tile lies under the dark overlay but
// still answers a tap when it has one; without a tap it lets clicks through to its card.
class RecipeStepPanelItem : public QAbstractButton {
    Q_OBJECT
public:
    RecipeStepPanelItem(const QString& iconPath, QWidget* parent = nullptr);

    void setValueText(const QString& text);
    QString valueText() const { return text(); }
    // None: no trailing picture.
    void setTrailing(std::optional<AppIcons::Glyph> trailing);
    std::optional<AppIcons::Glyph> trailing() const { return m_trailing; }
    void setDisplayState(DisplayState state);
    DisplayState displayState() const { return m_state; }
    // Whether the tile reacts to taps (the mobile card opens a dialog through it).
    void setTappable(bool tappable);
    bool isTappable() const { return m_tappable; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int iconSize = 24;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_iconPath;
    std::optional<AppIcons::Glyph> m_trailing;
    DisplayState m_state = DisplayState::none;
    bool m_tappable = false;
};
