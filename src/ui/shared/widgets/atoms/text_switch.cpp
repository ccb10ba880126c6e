#include "ui/shared/widgets/atoms/text_switch.h"

#include "ui/shared/build_context_extensions/theme_getter.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int buttonWidth = 75;
// The style sheet's padding and border on each side of a button's text.
constexpr int textInset = 4 + 1;

} // namespace

TextSwitch::TextSwitch(const QString& firstText, const QString& secondText, int value,
                       QWidget* parent)
    : QWidget(parent)
    , m_first(makeButton(QStringLiteral("textSwitchFirst"), 0))
    , m_second(makeButton(QStringLiteral("textSwitchSecond"), 1)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_first);
    row->addWidget(m_second);
    row->addStretch();
    setTexts(firstText, secondText);
    setValue(value);
}

QPushButton* TextSwitch::makeButton(const QString& objectName, int reportedValue) {
    auto* button = new QPushButton(this);
    button->setObjectName(objectName);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    button->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodySmall.bold()));
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QPushButton::clicked, this,
            [this, reportedValue] { emit changed(reportedValue); });
    return button;
}

void TextSwitch::setTexts(const QString& firstText, const QString& secondText) {
    m_first->setText(firstText);
    m_second->setText(secondText);
    // Both sides keep one width, wider than usual only for a text that needs it; measured as
    // a button measures its text.
    const QFontMetrics metrics = m_first->fontMetrics();
    const int textWidth = std::max(metrics.size(Qt::TextShowMnemonic, firstText).width(),
                                   metrics.size(Qt::TextShowMnemonic, secondText).width());
    const int width = std::max(buttonWidth, textWidth + 2 * textInset);
    m_first->setFixedWidth(width);
    m_second->setFixedWidth(width);
}

void TextSwitch::setValue(int value) {
    m_value = value;
    setSelected(m_first, value == 0);
    setSelected(m_second, value != 0);
}

void TextSwitch::setSelected(QPushButton* button, bool selected) {
    button->setProperty("selected", selected);
    // Property selectors of the style sheet are matched at polish time only.
    button->style()->unpolish(button);
    button->style()->polish(button);
}
