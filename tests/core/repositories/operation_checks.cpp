/*
 * Builds QtTest rows from lists of repository operations and judges each call by what the fake
 * back-end received and what the caller got back. The row functions declare the columns that the
 * test slots fetch by name, and the check functions run one operation to its end. For a failure
 * the answer has to be scripted before the call runs, and the operation's rule then decides which
 * message and error body are expected. A failed QtTest check returns only from the function it
 * stands in, so a check function stops at its first failure.
 */
#include "operation_checks.h"

#include "backend_fixture.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QTest>

namespace {
// The second key makes the comparison of error bodies notice a body reduced to its message.
const QJsonObject sampleErrorBody{{"message", "INVALIDDATA"}, {"details", 3}};

bool isStatus200(FailureRule rule) {
    return rule == FailureRule::Status200 || rule == FailureRule::Status200OwnText;
}

void script(BackendFixture& fixture, const Operation& operation, Failure failure) {
    // No value stands for a back-end that cannot be reached, which no scripted response can
    // express.
    const auto answer = [&]() -> std::optional<FakeResponse> {
        switch (failure) {
        case Failure::ErrorWithMessage:
            return FakeResponse::json(400, sampleErrorBody);
        case Failure::OtherSuccessStatus:
            return FakeResponse::json(202, QJsonObject{{"id", 1}});
        case Failure::Created:
            return FakeResponse::json(201, QJsonObject{{"id", 1}});
        case Failure::NoContent:
            return FakeResponse::empty(204);
        case Failure::NoAnswer:
            return std::nullopt;
        }
        return std::nullopt;
    }();
    if (answer)
        fixture.backend().script(operation.method, operation.path, *answer);
    else
        fixture.pointAtClosedPort();
}

// An empty result means that no fixed text is known; checkFailure then looks for a fragment
// instead.
QString expectedMessage(FailureRule rule, Failure failure) {
    switch (failure) {
    case Failure::ErrorWithMessage:
        return rule == FailureRule::Status200 ? QStringLiteral("INVALIDDATA") : QString();
    case Failure::OtherSuccessStatus:
        return QStringLiteral("Failed to request data with code 202. Error: Accepted");
    case Failure::Created:
        return QStringLiteral("Failed to request data with code 201. Error: Created");
    case Failure::NoContent:
        return QStringLiteral("Failed to request data with code 204. Error: No Content");
    case Failure::NoAnswer:
        return QString();
    }
    return QString();
}

bool passesErrorBody(FailureRule rule, Failure failure) {
    return failure == Failure::ErrorWithMessage &&
           (rule == FailureRule::WrappedWithBody || rule == FailureRule::Direct);
}
} // namespace

// Scans the text itself because QJsonObject sorts its keys and would lose the order written. For
// {"a":{"b":1},"c":"x"} it returns a and c: b lies at depth 2, and x follows a key, not a comma.
// Escapes in keys stay as written, and an empty body gives an empty list.
QStringList topLevelKeys(const QByteArray& json) {
    QStringList keys;
    int depth = 0;
    bool expectKey = false;
    for (qsizetype at = 0; at < json.size(); ++at) {
        const char c = json.at(at);
        if (c == '"') {
            const qsizetype start = at + 1;
            // Stops on the closing quote, which the outer loop then steps over; an escaped quote
            // does not end the string.
            for (++at; at < json.size() && json.at(at) != '"'; ++at) {
                if (json.at(at) == '\\')
                    ++at;
            }
            if (depth == 1 && expectKey)
                keys.append(QString::fromUtf8(json.mid(start, at - start)));
            expectKey = false;
        } else if (c == '{' || c == '[') {
            ++depth;
            expectKey = depth == 1 && c == '{';
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 1) {
            expectKey = true;
        }
    }
    return keys;
}

// Blocks in an event loop until the coroutine has finished.
CallSummary run(const Call& call) {
    return QCoro::waitFor(call());
}

void addRequestRows(const QList<Operation>& operations) {
    QTest::addColumn<Operation>("operation");
    for (const Operation& operation : operations)
        QTest::newRow(qPrintable(operation.name)) << operation;
}

void checkRequest(BackendFixture& fixture, const Operation& operation) {
    const CallSummary result = run(operation.call);
    QVERIFY2(result.success, qPrintable(result.message));

    const QList<FakeRequest> received =
        fixture.backend().requestsTo(operation.method, operation.path);
    // Must come before first(), which needs a non-empty list; it also catches a request sent
    // twice.
    QCOMPARE(received.size(), 1);
    const FakeRequest& request = received.first();
    QCOMPARE(request.rawQuery, operation.query);
    // A header with an empty value still counts as present, so an empty authorization differs from
    // none.
    QCOMPARE(request.hasHeader("Authorization"), operation.authorization.has_value());
    if (operation.authorization)
        QCOMPARE(request.header("Authorization"), *operation.authorization);
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
    // A bare JSON string has no keys to list, so only its quotes are checked.
    if (operation.bodyKeys == QStringList{textBody})
        QVERIFY(request.body.startsWith('"') && request.body.endsWith('"'));
    else
        QCOMPARE(topLevelKeys(request.body), operation.bodyKeys);
}

void addFailureRows(const QList<Operation>& operations) {
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<Failure>("failure");
    const QList<std::pair<Failure, const char*>> failures{
        {Failure::ErrorWithMessage, "400 with a message"},
        {Failure::OtherSuccessStatus, "202"},
        {Failure::NoAnswer, "no answer"},
        {Failure::Created, "201"},
        {Failure::NoContent, "204"},
    };
    for (const Operation& operation : operations) {
        for (const auto& [failure, label] : failures) {
            // Statuses 201 and 204 are failures only for operations that accept nothing but 200.
            const bool onlyStatus200 = failure == Failure::Created || failure == Failure::NoContent;
            if (onlyStatus200 && !isStatus200(operation.rule))
                continue;
            QTest::addRow("%s, %s", qPrintable(operation.name), label) << operation << failure;
        }
    }
}

void checkFailure(BackendFixture& fixture, const Operation& operation, Failure failure) {
    script(fixture, operation, failure);
    const CallSummary result = run(operation.call);

    QVERIFY(!result.success);
    QVERIFY(!result.message.isEmpty());
    const QString expected = expectedMessage(operation.rule, failure);
    const bool exact = failure == Failure::Created || failure == Failure::NoContent ||
                       (failure == Failure::ErrorWithMessage && !expected.isEmpty());
    // Has to be asked first, since the expected text is empty for this failure too.
    if (failure == Failure::NoAnswer)
        QVERIFY2(result.message.contains("connection error"), qPrintable(result.message));
    else if (expected.isEmpty())
        QVERIFY2(result.message.contains("400"), qPrintable(result.message));
    else if (exact)
        QCOMPARE(result.message, expected);
    else
        QVERIFY2(result.message.contains(expected), qPrintable(result.message));
    if (passesErrorBody(operation.rule, failure))
        QCOMPARE(result.errorBody, std::optional<QJsonObject>(sampleErrorBody));
    else
        QVERIFY(!result.errorBody);
    // A failed list call still hands out a list, an empty one; other operations hand out no
    // payload.
    QCOMPARE(result.hasPayload, operation.listPayload);
    if (operation.listPayload)
        QCOMPARE(result.listSize, 0);
}
