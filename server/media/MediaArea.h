#pragma once

#include "server/app/Area.h"
#include "server/kit/Exchange.h"

// Web content outside the mobile API that the app's web views show: a small SCORM package, plain
// pages (one with links of every scheme and an inline script), and a small video file for the video
// page's HTML5 player. Files are built into the program and served as they are, with byte ranges, so
// that a video can seek.
class MediaArea : public Area {
public:
    QString name() const override { return QStringLiteral("media"); }
    QStringList schema() const override { return {}; }
    bool seed(Database &, const QJsonObject &, QString *) override { return true; }
    void addRoutes(Router &router) override;

    // A built-in file, whole or the one byte range the request asks for.
    static ServerReply file(const ServerRequest &request);
};
