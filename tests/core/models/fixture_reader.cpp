/*
 * Loads JSON objects for tests, from fixture files or inline text, with every text ending up in
 * parseObject.
 */
#include "fixture_reader.h"

#include "test_environment.h"

#include <QFile>
#include <QJsonDocument>
#include <QTest>

QJsonObject fixtureObject(const QString& fileName) {
    QFile file(TestEnvironment::fixturePath(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        QTest::qFail(qPrintable("cannot open fixture " + file.fileName()), __FILE__, __LINE__);
        return {};
    }
    return parseObject(file.readAll());
}

QJsonObject fixtureObject(const QString& fileName, const QString& key) {
    return fixtureObject(fileName).value(key).toObject();
}

QJsonObject parseObject(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // qFail records the failure but does not leave this function, so the caller goes on with an
    // empty object.
    if (!document.isObject())
        QTest::qFail(qPrintable("bad JSON: " + error.errorString()), __FILE__, __LINE__);
    return document.object();
}
