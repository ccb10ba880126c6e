#pragma once

#include "core/foundation/outcome.h"

#include <QByteArray>
#include <QString>

// The bytes of a USB file from the back-end's answer: one JSON string holding the file's
// base64 text. Anything else (no body, another JSON value, broken base64) fails with the reason.
Outcome<QByteArray> readUsbFileAnswer(const QString& answer);
