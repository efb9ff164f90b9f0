#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// A player of one local media file, as audio playback needs it: load, play, pause, whether it plays,
// and the end of playback. The app plays through QtMediaPlayer; tests and tours through
// FakeMediaPlayer, which runs on the injectable clock. Players are made by the shared factory.
class MediaPlayer : public QObject {
    Q_OBJECT

public:
    enum class State { stopped, playing, paused };

    using QObject::QObject;

    // Takes the file to play; a file that cannot be played is reported through failed().
    virtual void load(const QString &localFile) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual State state() const = 0;
    bool isPlaying() const { return state() == State::playing; }

    using Factory = std::function<std::unique_ptr<MediaPlayer>()>;
    // A new player from the installed factory, else a QtMediaPlayer.
    static std::unique_ptr<MediaPlayer> make();
    // Tests install their own; an empty factory puts the default back.
    static void setFactory(Factory factory);

signals:
    void stateChanged();
    // Played to the end; the player is stopped and a later play() starts from the beginning.
    void endOfMedia();
    // The file cannot be played; the text describes why.
    void failed(const QString &description);
};
