/*
 * Fills a combo box from arbitrary items and translates between entry indexes and optional integer
 * values. The constructor stores the two callbacks, then setItems() runs them over the items and
 * keeps each value as the entry's item data. Later reads go back through valueAt(), so the
 * callbacks are not run again until the next setItems().
 */
#include "ui/shared/widgets/atoms/dropdown_input.h"

#include "core/foundation/utils/shown_text.h"
#include "ui/shared/build_context_extensions/theme_getter.h"

DropdownInput::DropdownInput(const QVariantList& items, std::optional<qint64> selectedValue,
                             ValueOf valueOf, LabelOf labelOf, QWidget* parent)
    : ThemedComboBox(AppIcons::Glyph::ArrowDropDown, parent)
    , m_valueOf(std::move(valueOf))
    , m_labelOf(std::move(labelOf)) {
    setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium));
    // activated fires only on a user's choice, so filling the list or selecting from code emits no
    // changed().
    connect(this, &QComboBox::activated, this, [this](int index) { emit changed(valueAt(index)); });
    setItems(items, selectedValue);
}

void DropdownInput::setItems(const QVariantList& items, std::optional<qint64> selectedValue) {
    clear();
    for (int position = 0; position < items.size(); ++position) {
        const QVariant& item = items.at(position);
        const std::optional<qint64> value = m_valueOf ? m_valueOf(item, position) : std::nullopt;
        addItem(shownText(m_labelOf ? m_labelOf(item) : item.toString()),
                value ? QVariant(*value) : QVariant());
    }
    // Must follow the loop: adding to an empty combo box can select its first entry by itself.
    setSelectedValue(selectedValue);
}

// The first entry with an equal value wins; no value, or one that matches nothing, gives index -1
// and clears the selection.
void DropdownInput::setSelectedValue(std::optional<qint64> value) {
    int selected = -1;
    for (int index = 0; value && index < count() && selected < 0; ++index) {
        if (valueAt(index) == value)
            selected = index;
    }
    setCurrentIndex(selected);
}

std::optional<qint64> DropdownInput::selectedValue() const {
    return valueAt(currentIndex());
}

// Index -1 yields invalid item data, so "nothing selected" and "an entry without a value" both
// read as nullopt.
std::optional<qint64> DropdownInput::valueAt(int index) const {
    const QVariant value = itemData(index);
    if (!value.isValid())
        return std::nullopt;
    return value.toLongLong();
}
