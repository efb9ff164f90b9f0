#pragma once

#include <QObject>
#include <QPointer>

class MediaPlayer;

// Tells the learning-time tracker (LearningActivity) when a player starts and stops playing, in the
// name of its owner (a file player's model), so that watching counts as learning only while the
// picture moves: a paused, stopped, failed or ended player counts as idle. The tracker itself ignores
// players outside the course player (the snippet preview, the to-do and book screens).
class PlaybackActivityFeed : public QObject {
    Q_OBJECT

public:
    // `source` is whom the reports name; it should own this feed.
    explicit PlaybackActivityFeed(QObject *source);
    // A feed that goes while its player plays reports the stop.
    ~PlaybackActivityFeed() override;

    // The player to follow; a player that goes while it plays counts as stopped.
    void follow(MediaPlayer *player);
    bool reportsPlaying() const { return m_playing; }

private:
    void report(bool playing);

    QObject *m_source;
    QPointer<MediaPlayer> m_player;
    bool m_playing = false;
};
