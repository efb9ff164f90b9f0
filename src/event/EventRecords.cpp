#include "event/EventRecords.h"
#include "event/UserCan.h"

RegistrationStatus RegistrationStatus::fromJSON(const JSONValue &value)
{
    if (value.isBool())
        return value.toBool() ? RegistrationStatus(Case::available) : unknown(QStringLiteral("false"));
    if (value.isString()) {
        const QString text = value.toString();
        if (text == QLatin1String("ERR_EVENT_UNAVAILABLE"))
            return RegistrationStatus(Case::eventUnavailable);
        if (text == QLatin1String("ERR_REGISTRATION_CLOSED"))
            return RegistrationStatus(Case::registrationClosed);
        if (text == QLatin1String("REGISTERED_USER"))
            return RegistrationStatus(Case::registeredUser);
        return unknown(text);
    }
    return unknown(QStringLiteral("invalidType"));
}

JSONValue JSONCoding<RegistrationStatus>::encode(const RegistrationStatus &value, JSONEncodingContext &)
{
    switch (value.kind()) {
    case RegistrationStatus::Case::eventUnavailable:
        return QStringLiteral("ERR_EVENT_UNAVAILABLE");
    case RegistrationStatus::Case::registrationClosed:
        return QStringLiteral("ERR_REGISTRATION_CLOSED");
    case RegistrationStatus::Case::registeredUser:
        return QStringLiteral("REGISTERED_USER");
    case RegistrationStatus::Case::available:
        return true;
    case RegistrationStatus::Case::unknown:
        break;
    }
    if (value.unknownText() == QLatin1String("false"))
        return false;
    return value.unknownText();
}

// The codings of the records named in their headers as compiled once, here.
VELMORA_JSON_CODING_DEFINED(UserCan)
VELMORA_JSON_CODING_DEFINED(EventData)
VELMORA_JSON_CODING_DEFINED(EventResult)
VELMORA_JSON_CODING_DEFINED(EventPreviewData)
