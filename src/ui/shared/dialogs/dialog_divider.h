#pragma once

#include "ui/shared/build_context_extensions/theme_getter.h"

#include <QFrame>

// The hairline of the dialogs, in the neutral colour, under a title row or above buttons.
inline QFrame* createDialogDivider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("dialogDivider"));
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, ThemeGetter::appColors(parent).neutralColor);
    line->setPalette(palette);
    return line;
}
