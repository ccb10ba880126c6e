/*
 * Shows a short message beside an information icon, with one centred button that closes the
 * dialog. The static show opens it with a fixed text and finishes when the dialog is closed; the
 * constructor accepts other messages.
 */
#include "ui/features/category/view/dialogs/category_info_dialog.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/dialogs/dialog_divider.h"
#include "ui/shared/styles/app_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Width to height.
constexpr double aspectRatio = 1.5;

// Equal minimum and maximum widths pin the dialog at 200.
DialogShape infoShape() {
    DialogShape shape;
    shape.minimumWidth = CategoryInfoDialog::width;
    shape.maximumWidth = CategoryInfoDialog::width;
    return shape;
}
} // namespace

CategoryInfoDialog::CategoryInfoDialog(const QString& message, QWidget* parent)
    : DialogHost(parent, infoShape())
    , m_message(new QLabel(message, this))
    , m_ok(new QPushButton(LocalizationsGetter::of(parent).ok(), this)) {
    setObjectName(QStringLiteral("CategoryInfoDialog"));
    setWindowTitle(message);
    // The height follows from the width: 200 / 1.5 is 133.3, cut to 133. A longer message does not
    // make the dialog grow.
    setFixedHeight(int(width / aspectRatio));
    auto* icon = new QLabel(this);
    icon->setPixmap(AppIcons::pixmap(AppIcons::Glyph::Info, ThemeGetter::colorScheme(this).primary,
                                     24, devicePixelRatioF()));
    icon->setAlignment(Qt::AlignTop);
    m_message->setWordWrap(true);
    // With plain text, characters such as "<" in a message appear as written instead of being read
    // as markup.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setObjectName(QStringLiteral("categoryInfoMessage"));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(12, 12, 12, 8);
    row->setSpacing(8);
    row->addWidget(icon);
    row->addWidget(m_message, 1);
    m_ok->setObjectName(QStringLiteral("okButton"));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 8, 12, 12);
    // This stretch and the one after the button share the spare width equally, which centres the
    // button.
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addStretch();
    contentLayout()->addLayout(row, 1);
    contentLayout()->addWidget(createDialogDivider(this));
    contentLayout()->addLayout(buttons);
    setInitialFocus(m_ok);
}

QCoro::Task<> CategoryInfoDialog::show(QWidget* context) {
    // A fixed English text in every language.
    co_await openUntilClosed(
        new CategoryInfoDialog(QStringLiteral("Changes applied successfully"), context));
}
