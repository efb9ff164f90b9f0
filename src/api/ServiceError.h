#pragma once

#include "kit/AnyError.h"

#include <QString>

#include <optional>

// The one error of every server call. Its text is what screens show for a failure.
class ServiceError : public ErrorValue {
public:
    enum class Kind { serverError, noInternetConnection };

    // A refusal that came with an HTTP response, a server message mapped to a fixed status, a reply
    // without payload, or a failure body's message.
    static ServiceError serverError(AnyError error, QString message);
    // A transport failure without any HTTP response (no connection, time-out, a request that could
    // not be built).
    static ServiceError noInternetConnection(AnyError error, QString message);
    // One of the server's fixed refusals that the typed calls recognise: a serverError without error
    // whose message is the fixed text, shown as the catalogue text of `textKey`.
    static ServiceError knownRefusal(QString message, const char *textKey);

    Kind kind() const { return m_kind; }
    const AnyError &error() const { return m_error; }
    const QString &message() const { return m_message; }
    // The reason the server gave in its failure body (`success` false with a `message`), for a
    // refusal that came with one; empty otherwise. It does not change the error's description.
    const QString &serverMessage() const { return m_serverMessage; }
    ServiceError withServerMessage(QString message) const;

    // noInternetConnection: the localised "noNetwork" text; serverError with an error: that error's
    // description; a known refusal: its text in the learner's language; otherwise the message.
    std::optional<QString> errorDescription() const;
    QString localizedDescription() const override;

private:
    ServiceError(Kind kind, AnyError error, QString message)
        : m_kind(kind), m_error(std::move(error)), m_message(std::move(message))
    {
    }

    Kind m_kind;
    AnyError m_error;
    QString m_message;
    QString m_serverMessage;
    const char *m_textKey = nullptr;
};
