#include "ui/shared/widgets/molecules/text_input.h"

#include "ui/shared/build_context_extensions/theme_getter.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

TextInput::TextInput(const QString& label, const QString& hint, QWidget* parent)
    : TextInput(label, hint, Options{}, parent) {}

TextInput::TextInput(const QString& label, const QString& hint, const Options& options,
                     QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(label, this))
    , m_field(new QLineEdit(this))
    , m_maxLength(options.maxLength) {
    m_field->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium));
    m_field->setPlaceholderText(hint);
    m_field->setReadOnly(options.readOnly);
    m_field->setEnabled(!options.readOnly);
    if (options.obscure)
        m_field->setEchoMode(QLineEdit::Password);
    if (options.digitsOnly) {
        m_field->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_field));
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(m_label);
    column->addWidget(m_field);
    if (m_maxLength) {
        m_field->setMaxLength(std::max(*m_maxLength, 0));
        m_counter = new QLabel(this);
        m_counter->setAlignment(Qt::AlignRight);
        m_counter->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodySmall));
        column->addWidget(m_counter);
        updateCounter();
    }
    connect(m_field, &QLineEdit::textChanged, this, [this](const QString& text) {
        updateCounter();
        emit textChanged(text);
    });
}

void TextInput::setLabel(const QString& label) {
    m_label->setText(label);
}

void TextInput::setHint(const QString& hint) {
    m_field->setPlaceholderText(hint);
}

QString TextInput::text() const {
    return m_field->text();
}

void TextInput::setText(const QString& text) {
    m_field->setText(text);
}

void TextInput::updateCounter() {
    if (m_counter)
        m_counter->setText(QStringLiteral("%1/%2").arg(m_field->text().size()).arg(*m_maxLength));
}
