/*
 * Collects a username and a password and runs the login. submit() asks the auth cubit to log in
 * and, on success, awaits the handler given to the constructor; on failure the cubit's error code
 * is shown as text. refresh() derives the state of the button and the progress indicator from the
 * fields, the terms choice, m_submitting and the cubit's loading state, so it must run after each
 * change to one of them. The terms choice is read from LoginChoices at the start and written back
 * when toggled.
 */
#include "ui/features/login/view/forms/login_form.h"

#include "core/app/app_scope.h"
#include "core/configs/app_config.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/auth/utils/login_choices.h"
#include "core/foundation/service_registry.h"
#include "ui/shared/build_context_extensions/layout_mode_watcher.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/app_icons.h"
#include "ui/shared/utils/link_opener.h"
#include "ui/shared/widgets/atoms/elided_label.h"
#include "ui/shared/widgets/atoms/filled_button.h"
#include "ui/shared/widgets/atoms/line_clamp_label.h"
#include "ui/shared/widgets/atoms/progress_indicator.h"
#include "ui/shared/widgets/molecules/text_input.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int gap = 16;
constexpr int minimumLength = 3;
constexpr int termsWidth = 400;
constexpr int requestAccountLines = 4;

// The hover background is the primary colour at alpha 20 of 255. HexArgb is needed because the
// plain colour name drops the alpha; it writes the alpha first, so #3366cc becomes #143366cc.
QString textButtonStyle(const QWidget* context) {
    const AppColorScheme colors = ThemeGetter::colorScheme(context);
    QColor hover = colors.primary;
    hover.setAlpha(20);
    return QStringLiteral("QPushButton { color: %1; background-color: transparent; border: none;"
                          " padding: 4px 8px; }"
                          "QPushButton:hover { background-color: %2; }")
        .arg(colors.primary.name(), hover.name(QColor::HexArgb));
}

// Gives an empty address when no AppConfig is registered.
QUrl accessRequestAddress() {
    const auto config = ServiceRegistry::instance().get<AppConfig>();
    return config ? config->supportUrls().accessRequest : QUrl();
}
} // namespace

LoginForm::LoginForm(AppScope& scope, SubmitHandler onSubmit, QWidget* parent)
    : QWidget(parent)
    , m_scope(scope)
    , m_onSubmit(std::move(onSubmit))
    , m_layoutMode(new LayoutModeWatcher(this))
    , m_title(new QLabel(this))
    , m_username(new TextInput(QString(), QString(), this))
    , m_password(new TextInput(QString(), QString(), TextInput::Options{.obscure = true}, this))
    , m_error(new LineClampLabel(4, this))
    , m_loginButton(new FilledButton(QString(), this))
    , m_progress(new ProgressIndicator(36, this)) {
    setObjectName(QStringLiteral("loginForm"));
    m_title->setObjectName(QStringLiteral("loginTitle"));
    m_title->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).headlineLarge));
    m_username->setObjectName(QStringLiteral("usernameInput"));
    m_password->setObjectName(QStringLiteral("passwordInput"));
    m_error->setObjectName(QStringLiteral("loginError"));
    m_error->setColor(ThemeGetter::colorScheme(this).error);
    m_loginButton->setObjectName(QStringLiteral("loginButton"));
    m_loginButton->setIcon(
        AppIcons::icon(AppIcons::Glyph::LockOpen, ThemeGetter::colorScheme(this).surface));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch();
    column->addWidget(m_title, 0, Qt::AlignHCenter);
    column->addWidget(m_username);
    column->addSpacing(gap);
    column->addWidget(m_password);
    column->addWidget(m_error);
    column->addSpacing(gap);
    // The two row builders also create m_requestAccount, m_clickHere, m_terms and m_termsLabel, so
    // both must run before the code further down that uses these, such as applyLayoutMode() and
    // retranslate().
    column->addWidget(buildAccessRequestRow());
    column->addSpacing(gap);
    column->addWidget(buildTermsRow());
    column->addSpacing(gap);
    column->addWidget(m_loginButton, 0, Qt::AlignHCenter);
    column->addWidget(m_progress, 0, Qt::AlignHCenter);
    column->addStretch();
    setTabOrder(m_username->lineEdit(), m_password->lineEdit());

    // Typing in either field removes the last error, which belonged to the old text, and checks
    // again whether the button may be enabled.
    for (TextInput* field : {m_username, m_password})
        connect(field, &TextInput::textChanged, this, [this] {
            showError(std::nullopt);
            refresh();
        });
    connect(m_password->lineEdit(), &QLineEdit::returnPressed, this, [this] { submit(); });
    connect(m_loginButton, &QPushButton::clicked, this, [this] { submit(); });
    connect(m_scope.authCubit(), &CubitBase::stateChanged, this, &LoginForm::refresh);
    connect(m_layoutMode, &LayoutModeWatcher::layoutModeChanged, this, &LoginForm::applyLayoutMode);

    m_termsAccepted = LoginChoices::termsAccepted();
    // Set before toggled is connected, so that restoring the stored choice does not write it back.
    m_terms->setChecked(m_termsAccepted);
    connect(m_terms, &QCheckBox::toggled, this, &LoginForm::setTermsAccepted);
    showError(std::nullopt);
    applyLayoutMode();
    retranslate();
    // Sets the starting state: while the fields are empty the login button is disabled, whatever
    // the terms choice.
    refresh();
}

QWidget* LoginForm::buildAccessRequestRow() {
    auto* row = new QWidget(this);
    // Wrapped rather than cut: the longer translations need two or three lines.
    m_requestAccount = new LineClampLabel(requestAccountLines, row);
    m_requestAccount->setObjectName(QStringLiteral("requestAccountText"));
    m_clickHere = new QPushButton(row);
    m_clickHere->setObjectName(QStringLiteral("clickHereButton"));
    m_clickHere->setCursor(Qt::PointingHandCursor);
    m_clickHere->setStyleSheet(textButtonStyle(this));
    connect(m_clickHere, &QPushButton::clicked, this, &LoginForm::openAccessRequest);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_requestAccount);
    layout->addWidget(m_clickHere);
    layout->addStretch();
    return row;
}

QWidget* LoginForm::buildTermsRow() {
    auto* row = new QWidget(this);
    m_terms = new QCheckBox(row);
    m_terms->setObjectName(QStringLiteral("termsCheckBox"));
    m_termsLabel = new ElidedLabel(QString(), row);
    m_termsLabel->setObjectName(QStringLiteral("termsLabel"));
    m_termsLabel->setMaximumWidth(termsWidth);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(m_terms);
    layout->addWidget(m_termsLabel, 1);
    layout->addStretch();
    return row;
}

void LoginForm::clearFields() {
    m_username->setText(QString());
    m_password->setText(QString());
}

// No code gives no text. Three codes share the general login error, two have a text of their own,
// and any other code is returned as it is, so the user sees the code itself.
std::optional<QString> LoginForm::errorTextFor(const AppLocalizations& texts,
                                               const std::optional<QString>& errorCode) {
    if (!errorCode)
        return std::nullopt;
    const QString& code = *errorCode;
    if (code == QLatin1String("INVALIDCREDENTIALS") || code == QLatin1String("NO_DATA_FOUND") ||
        code == QLatin1String("NODATAFOUND"))
        return texts.loginError();
    if (code == QLatin1String("TIMEOUT"))
        return texts.authenticationTimeoutError();
    if (code == QLatin1String("USER_IS_NULL"))
        return texts.theReceivedUserIsNull();
    return code;
}

void LoginForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void LoginForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The step opens ready for typing; later shows (a layout switch) keep the user's focus.
    if (!m_focusGiven) {
        m_focusGiven = true;
        m_username->lineEdit()->setFocus(Qt::OtherFocusReason);
    }
}

// isEnabled() carries the conditions set in refresh(), so Return in the password field obeys the
// same rules as a click: a field that is too short, terms not accepted or a submit still running
// each stop it. Loading is asked for separately because refresh() only hides the button for it.
bool LoginForm::canSubmit() const {
    return !m_scope.authCubit()->state().isLoading && m_loginButton->isEnabled();
}

QCoro::Task<> LoginForm::submit() {
    if (!canSubmit())
        co_return;
    // The form can be destroyed during either wait below, so self is checked before a member is
    // used again.
    QPointer<LoginForm> self(this);
    // Copied before the wait, so that a later edit of the fields cannot change what the handler
    // receives.
    const LoginCredentials credentials{m_username->text(), m_password->text()};
    if (QWidget* focused = window()->focusWidget())
        focused->clearFocus();
    // Keeps the button disabled until the handler has finished too, even if the cubit is no longer
    // loading by then, so canSubmit() refuses a second submit.
    m_submitting = true;
    refresh();
    AuthCubit* auth = m_scope.authCubit();
    const std::optional<AuthenticatedUser> user =
        co_await auth->login(credentials.username, credentials.password);
    // A form destroyed during the login took m_onSubmit with it, so the handler runs only while
    // the form exists.
    if (self && user)
        co_await m_onSubmit(credentials, *user);
    // The handler may have moved on to another step, which takes this one away.
    if (!self)
        co_return;
    m_submitting = false;
    refresh();
    // The reason for the failure is in the cubit's state; without a code there the error line
    // stays hidden.
    if (!user)
        showError(auth->state().errorMessage);
}

void LoginForm::setTermsAccepted(bool accepted) {
    m_termsAccepted = accepted;
    // Stored at each toggle rather than at login, so the choice is kept even if the user never
    // submits.
    LoginChoices::update([accepted](AppDataIsar& record) { record.isTnCAccepted = accepted; });
    refresh();
}

void LoginForm::showError(const std::optional<QString>& errorCode) {
    // The code is kept, not just its text, so that retranslate() can show the same error in the
    // new language.
    m_errorCode = errorCode;
    const std::optional<QString> text = errorTextFor(LocalizationsGetter::of(this), errorCode);
    m_error->setText(text.value_or(QString()));
    m_error->setVisible(text.has_value());
}

void LoginForm::refresh() {
    const bool loading = m_scope.authCubit()->state().isLoading;
    m_loginButton->setVisible(!loading);
    m_progress->setVisible(loading);
    // Both fields need at least three characters: with the terms accepted, "ab" as username keeps
    // the button disabled however long the password is, and "abc" with a password of three enables
    // it.
    m_loginButton->setEnabled(!m_submitting && m_username->text().size() >= minimumLength &&
                              m_password->text().size() >= minimumLength && m_termsAccepted);
}

void LoginForm::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    m_title->setText(texts.login());
    m_username->setLabel(texts.username());
    m_password->setLabel(texts.password());
    m_requestAccount->setText(texts.requestAccountText());
    m_clickHere->setText(texts.clickHere());
    m_termsLabel->setText(texts.acceptTC());
    m_loginButton->setText(texts.login());
    // Translates the shown error again from its stored code; with none stored the line stays
    // hidden.
    showError(m_errorCode);
}

void LoginForm::applyLayoutMode() {
    const bool mobile = m_layoutMode->isMobile();
    m_error->setMaximumWidth(mobile ? 400 : 600);
    m_requestAccount->setMaximumWidth(mobile ? 200 : 400);
}

void LoginForm::openAccessRequest() {
    // The address is looked up at each click, not kept from construction.
    LinkOpener().open(accessRequestAddress());
}
