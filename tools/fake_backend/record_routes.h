#pragma once

#include <QString>
#include <QStringList>

class FakeBackend;

// A resource kept as a list of records: GET and POST/PUT on the path (the id in the body, 0 for
// a new record), DELETE on path/{id}. A write without one of the required texts is refused
// with INVALIDDATA, and so is one whose name another record of the resource has; a missing
// optional text is stored as "-".
struct RecordResource {
    QString path;         // such as "/Stores"
    QString collection;   // such as "Stores"
    QStringList required; // texts that must be present and not empty
    QStringList texts;    // texts that read as "-" when missing
};

void addRecordRoutes(FakeBackend& backend, const RecordResource& resource);
