/*
 * Shows up to three labelled lines about the user's scope, using three labels created once and
 * then only refilled. The first show event schedules a single lookup, whose result is stored and
 * turned into text by showLines. A language change rebuilds the text from that stored result
 * without looking anything up again.
 */
#include "ui/features/user_options/view/widgets/user_details.h"

#include "core/foundation/utils/shown_text.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

UserDetails::UserDetails(AppScope& scope, QWidget* parent)
    : QWidget(parent)
    , m_appScope(scope)
    , m_column(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("userDetails"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(8);
    const QFont font = ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyLarge);
    // One label for each entry of showLines, in the same order; a fourth entry there needs a
    // fourth label here. They start hidden, so nothing shows before the lookup.
    for (int index = 0; index < 3; ++index) {
        auto* line = new QLabel(this);
        line->setFont(font);
        line->setTextFormat(Qt::PlainText);
        line->hide();
        m_column->addWidget(line);
        m_lines.append(line);
    }
}

QStringList UserDetails::lines() const {
    QStringList texts;
    for (const QLabel* line : m_lines) {
        // Tests the label's own hidden flag rather than isVisible, which would be false for each
        // line while the page itself is not on screen.
        if (!line->isHidden())
            texts.append(line->text());
    }
    return texts;
}

void UserDetails::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && m_lookedUp)
        showLines();
    QWidget::changeEvent(event);
}

void UserDetails::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events come again whenever the widget is shown anew; the flag is set before the timer
    // fires, so a second one cannot queue another lookup.
    if (m_lookupStarted)
        return;
    m_lookupStarted = true;
    // Runs from the event loop, after this event has been handled; the timer is dropped if the
    // widget is destroyed first.
    QTimer::singleShot(0, this, &UserDetails::lookUp);
}

void UserDetails::lookUp() {
    m_scope = UserScope::lookUp(m_appScope);
    m_lookedUp = true;
    showLines();
}

// A found record with an empty name still gives its line. The lines are relabelled in
// place: a language change reaches every widget and must not meet one deleted on the way.
void UserDetails::showLines() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    const std::array<std::pair<QString, std::optional<QString>>, 3> entries{{
        {texts.region(), m_scope.region ? std::optional(m_scope.region->name) : std::nullopt},
        {texts.retailChain(),
         m_scope.retailChain ? std::optional(m_scope.retailChain->name) : std::nullopt},
        {texts.store(), m_scope.store ? std::optional(m_scope.store->name) : std::nullopt},
    }};
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto& [label, name] = entries[index];
        QLabel* line = m_lines.at(qsizetype(index));
        // A found store named "North" under the label "Store" reads "Store: North"; a missing
        // record empties and hides its line, so lines() skips it.
        line->setText(name ? label + QStringLiteral(": ") + shownText(*name) : QString());
        line->setVisible(name.has_value());
    }
}
