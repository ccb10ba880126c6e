#pragma once

#include "ui/shared/widgets/atoms/themed_combo_box.h"

#include <optional>

// A dropdown over the fifteen title colours, each row a swatch and its label in the
// current language. The row whose key matches the stored value is selected (none for an
// unknown value). setDisabled() comes from QWidget. A choice emits changed() with the colour's
// stored (English) name.
class ColorDropdown : public ThemedComboBox {
    Q_OBJECT
public:
    ColorDropdown(const std::optional<QString>& value, bool disabled, QWidget* parent = nullptr);

    // New inputs from the owner: the selection follows the stored value again.
    void setValue(const std::optional<QString>& value);

    static constexpr QSize swatchSize{32, 16};

signals:
    void changed(const QString& storedName);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fillRows();

    std::optional<QString> m_value;
};
