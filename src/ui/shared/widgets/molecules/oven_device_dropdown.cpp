#include "ui/shared/widgets/molecules/oven_device_dropdown.h"

#include "core/features/oven/cubit/oven_cubit.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/ellipsis_text_style.h"
#include "ui/shared/widgets/atoms/progress_indicator.h"
#include "ui/shared/widgets/atoms/themed_combo_box.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStackedLayout>

namespace {

constexpr int horizontalPadding = 8;
constexpr int cornerRadius = 4;
constexpr int circleSize = 16;
constexpr int noDevicesPixelSize = 12;

QWidget* centred(QWidget* content) {
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content, 0, Qt::AlignCenter);
    return holder;
}

} // namespace

OvenDeviceDropdown::OvenDeviceDropdown(OvenCubit& ovenCubit, QWidget* parent)
    : QFrame(parent)
    , m_ovenCubit(ovenCubit)
    , m_parts(new QStackedLayout)
    , m_loading(new ProgressIndicator(circleSize))
    , m_noDevices(new QLabel)
    , m_combo(new ThemedComboBox(AppIcons::Glyph::ArrowDropDown)) {
    setObjectName(QStringLiteral("OvenDeviceDropdown"));
    m_noDevices->setObjectName(QStringLiteral("noDevicesLabel"));
    QFont small = font();
    small.setPixelSize(noDevicesPixelSize);
    m_noDevices->setFont(small);
    m_noDevices->setAlignment(Qt::AlignCenter);

    m_combo->setObjectName(QStringLiteral("ovenCombo"));
    m_combo->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium.bold()));
    m_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_combo->setMinimumContentsLength(1);
    m_combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The box is the background; the combo only draws its text and arrow.
    m_combo->setStyleSheet(
        QStringLiteral("QComboBox { background-color: transparent; padding: 0px; }"));
    m_combo->setStyle(new EllipsisTextStyle(m_combo));
    connect(m_combo, &QComboBox::activated, this, &OvenDeviceDropdown::chooseOven);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(horizontalPadding, 0, horizontalPadding, 0);
    layout->addLayout(m_parts);
    m_parts->addWidget(centred(m_loading));
    m_parts->addWidget(m_noDevices);
    m_parts->addWidget(m_combo);

    connect(&m_ovenCubit, &CubitBase::stateChanged, this, &OvenDeviceDropdown::render);
    m_noDevices->setText(LocalizationsGetter::of(this).noDevices());
    render();
}

QWidget* OvenDeviceDropdown::shownPart() const {
    QWidget* part = m_parts->currentWidget();
    return part == m_loading->parentWidget() ? m_loading : part;
}

void OvenDeviceDropdown::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        m_noDevices->setText(LocalizationsGetter::of(this).noDevices());
    QFrame::changeEvent(event);
}

void OvenDeviceDropdown::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ThemeGetter::colorScheme(this).background);
    painter.drawRoundedRect(rect(), cornerRadius, cornerRadius);
}

void OvenDeviceDropdown::render() {
    const OvenCubitState& ovens = m_ovenCubit.state();
    if (ovens.isLoading)
        m_parts->setCurrentIndex(0);
    else if (ovens.ovens.isEmpty())
        m_parts->setCurrentIndex(1);
    else
        m_parts->setCurrentIndex(2);
    fillOvens();
}

void OvenDeviceDropdown::fillOvens() {
    const OvenCubitState& state = m_ovenCubit.state();
    // An oven the back-end has not stored yet has no id: its item yields no value.
    QList<std::pair<QString, QVariant>> items;
    for (const Oven& oven : state.ovens)
        items.append({oven.name, oven.id ? QVariant(*oven.id) : QVariant()});
    // Refilled only when the list changed, so that an open list is not pulled away.
    bool same = items.size() == m_combo->count();
    for (int index = 0; same && index < m_combo->count(); ++index) {
        same = m_combo->itemText(index) == items[index].first &&
               m_combo->itemData(index) == items[index].second;
    }
    if (!same) {
        m_combo->clear();
        for (const auto& [name, id] : items)
            m_combo->addItem(name, id);
    }
    const int selected = state.selectedOven && state.selectedOven->id
                             ? m_combo->findData(*state.selectedOven->id)
                             : -1;
    m_combo->setCurrentIndex(selected);
    m_combo->setToolTip(selected >= 0 ? m_combo->itemText(selected) : QString());
}

void OvenDeviceDropdown::chooseOven(int index) {
    const QVariant id = m_combo->itemData(index);
    if (id.isValid())
        m_ovenCubit.updateCurrentOven(id.toLongLong());
}
