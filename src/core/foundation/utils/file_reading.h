#pragma once

#include "core/foundation/outcome.h"

#include <QByteArray>
#include <QString>

// The whole file, refused unread when it is larger than largest bytes, so that a picked file
// of any size cannot fill the memory.
Outcome<QByteArray> readWholeFile(const QString& path, qsizetype largest);
