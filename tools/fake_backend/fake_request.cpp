/*
 * Looks up headers and query parameters by scanning the request in order, so the first of several
 * equal names wins.
 */
#include "fake_request.h"

#include <QUrl>

namespace {
QString formDecoded(QByteArray encoded) {
    // Must come before the percent-decoding, or a "%2B" would end up as a blank too: "a+b%2Bc"
    // gives "a b+c".
    encoded.replace('+', ' ');
    return QUrl::fromPercentEncoding(encoded);
}
} // namespace

bool FakeRequest::hasHeader(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QByteArray FakeRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    // An absent header looks like an empty one here; hasHeader() tells them apart.
    return {};
}

std::optional<QString> FakeRequest::queryValue(const QString& key) const {
    for (const QByteArray& pair : rawQuery.split('&')) {
        const qsizetype separator = pair.indexOf('=');
        const QByteArray name = separator < 0 ? pair : pair.left(separator);
        // Only the first "=" separates, so "a=b=c" has the value "b=c". A bare "a" counts as
        // present with an empty value.
        if (formDecoded(name) == key)
            return separator < 0 ? QString() : formDecoded(pair.mid(separator + 1));
    }
    return std::nullopt;
}
