#include "viewers/VideoPlayerCustomViewModel.h"

#include "base/Auth.h"
#include "kit/Console.h"
#include "viewers/SeekLock.h"

#include <QGuiApplication>

VideoPlayerCustomViewModel::VideoPlayerCustomViewModel(QObject *parent)
    : FileVideoPlayerModel(std::make_unique<UploadedVideoSeekLock>(), parent)
{
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, this,
                &VideoPlayerCustomViewModel::applicationStateChanged);
}

void VideoPlayerCustomViewModel::setNavigateFromFeed(bool value)
{
    if (m_navigateFromFeed == value)
        return;
    m_navigateFromFeed = value;
    emit navigateFromFeedChanged();
}

void VideoPlayerCustomViewModel::setControlsAlwaysShown(bool always)
{
    if (m_controlsAlwaysShown == always)
        return;
    m_controlsAlwaysShown = always;
    if (always)
        setShowcontrols(true);
    emit controlsAlwaysShownChanged();
}

namespace {
std::function<bool()> &installedSignInCheck()
{
    static std::function<bool()> check;
    return check;
}
} // namespace

bool VideoPlayerCustomViewModel::hasSignedInToken()
{
    if (installedSignInCheck())
        return installedSignInCheck()();
    return Auth::user().has_value() && Auth::token().has_value();
}

void VideoPlayerCustomViewModel::setSignInCheck(std::function<bool()> check)
{
    installedSignInCheck() = std::move(check);
}

bool VideoPlayerCustomViewModel::mayMakePlayer(const QUrl &) const
{
    if (hasSignedInToken())
        return true;
    Console::print(lcViewers,
                   QStringLiteral("No signed-in user with a token: no player for the uploaded video."));
    return false;
}

void VideoPlayerCustomViewModel::tapPicture()
{
    if (!m_controlsAlwaysShown)
        FileVideoPlayerModel::tapPicture();
}

void VideoPlayerCustomViewModel::tapPanel()
{
    if (!m_controlsAlwaysShown)
        FileVideoPlayerModel::tapPanel();
}

void VideoPlayerCustomViewModel::applicationStateChanged(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive)
        return;
    if (player())
        player()->pause();
    setIsplaying(false);
}
