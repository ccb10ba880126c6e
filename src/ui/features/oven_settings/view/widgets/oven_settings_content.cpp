#include "ui/features/oven_settings/view/widgets/oven_settings_content.h"

#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/widgets/atoms/progress_indicator.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>

namespace {

constexpr int progressDiameter = 40;

QWidget* centred(QWidget* content) {
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content, 0, Qt::AlignCenter);
    return holder;
}

} // namespace

OvenSettingsContent::OvenSettingsContent(OvenSettingsCubit& cubit, QWidget* settingsView,
                                         QWidget* parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_parts(new QStackedLayout(this))
    , m_progress(new ProgressIndicator(progressDiameter))
    , m_settingsView(settingsView)
    , m_failed(new QLabel) {
    setObjectName(QStringLiteral("ovenSettingsContent"));
    m_failed->setObjectName(QStringLiteral("failedToRetrieveSettings"));
    m_failed->setAlignment(Qt::AlignCenter);
    m_failed->setWordWrap(true);
    m_failed->setText(LocalizationsGetter::of(this).failedToRetrieveSettings());
    m_parts->addWidget(centred(m_progress));
    m_parts->addWidget(settingsView);
    m_parts->addWidget(m_failed);
    connect(&m_cubit, &CubitBase::stateChanged, this, &OvenSettingsContent::render);
    render();
}

QWidget* OvenSettingsContent::shownPart() const {
    QWidget* part = m_parts->currentWidget();
    return part == m_progress->parentWidget() ? m_progress : part;
}

void OvenSettingsContent::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        m_failed->setText(LocalizationsGetter::of(this).failedToRetrieveSettings());
    QWidget::changeEvent(event);
}

void OvenSettingsContent::render() {
    const OvenSettingsCubitState& state = m_cubit.state();
    if (state.isLoading)
        m_parts->setCurrentWidget(m_progress->parentWidget());
    else if (state.ovenSettings)
        m_parts->setCurrentWidget(m_settingsView);
    else
        m_parts->setCurrentWidget(m_failed);
}
