/*
 * Stacks a caption over a colour dropdown and passes the dropdown's changed() straight on as its
 * own, while setValue() goes the other way, down to the dropdown, so the owner can deal with this
 * widget alone.
 */
#include "ui/shared/widgets/molecules/color_input.h"

#include "ui/shared/widgets/atoms/color_dropdown.h"

#include <QLabel>
#include <QVBoxLayout>

ColorInput::ColorInput(const QString& label, const std::optional<QString>& value, bool disabled,
                       QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(label, this))
    , m_dropdown(new ColorDropdown(value, disabled, this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(m_label);
    column->addWidget(m_dropdown);
    connect(m_dropdown, &ColorDropdown::changed, this, &ColorInput::changed);
}

void ColorInput::setLabel(const QString& label) {
    m_label->setText(label);
}

void ColorInput::setValue(const std::optional<QString>& value) {
    m_dropdown->setValue(value);
}
