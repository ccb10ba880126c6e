#include "ui/features/oven/view/widgets/oven_app_bar_desktop.h"

#include "core/app/app_scope.h"
#include "core/app/cubit/app_cubit.h"
#include "core/app/user_scope.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "ui/features/oven/view/widgets/app_bar_button.h"
#include "ui/features/oven/view/widgets/selection_label.h"
#include "ui/features/pdf_preview/view/dialogs/preview_pdf_dialog.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/widgets/molecules/language_menu_button.h"
#include "ui/shared/widgets/molecules/oven_device_dropdown.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr int gap = 8;
constexpr int smallGap = 2;
constexpr int leftMargin = 16;
constexpr int rightMargin = 8;
constexpr int dropdownWidth = 148;
constexpr int dropdownMinimumWidth = 80;
constexpr int dropdownHeight = 32;
constexpr int titleGap = 16;
constexpr int lettersKept = 6;

// The order in which parts leave a bar too narrow for all of them; the oven choice stays.
enum HideOrder {
    NeverHidden,
    HideUserName,
    HideDeviceCaption,
    HideRegion,
    HideRetailChain,
    HideStore
};

// A cut text keeps enough of its first letters to be recognised.
int minimumTextWidth(const QFontMetrics& metrics, const QString& text) {
    const int whole = metrics.horizontalAdvance(text);
    return std::min(whole, metrics.horizontalAdvance(text.left(lettersKept) + QChar(0x2026)));
}

// A pixel more per part, as measured texts and the layout may round apart.
BarTextRoom textRoom(const QFontMetrics& metrics, const QString& text, int overhead,
                     int hideOrder) {
    return {metrics.horizontalAdvance(text), minimumTextWidth(metrics, text), overhead + 1,
            hideOrder};
}

// What a widget takes besides the text it shows now.
int overheadOf(const QWidget* widget, const QFontMetrics& metrics, const QString& shown) {
    return widget->sizeHint().width() - metrics.horizontalAdvance(shown);
}

} // namespace

OvenAppBarDesktop::OvenAppBarDesktop(AppScope& scope, QList<RouteEntry> routes, QWidget* parent)
    : QWidget(parent)
    , m_scope(scope)
    , m_routes(std::move(routes))
    , m_title(new QLabel(this))
    , m_scopeRow(new QHBoxLayout)
    , m_deviceLabel(new QLabel(this))
    , m_deviceColon(new QLabel(QStringLiteral(":"), this))
    , m_devices(new OvenDeviceDropdown(*scope.ovenCubit(), *scope.ovenSettingsCubit(), this))
    , m_manual(createAppBarButton(QStringLiteral("manualButton"), AppIcons::Glyph::Info, this))
    , m_language(new LanguageMenuButton(*scope.appCubit(), this))
    , m_user(createAppBarButton(QStringLiteral("userButton"), AppIcons::Glyph::Account, this)) {
    setObjectName(QStringLiteral("OvenAppBarDesktop"));
    m_title->setObjectName(QStringLiteral("appBarTitle"));
    m_title->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).titleLarge));
    m_deviceLabel->setObjectName(QStringLiteral("deviceLabel"));
    m_devices->setFixedSize(dropdownWidth, dropdownHeight);
    m_user->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    connect(m_manual, &QToolButton::clicked, this, [this] { openManual(); });
    connect(m_user, &QToolButton::clicked, this,
            [this] { emit childRequested(QStringLiteral("user_options")); });
    connect(m_scope.authCubit(), &CubitBase::stateChanged, this, &OvenAppBarDesktop::showUser);

    m_scopeRow->setContentsMargins(0, 0, 0, 0);
    m_scopeRow->setSpacing(0);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(leftMargin, 0, rightMargin, 0);
    layout->setSpacing(0);
    layout->addWidget(m_title);
    // The title never runs into what follows it.
    layout->addSpacing(titleGap);
    layout->addStretch(1);
    layout->addLayout(m_scopeRow);
    layout->addWidget(m_deviceLabel);
    layout->addSpacing(smallGap);
    layout->addWidget(m_deviceColon);
    layout->addWidget(m_devices);
    layout->addSpacing(gap);
    layout->addWidget(m_manual);
    layout->addSpacing(gap);
    layout->addWidget(m_language);
    layout->addSpacing(gap);
    layout->addWidget(m_user);

    retranslate();
    showUser();
}

QList<SelectionLabel*> OvenAppBarDesktop::selectionLabels() const {
    return findChildren<SelectionLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

void OvenAppBarDesktop::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // Again once the buttons of the bar have taken the new language as well.
        QTimer::singleShot(0, this, &OvenAppBarDesktop::fitToWidth);
    }
    QWidget::changeEvent(event);
}

void OvenAppBarDesktop::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitToWidth();
}

void OvenAppBarDesktop::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_scopeLookupStarted)
        return;
    // After the first frame in which the bar is shown, once per life of the bar.
    m_scopeLookupStarted = true;
    QTimer::singleShot(0, this, &OvenAppBarDesktop::lookUpScope);
}

void OvenAppBarDesktop::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    m_title->setText(texts.appBarTitle());
    m_deviceCaption = texts.appBarDeviceLabel();
    fitToWidth();
}

void OvenAppBarDesktop::showUser() {
    const std::optional<AuthenticatedUser>& user = m_scope.authCubit()->state().user;
    m_userName = boundedForBar(user ? user->username : QString());
    m_user->setToolTip(m_userName);
    fitToWidth();
}

// The title and the icons stay whole. The scope names, the device caption, the oven choice
// and the user name share the rest, the longest cut first; when that is not enough, the
// user name, the caption and then the scope labels from the region on leave the bar.
void OvenAppBarDesktop::fitToWidth() {
    showParts(shareBarRoom(barParts(), width() - wholePartsWidth()));
}

// In bar order: the scope labels, the device caption, the oven choice, the user name.
QList<BarTextRoom> OvenAppBarDesktop::barParts() const {
    QList<BarTextRoom> parts;
    const QList<SelectionLabel*> labels = selectionLabels();
    for (qsizetype index = 0; index < labels.size(); ++index) {
        const QLabel* name = labels[index]->nameLabel();
        parts.append(textRoom(name->fontMetrics(), labels[index]->measuredName(),
                              overheadOf(labels[index], name->fontMetrics(), name->text()),
                              m_scopeHideOrders.value(index, HideRegion)));
    }
    parts.append(textRoom(m_deviceLabel->fontMetrics(), m_deviceCaption,
                          m_deviceColon->sizeHint().width(), HideDeviceCaption));
    parts.append({dropdownWidth, dropdownMinimumWidth, 0, NeverHidden});
    parts.append(textRoom(m_user->fontMetrics(), m_userName, 0, HideUserName));
    return parts;
}

int OvenAppBarDesktop::wholePartsWidth() const {
    const int userIcon = overheadOf(m_user, m_user->fontMetrics(), m_user->text());
    return leftMargin + m_title->sizeHint().width() + titleGap + smallGap + gap +
           m_manual->sizeHint().width() + gap + m_language->sizeHint().width() + gap + userIcon +
           rightMargin;
}

void OvenAppBarDesktop::showParts(const QList<int>& widths) {
    const QList<SelectionLabel*> labels = selectionLabels();
    for (qsizetype index = 0; index < labels.size(); ++index) {
        labels[index]->setVisible(widths[index] > 0);
        labels[index]->showName(widths[index]);
    }
    const qsizetype device = labels.size();
    m_deviceLabel->setText(
        cutToWidth(m_deviceLabel->fontMetrics(), m_deviceCaption, widths[device]));
    m_deviceLabel->setVisible(widths[device] > 0);
    m_deviceColon->setVisible(widths[device] > 0);
    m_devices->setFixedWidth(widths[device + 1]);
    const int userWidth = widths[device + 2];
    m_user->setText(userWidth > 0 ? cutToWidth(m_user->fontMetrics(), m_userName, userWidth)
                                  : QString());
}

// The lists are read as they are now and not watched: a list never loaded gives no label.
void OvenAppBarDesktop::lookUpScope() {
    const UserScope scope = UserScope::lookUp(m_scope);
    m_region = scope.region;
    m_retailChain = scope.retailChain;
    m_store = scope.store;
    m_scopeLookedUp = true;
    showScopeLabels();
}

void OvenAppBarDesktop::showScopeLabels() {
    const QList<std::tuple<QString, std::optional<QString>, int>> scopes{
        {"assets/icons/navigation/icon_regions.png",
         m_region ? std::optional(m_region->name) : std::nullopt, HideRegion},
        {"assets/icons/navigation/icon_retail_chains.png",
         m_retailChain ? std::optional(m_retailChain->name) : std::nullopt, HideRetailChain},
        {"assets/icons/navigation/icon_stores.png",
         m_store ? std::optional(m_store->name) : std::nullopt, HideStore},
    };
    for (const auto& [image, name, hideOrder] : scopes) {
        if (!name || name->isEmpty())
            continue;
        auto* label = new SelectionLabel(image, *name, this);
        // The gap after each label goes with it when it leaves a narrow bar.
        label->setContentsMargins(0, 0, gap, 0);
        m_scopeRow->addWidget(label);
        m_scopeHideOrders.append(hideOrder);
    }
    fitToWidth();
}

QCoro::Task<> OvenAppBarDesktop::openManual() {
    AppCubit& appCubit = *m_scope.appCubit();
    const int page = manualPageOf(m_routes, appCubit.state().currentRoute);
    try {
        co_await PreviewPdfDialog::show(this, appCubit, QStringLiteral("Page %1").arg(page));
    } catch (const std::exception& error) {
        qWarning() << "The manual could not be shown:" << error.what();
    }
}
