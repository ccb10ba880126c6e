/*
 * Shows an address as one word-wrapped label in a titled dialog, and waits in show until it
 * closes, dropping the answer.
 */
#include "ui/shared/admin/view_address_dialog.h"

#include "core/foundation/utils/shown_text.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"

#include <QLabel>

ViewAddressDialog::ViewAddressDialog(const QString& title, const AddressFormInput& shown,
                                     QWidget* parent)
    : TitledDialog(title, TitleRow::Plain, parent)
    , m_body(new QLabel(this)) {
    setObjectName(QStringLiteral("ViewAddressDialog"));
    const AppLocalizations& texts = LocalizationsGetter::of(parent);
    m_body->setObjectName(QStringLiteral("addressLines"));
    m_body->setWordWrap(true);
    // Without this QLabel guesses the format, and an address that looks like markup would be
    // rendered as such.
    m_body->setTextFormat(Qt::PlainText);
    // One arg call fills all eight places in a single pass, so a "%1" typed into an address stays
    // literal.
    m_body->setText(QStringLiteral("%1: %2, %3: %4\n%5: %6\n%7: %8")
                        .arg(texts.country(), shownText(shown.country), texts.city(),
                             shownText(shown.city), texts.address(), shownText(shown.address),
                             texts.zipCode(), shownText(shown.zipCode)));
    setBody(m_body);
}

QCoro::Task<> ViewAddressDialog::show(QWidget* context, QString title, AddressFormInput shown) {
    co_await answerOf<bool>(new ViewAddressDialog(title, shown, context));
}
