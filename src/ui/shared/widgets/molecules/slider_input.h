#pragma once

#include <QWidget>

class QLabel;
class SliderWithTextField;

// A label above a SliderWithTextField that starts at the larger of minimum and value.
class SliderInput : public QWidget {
    Q_OBJECT
public:
    SliderInput(const QString& label, double minimum, double maximum, double value, int divisions,
                bool disabled, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    // New inputs from the owner; the slider starts again from them.
    void setInputs(double minimum, double maximum, double value, int divisions, bool disabled);
    double currentValue() const;

    SliderWithTextField* slider() const { return m_slider; }

signals:
    void changed(double value);

private:
    QLabel* m_label;
    SliderWithTextField* m_slider;
};
