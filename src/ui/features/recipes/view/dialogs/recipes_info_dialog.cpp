/*
 * Shows one message with an icon and an OK button and reports no answer. The caller awaits show,
 * which completes however the dialog was closed.
 */
#include "ui/features/recipes/view/dialogs/recipes_info_dialog.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/app_icons.h"
#include "ui/shared/widgets/atoms/filled_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int iconSize = 24;

// The width may grow from 300 to 360 with the message, and longer text wraps. In a body 360 wide,
// two margins of 16, the icon's 24 and the gap of 8 leave 360 - 32 - 24 - 8 = 296 for the text.
DialogShape infoShape() {
    DialogShape shape;
    shape.minimumWidth = 300;
    shape.maximumWidth = 360;
    return shape;
}

} // namespace

RecipesInfoDialog::RecipesInfoDialog(const QString& message, QWidget* parent)
    : DialogHost(parent, infoShape())
    , m_message(new QLabel(message, this))
    , m_ok(new FilledButton(LocalizationsGetter::of(parent).ok(), this)) {
    setObjectName(QStringLiteral("RecipesInfoDialog"));
    setWindowTitle(message);
    auto* icon = new QLabel(this);
    // The pixel ratio is passed along so that the icon can be drawn for the screen's real
    // resolution; iconSize stays in logical pixels.
    icon->setPixmap(AppIcons::pixmap(AppIcons::Glyph::Info, ThemeGetter::colorScheme(this).primary,
                                     iconSize, devicePixelRatioF()));
    m_message->setObjectName(QStringLiteral("infoMessage"));
    m_message->setWordWrap(true);
    // Shows the message literally, even where it looks like markup.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium));
    m_ok->setObjectName(QStringLiteral("infoOkButton"));
    // Enter presses OK, and the initial focus set below lets the space bar do so too.
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* line = new QHBoxLayout;
    line->setSpacing(8);
    line->addWidget(icon, 0, Qt::AlignTop);
    line->addWidget(m_message, 1);
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addLayout(line);
    column->addWidget(m_ok, 0, Qt::AlignHCenter);
    contentLayout()->addWidget(body);
    setInitialFocus(m_ok);
}

QCoro::Task<> RecipesInfoDialog::show(QWidget* context, QString message) {
    co_await openUntilClosed(new RecipesInfoDialog(message, context));
}
