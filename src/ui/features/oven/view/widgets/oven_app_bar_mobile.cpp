/*
 * Turns clicks on a menu and an options button into childRequested with a child path, and shows a
 * title between them. The title is derived text: showTitle computes it from m_isHome, m_path and
 * the route labels, so the code that changes one of these calls it afterwards, and a language
 * change does too. A path set from outside comes in through setPath.
 */
#include "ui/features/oven/view/widgets/oven_app_bar_mobile.h"

#include "ui/features/oven/view/widgets/app_bar_button.h"
#include "ui/features/oven/view/widgets/build_app_bar_labels.h"
#include "ui/shared/build_context_extensions/theme_getter.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

OvenAppBarMobile::OvenAppBarMobile(QList<RouteEntry> routes, const QString& path, QWidget* parent)
    : QWidget(parent)
    , m_routes(std::move(routes))
    , m_path(path)
    , m_menu(createAppBarButton(QStringLiteral("menuButton"), AppIcons::Glyph::Menu, this))
    , m_title(new QLabel(this))
    , m_options(createAppBarButton(QStringLiteral("optionsButton"), AppIcons::Glyph::MoreHorizontal,
                                   this)) {
    setObjectName(QStringLiteral("OvenAppBarMobile"));
    m_title->setObjectName(QStringLiteral("mobileTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium.bold()));
    // Ignored keeps a long title from setting a minimum width for the bar; the stretch of 1 below
    // gives the label the room the two buttons leave.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    connect(m_menu, &QToolButton::clicked, this, &OvenAppBarMobile::goHome);
    connect(m_options, &QToolButton::clicked, this,
            [this] { emit childRequested(QStringLiteral("user_options")); });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->addWidget(m_menu);
    layout->addWidget(m_title, 1);
    layout->addWidget(m_options);
    showTitle();
}

void OvenAppBarMobile::setPath(const QString& path) {
    m_path = path;
    m_isHome = path == QLatin1String("home");
    showTitle();
}

QString OvenAppBarMobile::title() const {
    return m_title->text();
}

void OvenAppBarMobile::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        showTitle();
    QWidget::changeEvent(event);
}

void OvenAppBarMobile::showTitle() {
    m_title->setText(m_isHome ? QString() : buildAppBarLabels(this, m_routes).value(m_path));
}

// Blanks the title before the signal goes out, so it does not wait for a setPath call in return.
void OvenAppBarMobile::goHome() {
    m_isHome = true;
    showTitle();
    emit childRequested(QStringLiteral("home"));
}
