#pragma once

#include <QWidget>

#include <optional>

class ColorDropdown;
class QLabel;

// A label, a gap of 4 and a ColorDropdown over the full width; changed() hands on the
// stored (English) colour name.
class ColorInput : public QWidget {
    Q_OBJECT
public:
    ColorInput(const QString& label, const std::optional<QString>& value, bool disabled,
               QWidget* parent = nullptr);

    void setLabel(const QString& label);
    void setValue(const std::optional<QString>& value);
    ColorDropdown* dropdown() const { return m_dropdown; }

signals:
    void changed(const QString& storedName);

private:
    QLabel* m_label;
    ColorDropdown* m_dropdown;
};
