#pragma once

#include "server/app/Area.h"
#include "server/app/PageRepeat.h"
#include "server/kit/Exchange.h"

#include <functional>

class Database;

// The organisation's announcements, the same for every learner, with what each learner has seen. GET
// announcement/notifications is the All list (newest first, ten a page; "page" comes twice, both the
// same), or with "type" "unread" only those the learner has not opened; each page carries the learner's
// "unseen_count". GET announcement/{id}/user-preview is one announcement, and marks it seen for the
// learner. The seed's announcements show every medium: pictures (one whose file is gone), a video of
// each source, publishers with and without a picture; some ids answer 404 (deleted), 400 or 422. The
// repeat switch sends the last rows of a page again at the top of the next.
class AnnouncementArea : public Area {
public:
    AnnouncementArea(Database &database, const PageRepeat &repeat) : m_database(database), m_repeat(repeat) {}

    QString name() const override { return QStringLiteral("announcement"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &router) override;
    void setMediaHostPort(std::function<quint16()> port) { m_mediaHostPort = std::move(port); }

private:
    ServerReply list(const ServerRequest &request);
    ServerReply preview(const ServerRequest &request);
    qint64 unseenCount(qint64 userId) const;

    Database &m_database;
    const PageRepeat &m_repeat;
    std::function<quint16()> m_mediaHostPort;
};
