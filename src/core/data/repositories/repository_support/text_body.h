#pragma once

#include "core/data/convertors/field_list_reading.h"
#include "core/data/convertors/json_text_value.h"
#include "core/data/http/json_body_reader.h"

#include <QByteArray>

#include <optional>
#include <utility>

static_assert(JsonBodyReader::roomAfterBody >= JsonTextValue::padding);

// An answer's body read straight from its text into Value, a record or a list of records, by
// the records' field lists; a body the text reader leaves is decoded and read as before.
template <typename Value>
class TextBody final : public JsonBodyReader {
public:
    bool read(const QByteArray& body) override {
        m_value = field_list::readJsonText<Value>(body);
        return m_value.has_value();
    }

    // What read took, once; none when it took nothing.
    std::optional<Value> take() { return std::exchange(m_value, std::nullopt); }

private:
    std::optional<Value> m_value;
};
