#include "ui/shared/widgets/molecules/oven_device_dropdown.h"

#include "core/features/oven/cubit/oven_cubit.h"
#include "core/foundation/utils/shown_text.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/dialogs/unsaved_edits_question.h"
#include "ui/shared/styles/ellipsis_text_style.h"
#include "ui/shared/widgets/atoms/themed_combo_box.h"
#include "ui/shared/widgets/molecules/loading_stack.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>

namespace {

constexpr int horizontalPadding = 8;
constexpr int cornerRadius = 4;
constexpr int circleSize = 16;
constexpr int noDevicesPixelSize = 12;

} // namespace

OvenDeviceDropdown::OvenDeviceDropdown(OvenCubit& ovenCubit, const OvenSettingsCubit& settingsCubit,
                                       QWidget* parent)
    : QFrame(parent)
    , m_ovenCubit(ovenCubit)
    , m_settingsCubit(settingsCubit)
    , m_combo(new ThemedComboBox(AppIcons::Glyph::ArrowDropDown))
    , m_parts(new LoadingStack(circleSize, m_combo, QStringLiteral("noDevicesLabel"),
                               &AppLocalizationsKeys::noDevices)) {
    setObjectName(QStringLiteral("OvenDeviceDropdown"));
    QFont small = font();
    small.setPixelSize(noDevicesPixelSize);
    m_parts->messageLabel()->setFont(small);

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
    layout->addWidget(m_parts);

    connect(&m_ovenCubit, &CubitBase::stateChanged, this, &OvenDeviceDropdown::render);
    render();
}

QWidget* OvenDeviceDropdown::shownPart() const {
    return m_parts->shownPart();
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
        m_parts->showPart(LoadingStack::Part::Progress);
    else if (ovens.ovens.isEmpty())
        m_parts->showPart(LoadingStack::Part::Message);
    else
        m_parts->showPart(LoadingStack::Part::Content);
    fillOvens();
}

void OvenDeviceDropdown::fillOvens() {
    const OvenCubitState& state = m_ovenCubit.state();
    // An oven the back-end has not stored yet has no id: its item yields no value.
    QList<std::pair<QString, QVariant>> items;
    for (const Oven& oven : state.ovens)
        items.append({shownText(oven.name), oven.id ? QVariant(*oven.id) : QVariant()});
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

QCoro::Task<> OvenDeviceDropdown::chooseOven(int index) {
    const QVariant id = m_combo->itemData(index);
    if (id.isValid() && !m_ovenCubit.state().isCurrent(id.toLongLong())) {
        QPointer<OvenDeviceDropdown> self(this);
        // See CODING_STYLE.md, "GCC 12 and co_await".
        auto asked = UnsavedEditsQuestion::mayChooseAnotherOven(this, m_settingsCubit);
        const bool mayChoose = co_await std::move(asked);
        if (!self)
            co_return;
        if (mayChoose)
            m_ovenCubit.updateCurrentOven(id.toLongLong());
    }
    // The combo has moved to the item already: an oven kept after the question, one without
    // an id, or one whose id an earlier oven holds leaves the current oven as it was, and the
    // combo must show that.
    fillOvens();
}
