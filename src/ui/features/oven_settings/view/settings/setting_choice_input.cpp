#include "ui/features/oven_settings/view/settings/setting_choice_input.h"

#include "core/shared/oven_settings/oven_setting_table.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/widgets/atoms/themed_combo_box.h"
#include "ui/shared/widgets/molecules/flow_layout.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

#include <algorithm>

namespace {

constexpr int dropdownMaximumHeight = 30;
// Between two choices squeezed to their texts, so that a label does not run into the next
// circle.
constexpr int choiceGap = 12;

// A radio button of the given width, narrower only when it is alone in a row too short for
// it; its whole width takes the click, not only the circle and the label.
class ChoiceRadioButton : public QRadioButton {
public:
    ChoiceRadioButton(int width, QWidget* parent)
        : QRadioButton(parent)
        , m_width(width) {
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override {
        const QSize content = QRadioButton::sizeHint();
        return {std::max(m_width, content.width()), content.height()};
    }
    QSize minimumSizeHint() const override { return QRadioButton::sizeHint(); }

protected:
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }

private:
    int m_width;
};

} // namespace

SettingChoiceInput::SettingChoiceInput(Setting setting, const OvenSettingTable& table,
                                       SettingsForm form, int buttonWidth, QWidget* parent)
    : SettingControl(setting, parent)
    , m_table(table) {
    if (form == SettingsForm::wide)
        buildRadioButtons(buttonWidth);
    else
        buildDropdown();
    retranslate(LocalizationsGetter::of(this));
}

void SettingChoiceInput::buildRadioButtons(int buttonWidth) {
    // The buttons that do not fit beside the others go on to a second row.
    auto* row = new FlowLayout(this, Qt::AlignLeft);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(choiceGap);
    m_buttons = new QButtonGroup(this);
    const QList<qint64> values = m_table.values();
    for (int index = 0; index < values.size(); ++index) {
        auto* button = new ChoiceRadioButton(buttonWidth, this);
        button->setCursor(Qt::PointingHandCursor);
        m_buttons->addButton(button, index);
        row->addWidget(button);
    }
    connect(m_buttons, &QButtonGroup::idClicked, this,
            [this](int index) { report(m_table, m_table.values().value(index)); });
}

void SettingChoiceInput::buildDropdown() {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_dropdown = new ThemedComboBox(AppIcons::Glyph::ArrowDropDown, this);
    m_dropdown->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium));
    m_dropdown->setMaximumHeight(dropdownMaximumHeight);
    m_dropdown->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row->addWidget(m_dropdown);
    connect(m_dropdown, &QComboBox::activated, this,
            [this](int index) { report(m_table, m_dropdown->itemData(index).toLongLong()); });
}

QList<QRadioButton*> SettingChoiceInput::radioButtons() const {
    QList<QRadioButton*> buttons;
    if (!m_buttons)
        return buttons;
    for (QAbstractButton* button : m_buttons->buttons())
        buttons.append(static_cast<QRadioButton*>(button));
    return buttons;
}

void SettingChoiceInput::display(const OvenSettings& settings) {
    m_stored = settings.*setting();
    if (m_buttons)
        displayRadioButtons();
    else
        displayDropdown();
}

void SettingChoiceInput::displayRadioButtons() {
    const std::optional<qsizetype> index = m_table.indexOf(m_stored);
    if (index) {
        m_buttons->button(static_cast<int>(*index))->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; none may be for a value it does not offer.
    m_buttons->setExclusive(false);
    for (QAbstractButton* button : m_buttons->buttons())
        button->setChecked(false);
    m_buttons->setExclusive(true);
}

void SettingChoiceInput::displayDropdown() {
    const QVariantList items = dropdownItems(m_table, m_stored);
    bool same = items.size() == m_dropdown->count();
    for (int index = 0; same && index < m_dropdown->count(); ++index)
        same = m_dropdown->itemData(index) == items.at(index);
    // Refilled only when the entries change, so that an open list stays put.
    if (!same) {
        const AppLocalizations& texts = LocalizationsGetter::of(this);
        m_dropdown->clear();
        for (const QVariant& item : items)
            m_dropdown->addItem(m_table.label(item.toLongLong(), texts), item);
    }
    m_dropdown->setCurrentIndex(m_dropdown->findData(QVariant::fromValue(m_stored)));
}

void SettingChoiceInput::retranslate(const AppLocalizations& texts) {
    if (m_buttons) {
        const QStringList labels = m_table.labels(texts);
        for (int index = 0; index < labels.size(); ++index)
            m_buttons->button(index)->setText(labels.at(index).toUpper());
        return;
    }
    for (int index = 0; index < m_dropdown->count(); ++index)
        m_dropdown->setItemText(index,
                                m_table.label(m_dropdown->itemData(index).toLongLong(), texts));
}
