#pragma once

#include <QCoro/QCoroTask>

// Asked before every export, import and USB-file save. A desktop needs no storage permission,
// so this completes with true at once and asks nothing.
QCoro::Task<bool> requestStoragePermissions();
