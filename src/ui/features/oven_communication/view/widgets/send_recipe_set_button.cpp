#include "ui/features/oven_communication/view/widgets/send_recipe_set_button.h"

#include "ui/features/oven_communication/utils/oven_communication_handlers.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"

#include <QEvent>

SendRecipeSetButton::SendRecipeSetButton(AppScope& scope, QWidget* parent)
    : StyledOutlinedIconButton(QString(), {}, parent)
    , m_scope(scope) {
    setObjectName(QStringLiteral("SendRecipeSetButton"));
    // The phone's narrow button takes a long label on two lines.
    setMaximumLines(2);
    connect(this, &QPushButton::clicked, this,
            [this] { buildHandleSendRecipeSet(this, m_scope)(); });
    retranslate();
}

void SendRecipeSetButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    StyledOutlinedIconButton::changeEvent(event);
}

void SendRecipeSetButton::retranslate() {
    setLabel(LocalizationsGetter::of(this).buttonSendToOven());
}
