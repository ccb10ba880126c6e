/*
 * Sets a label over a slider with a text field and passes the slider's changes on as its own
 * signal. The value itself is kept by the slider, from which currentValue() reads it.
 */
#include "ui/shared/widgets/molecules/slider_input.h"

#include "ui/shared/widgets/atoms/slider_with_text_field.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

// A value below the minimum is raised to it: with a minimum of 10, a value of 4 starts at 10. One
// above the maximum is handed on as it is.
SliderInput::SliderInput(const QString& label, double minimum, double maximum, double value,
                         int divisions, bool disabled, QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(label, this))
    , m_slider(new SliderWithTextField(minimum, maximum, std::max(minimum, value), divisions,
                                       disabled, this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(m_label);
    column->addWidget(m_slider);
    connect(m_slider, &SliderWithTextField::changed, this, &SliderInput::changed);
}

void SliderInput::setLabel(const QString& label) {
    m_label->setText(label);
}

void SliderInput::setInputs(double minimum, double maximum, double value, int divisions,
                            bool disabled) {
    // Raises a low value just as the constructor does, so both ways in must keep the same rule.
    m_slider->setInputs(minimum, maximum, std::max(minimum, value), divisions, disabled);
}

double SliderInput::currentValue() const {
    return m_slider->currentValue();
}
