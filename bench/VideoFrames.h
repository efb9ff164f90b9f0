#pragma once

#include "media/MediaPlayer.h"
#include "viewers/VideoPlayerCustomViewModel.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include <memory>

// What the first-frame benches of the file players share: the wait for a sink's first picture and the
// floor, the same file played from disk by the same Qt Multimedia player.
namespace bench {

constexpr int frameTimeoutMs = 30000;

// Waits for the sink's first valid frame; its time since `opened`, or -1 on a time-out.
inline double firstFrame(QVideoSink &sink, const QElapsedTimer &opened)
{
    double milliseconds = -1;
    QEventLoop loop;
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &loop, [&](const QVideoFrame &frame) {
        if (!frame.isValid() || milliseconds >= 0)
            return;
        milliseconds = double(opened.nsecsElapsed()) / 1e6;
        loop.quit();
    });
    QTimer::singleShot(frameTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return milliseconds;
}

// The floor: `file` from disk, from the start.
inline double fromDisk(const QString &file)
{
    QVideoSink sink;
    QElapsedTimer opened;
    opened.start();
    std::unique_ptr<MediaPlayer> player = MediaPlayer::make();
    player->setMuted(true);
    player->setVideoOutput(&sink);
    player->load(file);
    player->seekToSecond(0);
    player->play();
    return firstFrame(sink, opened);
}

// The course's uploaded-file player as its screen opens it (address, then shown: it starts by itself),
// with a sink for its pictures: the time to its first frame, or -1.
inline double uploadedFilePlayer(const QString &url)
{
    QVideoSink sink;
    QElapsedTimer opened;
    opened.start();
    VideoPlayerCustomViewModel player;
    player.setUrl(url);
    if (!player.player())
        return -1;
    player.player()->setMuted(true);
    player.player()->setVideoOutput(&sink);
    player.appear();
    return firstFrame(sink, opened);
}

} // namespace bench
