#pragma once

#include "media/OutsideOpening.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The load of one web view that shows a page by address with its scripts on (the plain web view, the
// SCORM page, the landscape page): which address it loads, when, whether it is loading, and where
// its navigations go.
// - Only http and https addresses load; any other text (empty, not a URL, file:, javascript:) loads
//   nothing, since these addresses come from the server.
// - A load is asked only when the address changes, never again for the same address (a page or a
//   playing video does not start over because the screen around it was laid out again).
// - Each load has a watchdog of 60 s on the injectable clock; a load still running then is stopped.
// - The page keeps navigating inside its own origin; a top-level navigation to another origin, or a
//   new window, opens outside under the scheme rule (http, https and mailto through the browser
//   opener; anything else is ignored with a log line). What became of the last of them is `outside`,
//   for the page to tell.
// - A load that fails (no connection, an error status, the watchdog) leaves the page saying so, with a
//   retry that loads the same address again.
// The view tells it when a load starts and ends, and does what its signals ask. No request header of
// ours goes with any load.
class WebPageLoad : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    // What the view shows: the address last asked, empty when none formed.
    Q_PROPERTY(QUrl pageUrl READ pageUrl NOTIFY pageUrlChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // The last load was stopped by the watchdog.
    Q_PROPERTY(bool timedOut READ timedOut NOTIFY timedOutChanged)
    // Loads asked so far.
    Q_PROPERTY(int loadCount READ loadCount NOTIFY pageUrlChanged)
    // The last load failed or was stopped by the watchdog: the page says so, with a retry.
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY failedChanged)
    // The last address the page sent outside, and what became of it.
    Q_PROPERTY(OutsideOpening *outside READ outside CONSTANT)

public:
    static constexpr int timeoutMilliseconds = 60 * 1000;

    // What the view answers a navigation request with (WebEngineNavigationRequest's actions).
    enum NavigationAction { AcceptRequest = 0, IgnoreRequest = 0xFF };
    Q_ENUM(NavigationAction)

    explicit WebPageLoad(QObject *parent = nullptr);

    // The address a server-given text forms: an http or https URL with a host, else nothing.
    static std::optional<QUrl> loadableUrl(const QString &text);
    // The scheme rule for whatever leaves a view (WebLinkPolicy, the one link rule of the app's web
    // views): http, https and mailto go to the browser opener, anything else is ignored with a log
    // line. True when the opener took it.
    static bool openOutside(const QUrl &url);

    QString url() const { return m_url; }
    void setUrl(const QString &url);
    QUrl pageUrl() const { return m_pageUrl; }
    bool isLoading() const { return m_isLoading; }
    bool timedOut() const { return m_timedOut; }
    int loadCount() const { return m_loadCount; }
    bool failed() const { return m_failed; }
    QString failureMessage() const;
    OutsideOpening *outside() const { return m_outside; }

    // The view's load started / ended: `succeeded` is false for a load that failed (no connection, an
    // error status); a stopped load did not fail.
    Q_INVOKABLE void loadStarted();
    Q_INVOKABLE void loadEnded(bool succeeded = true);
    // Loads the page's address again after a failure (or at any time: the view reloads it).
    Q_INVOKABLE void retry();

    // A navigation of the page: `mainFrame` for a top-level one, `redirect` for a server redirect of
    // a load under way. Answers the action the view takes; a navigation that leaves goes outside.
    Q_INVOKABLE int navigationRequested(const QUrl &url, bool mainFrame, bool redirect);
    // A new window the page asks for: never one of ours, always outside under the scheme rule.
    Q_INVOKABLE void newWindowRequested(const QUrl &url);

signals:
    void urlChanged();
    void pageUrlChanged();
    void isLoadingChanged();
    void timedOutChanged();
    void failedChanged();
    // The view loads this address (no header of ours, default cache).
    void loadRequested(const QUrl &url);
    // The watchdog ran out: the view stops its load.
    void stopRequested();

private:
    void setLoading(bool loading);
    void setFailed(bool failed);
    void startWatchdog();
    void requestLoad();

    QString m_url;
    QUrl m_pageUrl;
    bool m_isLoading = false;
    bool m_timedOut = false;
    bool m_failed = false;
    OutsideOpening *m_outside;
    // A load was asked and the view has not said it started.
    bool m_awaitingStart = false;
    int m_loadCount = 0;
    // Tells a watchdog of an earlier load from the current one.
    quint64 m_loadGeneration = 0;
};
