#pragma once

#include "viewers/FileVideoPlayerModel.h"

#include <QObject>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

// The uploaded-file player (VideoPlayerCustomView): a file uploaded to the platform, with the file
// players' panel and the uploaded file's lock (a locked slider snaps to the furthest point played).
//
// - The file goes through the media relay, which alone decides whether the sign-in token goes with
//   the request (only to the API host, over verified TLS); the player never handles the token. Without
//   a signed-in user with a token no player is made: the surface stays empty, the labels read "00:00"
//   and every control does nothing.
// - Playback pauses when the application leaves the active state; coming back does not resume it.
// - The snippet preview lends a constant true for the panel: then taps leave the panel shown.
class VideoPlayerCustomViewModel : public FileVideoPlayerModel {
    Q_OBJECT
    QML_ELEMENT
    // Lent by the opener; nothing here depends on it.
    Q_PROPERTY(
        bool navigateFromFeed READ navigateFromFeed WRITE setNavigateFromFeed NOTIFY navigateFromFeedChanged)
    Q_PROPERTY(bool controlsAlwaysShown READ controlsAlwaysShown WRITE setControlsAlwaysShown NOTIFY
                   controlsAlwaysShownChanged)

public:
    explicit VideoPlayerCustomViewModel(QObject *parent = nullptr);

    bool navigateFromFeed() const { return m_navigateFromFeed; }
    void setNavigateFromFeed(bool value);
    bool controlsAlwaysShown() const { return m_controlsAlwaysShown; }
    void setControlsAlwaysShown(bool always);

    // Whether a signed-in user with a token is stored; the token itself stays with the relay.
    static bool hasSignedInToken();
    // Tour steps show the player without touching the learner's stored session: they answer the
    // question above themselves for as long as they need; an empty check asks the stored user again.
    static void setSignInCheck(std::function<bool()> check);

    // The panel's taps, as the file players' own unless the opener keeps the panel shown.
    Q_INVOKABLE void tapPicture();
    Q_INVOKABLE void tapPanel();

public slots:
    // Any state but active pauses; becoming active again does not resume.
    void applicationStateChanged(Qt::ApplicationState state);

signals:
    void navigateFromFeedChanged();
    void controlsAlwaysShownChanged();

protected:
    bool mayMakePlayer(const QUrl &source) const override;

private:
    bool m_navigateFromFeed = false;
    bool m_controlsAlwaysShown = false;
};
