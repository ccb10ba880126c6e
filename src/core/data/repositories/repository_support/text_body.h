#pragma once

#include "core/data/convertors/field_list_reading.h"
#include "core/data/convertors/json_text_value.h"
#include "core/data/http/json_body_reader.h"

#include <QByteArray>

#include <limits>
#include <optional>
#include <utility>

static_assert(JsonBodyReader::roomAfterBody >= JsonTextValue::padding);

// An answer's body read straight from its text into Value, a record or a list of records (of
// at most most), by the records' field lists. A body the text reader refuses is not decoded
// again; one it leaves is decoded and read as before.
template <typename Value>
class TextBody final : public JsonBodyReader {
public:
    explicit TextBody(qsizetype most = std::numeric_limits<qsizetype>::max())
        : m_most(most) {}

    bool read(const QByteArray& body) override {
        m_read = field_list::readJsonText<Value>(body, m_most);
        return m_read.has_value();
    }

    // What read took or refused, once; none when it left the body.
    std::optional<JsonResult<Value>> take() { return std::exchange(m_read, std::nullopt); }

private:
    qsizetype m_most;
    std::optional<JsonResult<Value>> m_read;
};
