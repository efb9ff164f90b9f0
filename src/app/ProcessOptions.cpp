#include "app/ProcessOptions.h"

#include "api/ApiEndpoint.h"
#include "api/AppSettings.h"
#include "api/HostAndPort.h"
#include "auth/IdentityClientSettings.h"
#include "base/AppType.h"
#include "base/Auth.h"
#include "base/SettingsStore.h"
#include "kit/TlsTrust.h"
#include "state/AppState.h"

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
    const QCommandLineOption linkedInOption(
        QStringLiteral("linkedin-origin"),
        QStringLiteral("Where LinkedIn's sign-in is served for this run (https://host:port)."),
        QStringLiteral("origin"));
    const QCommandLineOption screenshotOption(
        QStringLiteral("screenshot"), QStringLiteral("Save the first screen to this PNG file and quit."),
        QStringLiteral("file"));
    const QCommandLineOption tourOption(
        QStringLiteral("tour"),
        QStringLiteral("Take the tour offscreen: save a PNG of every screen in this folder and quit."),
        QStringLiteral("folder"));
    const QCommandLineOption tourLanguageOption(
        QStringLiteral("tour-language"),
        QStringLiteral("Take the tour in this language only (en, es or hi; may be given more than once)."),
        QStringLiteral("code"));
    const QCommandLineOption tourAreaOption(
        QStringLiteral("tour-area"),
        QStringLiteral(
            "Take only the tour's screens of this area (course, shell, …; may be given more than once)."),
        QStringLiteral("area"));
    const QCommandLineOption galleryOption(
        QStringLiteral("gallery"),
        QStringLiteral("Take the UI-kit gallery offscreen: save a PNG of every component page in English, "
                       "Spanish and Hindi in this folder and quit."),
        QStringLiteral("folder"));
    const QCommandLineOption pushOption(
        QStringLiteral("push"),
        QStringLiteral("Open this push payload (a JSON object), in the running app if there is one."),
        QStringLiteral("json"));
    parser.addOptions({hostOption, portOption, caOption, linkedInOption, screenshotOption, tourOption,
                       tourLanguageOption, tourAreaOption, galleryOption, pushOption});
    parser.addPositionalArgument(QStringLiteral("url"),
                                 QStringLiteral("Link to open, in the running app if there is one."),
                                 QStringLiteral("[url]"));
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
    options.linkedInOrigin = pick(linkedInOption, "VELMORA_LINKEDIN_ORIGIN");
    if (options.linkedInOrigin) {
        const QUrl origin(*options.linkedInOrigin, QUrl::StrictMode);
        if (!origin.isValid() || origin.scheme() != QLatin1String("https") || origin.host().isEmpty()) {
            if (errorMessage)
                *errorMessage = QStringLiteral("--linkedin-origin needs an https address: %1")
                                    .arg(*options.linkedInOrigin);
            return std::nullopt;
        }
    }
    if (parser.isSet(screenshotOption))
        options.screenshot = parser.value(screenshotOption);
    if (parser.isSet(tourOption))
        options.tour = parser.value(tourOption);
    for (const QString &code : parser.values(tourLanguageOption)) {
        const std::optional<SelectedLanguage> language = SelectedLanguageType::fromRawValue(code);
        if (!language) {
            if (errorMessage)
                *errorMessage = QStringLiteral("no such tour language: %1").arg(code);
            return std::nullopt;
        }
        if (!options.tourLanguages.contains(*language))
            options.tourLanguages.append(*language);
    }
    if (options.tourLanguages.isEmpty())
        options.tourLanguages = {SelectedLanguage::english, SelectedLanguage::spanish,
                                 SelectedLanguage::hindi};
    for (const QString &area : parser.values(tourAreaOption)) {
        if (!options.tourAreas.contains(area))
            options.tourAreas.append(area);
    }
    if (parser.isSet(galleryOption))
        options.gallery = parser.value(galleryOption);
    if (parser.isSet(pushOption))
        options.push = parser.value(pushOption);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        if (errorMessage)
            *errorMessage = QStringLiteral("one link at a time");
        return std::nullopt;
    }
    if (!positional.isEmpty())
        options.url = positional.constFirst();
    if (options.url && options.push) {
        if (errorMessage)
            *errorMessage = QStringLiteral("a link or a push, not both");
        return std::nullopt;
    }
    // Tours, the gallery and screenshots are renderings of this machine: without a host they talk to
    // loopback, never to the production server.
    if (!options.host && (options.tour || options.gallery || options.screenshot)) {
        options.host = loopbackHost();
        options.loopbackStandIn = true;
    }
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

QString ProcessOptions::loopbackHost()
{
    return QStringLiteral("127.0.0.1");
}

bool ProcessOptions::asksForTour(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--tour" || argument.startsWith("--tour=") || argument == "--gallery" ||
            argument.startsWith("--gallery="))
            return true;
    }
    return false;
}

void ProcessOptions::restoreSessionServer()
{
    ApiEndpoint &endpoint = ApiEndpoint::shared();
    std::optional<HostAndPort> server;
    if (const std::optional<QString> session = Auth::sessionServer())
        server = HostAndPort::parse(*session);
    else if (isPartnerEdition(AppSettings::shared().appType()))
        if (const std::optional<QString> stored = AppSettings::shared().host())
            server = HostAndPort::parse(*stored);
    if (server)
        endpoint.moveTo(server->host, server->port == 443 ? std::nullopt : std::optional<int>(server->port));
    if (!Auth::sessionServer() && Auth::user())
        endpoint.adoptAsSessionServer();
}

bool ProcessOptions::apply(QString *errorMessage) const
{
    if (caFile && !TlsTrust::addCaCertificatesFromFile(*caFile, errorMessage))
        return false;
    if (linkedInOrigin)
        IdentityClientSettings::setLinkedInOriginForProcess(QUrl(*linkedInOrigin));
    // A deployment names its own API server in the settings; the build's host is only the default.
    if (!host && !port) {
        const SettingsStore &settings = SettingsStore::standard();
        const QString storedHost = settings.value(apiHostKey()).toString();
        const QVariant storedPort = settings.value(apiPortKey());
        if (!storedHost.isEmpty())
            AppState::shared().setBaseURL(storedHost);
        if (storedPort.typeId() == QMetaType::LongLong && storedPort.toLongLong() >= 1 &&
            storedPort.toLongLong() <= 65535)
            AppState::shared().setApiPort(int(storedPort.toLongLong()));
    }
    // The signed-in session's server comes next; the options of this run win over both.
    restoreSessionServer();
    if (host)
        AppState::shared().setBaseURL(*host);
    if (port)
        AppState::shared().setApiPort(*port);
    return true;
}
