/*
 * Shows a home button followed by the title of the open group, and turns a click on the button
 * into backRequested(). The button's text depends on both language and row width, so
 * showHomeText() runs at construction, on a language change and on each resize. The title comes
 * from outside through setGroupTitle().
 */
#include "ui/features/oven_settings/view/widgets/oven_settings_breadcrumb.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/widgets/atoms/line_clamp_label.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

namespace {
// A long title in a narrow row wraps once rather than losing its end.
constexpr int titleLines = 2;
} // namespace

OvenSettingsBreadcrumb::OvenSettingsBreadcrumb(QWidget* parent)
    : QWidget(parent)
    , m_home(new QToolButton(this))
    , m_title(new LineClampLabel(titleLines, this)) {
    setObjectName(QStringLiteral("ovenSettingsBreadcrumb"));
    const QFont bold = ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium.bold());
    m_home->setObjectName(QStringLiteral("breadcrumbHome"));
    m_home->setFont(bold);
    m_home->setCursor(Qt::PointingHandCursor);
    m_title->setFont(bold);
    m_title->setColor(ThemeGetter::appColors(this).mutedColor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(m_home);
    // The stretch gives the title all the width the button leaves.
    row->addWidget(m_title, 1);
    connect(m_home, &QToolButton::clicked, this, &OvenSettingsBreadcrumb::backRequested);
    showHomeText();
}

void OvenSettingsBreadcrumb::setGroupTitle(const QString& title) {
    // The text is stored as given, so after a language change the owner has to set the translated
    // title again. "Buzzer" shows as "/ BUZZER".
    m_title->setText(QStringLiteral("/ ") + title.toUpper());
}

void OvenSettingsBreadcrumb::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        showHomeText();
    QWidget::changeEvent(event);
}

void OvenSettingsBreadcrumb::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    showHomeText();
}

void OvenSettingsBreadcrumb::showHomeText() {
    const QString text = LocalizationsGetter::of(this).homeOvenTitle().toUpper();
    // A row of 399 pixels is narrow, one of 400 is not.
    const bool narrow = width() < narrowRowWidth;
    m_home->setText(
        narrow ? m_home->fontMetrics().elidedText(text, Qt::ElideRight, narrowButtonTextWidth)
               : text);
    // The tooltip keeps the full text within reach when the button may be cut, and is cleared once
    // the row is wide again.
    m_home->setToolTip(narrow ? text : QString());
}
