/*
 * Fills a page header with translated texts for one of two forms, fixed at construction. The base
 * class starts with an empty title, and retranslate() sets the texts then and after each language
 * change.
 */
#include "ui/features/oven_settings/view/widgets/oven_settings_page_header.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"

#include <QEvent>

OvenSettingsPageHeader::OvenSettingsPageHeader(Form form, QWidget* importButton, QWidget* parent)
    : PageHeader(QString(), std::nullopt, parent)
    , m_form(form) {
    setObjectName(QStringLiteral("ovenSettingsHeader"));
    // In the narrow form a given button is not added to the header.
    if (importButton && form == Form::wide)
        addAction(importButton);
    retranslate();
}

void OvenSettingsPageHeader::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    PageHeader::changeEvent(event);
}

void OvenSettingsPageHeader::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    setTitle(texts.navigationOvenSettingsLabel());
    // An empty optional stands for no subtitle; the explicit type gives both branches of the
    // conditional a common type.
    setSubtitle(m_form == Form::wide ? std::optional<QString>(texts.ovenSettingsSubtitle())
                                     : std::nullopt);
}
