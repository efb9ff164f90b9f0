#include "media/VimeoPageBridge.h"

#include "kit/Console.h"
#include "media/WebPageLoad.h"
#include "player/LearningActivity.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {
// A reported time: a finite number that is not negative.
std::optional<double> watchTime(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double seconds = value.toDouble();
    if (!std::isfinite(seconds) || seconds < 0)
        return std::nullopt;
    return seconds;
}
} // namespace

VimeoPageChannel::VimeoPageChannel(VimeoPageBridge *bridge) : QObject(bridge), m_bridge(bridge)
{
    connect(bridge, &VimeoPageBridge::argumentsChanged, this, &VimeoPageChannel::argumentsChanged);
}

QString VimeoPageChannel::arguments() const
{
    return m_bridge->arguments();
}

void VimeoPageChannel::postMessage(const QString &name, const QJsonValue &body)
{
    m_bridge->postMessage(name, body);
}

VimeoPageBridge::VimeoPageBridge(QObject *parent) : QObject(parent), m_channel(new VimeoPageChannel(this)) {}

void VimeoPageBridge::setReportsProgress(bool reports)
{
    if (m_reportsProgress == reports)
        return;
    m_reportsProgress = reports;
    emit inputsChanged();
}

void VimeoPageBridge::setVideoURL(const QString &url)
{
    if (m_videoURL == url)
        return;
    m_videoURL = url;
    emit inputsChanged();
}

void VimeoPageBridge::setStartTime(double seconds)
{
    if (m_startTime == seconds)
        return;
    m_startTime = seconds;
    emit inputsChanged();
}

void VimeoPageBridge::setElapsedTime(double seconds)
{
    if (m_elapsedTime == seconds)
        return;
    m_elapsedTime = seconds;
    emit inputsChanged();
}

void VimeoPageBridge::setIsScrubbingLocked(bool locked)
{
    if (m_isScrubbingLocked == locked)
        return;
    m_isScrubbingLocked = locked;
    emit inputsChanged();
}

void VimeoPageBridge::setPlayerAdapter(PlayerAdapter adapter)
{
    if (m_playerAdapter == adapter)
        return;
    m_playerAdapter = adapter;
    emit inputsChanged();
}

void VimeoPageBridge::setRecentWatchTime(double seconds)
{
    if (m_recentWatchTime == seconds)
        return;
    m_recentWatchTime = seconds;
    emit recentWatchTimeChanged();
}

void VimeoPageBridge::setMaxWatchTime(double seconds)
{
    if (m_maxWatchTime == seconds)
        return;
    m_maxWatchTime = seconds;
    emit maxWatchTimeChanged();
}

QUrl VimeoPageBridge::pageUrl() const
{
    return QUrl(m_reportsProgress ? QStringLiteral("qrc:/media/pages/vimeo-player.html")
                                  : QStringLiteral("qrc:/media/pages/public-vimeo-player.html"));
}

QString VimeoPageBridge::argumentsJson() const
{
    const std::optional<QUrl> address = WebPageLoad::loadableUrl(m_videoURL);
    if (!address && !m_videoURL.isEmpty())
        Console::print(lcMedia,
                       QStringLiteral("Video page: the address is not http or https, nothing plays"));
    QJsonObject arguments{
        {QStringLiteral("videoURL"), address ? address->toString(QUrl::FullyEncoded) : QString()},
        {QStringLiteral("adapter"),
         m_playerAdapter == PlayerAdapter::Html5Video ? QStringLiteral("html5") : QStringLiteral("vimeo")}};
    if (m_reportsProgress) {
        arguments.insert(QStringLiteral("startTime"), m_startTime);
        arguments.insert(QStringLiteral("elapsedTime"), m_elapsedTime);
        arguments.insert(QStringLiteral("isScrubbingLocked"), m_isScrubbingLocked);
    }
    return QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact));
}

void VimeoPageBridge::pageLoaded()
{
    m_arguments = argumentsJson();
    emit argumentsChanged();
}

void VimeoPageBridge::postMessage(const QString &name, const QJsonValue &body)
{
    if (!m_reportsProgress || name != QLatin1String("videoProgress")) {
        Console::print(lcMedia, QStringLiteral("Video page message dropped: %1").arg(name.left(40)));
        return;
    }
    const QJsonObject progress = body.toObject();
    const std::optional<double> recent = watchTime(progress.value(QStringLiteral("recentTime")));
    const std::optional<double> maximum = watchTime(progress.value(QStringLiteral("maxTime")));
    if (!recent || !maximum) {
        Console::print(lcMedia,
                       QStringLiteral("Video page message dropped: videoProgress without two valid times"));
        return;
    }
    if (*recent != m_recentWatchTime) {
        setRecentWatchTime(*recent);
        emit recentWatchTimeWritten(*recent);
        // A moving position is a video playing: learning time counts while it does (the tracker
        // ignores it outside the course player).
        LearningActivity::shared().reportActivity();
    }
    if (*maximum != m_maxWatchTime) {
        setMaxWatchTime(*maximum);
        emit maxWatchTimeWritten(*maximum);
    }
}

bool VimeoPageBridge::navigationRequested(const QUrl &url, bool mainFrame) const
{
    if (!mainFrame || url == pageUrl())
        return true;
    WebPageLoad::openOutside(url);
    return false;
}

void VimeoPageBridge::newWindowRequested(const QUrl &url) const
{
    WebPageLoad::openOutside(url);
}
