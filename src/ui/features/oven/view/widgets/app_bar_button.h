#pragma once

#include "ui/shared/styles/app_icons.h"

class QToolButton;
class QWidget;

// A flat icon button of the frame's bars, its icon in the bar's text colour.
QToolButton* createAppBarButton(const QString& objectName, AppIcons::Glyph glyph, QWidget* parent);
