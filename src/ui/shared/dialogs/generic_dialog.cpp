/*
 * Asks or tells the user something in a small dialog with one or two buttons and reports which
 * button ended it. Each button passes its GenericDialogResponse to finishWith as a QVariant, and
 * the static functions get it back as an optional through answerOf. The type picks the accent
 * colour for the border and the class of the buttons, while ask and showError fix the type and the
 * button texts for the two common cases.
 */
#include "ui/shared/dialogs/generic_dialog.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/button_style.h"
#include "ui/shared/widgets/atoms/outlined_error_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int padding = 24;
constexpr int cornerRadius = 4;
const ButtonStyle buttonStyle{QSize(112, 32), std::nullopt, 8, 16, true};

// Takes the parent as context because the shape is an argument of the base constructor, when the
// dialog itself does not exist yet. That is also why accentColor has to stay static.
DialogShape alertShape(const QWidget* context, GenericDialogType type) {
    DialogShape shape;
    shape.cornerRadius = cornerRadius;
    shape.border = GenericDialog::accentColor(context, type);
    return shape;
}

} // namespace

GenericDialog::GenericDialog(const QString& confirmText, const QString& message,
                             const QString& title, GenericDialogType type, Options options,
                             QWidget* parent)
    : DialogHost(parent, alertShape(parent, type))
    , m_title(new QLabel(title, this))
    , m_message(new QLabel(message, this))
    , m_onConfirm(std::move(options.onConfirmButtonClick)) {
    setObjectName(QStringLiteral("GenericDialog"));
    setWindowTitle(title);
    m_title->setObjectName(QStringLiteral("genericDialogTitle"));
    m_title->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).titleLarge.bold()));
    m_title->setWordWrap(true);
    m_message->setObjectName(QStringLiteral("genericDialogMessage"));
    m_message->setWordWrap(true);
    // Plain text keeps markup characters in a message or title visible as typed. It also keeps
    // sizeHint right, which measures the raw string and would count tags that rich text hides.
    m_message->setTextFormat(Qt::PlainText);
    m_title->setTextFormat(Qt::PlainText);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    // Without a dismiss text no button is made and m_dismiss stays nullptr; the confirm button
    // then stands alone at the right, pushed there by the stretch.
    if (options.dismissButton) {
        m_dismiss = createButton(*options.dismissButton, "dismissButton", type);
        connect(m_dismiss, &QPushButton::clicked, this,
                [this] { finishWith(QVariant::fromValue(GenericDialogResponse::dismiss)); });
        buttons->addWidget(m_dismiss);
    }
    m_confirm = createButton(confirmText, "confirmButton", type);
    // The response is handed over before the callback runs, so the callback finds the answer
    // already given. An empty callback is skipped, since calling an empty std::function throws.
    connect(m_confirm, &QPushButton::clicked, this, [this] {
        finishWith(QVariant::fromValue(GenericDialogResponse::confirm));
        if (m_onConfirm)
            m_onConfirm();
    });
    buttons->addWidget(m_confirm);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(16);
    column->addWidget(m_title);
    column->addWidget(m_message);
    column->addSpacing(8);
    column->addLayout(buttons);
    contentLayout()->addLayout(column);
}

QCoro::Task<std::optional<GenericDialogResponse>>
GenericDialog::show(QWidget* context, QString confirmText, QString message, QString title,
                    GenericDialogType type, Options options) {
    return answerOf<GenericDialogResponse>(
        new GenericDialog(confirmText, message, title, type, std::move(options), context));
}

// The options set only the dismiss text, so no confirm callback is involved and the answer comes
// from the returned value alone.
QCoro::Task<bool> GenericDialog::ask(QWidget* context, QString confirmText, QString message,
                                     QString title) {
    Options options{.dismissButton = LocalizationsGetter::of(context).cancel()};
    // See CODING_STYLE.md, "GCC 12 and co_await".
    auto question = answerOf<GenericDialogResponse>(new GenericDialog(
        confirmText, message, title, GenericDialogType::confirmation, std::move(options), context));
    const std::optional<GenericDialogResponse> answer = co_await std::move(question);
    // An empty optional compares unequal to confirm, so closing the dialog without a button gives
    // false, just as the cancel button does.
    co_return answer == GenericDialogResponse::confirm;
}

QCoro::Task<> GenericDialog::showError(QWidget* context, QString message) {
    const AppLocalizations& texts = LocalizationsGetter::of(context);
    auto shown = answerOf<GenericDialogResponse>(new GenericDialog(
        texts.ok(), message, texts.error().toUpper(), GenericDialogType::error, {}, context));
    co_await std::move(shown);
}

// As wide as the message would run on one line, within the dialog's limits; it wraps then.
QSize GenericDialog::sizeHint() const {
    // Each text is measured in its own label's font, so the bold title may be the wider one. A
    // widest text of 300 gives 300 + 2 * 24 = 348, unless the base hint is wider; the height is
    // the base's own.
    const int text = std::max(m_title->fontMetrics().horizontalAdvance(m_title->text()),
                              m_message->fontMetrics().horizontalAdvance(m_message->text()));
    return QSize(std::max(text + 2 * padding, DialogHost::sizeHint().width()),
                 DialogHost::sizeHint().height());
}

// Confirmation and success share the primary colour.
QColor GenericDialog::accentColor(const QWidget* context, GenericDialogType type) {
    const AppColorScheme scheme = ThemeGetter::colorScheme(context);
    return type == GenericDialogType::error ? scheme.error : scheme.primary;
}

QPushButton* GenericDialog::createButton(const QString& text, const char* objectName,
                                         GenericDialogType type) {
    QPushButton* button = type == GenericDialogType::error ? new OutlinedErrorButton(text, this)
                                                           : new QPushButton(text, this);
    button->setObjectName(QLatin1String(objectName));
    buttonStyle.applyTo(button);
    return button;
}
