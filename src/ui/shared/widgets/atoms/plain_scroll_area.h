#pragma once

#include <QScrollArea>

// A scroll area without a frame or a background of its own, with slim scroll bars: its
// widget fills it while there is room and scrolls once there is not.
class PlainScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit PlainScrollArea(QWidget* widget, QWidget* parent = nullptr);
};
