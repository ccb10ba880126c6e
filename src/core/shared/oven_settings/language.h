#pragma once

#include <QList>
#include <QString>

// An oven display language: the number the oven stores and the language's own name, the same
// in every application language.
struct Language {
    qint64 number = 0;
    QString name;

    bool operator==(const Language&) const = default;

    // The six languages in the order the language choices list them.
    static const QList<Language>& all();
};
