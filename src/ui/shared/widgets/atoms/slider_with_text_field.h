#pragma once

#include <QWidget>

class QLineEdit;
class QSlider;
class QToolButton;

// A percent field, a minus button, a slider on a grid of equal divisions and a plus
// button. The buttons step by 10 within the range; every effective change emits changed()
// once with the new value. The wheel moves the slider only while it has the focus.
class SliderWithTextField : public QWidget {
    Q_OBJECT
public:
    SliderWithTextField(double minimum, double maximum, double startValue, int divisions,
                        bool disabled, QWidget* parent = nullptr);

    // New inputs from the owner: the current value starts again at startValue.
    void setInputs(double minimum, double maximum, double startValue, int divisions, bool disabled);
    double currentValue() const { return m_currentValue; }
    // The current value rounded half away from zero, followed by "%".
    static QString percentText(double value);

    QLineEdit* valueField() const { return m_field; }
    QToolButton* minusButton() const { return m_minus; }
    QToolButton* plusButton() const { return m_plus; }
    QSlider* slider() const { return m_slider; }

signals:
    void changed(double value);

private:
    double step() const;
    void setCurrentValue(double value, bool report);
    void stepBy(double delta);
    void onSliderMoved(int position);

    QLineEdit* m_field;
    QToolButton* m_minus;
    QSlider* m_slider;
    QToolButton* m_plus;
    double m_minimum = 0;
    double m_maximum = 100;
    int m_divisions = 1;
    double m_currentValue = 0;
};
