#pragma once

#include "server/app/Area.h"
#include "server/app/Database.h"
#include "server/app/PageRepeat.h"
#include "server/app/ServerOptions.h"
#include "server/auth/Sessions.h"
#include "server/kit/DemoHttpServer.h"
#include "server/kit/Router.h"
#include "server/shell/AppInfoAnswer.h"

#include <memory>
#include <vector>

class HttpsServer;
class IdentityProviderArea;
class MediaArea;
class TestControl;

// The demo platform server: options, certificates, the seeded database, the areas' routes and the
// HTTPS front, wired together.
class DemoServer {
public:
    explicit DemoServer(ServerOptions options);
    ~DemoServer();

    // Makes what is missing in the data folder, opens the database and listens; false with a reason.
    bool start(QString *error);
    quint16 port() const { return m_port; }
    QString caFile() const;
    // The listener with another authority's certificate; 0 unless the options ask for it.
    quint16 otherCaPort() const;
    // The media host: the media files again, on their own port, without a token.
    quint16 mediaHostPort() const;

    // Throws the database away and builds it again from the seed files (sessions included).
    bool rebuildDatabase(QString *error);

private:
    bool prepareDatabase(bool rebuild, QString *error);
    QByteArray fingerprint() const;
    static QByteArray seedFile(const QString &area);

    ServerOptions m_options;
    Database m_database;
    Sessions m_sessions;
    Router m_router;
    PageRepeat m_pageRepeat;
    AppInfoAnswer m_appInfo;
    std::vector<std::unique_ptr<Area>> m_areas;
    IdentityProviderArea *m_identity = nullptr;
    MediaArea *m_media = nullptr;
    DemoHttpServer m_http;
    std::unique_ptr<TestControl> m_testControl;
    quint16 m_port = 0;
    std::unique_ptr<HttpsServer> m_otherCa;
    // A copy of the database as the seed files made it in this process, and their fingerprint: a
    // rebuild copies it instead of seeding again.
    QString m_seededCopy;
    QByteArray m_seededFingerprint;
};
