#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "base/SelectedLanguage.h"

#include <optional>

// The options of one run of the app. Host, port and CA apply to this process only and are never
// written to the learner's settings. Each can also come from the environment (for tests):
// VELMORA_HOST, VELMORA_PORT, VELMORA_CA_FILE; the command line wins.
struct ProcessOptions {
    std::optional<QString> host;
    std::optional<int> port;
    std::optional<QString> caFile;
    // Where LinkedIn's sign-in is served for this run (the demo identity provider of the run command);
    // VELMORA_LINKEDIN_ORIGIN. Left out, the setting (LinkedIn's own host by default) holds.
    std::optional<QString> linkedInOrigin;
    // Render the first screen, save it to this file and quit.
    std::optional<QString> screenshot;
    // Take the tour offscreen: a PNG per registered screen in this folder, then quit.
    std::optional<QString> tour;
    // The languages the tour takes its screens in, English first; all three unless --tour-language names
    // some.
    QList<SelectedLanguage> tourLanguages;
    // The areas whose steps the tour takes, in the tour's order (--tour-area, may be given more than
    // once); empty: every area.
    QStringList tourAreas;
    // Neither --host nor VELMORA_HOST named a server: tours, the gallery and screenshots talk to
    // loopback, where no demo server is taken to run.
    bool loopbackStandIn = false;
    // The same for the UI-kit gallery: a PNG per page of components and language.
    std::optional<QString> gallery;
    // A link (or the partner's opening URL) to open, given as the one plain argument.
    std::optional<QString> url;
    // A push payload (a JSON object) to open as if the learner had tapped it.
    std::optional<QString> push;

    // Settings that name the API server when no option or environment does ("apiHost", "apiPort").
    static QString apiHostKey() { return QStringLiteral("apiHost"); }
    static QString apiPortKey() { return QStringLiteral("apiPort"); }
    // Where tours, the gallery and screenshots send requests when no host is given.
    static QString loopbackHost();

    // Whether the arguments ask for the tour or the gallery, read before the application exists (the tour
    // needs the offscreen platform chosen first).
    static bool asksForTour(int argc, char **argv);

    // Parses the arguments (the first is the program). On a bad value returns nothing and sets the
    // message.
    static std::optional<ProcessOptions> parse(const QStringList &arguments,
                                               const QProcessEnvironment &environment, QString *errorMessage);

    // Points the API endpoint at the server of the settings (when the options name none), then puts it
    // back on the signed-in session's server, then points it at the host and port of the options and
    // trusts the CA. Returns false with a message when the CA file cannot be used. Options naming
    // another server than the session's win for this run, but the session's token is withheld there
    // (ApiEndpoint::bearerToken): the learner signs in again on that server, and the stored session
    // stays for a later run against its own.
    bool apply(QString *errorMessage) const;

    // Moves the API endpoint to the server the stored session signed in at. Without one, a partner
    // edition goes to the stored host (the last handed-over account's), as its requests always did;
    // a user stored before servers were kept with the session is then bound to that server. Runs
    // before the root decides between the sign-in screens and the signed-in host.
    static void restoreSessionServer();
};
