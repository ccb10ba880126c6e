#pragma once

#include <QObject>

class QWidget;

// Keeps the mouse wheel off an input that does not have the focus (a combo box, a spin box, a
// slider): the turn goes on to what holds the input, so a page scrolls on past it and no value
// changes that the user did not choose. Nor does the wheel give the input the focus; a click
// or the tab key does, and a focused input takes the wheel as usual. A child of the input, so
// it goes with it.
class UnfocusedWheelGuard : public QObject {
public:
    static void protect(QWidget* input);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit UnfocusedWheelGuard(QWidget* input);
};
