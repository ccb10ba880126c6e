/*
 * Builds a push button whose content is a row of child labels instead of the button's own text and
 * icon. Both labels let the mouse through, so a press on them still reaches the button. Size hints
 * come from the row's layout.
 */
#include "ui/shared/widgets/atoms/navigation_button.h"

#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/app_icons.h"
#include "ui/shared/widgets/atoms/passive_label.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int padding = 8;
constexpr int chevronSize = 24;

} // namespace

NavigationButton::NavigationButton(const QString& label, QWidget* parent)
    : QPushButton(parent)
    , m_label(createPassiveLabel(this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    QFont bold = font();
    bold.setBold(true);
    m_label->setFont(bold);
    m_label->setText(label);
    // A long entry takes two lines rather than widening a phone's window.
    m_label->setWordWrap(true);

    QLabel* chevron = createPassiveLabel(this);
    // Rendered once, with the colour and pixel ratio in force at construction.
    chevron->setPixmap(AppIcons::pixmap(AppIcons::Glyph::ChevronRight,
                                        ThemeGetter::colorScheme(this).onSurface, chevronSize,
                                        devicePixelRatio()));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(padding, padding, padding, padding);
    // The stretch gives the label all spare width and so pushes the chevron to the right edge.
    row->addWidget(m_label, 1);
    row->addWidget(chevron);
}

void NavigationButton::setLabel(const QString& label) {
    m_label->setText(label);
    updateGeometry();
}

QString NavigationButton::label() const {
    return m_label->text();
}

QSize NavigationButton::sizeHint() const {
    // QPushButton would measure its own text and icon, which are empty here, and leave no room for
    // the labels.
    return layout()->sizeHint();
}

QSize NavigationButton::minimumSizeHint() const {
    return layout()->minimumSize();
}
