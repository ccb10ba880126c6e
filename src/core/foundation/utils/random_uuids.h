#pragma once

#include <QByteArray>
#include <QString>

// Random version-4 UUIDs in the text form without braces, drawn from the system's random
// source a batch at a time: one draw per UUID, as QUuid::createUuid makes, took a fifth of
// an import of thousands of recipes.
class RandomUuids {
public:
    QString next();

private:
    QByteArray m_pool;
    qsizetype m_used = 0;
};
