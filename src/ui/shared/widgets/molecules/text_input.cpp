/*
 * Builds a labelled one-line field with an optional limit on typing and a counter that goes with
 * it. The text lives in the line edit alone; its change signal refreshes the counter and is then
 * passed on to the owner. The maximum length decides at construction whether the limit and the
 * counter exist, so the code that uses them later checks their pointers first.
 */
#include "ui/shared/widgets/molecules/text_input.h"

#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/utils/typing_limit_validator.h"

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
    setReadOnly(options.readOnly);
    if (options.obscure)
        m_field->setEchoMode(QLineEdit::Password);
    // A line edit holds a single validator, so with a maximum length the digits rule is handed to
    // the limit validator instead of getting one of its own.
    if (m_maxLength) {
        m_limit = new TypingLimitValidator(*m_maxLength, options.digitsOnly, m_field);
        m_field->setValidator(m_limit);
        // textEdited comes from the user's edits and not from setText(), so the length reported
        // here is the one an edit has left behind.
        connect(m_field, &QLineEdit::textEdited, m_limit,
                [limit = m_limit](const QString& text) { limit->shrinkTo(text.size()); });
    } else if (options.digitsOnly) {
        // The star lets the empty text match too, so the field can be cleared.
        m_field->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_field));
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(m_label);
    column->addWidget(m_field);
    if (m_maxLength) {
        m_counter = new QLabel(this);
        m_counter->setAlignment(Qt::AlignRight);
        m_counter->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodySmall));
        column->addWidget(m_counter);
        // The change signal is connected only further down, so the first count, such as 0/20, has
        // to be written here.
        updateCounter();
    }
    // The counter is refreshed before the owner hears of the change. This signal also comes when
    // setText() changes the text, so the owner's own writes are reported back to it.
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
    // A longer text from the owner stays whole; only typing is limited.
    if (m_limit)
        m_limit->allowLength(text.size());
    m_field->setText(text);
}

void TextInput::setReadOnly(bool readOnly) {
    m_field->setReadOnly(readOnly);
    m_field->setEnabled(!readOnly);
}

// Three characters typed with a maximum of 20 read 3/20; a longer text from the owner can read
// 25/20.
void TextInput::updateCounter() {
    if (m_counter)
        m_counter->setText(QStringLiteral("%1/%2").arg(m_field->text().size()).arg(*m_maxLength));
}
