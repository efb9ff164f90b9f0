#include "media/VimeoPageBridge.h"

#include "kit/Console.h"
#include "media/WebPageLoad.h"
#include "player/LearningActivity.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>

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

VimeoPageBridge::VimeoPageBridge(QObject *parent)
    : QObject(parent),
      m_page(new BundledPage(BundledPage::Loading::ByAddress, pageAddress(m_reportsProgress), this))
{
    connect(m_page, &BundledPage::messageReceived, this, &VimeoPageBridge::postMessage);
}

void VimeoPageBridge::setReportsProgress(bool reports)
{
    if (m_reportsProgress == reports)
        return;
    m_reportsProgress = reports;
    m_page->setPageUrl(pageAddress(m_reportsProgress));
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

void VimeoPageBridge::setDuration(double seconds)
{
    // A length that is not a positive number is no length.
    const double known = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    if (m_duration == known)
        return;
    m_duration = known;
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

QUrl VimeoPageBridge::pageAddress(bool reportsProgress)
{
    return QUrl(reportsProgress ? QStringLiteral("qrc:/media/pages/vimeo-player.html")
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

QString VimeoPageBridge::pageScript() const
{
    QString script;
    for (const QString &resource :
         {QStringLiteral(":/qtwebchannel/qwebchannel.js"), QStringLiteral(":/media/pages/video-page.js")}) {
        QFile file(resource);
        if (!file.open(QIODevice::ReadOnly)) {
            Console::print(lcMedia,
                           QStringLiteral("Video page: a script of the app is missing: ") + resource);
            return QString();
        }
        script += QString::fromUtf8(file.readAll()) + QLatin1Char('\n');
    }
    return script + (m_reportsProgress ? QStringLiteral("startVideoPage(true);\n")
                                       : QStringLiteral("startVideoPage(false);\n"));
}

void VimeoPageBridge::pageLoaded()
{
    m_page->handArguments(argumentsJson());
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
    // The page runs a third party's script: what it reports is kept within the video, and a furthest
    // point it reports lower than the one held is not taken.
    const double limit = m_duration > 0 ? m_duration : std::numeric_limits<double>::infinity();
    const double position = std::min(*recent, limit);
    const double furthest = std::max(std::min(*maximum, limit), m_maxWatchTime);
    if (position != m_recentWatchTime) {
        setRecentWatchTime(position);
        emit recentWatchTimeWritten(position);
        // A moving position is a video playing: learning time counts while it does (the tracker
        // ignores it outside the course player).
        LearningActivity::shared().reportActivity();
    }
    if (furthest != m_maxWatchTime) {
        setMaxWatchTime(furthest);
        emit maxWatchTimeWritten(furthest);
    }
}
