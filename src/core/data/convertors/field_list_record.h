#pragma once

#include "core/data/convertors/field_list_reading.h"
#include "core/data/convertors/json_result.h"
#include "core/data/convertors/json_text_writer.h"
#include "core/data/convertors/ordered_json_object.h"
#include "core/data/convertors/record_field.h"
#include "core/data/convertors/record_hash.h"
#include "core/data/convertors/record_text.h"

#include <QJsonObject>
#include <QString>

#include <cstddef>

// The base of every record: its JSON writer and reader, its text form and its hash, all from
// the one ordered field list the record declares (Record::fields, see record_field.h) under
// Record::recordName. A field added to the struct but not to the list is caught by the
// record tests, which count both.
template <typename Record>
class FieldListRecord {
public:
    // Every key in field order, absent values as null.
    OrderedJsonObject toJson() const { return OrderedJsonObject::fromFields(self()); }
    // The compact text of toJson(), written without building the object.
    QByteArray toJsonText() const {
        QByteArray out;
        json_text::appendRecord(out, self());
        return out;
    }
    QString toString() const { return RecordText::fromFields(self()); }

    // The fields in list order; the first that fails names the error.
    static JsonResult<Record> fromJson(const QJsonObject& json) {
        return field_list::readFromObject<Record>(json);
    }

    bool operator==(const FieldListRecord&) const = default;

    friend size_t qHash(const Record& record, size_t seed = 0) { return hashRecord(record, seed); }

private:
    const Record& self() const { return static_cast<const Record&>(*this); }
};
