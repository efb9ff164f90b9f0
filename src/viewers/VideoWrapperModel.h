#pragma once

#include "course/LearnDetailViewModel.h"
#include "course/Material.h"
#include "viewers/VideoRules.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The video material page (VideoWrapper): which player it shows, the watched times the players
// update, and the one store-and-report when the learner leaves.
// - The times start from the stored ones: the furthest point from the stored maximum (again when
//   the page comes on screen), the last position from the stored recent position, so a close before
//   any player report keeps what was stored.
// - Every way out (the back control, system back or Escape, the host taking the page away) stores the
//   times into the material (materialWritten) and reports them through the item's view model, once:
//   several ways out firing together still report once.
// - The stored maximum never goes backwards.
class VideoWrapperModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant material READ material WRITE setMaterial NOTIFY materialChanged)
    // The content item's view model; the report goes through it. May be null (a tour picture).
    Q_PROPERTY(LearnDetailViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    // The card's file link and embed address; empty when none.
    Q_PROPERTY(QUrl vimeoUrl READ vimeoUrl WRITE setVimeoUrl NOTIFY inputsChanged)
    Q_PROPERTY(QString webViewUrl READ webViewUrl WRITE setWebViewUrl NOTIFY inputsChanged)
    Q_PROPERTY(bool isBookVideoPlayer READ isBookVideoPlayer WRITE setIsBookVideoPlayer NOTIFY inputsChanged)
    Q_PROPERTY(
        bool isFromTodoActivity READ isFromTodoActivity WRITE setIsFromTodoActivity NOTIFY inputsChanged)

    Q_PROPERTY(double elapsedVideoTime READ elapsedVideoTime WRITE setElapsedVideoTime NOTIFY
                   elapsedVideoTimeChanged)
    Q_PROPERTY(
        double recentWatchTime READ recentWatchTime WRITE setRecentWatchTime NOTIFY recentWatchTimeChanged)
    Q_PROPERTY(bool isControllEnabled READ isControllEnabled WRITE setIsControllEnabled NOTIFY
                   isControllEnabledChanged)

    Q_PROPERTY(VideoRules::PlayerChoice playerChoice READ playerChoice NOTIFY inputsChanged)
    Q_PROPERTY(QString title READ title NOTIFY materialChanged)
    // The YouTube id of the material's address, or "invalid url".
    Q_PROPERTY(QString videoId READ videoId NOTIFY materialChanged)
    // Where the players start: the stored recent position in whole seconds.
    Q_PROPERTY(double startAt READ startAt NOTIFY materialChanged)
    // The stored maximum in whole seconds (the video service's page starts its lock there).
    Q_PROPERTY(double storedMaximum READ storedMaximum NOTIFY materialChanged)
    // The video's length from its details in seconds; 0 when the material gives none.
    Q_PROPERTY(double duration READ duration NOTIFY materialChanged)
    Q_PROPERTY(bool isScrubbingLocked READ isScrubbingLocked NOTIFY materialChanged)
    // The uploaded file's address.
    Q_PROPERTY(QUrl fileUrl READ fileUrl NOTIFY materialChanged)
    // The media-server page's address.
    Q_PROPERTY(QString pageUrl READ pageUrl NOTIFY materialChanged)
    // The adapter the video service's page plays through (VimeoPageBridge::PlayerAdapter).
    Q_PROPERTY(int vimeoPageAdapter READ vimeoPageAdapter NOTIFY inputsChanged)
    // The page has been left: stored and reported.
    Q_PROPERTY(bool hasLeft READ hasLeft NOTIFY hasLeftChanged)

public:
    explicit VideoWrapperModel(QObject *parent = nullptr);

    QVariant material() const { return m_given; }
    void setMaterial(const QVariant &material);
    const std::optional<Material> &materialValue() const { return m_material; }
    LearnDetailViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(LearnDetailViewModel *viewModel);
    QUrl vimeoUrl() const { return m_vimeoUrl; }
    void setVimeoUrl(const QUrl &url);
    QString webViewUrl() const { return m_webViewUrl; }
    void setWebViewUrl(const QString &url);
    bool isBookVideoPlayer() const { return m_isBookVideoPlayer; }
    void setIsBookVideoPlayer(bool book);
    bool isFromTodoActivity() const { return m_isFromTodoActivity; }
    void setIsFromTodoActivity(bool todo);

    double elapsedVideoTime() const { return m_elapsedVideoTime; }
    void setElapsedVideoTime(double seconds);
    double recentWatchTime() const { return m_recentWatchTime; }
    void setRecentWatchTime(double seconds);
    bool isControllEnabled() const { return m_isControllEnabled; }
    void setIsControllEnabled(bool enabled);

    VideoRules::PlayerChoice playerChoice() const;
    QString title() const;
    QString videoId() const;
    double startAt() const;
    double storedMaximum() const;
    double duration() const;
    bool isScrubbingLocked() const { return m_material && m_material->isScrubbingLocked.value_or(false); }
    QUrl fileUrl() const;
    QString pageUrl() const;
    int vimeoPageAdapter() const;
    bool hasLeft() const { return m_hasLeft; }

    // The capture guard is on unless the to-do preview opened the page, when the stored protection
    // switch asks for it.
    Q_INVOKABLE bool guardsCaptures() const;

    // The page came on screen: the furthest point starts from the stored maximum.
    Q_INVOKABLE void appeared();
    // The learner leaves through the back control, system back or Escape: store, report, and ask the
    // owner to pop the page (dismissRequested). Once.
    Q_INVOKABLE void close();
    // The page is going away without the learner's back (its host popped it, or it is destroyed):
    // store and report, once.
    Q_INVOKABLE void left();

signals:
    void materialChanged();
    void viewModelChanged();
    void inputsChanged();
    void elapsedVideoTimeChanged();
    void recentWatchTimeChanged();
    void isControllEnabledChanged();
    void hasLeftChanged();
    // The lent bindings' write-back: the card keeps its own state.
    void materialWritten(const QVariant &material);
    void isControllEnabledWritten(bool enabled);
    // The times as reported (seconds), once per way out.
    void reported(qint64 contentMaterialId, double maxWatchedTime, double recentWatchedTime);
    void dismissRequested();

private:
    bool storeAndReport();

    QVariant m_given;
    std::optional<Material> m_material;
    QPointer<LearnDetailViewModel> m_viewModel;
    QUrl m_vimeoUrl;
    QString m_webViewUrl;
    bool m_isBookVideoPlayer = false;
    bool m_isFromTodoActivity = false;
    double m_elapsedVideoTime = 0;
    double m_recentWatchTime = 0;
    bool m_isControllEnabled = false;
    bool m_hasLeft = false;
};
