/*
 * Puts a wrapping label above an input supplied by the caller, in one column that reparents both
 * to this widget.
 */
#include "ui/shared/widgets/molecules/form_control.h"

#include <QLabel>
#include <QVBoxLayout>

FormControl::FormControl(const QString& label, QWidget* input, QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(label, this))
    , m_input(input) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // A long label wraps rather than holding its column wide.
    m_label->setWordWrap(true);
    column->addWidget(m_label);
    // Only the horizontal policy is replaced: the input fills the width but keeps its own vertical
    // behaviour.
    input->setSizePolicy(QSizePolicy::Expanding, input->sizePolicy().verticalPolicy());
    column->addWidget(input);
}

void FormControl::setLabel(const QString& label) {
    m_label->setText(label);
}
