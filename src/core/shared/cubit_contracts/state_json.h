#pragma once

#include "core/data/convertors/json_result.h"

#include <QJsonValue>
#include <QSet>
#include <QString>
#include <QStringList>

// JSON pieces shared by the state records.

// A flag of a state: missing or null reads as false, anything but a boolean fails.
JsonResult<bool> readStateFlag(const QJsonValue& value);

// A set of keys as a JSON list; sets have no order, so the keys are sorted to keep the
// text the same for equal states.
QStringList sortedKeys(const QSet<QString>& keys);
