/*
 * Carries its route's name as object name and shows nothing.
 */
#include "ui/app/pending_page.h"

PendingPage::PendingPage(const QString& routeName, QWidget* parent)
    : QWidget(parent) {
    setObjectName(routeName);
}
