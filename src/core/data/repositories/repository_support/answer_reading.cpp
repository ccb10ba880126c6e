#include "core/data/repositories/repository_support/answer_reading.h"

QString unreadableAnswer(const QString& why) {
    return QStringLiteral("The answer of the back-end could not be read: ") + why;
}

std::optional<QString> bodyMessage(const std::optional<QJsonObject>& errorBody) {
    if (!errorBody)
        return std::nullopt;
    const QJsonValue message = errorBody->value(QLatin1String("message"));
    if (!message.isString() || message.toString().isEmpty())
        return std::nullopt;
    return message.toString();
}

DataRepositoryResult<QJsonValue> requireStatus200(const DataRepositoryResult<QJsonValue>& answer,
                                                  BodyMessage useBodyMessage) {
    if (!answer.isSuccess()) {
        const std::optional<QString> fromBody =
            useBodyMessage == BodyMessage::Use ? bodyMessage(answer.errorBody) : std::nullopt;
        return {.message = fromBody.value_or(*answer.message)};
    }
    if (answer.response && answer.response->statusCode != 200) {
        return {.message = QStringLiteral("Failed to request data with code %1. Error: %2")
                               .arg(answer.response->statusCode)
                               .arg(answer.response->statusMessage)};
    }
    return answer;
}
