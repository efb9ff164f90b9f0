#pragma once

#include "kit/JSONCoding.h"

#include <QMetaType>
#include <QString>

#include <optional>

// The learner's registration state for an event (or any item that carries "can.register"), read from
// one JSON value whose kind varies: a flag, one of three server codes, or anything else, which is kept
// as `unknown` with a text that records it. Reading it never fails.
class RegistrationStatus {
public:
    enum class Case { eventUnavailable, registrationClosed, registeredUser, available, unknown };

    // `available`: a slot for decoding.
    RegistrationStatus() = default;
    explicit RegistrationStatus(Case value) : m_case(value) {}
    static RegistrationStatus unknown(QString text)
    {
        return RegistrationStatus(Case::unknown, std::move(text));
    }

    // What one "register" value means: true is `available`, false `unknown` "false"; the exact codes
    // "ERR_EVENT_UNAVAILABLE", "ERR_REGISTRATION_CLOSED" and "REGISTERED_USER" their cases, any other
    // text `unknown` with it; a number, list, object or null `unknown` "invalidType".
    static RegistrationStatus fromJSON(const JSONValue &value);

    Case kind() const { return m_case; }
    // The recorded text of `unknown`; empty for the other cases.
    const QString &unknownText() const { return m_text; }

    bool isUserRegistered() const { return m_case == Case::registeredUser; }
    bool isRegistrationClosed() const { return m_case == Case::registrationClosed; }
    bool eventUnavailable() const { return m_case == Case::eventUnavailable; }
    bool isAvailableForRegistration() const { return m_case == Case::available; }

    // Cases equal, and for `unknown` their texts too.
    bool operator==(const RegistrationStatus &) const = default;

private:
    RegistrationStatus(Case value, QString text) : m_case(value), m_text(std::move(text)) {}

    Case m_case = Case::available;
    QString m_text;
};

template <> struct JSONCoding<RegistrationStatus> {
    static void decode(const JSONValue &value, RegistrationStatus &out, JSONDecodingContext &)
    {
        out = RegistrationStatus::fromJSON(value);
    }
    // The value it was read from: the flag true for `available`, the code for the three named cases,
    // false for `unknown` "false", and the recorded text for any other `unknown`.
    static JSONValue encode(const RegistrationStatus &value, JSONEncodingContext &context);
};

// What the server lets the signed-in learner do with an item (an event, a snippet, a topic page). A
// missing or null "register" leaves `register_` absent.
struct UserCan {
    std::optional<bool> assignAsTodo;
    std::optional<bool> view;
    std::optional<RegistrationStatus> register_;

    bool operator==(const UserCan &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("assignAsTodo", &UserCan::assignAsTodo),
                          JSONField("view", &UserCan::view), JSONField("register", &UserCan::register_)};
    }
};
VELMORA_JSON_CODING_DECLARED(UserCan);

Q_DECLARE_METATYPE(UserCan)
