#pragma once

#include <QImage>
#include <QPainterPath>

// Light line icons on a transparent background, drawn on a 24-unit grid and scaled.
class IconPainter {
public:
    enum class Shape {
        Home,
        Recipe,
        Category,
        History,
        Settings,
        Regions,
        RetailChains,
        Stores,
        Users,
        SystemSettings,
        Support,
        Time,
        Broil,
        Microwave,
        Convection,
        FanSpeed,
    };

    static QImage paint(Shape shape, int size);

private:
    static QPainterPath outline(Shape shape);
};
