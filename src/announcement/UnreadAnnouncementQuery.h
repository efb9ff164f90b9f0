#pragma once

#include "kit/JSONCoding.h"

#include <QString>

// A page of unread announcements.
struct UnreadAnnouncementQuery {
    // The announcements list sends "unread".
    QString type;
    // From 1.
    qint64 page = 0;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("type", &UnreadAnnouncementQuery::type),
                          JSONField("page", &UnreadAnnouncementQuery::page)};
    }
};
