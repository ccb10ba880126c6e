#pragma once

#include <QWidget>

class QPushButton;

// Two adjacent text buttons, 75 wide unless a text needs more, of which one looks selected:
// the first for value 0, the second for any other value. Each press reports its side (0 or 1), even
// when that side is selected already; the owner sets the new value.
class TextSwitch : public QWidget {
    Q_OBJECT
public:
    TextSwitch(const QString& firstText, const QString& secondText, int value,
               QWidget* parent = nullptr);

    void setTexts(const QString& firstText, const QString& secondText);
    void setValue(int value);
    int value() const { return m_value; }

    QPushButton* firstButton() const { return m_first; }
    QPushButton* secondButton() const { return m_second; }

signals:
    void changed(int value);

private:
    QPushButton* makeButton(const QString& objectName, int reportedValue);
    static void setSelected(QPushButton* button, bool selected);

    QPushButton* m_first;
    QPushButton* m_second;
    int m_value = 0;
};
