#pragma once

#include "ui/shared/widgets/atoms/themed_combo_box.h"
#include <QVariant>

#include <functional>
#include <optional>

// A dense dropdown over any items: each entry shows the item's label and carries the value
// the value-of function gives it (item and position). Choosing an entry emits changed()
// with that value; the entry whose value equals the selected value shows as selected.
class DropdownInput : public ThemedComboBox {
    Q_OBJECT
public:
    using ValueOf = std::function<std::optional<qint64>(const QVariant& item, int position)>;
    using LabelOf = std::function<QString(const QVariant& item)>;

    DropdownInput(const QVariantList& items, std::optional<qint64> selectedValue, ValueOf valueOf,
                  LabelOf labelOf, QWidget* parent = nullptr);

    void setItems(const QVariantList& items, std::optional<qint64> selectedValue);
    void setSelectedValue(std::optional<qint64> value);
    std::optional<qint64> selectedValue() const;

signals:
    void changed(std::optional<qint64> value);

private:
    std::optional<qint64> valueAt(int index) const;

    ValueOf m_valueOf;
    LabelOf m_labelOf;
};
