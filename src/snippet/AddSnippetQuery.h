#pragma once

#include "kit/JSONCoding.h"

#include <QList>
#include <QString>

// A new snippet.
struct AddSnippetQuery {
    QString description;
    // Topic names, as the learner typed or picked them; the server matches them by name.
    QList<QString> tags;
    QList<qint64> restricted_group;
    QString content_video_url;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("description", &AddSnippetQuery::description),
                          JSONField("tags", &AddSnippetQuery::tags),
                          JSONField("restricted_group", &AddSnippetQuery::restricted_group),
                          JSONField("content_video_url", &AddSnippetQuery::content_video_url)};
    }
};
