#pragma once

#include <QJsonObject>
#include <QString>

// A JSON fixture from tests/support/fixtures; fails the running test when it cannot be read.
QJsonObject fixtureObject(const QString& fileName);
// The object under key of a fixture file.
QJsonObject fixtureObject(const QString& fileName, const QString& key);
// A JSON object written inline in a test.
QJsonObject parseObject(const QByteArray& json);
