/*
 * Holds the shared rules for judging a wrapped answer and wording its failure. requireStatus200
 * narrows a success to status 200 and can take its failure text from bodyMessage.
 */
#include "core/data/repositories/repository_support/answer_reading.h"

#include "core/data/interceptors/error_interceptor.h"

QString unreadableAnswer(const QString& why) {
    return boundedErrorText(QStringLiteral("The answer of the back-end could not be read: ") + why);
}

std::optional<QString> bodyMessage(const std::optional<QJsonObject>& errorBody) {
    if (!errorBody)
        return std::nullopt;
    const QJsonValue message = errorBody->value(QLatin1String("message"));
    if (!message.isString() || message.toString().isEmpty())
        return std::nullopt;
    return boundedErrorText(message.toString());
}

DataRepositoryResult<QJsonValue> requireStatus200(const DataRepositoryResult<QJsonValue>& answer,
                                                  BodyMessage useBodyMessage) {
    if (!answer.isSuccess()) {
        const std::optional<QString> fromBody =
            useBodyMessage == BodyMessage::Use ? bodyMessage(answer.errorBody) : std::nullopt;
        // value_or evaluates its argument even when fromBody is set, so a failed answer must
        // always carry a message.
        return {.message = fromBody.value_or(*answer.message)};
    }
    // A successful answer without a response has no status to test and passes unchanged.
    if (answer.response && answer.response->statusCode != 200)
        return {.message = ErrorInterceptor::statusFilterMessage(*answer.response)};
    return answer;
}
