/*
 * Sets an optional number and a name side by side in one bold font. The name goes through
 * shownText() at construction and in setName() alike, and it takes all the width that the number
 * leaves.
 */
#include "ui/shared/widgets/atoms/thumbnail_content.h"

#include "core/foundation/utils/shown_text.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/widgets/atoms/elided_label.h"

#include <QHBoxLayout>
#include <QLabel>

ThumbnailContent::ThumbnailContent(const std::optional<QString>& number, const QString& name,
                                   const QColor& nameColor, const QMargins& padding,
                                   QWidget* parent)
    : QWidget(parent)
    , m_number(new QLabel(this))
    , m_name(new ElidedLabel(shownText(name), this)) {
    // Mouse events pass to the widget behind as if this one and its labels were not there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QFont font = ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyLarge.bold());
    m_number->setFont(font);
    m_name->setFont(font);
    m_name->setColor(nameColor);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(padding);
    row->setSpacing(8);
    row->addWidget(m_number);
    row->addWidget(m_name, 1);
    setNumber(number);
}

void ThumbnailContent::setNumber(const std::optional<QString>& number) {
    m_number->setText(number.value_or(QString()));
    // Hidden rather than just emptied, so that the row drops its gap of 8 too and the name starts
    // right at the padding.
    m_number->setVisible(number.has_value());
}

void ThumbnailContent::setName(const QString& name) {
    m_name->setText(shownText(name));
}

void ThumbnailContent::setNameColor(const QColor& color) {
    m_name->setColor(color);
}
