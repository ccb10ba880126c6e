/*
 * Turns an AppTheme into the text of a Qt style sheet. Two templates hold the rules, with theme
 * colours written as %name% markers. build() has tokens() work out a colour for each name and then
 * lets fill() put the colours in place of the markers. The component rules go in only when the
 * theme asks for them, and the element rules always follow, because Qt lets the later of two
 * equally specific rules win. A new marker needs an entry of the same spelling in tokens().
 */
#include "ui/shared/styles/app_style_sheet.h"

#include "ui/shared/styles/css_color.h"

#include <QHash>

#include <algorithm>

namespace {

// Outlined is every push button's default look; FilledButton and the elements' own
// buttons opt out of it.
constexpr char componentRules[] = R"(
QPushButton {
    color: %primary%;
    background-color: %surface%;
    border: 2px solid %primary%;
    border-radius: 4px;
    padding: 8px 16px;
}
QPushButton:hover { background-color: %primaryHover%; }
QPushButton:pressed { background-color: %primaryPressed%; }
QPushButton:disabled { color: %primaryPale%; border-color: %primaryPale%; background-color: %surface%; }
FilledButton {
    color: %surface%;
    background-color: %primary%;
    border: 1px solid %primary%;
}
FilledButton:hover { background-color: %primaryLight%; }
FilledButton:pressed { background-color: %primaryDark%; }
FilledButton:disabled {
    color: %onSurfaceDisabled%;
    background-color: %primaryPale%;
    border-color: %primary%;
}
QDialog { background-color: %primaryContainer%; }
QLineEdit {
    color: %onSurface%;
    background-color: %surface%;
    border: none;
    border-bottom: 2px solid %neutral%;
    border-top-left-radius: 4px;
    border-top-right-radius: 4px;
    padding: 8px;
    selection-background-color: %primary%;
    selection-color: %onPrimary%;
    lineedit-password-character: 8226;
}
QLineEdit:focus { border-bottom-color: %primary%; }
QLineEdit:disabled { color: %onSurfaceDisabled%; }
QPushButton[fieldBox="true"], QPushButton[fieldBox="true"]:hover,
QPushButton[fieldBox="true"]:pressed, QPushButton[fieldBox="true"]:disabled {
    color: %onSurface%;
    background-color: %surface%;
    border: none;
    border-bottom: 2px solid %neutral%;
    border-radius: 0px;
    border-top-left-radius: 4px;
    border-top-right-radius: 4px;
    padding: 8px;
    text-align: left;
}
QPushButton[fieldBox="true"]:focus { border-bottom-color: %primary%; }
QPushButton[fieldBox="true"]:disabled { color: %onSurfaceDisabled%; }
)";

// Several rules rely on standing after componentRules: NavigationButton and QPushButton are
// equally specific selectors, so the later one wins. QPushButton:hover outranks a plain
// NavigationButton, which is why that rule lists its states too. In TextSwitch, [selected="true"]
// follows :hover and :pressed with equal weight, so the selected button keeps its colour under the
// mouse. Some sizes belong together: the 4px slider groove and the two -8px margins make a handle
// 20px high, round at radius 10, and a 14px radio indicator with 2px borders makes an 18px circle
// of radius 9.
constexpr char elementRules[] = R"(
QToolTip {
    color: %onSurface%;
    background-color: %surfaceVariant%;
    border: 1px solid %outline%;
}
QMenu {
    color: %onSurface%;
    background-color: %surface%;
    border: 1px solid %neutral%;
    padding: 4px 0px;
}
QMenu::item { padding: 8px 24px 8px 16px; }
QMenu::item:selected { background-color: %primaryHover%; }
QMenu::item:disabled { color: %onSurfaceDisabled%; }
QToolButton {
    color: %onSurface%;
    background-color: transparent;
    border: none;
    border-radius: 4px;
    padding: 4px;
}
QToolButton:hover { background-color: %onSurfaceHover%; }
QToolButton:pressed { background-color: %onSurfacePressed%; }
QComboBox {
    color: %onSurface%;
    background-color: %surface%;
    border: none;
    border-radius: 4px;
    padding: 4px 8px;
}
QComboBox:disabled { color: %onSurfaceDisabled%; }
QComboBox::drop-down {
    subcontrol-origin: padding;
    subcontrol-position: center right;
    width: 24px;
    border: none;
}
QComboBox::down-arrow { image: none; width: 0px; height: 0px; }
QComboBox QAbstractItemView {
    color: %onSurface%;
    background-color: %surface%;
    border: 1px solid %neutral%;
    outline: 0px;
    selection-color: %onSurface%;
    selection-background-color: %primaryPressed%;
}
QRadioButton { color: %onSurface%; spacing: 8px; }
QRadioButton:disabled { color: %onSurfaceDisabled%; }
QRadioButton::indicator {
    width: 14px;
    height: 14px;
    border: 2px solid %onSurface%;
    border-radius: 9px;
    background-color: transparent;
}
QRadioButton::indicator:hover { background-color: %onSurfaceHover%; }
QRadioButton::indicator:checked {
    border-color: %primary%;
    background-color: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5, fx: 0.5, fy: 0.5,
        stop: 0 %primary%, stop: 0.55 %primary%, stop: 0.6 transparent, stop: 1 transparent);
}
QRadioButton::indicator:disabled { border-color: %onSurfaceDisabled%; }
PlainScrollArea QScrollBar { background: transparent; }
PlainScrollArea QScrollBar:vertical { width: 8px; }
PlainScrollArea QScrollBar:horizontal { height: 8px; }
PlainScrollArea QScrollBar::handle {
    background-color: %neutral%;
    border-radius: 4px;
    min-height: 24px;
    min-width: 24px;
}
PlainScrollArea QScrollBar::add-line,
PlainScrollArea QScrollBar::sub-line { width: 0px; height: 0px; }
PlainScrollArea QScrollBar::add-page,
PlainScrollArea QScrollBar::sub-page { background: none; }
QSlider:horizontal { min-height: 24px; }
QSlider::groove:horizontal {
    height: 4px;
    background-color: %primaryTrack%;
    border-radius: 2px;
}
QSlider::sub-page:horizontal { background-color: %primary%; border-radius: 2px; }
QSlider::handle:horizontal {
    background-color: %primary%;
    width: 20px;
    margin: -8px 0px;
    border-radius: 10px;
}
QSlider::groove:horizontal:disabled { background-color: %onSurfaceHover%; }
QSlider::sub-page:horizontal:disabled { background-color: %onSurfaceDisabled%; }
QSlider::handle:horizontal:disabled { background-color: %onSurfaceDisabledOpaque%; }
ColorDropdown { border-bottom: 2px solid %neutral%; padding: 4px 8px; }
ThemedDropDownButton QComboBox { background-color: %background%; padding: 0px 8px; }
NavigationButton, NavigationButton:hover, NavigationButton:pressed, NavigationButton:disabled {
    color: %onSurface%;
    background-color: %surfaceVariant%;
    border: none;
    border-radius: 8px;
    padding: 0px;
}
NavigationButton:hover { background-color: %surfaceVariantHover%; }
NavigationButton:pressed { background-color: %surfaceVariantPressed%; }
TextSwitch QPushButton, TextSwitch QPushButton:disabled {
    color: white;
    background-color: %surfaceVariant%;
    border: none;
    border-radius: 0px;
    padding: 4px;
}
TextSwitch QPushButton:hover { background-color: %surfaceVariantHover%; }
TextSwitch QPushButton:pressed { background-color: %surfaceVariantPressed%; }
TextSwitch QPushButton[selected="true"] {
    background-color: #1F3A47;
    border: 1px solid %outline%;
}
TextSwitch QPushButton#textSwitchFirst {
    border-top-left-radius: 4px;
    border-bottom-left-radius: 4px;
}
TextSwitch QPushButton#textSwitchSecond {
    border-top-right-radius: 4px;
    border-bottom-right-radius: 4px;
}
LockIconSwitcher { padding: 0px; border-radius: 2px; }
ContentButton QLabel { color: %primary%; background-color: transparent; }
ContentButton QLabel:disabled { color: %primaryPale%; }
FilledErrorButton, FilledErrorButton:disabled {
    color: %onError%;
    background-color: %error%;
    border: 1px solid %error%;
}
FilledErrorButton:hover { background-color: %errorLight%; }
FilledErrorButton:pressed { background-color: %errorDark%; }
FilledErrorButton:disabled { color: %onErrorDisabled%; }
OutlinedErrorButton, OutlinedErrorButton:hover, OutlinedErrorButton:pressed {
    color: %error%;
    border: 2px solid %error%;
}
OutlinedErrorButton:hover { background-color: %errorHover%; }
OutlinedErrorButton:pressed { background-color: %errorPressed%; }
OutlinedErrorButton:disabled { color: %errorHalf%; border: 2px solid %error%; }
PrimaryContainer { background-color: %primaryContainer%; border-radius: 4px; }
PageFooter[mobile="false"] { background-color: %surfaceVariant%; border-radius: 8px; }
PageFooter[mobile="true"] { background-color: transparent; }
DesktopScaffold > QFrame#scaffoldPanel { background-color: %surface%; border-radius: 8px; }
MobileScaffold > QFrame#scaffoldPanel { background-color: %surface%; border-radius: 4px; }
ThumbnailPreview QFrame#thumbnailBox { background-color: %surface%; border-radius: 8px; }
ControlledExpansionTile QFrame#expansionHeader {
    background-color: %surfaceVariant%;
    border-radius: 4px;
}
ControlledExpansionTile QFrame#expansionHeader:hover { background-color: %surfaceVariantHover%; }
ControlledExpansionTile QFrame#expansionHeader:focus { border: 1px solid %primary%; }
ControlledExpansionTile[expanded="true"] QFrame#expansionHeader {
    border-bottom-left-radius: 0px;
    border-bottom-right-radius: 0px;
}
ControlledExpansionTile QFrame#expansionBody {
    background-color: transparent;
    border-bottom-left-radius: 4px;
    border-bottom-right-radius: 4px;
}
ControlledExpansionTile[expanded="true"] QFrame#expansionBody {
    background-color: %surfaceVariant%;
}
ControlledExpansionTile QLabel#expansionBadge {
    background-color: %neutral%;
    border-radius: 12px;
}
)";

// Sets the alpha, out of 255, on a copy, so 0x4D gives about 30% opacity and 128 about half. The
// result lets whatever lies beneath it show through, unlike overlay(), which works out the mixed
// colour itself.
QColor withAlpha(QColor color, int alpha) {
    color.setAlpha(alpha);
    return color;
}

// A state layer: the content colour laid over the container at the given opacity.
QColor overlay(const QColor& container, const QColor& content, double opacity) {
    // Blends one channel. Adding 0.5 before the cast rounds to the nearest integer, since the cast
    // alone would cut the fraction off. With a surface of 26, a primary green of 183 and opacity
    // 0.08, the sum is 26 + 157 * 0.08 + 0.5 = 39.06, giving 39. The opacity has to lie between 0
    // and 1 to keep the result within 0 to 255.
    const auto mix = [opacity](int below, int above) {
        return static_cast<int>(below + (above - below) * opacity + 0.5);
    };
    // The alpha comes from the container, so an opaque container gives an opaque result. The
    // content's own alpha is ignored: a white at 90% is mixed in as full white.
    return QColor(mix(container.red(), content.red()), mix(container.green(), content.green()),
                  mix(container.blue(), content.blue()), container.alpha());
}

// Works out the colour for each marker name used in the templates. The hash holds copies of the
// colours, so it does not depend on the theme once it is returned.
QHash<QString, QColor> tokens(const AppTheme& theme) {
    const AppColorScheme& s = theme.colorScheme;
    // appColors is optional and must be tested before it is read. A theme without it gets its
    // outline colour for field underlines, menu borders and scroll bar handles.
    const QColor neutral = theme.appColors ? theme.appColors->neutralColor : s.outline;
    // The derived colours come in two kinds. Those made by withAlpha() suit places where the
    // background varies, such as a tool button's hover. Those made by overlay() are computed for
    // one known container and go wrong on another: primaryHover belongs on surface,
    // surfaceVariantHover on surfaceVariant. The slider's disabled handle uses
    // onSurfaceDisabledOpaque, because a translucent handle would let the groove show through.
    return {
        {QStringLiteral("primary"), s.primary},
        {QStringLiteral("primaryPale"), withAlpha(s.primary, 0x4D)},
        {QStringLiteral("primaryHover"), overlay(s.surface, s.primary, 0.08)},
        {QStringLiteral("primaryPressed"), overlay(s.surface, s.primary, 0.16)},
        {QStringLiteral("primaryTrack"), withAlpha(s.primary, 61)},
        {QStringLiteral("primaryLight"), s.primary.lighter(115)},
        {QStringLiteral("primaryDark"), s.primary.darker(115)},
        {QStringLiteral("onPrimary"), s.onPrimary},
        {QStringLiteral("primaryContainer"), s.primaryContainer},
        {QStringLiteral("error"), s.error},
        {QStringLiteral("errorHalf"), withAlpha(s.error, 128)},
        {QStringLiteral("errorLight"), s.error.lighter(115)},
        {QStringLiteral("errorDark"), s.error.darker(115)},
        {QStringLiteral("errorHover"), overlay(s.surface, s.error, 0.08)},
        {QStringLiteral("errorPressed"), overlay(s.surface, s.error, 0.16)},
        {QStringLiteral("onError"), s.onError},
        {QStringLiteral("onErrorDisabled"), withAlpha(s.onError, 128)},
        {QStringLiteral("background"), s.background},
        {QStringLiteral("surface"), s.surface},
        {QStringLiteral("onSurface"), s.onSurface},
        {QStringLiteral("onSurfaceDisabled"), withAlpha(s.onSurface, 97)},
        {QStringLiteral("onSurfaceDisabledOpaque"), overlay(s.surface, s.onSurface, 0.38)},
        {QStringLiteral("onSurfaceHover"), withAlpha(s.onSurface, 20)},
        {QStringLiteral("onSurfacePressed"), withAlpha(s.onSurface, 31)},
        {QStringLiteral("surfaceVariant"), s.surfaceVariant},
        {QStringLiteral("surfaceVariantHover"), overlay(s.surfaceVariant, s.onSurface, 0.08)},
        {QStringLiteral("surfaceVariantPressed"), overlay(s.surfaceVariant, s.onSurface, 0.12)},
        {QStringLiteral("outline"), s.outline},
        {QStringLiteral("neutral"), neutral},
    };
}

// Takes the rules by value and edits that copy, so the template stays as it was. A marker without
// an entry in the hash is left in the text, where it is not a valid colour for Qt.
QString fill(QString rules, const QHash<QString, QColor>& colours) {
    // The percent signs on both sides are part of the search text, so replacing %primary% cannot
    // touch the start of %primaryHover%. This also makes the hash's unspecified iteration order
    // harmless, as no name can match part of a longer one.
    for (auto it = colours.cbegin(); it != colours.cend(); ++it)
        rules.replace(QLatin1Char('%') + it.key() + QLatin1Char('%'), cssColor(it.value()));
    return rules;
}

} // namespace

// The result is plain text with the colours written in, so a different theme needs a new sheet set
// on the application.
QString AppStyleSheet::build(const AppTheme& theme) {
    const QHash<QString, QColor> colours = tokens(theme);
    QString sheet;
    // Without these rules, ordinary push buttons, dialogs and line edits keep the look that Fusion
    // and the palette give them. The fieldBox buttons lose their text field shape as well, since
    // their rules are in the same template.
    if (theme.hasComponentThemes)
        sheet += fill(QString::fromLatin1(componentRules), colours);
    // Qt does not evaluate property selectors such as [expanded="true"] or [mobile="true"] again
    // when the property changes, so a widget that changes one at run time has to be polished again
    // to show it.
    sheet += fill(QString::fromLatin1(elementRules), colours);
    return sheet;
}
