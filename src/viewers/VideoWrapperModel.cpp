#include "viewers/VideoWrapperModel.h"

#include "course/LearnDetailViewModel.h"
#include "kit/Console.h"
#include "media/ImageViewerModel.h"
#include "media/MediaRules.h"
#include "media/VimeoPageBridge.h"

#include <algorithm>
#include <cmath>

VideoWrapperModel::VideoWrapperModel(QObject *parent) : QObject(parent) {}

void VideoWrapperModel::setMaterial(const QVariant &material)
{
    m_given = material;
    const std::optional<qint64> before = m_material ? m_material->contentMaterialId : std::nullopt;
    const bool seeded = m_material.has_value();
    m_material = ImageViewerModel::materialFrom(material);
    // The times start from the stored ones, so leaving before any player report keeps them. The same
    // material handed in again (the card keeping what the page wrote) leaves the running times alone.
    if (!m_hasLeft && (!seeded || !m_material || m_material->contentMaterialId != before)) {
        setElapsedVideoTime(storedMaximum());
        setRecentWatchTime(startAt());
    }
    emit materialChanged();
    emit inputsChanged();
}

void VideoWrapperModel::setViewModel(LearnDetailViewModel *viewModel)
{
    if (m_viewModel == viewModel)
        return;
    m_viewModel = viewModel;
    emit viewModelChanged();
}

void VideoWrapperModel::setVimeoUrl(const QUrl &url)
{
    if (m_vimeoUrl == url)
        return;
    m_vimeoUrl = url;
    emit inputsChanged();
}

void VideoWrapperModel::setWebViewUrl(const QString &url)
{
    if (m_webViewUrl == url)
        return;
    m_webViewUrl = url;
    emit inputsChanged();
}

void VideoWrapperModel::setIsBookVideoPlayer(bool book)
{
    if (m_isBookVideoPlayer == book)
        return;
    m_isBookVideoPlayer = book;
    emit inputsChanged();
}

void VideoWrapperModel::setIsFromTodoActivity(bool todo)
{
    if (m_isFromTodoActivity == todo)
        return;
    m_isFromTodoActivity = todo;
    emit inputsChanged();
}

void VideoWrapperModel::setElapsedVideoTime(double seconds)
{
    if (m_elapsedVideoTime == seconds)
        return;
    m_elapsedVideoTime = seconds;
    emit elapsedVideoTimeChanged();
}

void VideoWrapperModel::setRecentWatchTime(double seconds)
{
    if (m_recentWatchTime == seconds)
        return;
    m_recentWatchTime = seconds;
    emit recentWatchTimeChanged();
}

void VideoWrapperModel::setIsControllEnabled(bool enabled)
{
    if (m_isControllEnabled == enabled)
        return;
    m_isControllEnabled = enabled;
    emit isControllEnabledChanged();
}

VideoRules::PlayerChoice VideoWrapperModel::playerChoice() const
{
    if (!m_material)
        return VideoRules::PlayerChoice::none;
    const std::optional<QUrl> vimeo = m_vimeoUrl.isEmpty() ? std::nullopt : std::optional<QUrl>(m_vimeoUrl);
    const std::optional<QString> page =
        m_webViewUrl.isEmpty() ? std::nullopt : std::optional<QString>(m_webViewUrl);
    return VideoRules::choosePlayer(*m_material, vimeo, page, m_isBookVideoPlayer);
}

QString VideoWrapperModel::title() const
{
    return m_material ? m_material->name.value_or(QString()) : QString();
}

QString VideoWrapperModel::videoId() const
{
    return LearnDetailViewModel::getVideoId(m_material);
}

double VideoWrapperModel::startAt() const
{
    return m_material ? double(VideoRules::storedSeconds(m_material->recentWatchedTime).value_or(0)) : 0;
}

double VideoWrapperModel::storedMaximum() const
{
    return m_material ? double(VideoRules::storedSeconds(m_material->maxWatchedTime).value_or(0)) : 0;
}

double VideoWrapperModel::duration() const
{
    if (!m_material || !m_material->details || !m_material->details->duration)
        return 0;
    return double(std::max<qint64>(0, m_material->details->duration->totalSeconds()));
}

QUrl VideoWrapperModel::fileUrl() const
{
    return m_material ? VideoRules::playableUrl(m_material->url).value_or(QUrl()) : QUrl();
}

QString VideoWrapperModel::pageUrl() const
{
    return m_material ? m_material->url.value_or(QString()) : QString();
}

int VideoWrapperModel::vimeoPageAdapter() const
{
    return int(VideoRules::isVideoFileAddress(m_webViewUrl) ? VimeoPageBridge::PlayerAdapter::Html5Video
                                                            : VimeoPageBridge::PlayerAdapter::VideoService);
}

bool VideoWrapperModel::guardsCaptures() const
{
    return !m_isFromTodoActivity && MediaRules::preventScreenshotScreenrecord();
}

void VideoWrapperModel::appeared()
{
    if (!m_hasLeft)
        setElapsedVideoTime(storedMaximum());
}

void VideoWrapperModel::close()
{
    if (storeAndReport())
        emit dismissRequested();
}

void VideoWrapperModel::left()
{
    storeAndReport();
}

bool VideoWrapperModel::storeAndReport()
{
    if (m_hasLeft)
        return false;
    m_hasLeft = true;
    emit hasLeftChanged();
    if (!m_material)
        return true;

    // What a player left that cannot be stored keeps the stored value; the maximum never goes back.
    const double stored = storedMaximum();
    double maximum = std::isfinite(m_elapsedVideoTime) ? std::max(m_elapsedVideoTime, stored) : stored;
    const std::optional<QString> maximumText = VideoRules::storedMaximumText(maximum);
    if (maximumText)
        m_material->maxWatchedTime = *maximumText;
    else
        maximum = stored;
    double recent = m_recentWatchTime;
    if (const std::optional<QString> recentText = VideoRules::storedRecentText(recent))
        m_material->recentWatchedTime = *recentText;
    else
        recent = startAt();
    recent = std::max(0.0, recent);

    m_given = QVariant::fromValue(*m_material);
    emit materialChanged();
    emit materialWritten(m_given);

    const qint64 id = m_material->contentMaterialId.value_or(0);
    Console::print(lcViewers,
                   QStringLiteral("Video page left at %1 s, furthest %2 s").arg(recent).arg(maximum));
    if (m_viewModel)
        m_viewModel->videoSeekToTime(id, maximum, recent);
    emit reported(id, maximum, recent);

    if (const std::optional<bool> free = VideoRules::isSeekingFree(*m_material)) {
        setIsControllEnabled(*free);
        emit isControllEnabledWritten(*free);
    }
    return true;
}
