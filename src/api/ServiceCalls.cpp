#include "api/ServiceCalls.h"

namespace ReplyStep {

std::optional<MappedMessage> mappedMessage(const std::optional<QString> &serverMessage)
{
    if (!serverMessage)
        return std::nullopt;
    if (*serverMessage == QLatin1String("Invalid email or password") ||
        *serverMessage == QLatin1String("Invalid email or password."))
        return MappedMessage{QStringLiteral("Invalid email or password"), 401};
    if (*serverMessage == QLatin1String("INACTIVE"))
        return MappedMessage{QStringLiteral("Inactive user"), 403};
    if (*serverMessage == QLatin1String("INVALID"))
        return MappedMessage{QStringLiteral("Invalid or expired code"), 405};
    return std::nullopt;
}

std::optional<int> statusOf(const Delivery &delivery)
{
    if (delivery.response)
        return delivery.response->statusCode;
    return std::nullopt;
}

ServiceError errorOf(const Delivery &delivery, std::optional<int> *status)
{
    if (delivery.response) {
        *status = delivery.response->statusCode;
        return ServiceError::serverError(delivery.error, QString());
    }
    *status = 0;
    return ServiceError::noInternetConnection(delivery.error, QString());
}

ServiceError failureBody(const Delivery &delivery, const AnyError &firstError, bool log)
{
    JSONDecoder decoder;
    Result<FailureResponse, AnyError> failure =
        delivery.json ? decoder.decode<FailureResponse>(*delivery.json)
                      : decoder.decode<FailureResponse>(delivery.data.value_or(QByteArray()));
    if (failure.isFailure())
        return ServiceError::serverError(failure.error(), QString());
    if (failure.value().success) {
        if (log)
            Console::print(QStringLiteral("Error: ") + firstError.description());
        return ServiceError::serverError(firstError, QString());
    }
    return ServiceError::serverError(AnyError(), failure.value().message);
}

ServiceError noDataFound()
{
    return ServiceError::serverError(AnyError(), QStringLiteral("No Data Found"));
}

} // namespace ReplyStep

namespace ReplyStep {

void printEnvelopeDiagnostics(const AnyError &error, bool includeOtherErrors)
{
    const DecodingError *decoding = error.as<DecodingError>();
    if (!decoding) {
        if (includeOtherErrors)
            Console::print(QStringLiteral("error:  ") + error.description());
        return;
    }
    const QString path = QStringLiteral("codingPath: ") + decoding->codingPathDescription();
    switch (decoding->kind()) {
    case DecodingError::Kind::typeMismatch:
        Console::print(
            QStringLiteral("Type '%1' mismatch: %2").arg(decoding->type(), decoding->debugDescription()));
        Console::print(path);
        break;
    case DecodingError::Kind::valueNotFound:
        Console::print(
            QStringLiteral("Value '%1' not found: %2").arg(decoding->type(), decoding->debugDescription()));
        Console::print(path);
        break;
    case DecodingError::Kind::keyNotFound:
        Console::print(QStringLiteral("Key '%1' not found: %2")
                           .arg(decoding->key() ? decoding->key()->description() : QString(),
                                decoding->debugDescription()));
        Console::print(path);
        break;
    case DecodingError::Kind::dataCorrupted:
        Console::print(decoding->contextDescription());
        break;
    }
}

} // namespace ReplyStep
