/*
 * Shows an icon, a colon and a boxed name that can be cut to a given width. The constructor
 * derives m_text with shownText and m_measuredName from it with boundedForBar. showName cuts from
 * m_measuredName each time, not from the label's current text, so a name can grow back when there
 * is room again.
 */
#include "ui/features/oven/view/widgets/selection_label.h"

#include "core/foundation/utils/shown_text.h"
#include "ui/features/oven/view/widgets/bar_text_room.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/monochrome_icon.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int iconSize = 32;
constexpr int gap = 2;
constexpr int namePadding = 4;
constexpr int nameCorner = 4;

} // namespace

// Members initialise in the order the header declares them: m_measuredName reads m_text, and
// m_name reads m_measuredName, so these fields must keep that order there.
SelectionLabel::SelectionLabel(const QString& image, const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_image(image)
    , m_text(shownText(text))
    , m_measuredName(boundedForBar(m_text))
    , m_name(new QLabel(m_measuredName, this)) {
    setObjectName(QStringLiteral("SelectionLabel"));
    const AppColorScheme colors = ThemeGetter::colorScheme(this);
    auto* icon = new QLabel(this);
    icon->setPixmap(
        MonochromeIcon::pixmap(image, colors.onPrimaryContainer, iconSize, devicePixelRatioF()));
    icon->setFixedSize(iconSize, iconSize);

    QFont nameFont = ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyLarge);
    nameFont.setWeight(QFont::Medium);
    m_name->setObjectName(QStringLiteral("selectionName"));
    m_name->setFont(nameFont);
    m_name->setStyleSheet(QStringLiteral("QLabel { background-color: %1; padding: %2px;"
                                         " border-radius: %3px; }")
                              .arg(colors.background.name(QColor::HexArgb))
                              .arg(namePadding)
                              .arg(nameCorner));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(icon);
    layout->addSpacing(gap);
    layout->addWidget(new QLabel(QStringLiteral(":"), this));
    layout->addSpacing(gap);
    layout->addWidget(m_name, 0, Qt::AlignVCenter);
}

// The width is for the text alone: the caller leaves out the icon, the colon and the box's padding
// of 4 on each side.
void SelectionLabel::showName(int textWidth) {
    const QString shown = cutToWidth(m_name->fontMetrics(), m_measuredName, textWidth);
    m_name->setText(shown);
    // The comparison is with m_text, so a name that boundedForBar shortened has a tooltip at any
    // width.
    m_name->setToolTip(shown == m_text ? QString() : m_measuredName);
}
