#pragma once

#include <QValidator>

// Refuses typing past a maximum length (and, when asked, anything but the digits 0 to 9)
// without cutting a longer text that the owner set: such a text may be shortened, but not
// lengthened again. QLineEdit::setMaxLength would cut it on setText.
class TypingLimitValidator : public QValidator {
    Q_OBJECT
public:
    TypingLimitValidator(int maximumLength, bool digitsOnly, QObject* parent = nullptr);

    // The owner sets a text of this length: it stays, longer than the maximum or not.
    void allowLength(qsizetype length);
    // The text was edited down to this length; a longer text than that is refused from now.
    void shrinkTo(qsizetype length);

    State validate(QString& input, int& position) const override;

private:
    int m_maximumLength;
    bool m_digitsOnly;
    qsizetype m_allowed;
};
