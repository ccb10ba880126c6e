/*
 * Shows the child routes as two columns of buttons, one at the top under the toggle and one at the
 * bottom, with a stretch between them. Changes of path, signed-in state, language or expansion all
 * end in rebuild(), which discards the buttons and makes new ones from the route list, the user's
 * permissions and the current texts. A click only emits routeChosen; the highlight moves when
 * setPath() brings the new path back. The width is animated separately from the rebuild.
 */
#include "ui/features/oven/view/widgets/app_navigation_drawer.h"

#include "core/features/auth/cubit/auth_cubit.h"
#include "ui/features/oven/view/widgets/oven_drawer_button.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/app_icons.h"

#include <QEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

constexpr int verticalPadding = 16;
constexpr int toggleSize = 40;

QString navigationIcon(const QString& name) {
    return QStringLiteral("assets/icons/navigation/icon_%1.png").arg(name);
}

} // namespace

AppNavigationDrawer::AppNavigationDrawer(AuthCubit& authCubit, QList<RouteEntry> routes,
                                         const QString& path, QWidget* parent)
    : QWidget(parent)
    , m_authCubit(authCubit)
    , m_routes(std::move(routes))
    , m_path(path)
    , m_toggle(new QToolButton(this))
    , m_top(new QVBoxLayout)
    , m_bottom(new QVBoxLayout)
    , m_widthAnimation(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("AppNavigationDrawer"));
    // Matches the initial m_isExpanded of false; from here on the width changes through the
    // animation.
    setFixedWidth(collapsedWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    m_toggle->setObjectName(QStringLiteral("drawerToggle"));
    m_toggle->setAutoRaise(true);
    m_toggle->setCursor(Qt::PointingHandCursor);
    m_toggle->setFixedSize(toggleSize, toggleSize);
    m_toggle->setIconSize(QSize(24, 24));
    connect(m_toggle, &QToolButton::clicked, this, &AppNavigationDrawer::toggleExpanded);

    m_top->setContentsMargins(0, 0, 0, 0);
    m_top->setSpacing(0);
    m_top->addWidget(m_toggle, 0, Qt::AlignHCenter);
    m_bottom->setContentsMargins(0, 0, 0, 0);
    m_bottom->setSpacing(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, verticalPadding, 0, verticalPadding);
    layout->setSpacing(0);
    layout->addLayout(m_top);
    layout->addStretch(1);
    layout->addLayout(m_bottom);

    m_widthAnimation->setDuration(animationMs);
    // Each step sets a fixed width, so the surrounding layout gives or takes the difference from
    // the child pages as the drawer moves.
    connect(m_widthAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& width) { setFixedWidth(width.toInt()); });
    connect(&m_authCubit, &CubitBase::stateChanged, this, &AppNavigationDrawer::rebuild);
    rebuild();
}

void AppNavigationDrawer::setPath(const QString& path) {
    // An unchanged path would only recreate the same buttons.
    if (path == m_path)
        return;
    m_path = path;
    rebuild();
}

void AppNavigationDrawer::toggleExpanded() {
    m_isExpanded = !m_isExpanded;
    m_widthAnimation->stop();
    // Starting from the present width lets a toggle in mid-animation turn back without a jump:
    // pressed at 150 while opening, the drawer runs from 150 to 60.
    m_widthAnimation->setStartValue(width());
    m_widthAnimation->setEndValue(m_isExpanded ? expandedWidth : collapsedWidth);
    m_widthAnimation->start();
    // The buttons take their expanded or collapsed form at once, while the width is still moving.
    rebuild();
}

QList<NavigationButtonArgs> AppNavigationDrawer::buildTopNavigationArgs() const {
    return buildNavigationArgs(RouteEntry::Place::Top);
}

QList<NavigationButtonArgs> AppNavigationDrawer::buildBottomNavigationArgs() const {
    return buildNavigationArgs(RouteEntry::Place::Bottom);
}

QList<NavigationButtonArgs>
AppNavigationDrawer::buildNavigationArgs(RouteEntry::Place place) const {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    const AuthCubitState& auth = m_authCubit.state();
    QList<NavigationButtonArgs> entries;
    for (const RouteEntry& route : m_routes) {
        // A route without a permission is shown to everyone; the order of the route list is kept
        // within each column.
        if (route.place == place &&
            (route.permission.isEmpty() || auth.verifyPermission(route.permission)))
            entries.append({navigationIcon(route.icon), texts.text(route.labelKey), route.path});
    }
    return entries;
}

OvenDrawerButton*
AppNavigationDrawer::renderDrawerButtonFromArgs(const NavigationButtonArgs& args) {
    // This is a substring test, so a longer path that contains the entry's route highlights the
    // entry too. An empty path highlights no entry that has a route.
    auto* button = new OvenDrawerButton(m_path.contains(args.route), m_isExpanded, args.label,
                                        args.route, args.image, this);
    // The route is copied into the handler, as args refers to a list that is gone by the time of a
    // click.
    connect(button, &OvenDrawerButton::clicked, this,
            [this, route = args.route] { emit routeChosen(route); });
    return button;
}

void AppNavigationDrawer::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        rebuild();
    QWidget::changeEvent(event);
}

void AppNavigationDrawer::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), ThemeGetter::colorScheme(this).primaryContainer);
}

// Entries, permissions and labels are taken afresh each time, so a change of the user's
// rights or of the language shows at once.
void AppNavigationDrawer::rebuild() {
    // Later, as the rebuild may run inside a handler of one of these buttons.
    for (OvenDrawerButton* button : std::as_const(m_buttons)) {
        // Deletion waits for the event loop, and until then a visible old button would still take
        // room in the column beside its replacement.
        button->hide();
        button->deleteLater();
    }
    // Emptied at once, so buttons() never hands out a button that is due for deletion.
    m_buttons.clear();
    showToggle();
    // The top column is filled first, which gives buttons() its order.
    fillColumn(m_top, buildTopNavigationArgs());
    fillColumn(m_bottom, buildBottomNavigationArgs());
}

void AppNavigationDrawer::fillColumn(QVBoxLayout* column,
                                     const QList<NavigationButtonArgs>& entries) {
    for (const NavigationButtonArgs& entry : entries) {
        OvenDrawerButton* button = renderDrawerButtonFromArgs(entry);
        m_buttons.append(button);
        // Appended at the end, so in the top column the entries come below the toggle, which is
        // never removed.
        column->addWidget(button);
    }
}

void AppNavigationDrawer::showToggle() {
    const QColor color = ThemeGetter::colorScheme(this).onPrimaryContainer;
    m_toggle->setIcon(AppIcons::icon(
        m_isExpanded ? AppIcons::Glyph::ChevronLeft : AppIcons::Glyph::ChevronRight, color));
    // Wide, the toggle sits at the right edge; narrow, it is centred over the icons.
    m_top->setAlignment(m_toggle, m_isExpanded ? Qt::AlignRight : Qt::AlignHCenter);
}
