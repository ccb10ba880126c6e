/*
 * Builds the address a request is sent to, and the form of it that logs may quote.
 */
#include "core/data/http/http_request.h"

#include <QRegularExpression>

QUrl HttpRequest::url() const {
    QByteArray encoded = path.toUtf8();
    for (const auto& [key, value] : query) {
        // The path may bring its own query: "/a" with x=1 and y=2 gives "/a?x=1&y=2", while
        // "/a?b=0" with x=1 gives "/a?b=0&x=1".
        encoded += encoded.contains('?') ? '&' : '?';
        encoded += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return QUrl::fromEncoded(encoded);
}

QString HttpRequest::loggablePath() const {
    return withoutPasswordValues(path);
}

QString withoutPasswordValues(const QString& text) {
    static const QRegularExpression passwordValue(QStringLiteral("([?&]password=)[^&#\\s]*"),
                                                  QRegularExpression::CaseInsensitiveOption);
    QString result = text;
    // The captured name stays and only the value goes: "?password=abc&x=1" becomes
    // "?password=&x=1".
    return result.replace(passwordValue, QStringLiteral("\\1"));
}
