/*
 * Fills a combo box with the colour options and ties its selection to a stored colour name. Row
 * numbers are shared with ColorTable: setValue() turns a stored value into an index, and a user's
 * choice turns the index back into a stored name. The rows must therefore stay in the order of
 * ColorTable::rows().
 */
#include "ui/shared/widgets/atoms/color_dropdown.h"

#include "core/shared/utils/color_table.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"

#include <QEvent>
#include <QPixmap>

namespace {

QIcon swatch(const QColor& color) {
    QPixmap pixmap(ColorDropdown::swatchSize);
    pixmap.fill(color);
    return QIcon(pixmap);
}

} // namespace

ColorDropdown::ColorDropdown(const std::optional<QString>& value, bool disabled, QWidget* parent)
    : ThemedComboBox(AppIcons::Glyph::ArrowDropDown, parent) {
    setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium.bold()));
    setIconSize(swatchSize);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fillRows();
    setValue(value);
    setEnabled(!disabled);
    // QComboBox sends activated for a user's choice, not for setCurrentIndex(), so setValue() does
    // not emit changed().
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!isEnabled() || index < 0)
            return;
        setCurrentIndex(index);
        const QString storedName =
            ColorTable::storedName(ColorTable::rows()[std::size_t(index)].key);
        m_value = storedName;
        emit changed(storedName);
    });
}

void ColorDropdown::setValue(const std::optional<QString>& value) {
    m_value = value;
    // An index of -1 leaves no row selected.
    setCurrentIndex(value ? ColorTable::indexOfStoredValue(*value) : -1);
}

void ColorDropdown::changeEvent(QEvent* event) {
    ThemedComboBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LocaleChange) {
        // Refilling loses the selection, so the row number is kept and put back; this relies on
        // the row order being the same in each language.
        const int selected = currentIndex();
        fillRows();
        setCurrentIndex(selected);
    }
}

void ColorDropdown::fillRows() {
    // Clearing the rows and adding the first one both move the current index; listeners should not
    // see these passing values. The callers set the selection afterwards.
    const QSignalBlocker blocker(this);
    clear();
    const auto options = ColorTable::buildTranslatedColorOptions(LocalizationsGetter::of(this));
    for (const ColorDropdownItem& option : options)
        addItem(swatch(option.color), option.label, option.key);
}
