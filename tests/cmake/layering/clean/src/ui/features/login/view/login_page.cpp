#include "core/app/app_scope.h"

#include "login_page.moc"
