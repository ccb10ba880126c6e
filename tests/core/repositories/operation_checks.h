#pragma once

#include "call_summary.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

class BackendFixture;

// How an operation reports a failed request.
enum class FailureRule {
    Wrapped,          // the client's text; no error body
    WrappedWithBody,  // the client's text and the error body
    Status200,        // status 200 only; the error body's "message" wins
    Status200OwnText, // status 200 only; always the call's own text
    Direct,           // the client's error with the error body, as a value
};

// One back-end operation and the request it must send; with the demo data it succeeds.
struct Operation {
    QString name;
    Call call;
    QByteArray method;
    QString path;                            // below "/api"
    QByteArray query;                        // as it arrives, percent-encoded
    std::optional<QByteArray> authorization; // none: no such header
    QStringList bodyKeys; // the body's top-level keys in order; {textBody} for a JSON string
    FailureRule rule = FailureRule::Wrapped;
    bool listPayload = false;
};
Q_DECLARE_METATYPE(Operation)

inline const QString textBody = QStringLiteral("<JSON string>");

enum class Failure { ErrorWithMessage, OtherSuccessStatus, NoAnswer, Created, NoContent };
Q_DECLARE_METATYPE(Failure)

// The keys of the JSON object text at its top level, in the order written.
QStringList topLevelKeys(const QByteArray& json);

// Runs the operation on the demo data and checks its request and its success.
void addRequestRows(const QList<Operation>& operations);
void checkRequest(BackendFixture& fixture, const Operation& operation);

// Every operation against each failure that applies to its rule.
void addFailureRows(const QList<Operation>& operations);
void checkFailure(BackendFixture& fixture, const Operation& operation, Failure failure);

CallSummary run(const Call& call);
