#include "ui/shared/build_context_extensions/localizations_getter.h"

#include <QWidget>

namespace {

// A widget's locale() is resolved when it is created, so only an explicitly set one is
// trusted; otherwise the application default, which follows the language choice.
QLocale contextLocale(const QWidget* context) {
    for (const QWidget* widget = context; widget; widget = widget->parentWidget()) {
        if (widget->testAttribute(Qt::WA_SetLocale))
            return widget->locale();
    }
    return QLocale();
}

} // namespace

const AppLocalizations& LocalizationsGetter::of(const QWidget* context) {
    const QLocale locale = contextLocale(context);
    const AppLocalizations* texts = lookupAppLocalizations(
        AppLocalizations::isSupported(locale) ? locale.name() : QStringLiteral("en"));
    Q_ASSERT_X(texts, "LocalizationsGetter::of", "the English catalogue is compiled in");
    return *texts;
}
