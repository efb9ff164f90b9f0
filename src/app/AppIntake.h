#pragma once

#include "app/LocalEntryPoint.h"
#include "app/PushIntake.h"
#include "app/PushService.h"
#include "app/ShareIntake.h"
#include "app/UniversalLinkNavigation.h"
#include "snippet/ShareExtensionResponse.h"

#include <QObject>
#include <QUrl>

#include <memory>

struct ProcessOptions;

// Everything that reaches the app from outside while it runs: links, opening URLs and pushes through
// the local entry point (or the command line), and items from the share store. It owns the link holder
// and the share response for the whole process, so a rebuilt root shows the same ones.
class AppIntake : public QObject {
    Q_OBJECT

public:
    // Where the share store lives; empty: XDG_DATA_HOME.
    explicit AppIntake(const QString &shareRoot = QString(), QObject *parent = nullptr);
    ~AppIntake() override;

    // The instance the app made, for the root to find the holders; null before.
    static AppIntake *shared();

    UniversalLinkNavigation &linkNavigation() { return m_links; }
    ShareExtensionResponse &shareResponse() { return m_share; }
    DesktopPushService &pushService() { return m_pushService; }
    PushIntake &pushIntake() { return m_pushIntake; }
    LocalEntryPoint &entryPoint() { return m_entryPoint; }
    ShareIntake &shareIntake() { return m_shareIntake; }

    // Gives the command line's link or push to an app that runs already. True when the caller is done:
    // the running app took it, or refused it (said on standard error; `exitCode` says which).
    static bool handOverToRunningApp(const ProcessOptions &options, int *exitCode);

    // Listens at the entry point, registers for pushes and takes in the share store; the command line's
    // link or push follows once the event loop runs.
    void start(const ProcessOptions &options);

    // A web link opens its target; any other URL is an opening URL of the partner program.
    void openUrl(const QUrl &url);
    // A push payload handed over counts as opened by the learner.
    void openPush(const QByteArray &payload);
    void receive(const LocalEntryPoint::Message &message);

    // Whether a link's server is one of this app's: the API server, the signed-in learner's web site,
    // or a handed-over account's.
    static bool isKnownLinkHost(const QUrl &url);

signals:
    // An opening URL of the partner program, in the partner editions only.
    void openingUrlReceived(const QUrl &url);

private:
    UniversalLinkNavigation m_links;
    ShareExtensionResponse m_share;
    DesktopPushService m_pushService;
    PushIntake m_pushIntake;
    LocalEntryPoint m_entryPoint;
    ShareIntake m_shareIntake;
};
