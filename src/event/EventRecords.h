#pragma once

#include "event/UserCan.h"
#include "journal/JSONNull.h"
#include "kit/JSONCoding.h"
#include "kit/PageEnvelope.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

// One event of the events list.
struct EventData {
    qint64 id = 0;
    std::optional<QString> name;
    // The kind as the server names it ("online", "offline").
    std::optional<QString> type;
    std::optional<QString> description;
    std::optional<QString> imageThumbUrl;
    // "yyyy-MM-dd", a calendar day.
    std::optional<QString> date;
    // "HH:mm".
    std::optional<QString> startTime;
    std::optional<QString> endTime;
    std::optional<QString> createdUser;
    bool isRegistered = false;
    std::optional<QStringList> tags;
    bool isMandatory = false;
    std::optional<UserCan> can;

    bool operator==(const EventData &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &EventData::id),
                          JSONField("name", &EventData::name),
                          JSONField("type", &EventData::type),
                          JSONField("description", &EventData::description),
                          JSONField("imageThumbUrl", &EventData::imageThumbUrl),
                          JSONField("date", &EventData::date),
                          JSONField("startTime", &EventData::startTime),
                          JSONField("endTime", &EventData::endTime),
                          JSONField("createdUser", &EventData::createdUser),
                          JSONField("isRegistered", &EventData::isRegistered),
                          JSONField("tags", &EventData::tags),
                          JSONField("isMandatory", &EventData::isMandatory),
                          JSONField("can", &EventData::can)};
    }
};
VELMORA_JSON_CODING_DECLARED(EventData);

// The events list's key style for the page addresses: the four keys end in "URL", as the names are
// written. The server's first_page_url and the like become "firstPageUrl" after the key conversion and
// so never match, and the fields stay absent. Nothing reads them; they are kept so that the page encodes
// as it always has.
struct EventPageAddresses {
    std::optional<QString> firstPageURL;
    std::optional<QString> lastPageURL;
    std::optional<JSONNull> nextPageURL;
    std::optional<JSONNull> prevPageURL;

    bool operator==(const EventPageAddresses &) const = default;
    static constexpr auto addressFields()
    {
        using A = EventPageAddresses;
        return std::tuple{
            JSONField("firstPageURL", &A::firstPageURL), JSONField("lastPageURL", &A::lastPageURL),
            JSONField("nextPageURL", &A::nextPageURL), JSONField("prevPageURL", &A::prevPageURL)};
    }
};

// One page of the events list; `total` counts the events of the whole (searched or filtered) list.
using EventResult = PageEnvelope<QList<EventData>, EventPageAddresses>;
VELMORA_JSON_CODING_DECLARED(EventResult);

// One event in full, for its preview. Only `id` is required.
struct EventPreviewData {
    qint64 id = 0;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> type;
    std::optional<bool> isMandatory;
    std::optional<QString> status;
    std::optional<QString> imageUrl;
    std::optional<QString> date;
    std::optional<QString> startTime;
    std::optional<QString> endTime;
    std::optional<QStringList> tags;
    std::optional<bool> participationStatus;
    std::optional<bool> timeStatus;
    std::optional<UserCan> can;

    bool operator==(const EventPreviewData &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &EventPreviewData::id),
                          JSONField("name", &EventPreviewData::name),
                          JSONField("description", &EventPreviewData::description),
                          JSONField("type", &EventPreviewData::type),
                          JSONField("isMandatory", &EventPreviewData::isMandatory),
                          JSONField("status", &EventPreviewData::status),
                          JSONField("imageUrl", &EventPreviewData::imageUrl),
                          JSONField("date", &EventPreviewData::date),
                          JSONField("startTime", &EventPreviewData::startTime),
                          JSONField("endTime", &EventPreviewData::endTime),
                          JSONField("tags", &EventPreviewData::tags),
                          JSONField("participationStatus", &EventPreviewData::participationStatus),
                          JSONField("timeStatus", &EventPreviewData::timeStatus),
                          JSONField("can", &EventPreviewData::can)};
    }
};
VELMORA_JSON_CODING_DECLARED(EventPreviewData);

// The whole reply body of a registration or un-registration (no envelope).
struct RegisterResponse {
    bool success = false;
    std::optional<QString> message;
    std::optional<QString> result;

    bool operator==(const RegisterResponse &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("success", &RegisterResponse::success),
                          JSONField("message", &RegisterResponse::message),
                          JSONField("result", &RegisterResponse::result)};
    }
};

Q_DECLARE_METATYPE(EventData)
Q_DECLARE_METATYPE(EventPreviewData)
