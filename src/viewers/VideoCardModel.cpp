#include "viewers/VideoCardModel.h"

#include "base/Analytics.h"
#include "media/ImageViewerModel.h"
#include "viewers/VideoRules.h"

VideoCardModel::VideoCardModel(QObject *parent) : QObject(parent) {}

void VideoCardModel::setMaterial(const QVariant &material)
{
    m_given = material;
    m_material = ImageViewerModel::materialFrom(material);
    emit materialChanged();
}

QString VideoCardModel::name() const
{
    return m_material ? m_material->name.value_or(QString()) : QString();
}

QString VideoCardModel::description() const
{
    return m_material ? m_material->description.value_or(QString()) : QString();
}

QUrl VideoCardModel::thumbnailUrl() const
{
    if (!m_material)
        return QUrl();
    const std::optional<QString> &fromDetails =
        m_material->details ? m_material->details->thumbnail : std::optional<QString>();
    return QUrl(fromDetails.value_or(m_material->thumbnail.value_or(QString())));
}

bool VideoCardModel::hasDuration() const
{
    return m_material && m_material->details && m_material->details->duration;
}

QString VideoCardModel::durationText() const
{
    return hasDuration() ? VideoRules::durationLabel(*m_material->details->duration) : QString();
}

void VideoCardModel::setIsControllEnabled(bool enabled)
{
    if (m_isControllEnabled == enabled)
        return;
    m_isControllEnabled = enabled;
    emit isControllEnabledChanged();
}

void VideoCardModel::setIsVimeoNavigation(bool navigation)
{
    if (m_isVimeoNavigation == navigation)
        return;
    m_isVimeoNavigation = navigation;
    emit isVimeoNavigationChanged();
}

void VideoCardModel::appeared()
{
    Analytics::shared().logEvent(QStringLiteral("CVIDVIEW"), {});
    if (!m_material)
        return;
    if (const std::optional<bool> free = VideoRules::isSeekingFree(*m_material))
        setIsControllEnabled(*free);
}

void VideoCardModel::tapped()
{
    if (!m_material)
        return;
    const VideoRules::TapOutcome outcome = VideoRules::tap(*m_material);
    if (outcome.vimeoUrl)
        m_vimeoUrl = outcome.vimeoUrl;
    if (outcome.webViewUrl)
        m_webViewUrl = outcome.webViewUrl;
    if (outcome.vimeoUrl || outcome.webViewUrl)
        emit linksChanged();
    setIsVimeoNavigation(true);
}
