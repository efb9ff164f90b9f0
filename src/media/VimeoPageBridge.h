#pragma once

#include "media/BundledPage.h"

#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

// The app's side of the two bundled video pages (VimeoWebView and PublicVimeoWebView), on the bundled
// page's base (`page`: the channel object the page reaches, its arguments, where it may navigate).
// - Once the page has loaded, the app hands it its arguments (the page's `arguments`).
// - The page reports "videoProgress" with "recentTime" and "maxTime" (seconds). Both must be finite
//   numbers, not negative, or nothing is written; any other message is dropped with a log line. The
//   page is not trusted further than that: both times are kept within the video's length where it is
//   known (`duration`), and the furthest point never goes back. The public page reports nothing back,
//   so all its messages are dropped.
// - While the reported position moves, the learning-time activity hears of it, as of any input.
// - The watched times are bindings lent by the opener: their starting values come in, and each write
//   goes out through recentWatchTimeWritten/maxWatchTimeWritten.
// The page sees only its channel, and only from a world of the app's own: the app's script (the channel's
// and the page's, `pageScript()`) runs in the application world, where the view keeps its channel,
// while the video service's player script runs in the page's main world and reaches neither; the
// two talk through window messages that carry times and commands only.
// The page drives its player through an adapter: the video service's embedded player in the app, an
// HTML5 video of a local file in tests and the tour (there is no internet there).
class VimeoPageBridge : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The page's channel, arguments and navigation rule; its address follows reportsProgress.
    Q_PROPERTY(BundledPage *page READ page CONSTANT)
    Q_PROPERTY(bool reportsProgress READ reportsProgress WRITE setReportsProgress NOTIFY inputsChanged)
    Q_PROPERTY(QString videoURL READ videoURL WRITE setVideoURL NOTIFY inputsChanged)
    Q_PROPERTY(double startTime READ startTime WRITE setStartTime NOTIFY inputsChanged)
    Q_PROPERTY(double elapsedTime READ elapsedTime WRITE setElapsedTime NOTIFY inputsChanged)
    Q_PROPERTY(bool isScrubbingLocked READ isScrubbingLocked WRITE setIsScrubbingLocked NOTIFY inputsChanged)
    // Seconds; the video's length from its material, 0 while not known.
    Q_PROPERTY(double duration READ duration WRITE setDuration NOTIFY inputsChanged)
    Q_PROPERTY(PlayerAdapter playerAdapter READ playerAdapter WRITE setPlayerAdapter NOTIFY inputsChanged)
    Q_PROPERTY(
        double recentWatchTime READ recentWatchTime WRITE setRecentWatchTime NOTIFY recentWatchTimeChanged)
    Q_PROPERTY(double maxWatchTime READ maxWatchTime WRITE setMaxWatchTime NOTIFY maxWatchTimeChanged)

public:
    enum class PlayerAdapter {
        // The video service's embedded player.
        VideoService,
        // An HTML5 video of the address itself (tests and the tour play a demo-server file).
        Html5Video,
    };
    Q_ENUM(PlayerAdapter)

    explicit VimeoPageBridge(QObject *parent = nullptr);

    BundledPage *page() const { return m_page; }
    bool reportsProgress() const { return m_reportsProgress; }
    void setReportsProgress(bool reports);
    QString videoURL() const { return m_videoURL; }
    void setVideoURL(const QString &url);
    double startTime() const { return m_startTime; }
    void setStartTime(double seconds);
    double elapsedTime() const { return m_elapsedTime; }
    void setElapsedTime(double seconds);
    bool isScrubbingLocked() const { return m_isScrubbingLocked; }
    void setIsScrubbingLocked(bool locked);
    double duration() const { return m_duration; }
    void setDuration(double seconds);
    PlayerAdapter playerAdapter() const { return m_playerAdapter; }
    void setPlayerAdapter(PlayerAdapter adapter);
    double recentWatchTime() const { return m_recentWatchTime; }
    void setRecentWatchTime(double seconds);
    double maxWatchTime() const { return m_maxWatchTime; }
    void setMaxWatchTime(double seconds);

    // The JSON the page is handed: the address and, for the reporting page, the start, the elapsed time
    // and the lock. An address that is not http or https is handed as empty.
    QString argumentsJson() const;

    // The app's script for the page: the channel's client, the page's script and its start, run by the
    // view in the application world once the document is there.
    Q_INVOKABLE QString pageScript() const;
    // The view's page finished loading: the arguments go to the page.
    Q_INVOKABLE void pageLoaded();
    // A message of the page.
    void postMessage(const QString &name, const QJsonValue &body);

signals:
    void inputsChanged();
    void recentWatchTimeChanged();
    void maxWatchTimeChanged();
    // The bindings' write-back: the opener keeps its own state.
    void recentWatchTimeWritten(double seconds);
    void maxWatchTimeWritten(double seconds);

private:
    // The bundled page for one kind of page: the reporting one or the public one.
    static QUrl pageAddress(bool reportsProgress);

    bool m_reportsProgress = true;
    QString m_videoURL;
    double m_startTime = 0;
    double m_elapsedTime = 0;
    bool m_isScrubbingLocked = false;
    double m_duration = 0;
    PlayerAdapter m_playerAdapter = PlayerAdapter::VideoService;
    double m_recentWatchTime = 0;
    double m_maxWatchTime = 0;
    // Made last: its address follows m_reportsProgress.
    BundledPage *m_page;
};
