#include "media/QtMediaPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

QtMediaPlayer::QtMediaPlayer(QObject *parent)
    : MediaPlayer(parent), m_player(new QMediaPlayer(this)), m_output(new QAudioOutput(this))
{
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        switch (state) {
        case QMediaPlayer::PlayingState:
            setState(State::playing);
            break;
        case QMediaPlayer::PausedState:
            setState(State::paused);
            break;
        case QMediaPlayer::StoppedState:
            setState(State::stopped);
            break;
        }
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia) {
            setState(State::stopped);
            emit endOfMedia();
        } else if (status == QMediaPlayer::InvalidMedia) {
            setState(State::stopped);
            emit failed(m_player->errorString());
        }
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString &text) { emit failed(text); });
}

QtMediaPlayer::~QtMediaPlayer()
{
    m_player->stop();
}

void QtMediaPlayer::load(const QString &localFile)
{
    m_player->setSource(QUrl::fromLocalFile(localFile));
}

void QtMediaPlayer::play()
{
    m_player->play();
}

void QtMediaPlayer::pause()
{
    m_player->pause();
}

void QtMediaPlayer::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}
