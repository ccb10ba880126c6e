#pragma once

#include <QColor>
#include <QString>

// A colour as a style sheet writes it: "rgba(red, green, blue, alpha)", alpha 0 to 255.
QString cssColor(const QColor& color);
