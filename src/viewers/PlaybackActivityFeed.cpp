#include "viewers/PlaybackActivityFeed.h"

#include "media/MediaPlayer.h"
#include "player/LearningActivity.h"

PlaybackActivityFeed::PlaybackActivityFeed(QObject *source) : QObject(source), m_source(source) {}

PlaybackActivityFeed::~PlaybackActivityFeed()
{
    report(false);
}

void PlaybackActivityFeed::follow(MediaPlayer *player)
{
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    report(player && player->isPlaying());
    if (!player)
        return;
    connect(player, &MediaPlayer::stateChanged, this, [this] { report(m_player && m_player->isPlaying()); });
    connect(player, &QObject::destroyed, this, [this] { report(false); });
}

void PlaybackActivityFeed::report(bool playing)
{
    if (playing == m_playing)
        return;
    m_playing = playing;
    LearningActivity::shared().setPlaying(m_source, playing);
}
