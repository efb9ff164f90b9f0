#include "viewers/FakeYTPlayer.h"

#include <QTimer>

FakeYTPlayer::FakeYTPlayer(QObject *parent) : YTPlayerBridge(parent) {}

void FakeYTPlayer::loadVideoById(const QString &videoId, const QList<YTPlayerVar> &playerVars)
{
    m_loadedVideoId = videoId;
    m_loadedPlayerVars = playerVars;
    ++m_loadCount;
    emit loaded();
}

void FakeYTPlayer::requestDuration(QObject *context, DurationAnswer answer)
{
    ++m_durationRequests;
    m_pending.append({context, std::move(answer)});
    // A real player answers later, never inside the request.
    if (m_autoDuration >= 0)
        QTimer::singleShot(0, this, [this] { answerDuration(m_autoDuration); });
}

void FakeYTPlayer::seekTo(float seconds, bool allowSeekAhead)
{
    m_seeks.append({seconds, allowSeekAhead});
    emit seeked(seconds);
}

void FakeYTPlayer::setAutoDuration(double seconds)
{
    if (m_autoDuration == seconds)
        return;
    m_autoDuration = seconds;
    emit autoDurationChanged();
}

void FakeYTPlayer::answerDuration(double seconds)
{
    answerAll(Result<double, QString>::success(seconds));
}

void FakeYTPlayer::failDuration(const QString &error)
{
    answerAll(Result<double, QString>::failure(error));
}

void FakeYTPlayer::answerAll(const Result<double, QString> &answer)
{
    const QList<Pending> pending = std::exchange(m_pending, {});
    for (const Pending &request : pending) {
        if (request.context)
            request.answer(answer);
    }
}

QVariantList FakeYTPlayer::loadedPlayerVarsForQml() const
{
    QVariantList vars;
    for (const YTPlayerVar &var : m_loadedPlayerVars)
        vars.append(QVariant(QVariantList{var.first, var.second}));
    return vars;
}
