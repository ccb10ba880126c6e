/*
 * Builds the page as two separate widget trees, one for desktop and one for mobile, and lets a
 * LayoutSwitcher hold both. Since both trees exist at once, the user name and the translated texts
 * are written to both, whichever is in view. The constructor builds the trees first and only then
 * fills them from the auth cubit and the localizations. Later log-in changes and language changes
 * run the same two fill methods again. The log-out button of either tree ends in the single
 * callback handed in by the owner.
 */
#include "ui/features/user_options/view/user_options_view.h"

#include "core/app/app_scope.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/oven/cubit/oven_cubit.h"
#include "ui/features/user_options/view/widgets/languages_dropdown.h"
#include "ui/features/user_options/view/widgets/user_details.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/app_icons.h"
#include "ui/shared/styles/css_color.h"
#include "ui/shared/widgets/atoms/navigation_button.h"
#include "ui/shared/widgets/molecules/desktop_scaffold.h"
#include "ui/shared/widgets/molecules/layout_switcher.h"
#include "ui/shared/widgets/molecules/mobile_scaffold.h"
#include "ui/shared/widgets/molecules/oven_device_dropdown.h"
#include "ui/shared/widgets/molecules/page_header.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int largeIconSize = 96;
constexpr int smallIconSize = 24;
// Within the 48 at most that the layout allows, high enough to tap.
constexpr int dropdownHeight = 40;

// The rule is tied to the object name because QLabel is itself a QFrame: a plain QFrame rule would
// also paint the labels inside the box. For "mobileUserBox" the selector becomes
// QFrame#mobileUserBox, so a box needs a name that works as a style sheet id.
QFrame* roundedBox(const char* objectName, const QColor& color, QWidget* parent) {
    auto* box = new QFrame(parent);
    box->setObjectName(QLatin1String(objectName));
    box->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: %2; border-radius: 8px; }")
                           .arg(QLatin1String(objectName), cssColor(color)));
    return box;
}

// The parent must not be null: the icon takes its colour and its device pixel ratio from it, both
// read once at this call. The size is in logical pixels, and the pixel ratio is passed along so
// that the glyph can be drawn sharp on a scaled screen.
QLabel* accountIcon(int size, QWidget* parent) {
    auto* icon = new QLabel(parent);
    icon->setPixmap(AppIcons::pixmap(AppIcons::Glyph::Account,
                                     ThemeGetter::colorScheme(parent).onSurface, size,
                                     parent->devicePixelRatio()));
    icon->setFixedSize(size, size);
    return icon;
}

} // namespace

// The scope is kept as a reference and must outlive the page. The callback is called without a
// check for emptiness, so the owner has to pass a callable one.
UserOptionsView::UserOptionsView(AppScope& scope, std::function<void()> onLogout, QWidget* parent)
    : QWidget(parent)
    , m_scope(scope)
    , m_onLogout(std::move(onLogout)) {
    setObjectName(QStringLiteral("UserOptionsView"));
    // Has to come before showUser and retranslate, which use the labels and buttons made here
    // without null checks. C++ does not fix which of the two builders runs first, so neither may
    // rely on a member that the other one sets.
    m_layouts = new LayoutSwitcher(buildDesktop(), buildMobile(), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_layouts);
    // The signal reports later changes only, so the direct call below supplies the first name.
    // With this page as the receiver, the connection ends when the page is destroyed.
    connect(m_scope.authCubit(), &CubitBase::stateChanged, this, &UserOptionsView::showUser);
    showUser();
    retranslate();
}

// Answers for the layout at the moment of the call, so ask again after a layout change instead of
// keeping the pointer. It cannot be used from the two builders, as m_layouts is not set until both
// have returned.
UserDetails* UserOptionsView::details() const {
    return m_layouts->isMobileLayout() ? m_mobileDetails : m_desktopDetails;
}

// Both name labels carry the object name "userName", so a search by name cannot tell them apart;
// this picks the one of the current layout.
QLabel* UserOptionsView::userName() const {
    return m_layouts->isMobileLayout() ? m_mobileName : m_desktopName;
}

void UserOptionsView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// The header, the user in the upper half of the panel, and the log-out at the right.
QWidget* UserOptionsView::buildDesktop() {
    auto* scaffold = new DesktopScaffold({}, this);
    // The title starts empty, as do the log-out texts; retranslate fills them once both trees
    // exist.
    m_header = new PageHeader(QString(), std::nullopt, scaffold);
    m_header->setObjectName(QStringLiteral("userOptionsHeader"));

    QFrame* panel =
        roundedBox("userOptionsPanel", ThemeGetter::colorScheme(this).surfaceVariant, scaffold);
    m_desktopName = new QLabel(panel);
    m_desktopName->setObjectName(QStringLiteral("userName"));
    m_desktopName->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).headlineLarge));
    m_desktopDetails = new UserDetails(m_scope, panel);
    auto* user = new QWidget(panel);
    auto* userColumn = new QVBoxLayout(user);
    userColumn->setContentsMargins(0, 0, 0, 0);
    userColumn->setSpacing(8);
    userColumn->addWidget(accountIcon(largeIconSize, user), 0, Qt::AlignHCenter);
    userColumn->addWidget(m_desktopName, 0, Qt::AlignHCenter);
    userColumn->addWidget(m_desktopDetails, 0, Qt::AlignHCenter);
    auto* halves = new QVBoxLayout(panel);
    halves->setContentsMargins(8, 8, 8, 8);
    // The user block and the empty stretch below it share the height equally. In a panel 416 high,
    // the margins leave 400, so the block is centred in the upper 200 or so, provided its content
    // fits.
    halves->addWidget(user, 1, Qt::AlignCenter);
    halves->addStretch(1);

    m_desktopLogout = new QPushButton(scaffold);
    m_desktopLogout->setObjectName(QStringLiteral("logoutButton"));
    connect(m_desktopLogout, &QPushButton::clicked, this, [this] { m_onLogout(); });

    scaffold->addChild(m_header);
    scaffold->contentLayout()->addSpacing(8);
    scaffold->addChild(panel, 1);
    scaffold->contentLayout()->addSpacing(8);
    scaffold->contentLayout()->addWidget(m_desktopLogout, 0, Qt::AlignRight);
    return scaffold;
}

// One left-aligned column: the product, the user, the oven and language choices, and the
// log-out at the bottom.
QWidget* UserOptionsView::buildMobile() {
    auto* scaffold = new MobileScaffold({}, this);
    QVBoxLayout* column = scaffold->contentLayout();
    column->setSpacing(0);
    m_appTitle = addCaption("appTitle", scaffold);
    m_appTitle->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).titleLarge.bold()));
    // A long title (the Swedish one) takes two lines rather than widening the phone's window.
    m_appTitle->setWordWrap(true);
    m_appSettings = addCaption("appSettings", scaffold);

    QFrame* userBox =
        roundedBox("mobileUserBox", ThemeGetter::colorScheme(this).background, scaffold);
    m_mobileName = new QLabel(userBox);
    m_mobileName->setObjectName(QStringLiteral("userName"));
    m_mobileName->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium));
    auto* userRow = new QHBoxLayout(userBox);
    userRow->setContentsMargins(4, 4, 4, 4);
    userRow->setSpacing(4);
    userRow->addWidget(accountIcon(smallIconSize, userBox));
    // Only the name stretches; the icon keeps its fixed 24 and stays at the left edge.
    userRow->addWidget(m_mobileName, 1);
    column->addSpacing(4);
    column->addWidget(userBox);

    m_mobileDetails = new UserDetails(m_scope, scaffold);
    column->addSpacing(4);
    column->addWidget(m_mobileDetails);

    column->addSpacing(4);
    m_deviceCaption = addCaption("deviceCaption", scaffold);
    column->addSpacing(2);
    // The cubits are dereferenced here, so the scope must already hold them when the page is
    // built, even if the desktop layout is the one shown.
    m_devices =
        new OvenDeviceDropdown(*m_scope.ovenCubit(), *m_scope.ovenSettingsCubit(), scaffold);
    m_devices->setFixedHeight(dropdownHeight);
    column->addWidget(m_devices);

    column->addSpacing(8);
    m_languageCaption = addCaption("languageCaption", scaffold);
    column->addSpacing(2);
    m_languages = new LanguagesDropdown(*m_scope.appCubit(), scaffold);
    m_languages->setFixedHeight(dropdownHeight);
    column->addWidget(m_languages);

    // Takes up the spare height, which pushes the log-out down and keeps the rows above packed
    // together.
    column->addStretch(1);
    m_mobileLogout = new NavigationButton(QString(), scaffold);
    m_mobileLogout->setObjectName(QStringLiteral("logoutButton"));
    connect(m_mobileLogout, &NavigationButton::clicked, this, [this] { m_onLogout(); });
    column->addWidget(m_mobileLogout);
    column->addSpacing(8);
    return scaffold;
}

// Appends the caption to the end of the scaffold's column, so the order of the calls in
// buildMobile is the order on the screen. The parent must be a MobileScaffold, because the result
// of the cast is used unchecked.
QLabel* UserOptionsView::addCaption(const char* objectName, QWidget* parent) {
    auto* caption = new QLabel(parent);
    caption->setObjectName(QLatin1String(objectName));
    qobject_cast<MobileScaffold*>(parent)->contentLayout()->addWidget(caption);
    return caption;
}

void UserOptionsView::showUser() {
    const std::optional<AuthenticatedUser>& user = m_scope.authCubit()->state().user;
    // With nobody logged in the name is empty, which clears both labels instead of leaving the
    // previous user's name.
    const QString name = user ? user->username : QString();
    m_desktopName->setText(name);
    m_mobileName->setText(name);
}

// Sets the texts of both layouts, so a later switch needs no new translation. A new translated
// widget on this page needs its line here, or it keeps its old language. Upper case is applied to
// the translated text, so the translations themselves can stay in normal case.
void UserOptionsView::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    m_header->setTitle(texts.userSettings());
    m_desktopLogout->setText(texts.logout().toUpper());
    m_mobileLogout->setLabel(texts.logout().toUpper());
    m_appTitle->setText(texts.appBarTitle().toUpper());
    m_appSettings->setText(texts.appSettings());
    m_deviceCaption->setText(texts.device());
    m_languageCaption->setText(texts.language());
}
