/*
 * Offers a list of QVariant items in a combo box, where m_items and the combo's entries keep the
 * same order so that an index in one finds its item in the other. fill() rebuilds the entries from
 * the items, the label function and the suffix. It loses the selection, so its callers set that
 * again afterwards.
 */
#include "ui/shared/widgets/atoms/themed_drop_down_button.h"

#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/widgets/atoms/themed_combo_box.h"

#include <QVBoxLayout>

#include <algorithm>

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
    , m_width(width.value_or(defaultWidth))
    , m_suffix(suffix) {
    m_combo->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium));
    m_combo->setFixedSize(m_width, boxHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, topMargin, 0, 0);
    column->addWidget(m_combo);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // activated() comes from the user's choice alone, so setItems() and setSelectedItem() emit
    // nothing.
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
    // An item that is not in the list gives -1, which leaves nothing selected; of equal items the
    // first is taken.
    m_combo->setCurrentIndex(static_cast<int>(m_items.indexOf(item)));
}

void ThemedDropDownButton::setSuffix(const std::optional<QString>& suffix) {
    m_suffix = suffix;
    // Read before fill(), which clears the combo and with it the current index.
    const QVariant selected = selectedItem();
    fill();
    setSelectedItem(selected);
}

void ThemedDropDownButton::setSizing(Sizing sizing) {
    if (sizing == Sizing::fixed) {
        m_combo->setFixedWidth(m_width);
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        return;
    }
    // The combo follows the box; the box keeps the limits.
    m_combo->setMinimumWidth(0);
    m_combo->setMaximumWidth(QWIDGETSIZE_MAX);
    m_combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A given width under the compact one is its own minimum: 80 gives 80, not 96, so the minimum
    // does not pass the maximum.
    setMinimumWidth(std::min(compactWidth, m_width));
    setMaximumWidth(sizing == Sizing::shrinks ? m_width : QWIDGETSIZE_MAX);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QVariant ThemedDropDownButton::selectedItem() const {
    // With nothing selected the index is -1 and the result an invalid QVariant.
    return m_items.value(m_combo->currentIndex());
}

void ThemedDropDownButton::fill() {
    // Qt selects the first entry added to an empty combo, so without a new selection the box would
    // show that one.
    m_combo->clear();
    for (const QVariant& item : std::as_const(m_items)) {
        const QString label = m_labelOf ? m_labelOf(item) : item.toString();
        m_combo->addItem(label + m_suffix.value_or(QString()));
    }
}
