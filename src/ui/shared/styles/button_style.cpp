#include "ui/shared/styles/button_style.h"

#include <QAbstractButton>

void ButtonStyle::applyTo(QAbstractButton* button) const {
    button->setMinimumSize(minimumSize.value_or(QSize(0, 0)));
    button->setMaximumSize(maximumSize.value_or(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)));
    // A rule of the button's own sheet wins over the application's, whatever its selector.
    button->setStyleSheet(
        QStringLiteral("padding: %1px %2px;").arg(verticalPadding).arg(horizontalPadding));
}

QMargins ButtonStyle::padding() const {
    return QMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
}
