#pragma once

#include <QCoro/QCoroTask>

class QDialog;

// Opens dialog and completes once it has finished (true: it still exists, the caller reads
// and releases it) or once something took it away first, such as its parent (false).
QCoro::Task<bool> openUntilFinished(QDialog* dialog);
