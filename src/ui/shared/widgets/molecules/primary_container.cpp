/*
 * Stacks a bold, wrapping title above one child widget inside a padding of 16.
 */
#include "ui/shared/widgets/molecules/primary_container.h"

#include "ui/shared/build_context_extensions/theme_getter.h"

#include <QLabel>
#include <QVBoxLayout>

PrimaryContainer::PrimaryContainer(QWidget* child, const std::optional<QString>& title,
                                   QWidget* parent)
    : QFrame(parent)
    , m_title(new QLabel(this))
    , m_child(child) {
    m_title->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium.bold()));
    m_title->setWordWrap(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    column->addWidget(m_title);
    column->addWidget(child);
    setTitle(title);
}

void PrimaryContainer::setTitle(const std::optional<QString>& title) {
    m_title->setText(title.value_or(QString()));
    // No title and an empty title both hide the label. A hidden widget takes neither height nor
    // spacing in the column, so the child then starts right at the top padding.
    m_title->setVisible(title && !title->isEmpty());
}
