/*
 * Keeps one current value in step with a read-only percent field and a slider that counts grid
 * positions. Button presses and slider moves both end in setCurrentValue(), which stores the
 * value, refreshes both displays and reports it. Inputs from the owner take the same path without
 * the report. Signals of the slider are blocked whenever code moves it, so only the user's moves
 * come back through onSliderMoved().
 */
#include "ui/shared/widgets/atoms/slider_with_text_field.h"

#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/app_icons.h"
#include "ui/shared/utils/unfocused_wheel_guard.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

constexpr double buttonStep = 10;
constexpr int fieldMaximumWidth = 64;

QToolButton* iconButton(AppIcons::Glyph glyph, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(AppIcons::icon(glyph, ThemeGetter::colorScheme(parent).onSurface));
    button->setIconSize(QSize(24, 24));
    button->setAutoRepeat(false);
    return button;
}

} // namespace

SliderWithTextField::SliderWithTextField(double minimum, double maximum, double startValue,
                                         int divisions, bool disabled, QWidget* parent)
    : QWidget(parent)
    , m_field(new QLineEdit(this))
    , m_minus(iconButton(AppIcons::Glyph::Remove, this))
    , m_slider(new QSlider(Qt::Horizontal, this))
    , m_plus(iconButton(AppIcons::Glyph::Add, this)) {
    m_field->setReadOnly(true);
    m_field->setEnabled(false);
    m_field->setFocusPolicy(Qt::NoFocus);
    m_field->setMaximumWidth(fieldMaximumWidth);
    // Keeps a wheel turn meant for a surrounding form from changing the value.
    UnfocusedWheelGuard::protect(m_slider);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_field);
    row->addWidget(m_minus);
    row->addWidget(m_slider, 1);
    row->addWidget(m_plus);

    connect(m_minus, &QToolButton::clicked, this, [this] { stepBy(-buttonStep); });
    connect(m_plus, &QToolButton::clicked, this, [this] { stepBy(buttonStep); });
    connect(m_slider, &QSlider::valueChanged, this, &SliderWithTextField::onSliderMoved);
    setInputs(minimum, maximum, startValue, divisions, disabled);
}

void SliderWithTextField::setInputs(double minimum, double maximum, double startValue,
                                    int divisions, bool disabled) {
    m_minimum = minimum;
    // A maximum below the minimum collapses to an empty range, which also keeps the bounds valid
    // for std::clamp() in stepBy().
    m_maximum = std::max(minimum, maximum);
    // At least one division, because step() divides by it.
    m_divisions = std::max(divisions, 1);
    // Changing the range can move the slider's position, which would otherwise be reported as a
    // change made by the user.
    const QSignalBlocker blocker(m_slider);
    m_slider->setRange(0, m_divisions);
    m_minus->setEnabled(!disabled);
    m_plus->setEnabled(!disabled);
    m_slider->setEnabled(!disabled);
    setCurrentValue(startValue, false);
}

QString SliderWithTextField::percentText(double value) {
    return QString::number(static_cast<qint64>(std::round(value))) + QLatin1Char('%');
}

double SliderWithTextField::step() const {
    return (m_maximum - m_minimum) / m_divisions;
}

void SliderWithTextField::setCurrentValue(double value, bool report) {
    m_currentValue = value;
    m_field->setText(percentText(value));
    // The step is 0 for an empty range, and the division below would fail.
    if (step() > 0) {
        const QSignalBlocker blocker(m_slider);
        // The slider takes the nearest grid position while m_currentValue stays exact. With 0 to
        // 100 in 4 divisions, 30 puts the slider at position 1; unblocked, that move would come
        // back as 25 and emit a second changed().
        m_slider->setValue(static_cast<int>(std::lround((value - m_minimum) / step())));
    }
    if (report)
        emit changed(value);
}

void SliderWithTextField::stepBy(double delta) {
    const double limit = delta < 0 ? m_minimum : m_maximum;
    // At the limit already, so nothing changes and nothing is emitted. The exact comparison works
    // because std::clamp() returns the limit itself.
    if (m_currentValue == limit)
        return;
    // A step past the end is shortened: 95 plus 10 becomes 100.
    setCurrentValue(std::clamp(m_currentValue + delta, m_minimum, m_maximum), true);
}

void SliderWithTextField::onSliderMoved(int position) {
    // Turns a grid position into a value: position 3 of 20 over 0 to 100 gives 15.
    setCurrentValue(m_minimum + position * step(), true);
    // Only a drag shows the tooltip; moves by keyboard or wheel leave the handle up.
    if (m_slider->isSliderDown())
        QToolTip::showText(QCursor::pos(), percentText(m_currentValue), m_slider);
}
