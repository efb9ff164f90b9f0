#pragma once

#include "server/app/Area.h"
#include "server/kit/Exchange.h"

#include <QByteArray>

// The files behind the content item of every kind (course 101, item 7111): pictures (a PNG, an
// animated GIF; any other name answers 404), two short sounds, a link page, a slides file, a small
// SCORM package whose page opens a new window, and the stand-in of the public office viewer at
// "/op/embed.aspx", which shows the "src" it was given. Open to all: picture and media hosts take no
// token.
class ContentViewersArea : public Area {
public:
    QString name() const override { return QStringLiteral("contentViewers"); }
    QStringList schema() const override { return {}; }
    bool seed(Database &, const QJsonObject &, QString *) override { return true; }
    void addRoutes(Router &router) override;

    // A GIF of `frames` solid frames (one colour each, from a small palette), `delay` hundredths of a
    // second apart, looping for ever.
    static QByteArray animatedGif(int width, int height, int frames, int delay);

private:
    static ServerReply file(const ServerRequest &request);
    static ServerReply officeViewer(const ServerRequest &request);
};
