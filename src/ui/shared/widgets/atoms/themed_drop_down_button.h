#pragma once

#include <QFrame>
#include <QVariant>

#include <functional>
#include <optional>

class ThemedComboBox;

// A compact dropdown (270 wide unless a width is given, 32 high, 8 below the element
// above) on the background colour. Each entry reads as its label directly followed by the
// suffix. A choice emits changed() with the chosen item.
class ThemedDropDownButton : public QFrame {
    Q_OBJECT
public:
    using LabelOf = std::function<QString(const QVariant& item)>;
    // How the box takes the width of its row: always its width, its width at most but down to
    // a compact minimum when the row is short, or the row's full width.
    enum class Sizing { fixed, shrinks, fills };

    ThemedDropDownButton(const QVariantList& items, const QVariant& selectedItem, LabelOf labelOf,
                         std::optional<int> width = std::nullopt,
                         const std::optional<QString>& suffix = std::nullopt,
                         QWidget* parent = nullptr);

    void setItems(const QVariantList& items, const QVariant& selectedItem);
    void setSelectedItem(const QVariant& item);
    void setSuffix(const std::optional<QString>& suffix);
    void setSizing(Sizing sizing);
    QVariant selectedItem() const;

    ThemedComboBox* comboBox() const { return m_combo; }
    static constexpr int defaultWidth = 270;
    static constexpr int compactWidth = 96;

signals:
    void changed(const QVariant& item);

private:
    void fill();

    ThemedComboBox* m_combo;
    QVariantList m_items;
    LabelOf m_labelOf;
    int m_width;
    std::optional<QString> m_suffix;
};
