#pragma once

#include <QByteArray>

// Reads the JSON body of a successful answer straight into the caller's values, so that a
// long answer is not decoded into a QJsonValue first. Given to a request, it sees the body of
// an answer declared as JSON with a status from 200 to 299; other answers are decoded as usual.
class JsonBodyReader {
public:
    // Free bytes that follow a body in its allocation, so that a parser that reads a little
    // past the end can read the body where it lies.
    static constexpr qsizetype roomAfterBody = 64;

    virtual ~JsonBodyReader() = default;

    // True when the body was taken, read or refused; false leaves it to the usual decoding,
    // which then also names what is wrong with it.
    virtual bool read(const QByteArray& body) = 0;
};
