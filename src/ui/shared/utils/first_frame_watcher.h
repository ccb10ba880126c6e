#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Calls a function once, in the event loop's turn after the widget's first paint. It is a
// child of the receiver: the call is dropped when the receiver goes first.
class FirstFrameWatcher : public QObject {
public:
    FirstFrameWatcher(QWidget* widget, QObject* receiver, std::function<void()> afterFirstFrame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_widget;
    std::function<void()> m_afterFirstFrame;
};
