#include "pending_page.h"

PendingPage::PendingPage(const QString& routeName, QWidget* parent)
    : QWidget(parent) {
    setObjectName(routeName);
}
