#include "ui/shared/widgets/atoms/themed_drop_down_button.h"

#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/widgets/atoms/themed_combo_box.h"

#include <QVBoxLayout>

namespace {

constexpr int boxHeight = 32;
constexpr int topMargin = 8;

} // namespace

ThemedDropDownButton::ThemedDropDownButton(const QVariantList& items, const QVariant& selectedItem,
                                           LabelOf labelOf, std::optional<int> width,
                                           const std::optional<QString>& suffix, QWidget* parent)
    : QFrame(parent)
    , m_combo(new ThemedComboBox(AppIcons::Glyph::ExpandMore, this))
    , m_labelOf(std::move(labelOf))
    , m_suffix(suffix) {
    m_combo->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium));
    m_combo->setFixedSize(width.value_or(defaultWidth), boxHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, topMargin, 0, 0);
    column->addWidget(m_combo);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_combo, &QComboBox::activated, this,
            [this](int index) { emit changed(m_items.value(index)); });
    setItems(items, selectedItem);
}

void ThemedDropDownButton::setItems(const QVariantList& items, const QVariant& selectedItem) {
    m_items = items;
    fill();
    setSelectedItem(selectedItem);
}

void ThemedDropDownButton::setSelectedItem(const QVariant& item) {
    m_combo->setCurrentIndex(static_cast<int>(m_items.indexOf(item)));
}

void ThemedDropDownButton::setSuffix(const std::optional<QString>& suffix) {
    m_suffix = suffix;
    const QVariant selected = selectedItem();
    fill();
    setSelectedItem(selected);
}

QVariant ThemedDropDownButton::selectedItem() const {
    return m_items.value(m_combo->currentIndex());
}

void ThemedDropDownButton::fill() {
    m_combo->clear();
    for (const QVariant& item : std::as_const(m_items)) {
        const QString label = m_labelOf ? m_labelOf(item) : item.toString();
        m_combo->addItem(label + m_suffix.value_or(QString()));
    }
}
