#pragma once

#include "kit/JSONCoding.h"

#include <QString>

// A certificate to post to LinkedIn.
struct LinkedInShareQuery {
    // The LinkedIn access token the caller obtained.
    QString code;
    // Always "access_token".
    QString accessType;
    qint64 certificate = 0;
    QString text;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("code", &LinkedInShareQuery::code),
                          JSONField("accessType", &LinkedInShareQuery::accessType),
                          JSONField("certificate", &LinkedInShareQuery::certificate),
                          JSONField("text", &LinkedInShareQuery::text)};
    }
};
