#pragma once

#include "core/data/http/http_response.h"
#include "core/foundation/outcome.h"

#include <QJsonObject>
#include <QString>

#include <optional>

enum class HttpErrorKind {
    BadResponse,     // an answer with a status outside 200 to 299
    ConnectionError, // no answer: refused, host not found, connection lost
    Timeout,         // no answer within the transfer timeout
    Cancelled,       // the client was closed while the request ran
    RefusedAddress,  // not sent: the address is not allowed
    InvalidAnswer,   // an answer whose body does not decode, or not as the JSON it declares
    TooLarge,        // refused: the answer is larger than the size cap
    Rejected,        // an interceptor turned the request or answer into an error
};

// A failed request. It carries the answer when there was one.
struct HttpError {
    HttpErrorKind kind = HttpErrorKind::ConnectionError;
    QString message;
    std::optional<HttpResponse> response;
    QString path; // loggable path of the request

    // The text form: the kind in words and the message, cut as boundedErrorText does.
    QString toString() const;
    // The answer's body when it is a JSON object.
    std::optional<QJsonObject> bodyObject() const;
    // The failed Outcome that carries this error to a direct caller: the text form and the
    // JSON body.
    template <typename T>
    Outcome<T> toOutcome() const {
        return Outcome<T>::failure(toString(), bodyObject());
    }
};

QString httpErrorKindName(HttpErrorKind kind);

// Error texts go into results, states, labels and the log: a server's message of any length
// is cut to a few hundred characters, marked with an ellipsis, and shown without its controls
// (shownText).
constexpr qsizetype maximumErrorTextLength = 300;
QString boundedErrorText(QString text);
