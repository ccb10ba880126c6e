/*
 * Adds a count badge to an outlined icon button. The badge is a child label outside any layout, so
 * placeBadge() positions it by hand, both after a new count and after a resize. It starts hidden
 * until setCount() receives a number above 0.
 */
#include "ui/features/recipes/view/widgets/cloud_upload_button.h"

#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/widgets/atoms/passive_label.h"

#include <QLabel>

namespace {

constexpr int badgeHeight = 20;

} // namespace

CloudUploadButton::CloudUploadButton(QWidget* parent)
    : StyledOutlinedIconButton(QString(), QIcon(), parent)
    , m_badge(createPassiveLabel(this)) {
    setObjectName(QStringLiteral("cloudUploadButton"));
    const AppColorScheme colors = ThemeGetter::colorScheme(this);
    m_badge->setObjectName(QStringLiteral("changesBadge"));
    m_badge->setAlignment(Qt::AlignCenter);
    m_badge->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodySmall.bold()));
    m_badge->setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2;"
                                          " border-radius: %3px; padding: 0px 6px; }")
                               .arg(colors.onPrimary.name(), colors.primary.name())
                               .arg(badgeHeight / 2));
    m_badge->hide();
}

// The text must be set before placeBadge(), which takes the width from it. At 0 or below the
// accessible description is emptied too, so a screen reader is not told of a hidden count.
void CloudUploadButton::setCount(qsizetype count) {
    m_badge->setVisible(count > 0);
    m_badge->setText(QString::number(count));
    setAccessibleDescription(count > 0 ? m_badge->text() : QString());
    placeBadge();
}

void CloudUploadButton::resizeEvent(QResizeEvent* event) {
    StyledOutlinedIconButton::resizeEvent(event);
    placeBadge();
}

void CloudUploadButton::placeBadge() {
    // In a button 200 wide, a text needing 15 gets the least width of 20 and starts at x 178; one
    // needing 33 starts at x 165. Both end 2 pixels before the right edge.
    const int width = std::max(badgeHeight, m_badge->sizeHint().width());
    m_badge->setGeometry(this->width() - width - 2, 2, width, badgeHeight);
    m_badge->raise();
}
