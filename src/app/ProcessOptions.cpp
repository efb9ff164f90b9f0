#include "app/ProcessOptions.h"

#include "app/AppState.h"
#include "kit/TlsTrust.h"

#include <QCommandLineParser>

namespace {

std::optional<int> parsePort(const QString &text, bool *ok)
{
    const int port = text.toInt(ok);
    if (!*ok || port < 1 || port > 65535) {
        *ok = false;
        return std::nullopt;
    }
    return port;
}

} // namespace

std::optional<ProcessOptions> ProcessOptions::parse(const QStringList &arguments,
                                                    const QProcessEnvironment &environment,
                                                    QString *errorMessage)
{
    QCommandLineParser parser;
    const QCommandLineOption hostOption(QStringLiteral("host"), QStringLiteral("API host for this run."),
                                        QStringLiteral("host"));
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("API port for this run."),
                                        QStringLiteral("port"));
    const QCommandLineOption caOption(QStringLiteral("ca-file"),
                                      QStringLiteral("Extra CA certificate (PEM) to trust for this run."),
                                      QStringLiteral("file"));
    const QCommandLineOption screenshotOption(
        QStringLiteral("screenshot"), QStringLiteral("Save the first screen to this PNG file and quit."),
        QStringLiteral("file"));
    const QCommandLineOption tourOption(
        QStringLiteral("tour"),
        QStringLiteral("Take the tour offscreen: save a PNG of every screen in this folder and quit."),
        QStringLiteral("folder"));
    parser.addOptions({hostOption, portOption, caOption, screenshotOption, tourOption});
    parser.addHelpOption();
    if (!parser.parse(arguments)) {
        if (errorMessage)
            *errorMessage = parser.errorText();
        return std::nullopt;
    }

    ProcessOptions options;
    auto pick = [&](const QCommandLineOption &option, const char *variable) -> std::optional<QString> {
        if (parser.isSet(option))
            return parser.value(option);
        if (environment.contains(QLatin1String(variable)) &&
            !environment.value(QLatin1String(variable)).isEmpty())
            return environment.value(QLatin1String(variable));
        return std::nullopt;
    };
    options.host = pick(hostOption, "VELMORA_HOST");
    options.caFile = pick(caOption, "VELMORA_CA_FILE");
    if (parser.isSet(screenshotOption))
        options.screenshot = parser.value(screenshotOption);
    if (parser.isSet(tourOption))
        options.tour = parser.value(tourOption);
    if (const auto portText = pick(portOption, "VELMORA_PORT")) {
        bool ok = false;
        options.port = parsePort(*portText, &ok);
        if (!ok) {
            if (errorMessage)
                *errorMessage = QStringLiteral("invalid port: %1").arg(*portText);
            return std::nullopt;
        }
    }
    return options;
}

bool ProcessOptions::asksForTour(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--tour" || argument.startsWith("--tour="))
            return true;
    }
    return false;
}

bool ProcessOptions::apply(QString *errorMessage) const
{
    if (caFile && !TlsTrust::addCaCertificatesFromFile(*caFile, errorMessage))
        return false;
    if (host)
        AppState::shared().setBaseURL(*host);
    if (port)
        AppState::shared().setApiPort(*port);
    return true;
}
