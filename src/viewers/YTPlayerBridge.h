#pragma once

#include "kit/Result.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <utility>

// One player variable of the embedded YouTube player: a name and an integer value.
using YTPlayerVar = std::pair<QString, int>;

// The embedded YouTube player as the YouTube players see it, and nothing more: load a video by id
// with player variables, ask for the duration, seek, and the three reports (ready, played time,
// error). The app's one is the bundled page's bridge (YTPageBridge); tests and the tour drive the
// players through a double (FakeYTPlayer), since there is no internet there.
//
// A player is lent to one view for that view's lifetime; it calls back on the main thread.
class YTPlayerBridge : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An interface: the bundled page's bridge or a double")

public:
    using QObject::QObject;

    // The duration in seconds, or the reason there is none.
    using DurationAnswer = std::function<void(const Result<double, QString> &duration)>;

    // Loads the video with these player variables, in this order. The id has been checked already.
    virtual void loadVideoById(const QString &videoId, const QList<YTPlayerVar> &playerVars) = 0;
    // Asks for the duration; `answer` runs once, later, unless `context` is gone by then.
    virtual void requestDuration(QObject *context, DurationAnswer answer) = 0;
    // Moves the playing position; `allowSeekAhead` lets the player fetch beyond what it has buffered.
    virtual void seekTo(float seconds, bool allowSeekAhead) = 0;

signals:
    // The player is set up with its video and answers requests.
    void ready();
    // Where playback is, in seconds. Comes repeatedly while playing, and after a seek.
    void playedTime(float seconds);
    // A failure of the player or of its page: a YouTube error number ("2", "100", "150", …) or a short
    // word of the page ("api-unavailable", "timeout").
    void errorReported(const QString &code);
};
