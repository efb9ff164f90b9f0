#include "media/MediaPlayer.h"

#include "media/QtMediaPlayer.h"

namespace {

MediaPlayer::Factory &installedFactory()
{
    static MediaPlayer::Factory factory;
    return factory;
}

} // namespace

std::unique_ptr<MediaPlayer> MediaPlayer::make()
{
    if (installedFactory())
        return installedFactory()();
    return std::make_unique<QtMediaPlayer>();
}

void MediaPlayer::setFactory(Factory factory)
{
    installedFactory() = std::move(factory);
}
