#pragma once

#include <QJsonObject>
#include <QString>

class QTemporaryDir;

namespace recipes_test {

// A recipe of three steps as the back-end sends it; only step 1 heats.
QJsonObject recipeJson(qint64 id, qint64 number, const QString& name);

// A picture file for the title editor to pick; empty when it could not be written.
QString titlePicture(const QTemporaryDir& folder);

} // namespace recipes_test
