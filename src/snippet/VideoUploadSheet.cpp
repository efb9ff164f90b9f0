#include "snippet/VideoUploadSheet.h"

#include "base/LocalizationManager.h"
#include "snippet/VideoLinks.h"

VideoUploadSheet::VideoUploadSheet(QObject *parent)
    : QObject(parent), m_placeholderString(localized(QStringLiteral("addVideoUrl")))
{
    connect(&m_keyboardObserver, &KeyboardObserver::keyboardHeightChanged, this,
            &VideoUploadSheet::keyboardHeightChanged);
}

bool VideoUploadSheet::isValidURL(const QString &text)
{
    return ::isValidURL(text, VimeoMatch::anywhere);
}

void VideoUploadSheet::setVideoUploadSheet(FlagBinding *flag)
{
    if (m_videoUploadSheet == flag)
        return;
    if (m_videoUploadSheet)
        disconnect(m_videoUploadSheet, nullptr, this, nullptr);
    m_videoUploadSheet = flag;
    if (flag)
        connect(flag, &FlagBinding::valueChanged, this, &VideoUploadSheet::isShownChanged);
    emit videoUploadSheetChanged();
    emit isShownChanged();
}

bool VideoUploadSheet::isShown() const
{
    return m_videoUploadSheet ? m_videoUploadSheet->value() : m_ownShown;
}

void VideoUploadSheet::setShown(bool shown)
{
    if (m_videoUploadSheet) {
        m_videoUploadSheet->setValue(shown);
        return;
    }
    if (m_ownShown == shown)
        return;
    m_ownShown = shown;
    emit isShownChanged();
}

void VideoUploadSheet::setUploadVideoUrl(bool entry)
{
    if (m_uploadVideoUrl == entry)
        return;
    m_uploadVideoUrl = entry;
    emit uploadVideoUrlChanged();
}

void VideoUploadSheet::setVideoUrl(const QString &url)
{
    if (m_videoUrl == url)
        return;
    m_videoUrl = url;
    emit videoUrlChanged();
}

void VideoUploadSheet::setUploadUrl(const QString &text)
{
    if (m_uploadUrl == text)
        return;
    m_uploadUrl = text;
    emit uploadUrlChanged();
}

void VideoUploadSheet::setPlaceholderString(const QString &text)
{
    if (m_placeholderString == text)
        return;
    m_placeholderString = text;
    emit placeholderStringChanged();
}

void VideoUploadSheet::setAddSnippetVm(AddSnippetTagVM *viewModel)
{
    if (m_addSnippetVm == viewModel)
        return;
    m_addSnippetVm = viewModel;
    emit addSnippetVmChanged();
}

void VideoUploadSheet::setShareExtension(ShareExtensionResponse *shareExtension)
{
    if (m_shareExtension == shareExtension)
        return;
    if (m_shareExtension)
        disconnect(m_shareExtension, nullptr, this, nullptr);
    m_shareExtension = shareExtension;
    if (shareExtension)
        connect(shareExtension, &ShareExtensionResponse::sharedUrlChanged, this, &VideoUploadSheet::prefill);
    emit shareExtensionChanged();
    // The link standing when the panel is given the hand-over counts as a first value.
    prefill();
}

void VideoUploadSheet::prefill()
{
    if (!m_shareExtension)
        return;
    const std::optional<QUrl> &shared = m_shareExtension->sharedUrl();
    setUploadUrl(shared ? shared->toString(QUrl::FullyEncoded) : QString());
}

bool VideoUploadSheet::add()
{
    const bool valid = isValidURL(m_uploadUrl);
    if (m_isValidURL != valid) {
        m_isValidURL = valid;
        emit isValidURLChanged();
    }
    if (!valid || m_uploadUrl.isEmpty())
        return false;
    const QString link = m_uploadUrl;
    if (m_addSnippetVm)
        m_addSnippetVm->getVideoTitle(link);
    setVideoUrl(link);
    setUploadVideoUrl(false);
    setShown(false);
    return true;
}

void VideoUploadSheet::closeWithoutAdding()
{
    setShown(false);
    if (m_shareExtension && m_shareExtension->sharedUrl())
        m_shareExtension->setSharedUrl(std::nullopt);
}

void VideoUploadSheet::discard()
{
    setUploadVideoUrl(false);
    closeWithoutAdding();
}

void VideoUploadSheet::backdropTapped()
{
    closeWithoutAdding();
}

void VideoUploadSheet::dragChanged(qreal translationY)
{
    if (translationY > 0)
        closeWithoutAdding();
}

void VideoUploadSheet::dragEnded(qreal)
{
    closeWithoutAdding();
}
