#include "server/app/DemoServer.h"
#include "server/app/ServerOptions.h"
#include "server/auth/Passwords.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Qt's own event loop rather than GLib's: a reply handed between this thread and a worker wakes
    // the other side once per batch of posted events instead of once per event, and each turn of
    // the loop costs less. Nothing here needs GLib's loop; a value set in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-demo-server"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));

    ServerOptions options;
    switch (ServerOptions::parse(QCoreApplication::arguments(), &options)) {
    case ServerOptions::Outcome::exitSuccess:
        return 0;
    case ServerOptions::Outcome::exitFailure:
        return 2;
    case ServerOptions::Outcome::run:
        break;
    }

    if (options.hashPassword) {
        // Read from standard input so that the password stays out of the process list and history.
        const QString password = QTextStream(stdin).readLine();
        if (password.isEmpty()) {
            std::fputs("velmora-demo-server: no password on standard input\n", stderr);
            return 2;
        }
        std::printf("%s\n", qPrintable(Passwords::hash(password)));
        return 0;
    }

    DemoServer server(options);
    QString error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "velmora-demo-server: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("velmora-demo-server listening on https://localhost:%u\n", unsigned(server.port()));
    std::printf("velmora-demo-server CA certificate: %s\n", qPrintable(server.caFile()));
    std::printf("velmora-demo-server media host on https://localhost:%u\n", unsigned(server.mediaHostPort()));
    if (server.otherCaPort() != 0)
        std::printf("velmora-demo-server other-authority listener on https://localhost:%u\n",
                    unsigned(server.otherCaPort()));
    std::fflush(stdout);
    return app.exec();
}
