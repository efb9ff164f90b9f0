#include "media/SnippetPicture.h"

#include "kit/Console.h"
#include "ui/PictureSession.h"

namespace {

RemotePicture::Policy viewerPolicy()
{
    RemotePicture::Policy policy;
    policy.unfetchableFails = true;
    policy.failureClears = true;
    policy.cachedAtOnce = true;
    // One picture decoded at a time, as the viewer's pages come in order.
    policy.decodePool = PictureSession::serialDecodePool();
    return policy;
}

} // namespace

SnippetPicture::SnippetPicture(QObject *parent) : RemotePicture(viewerPolicy(), parent) {}

void SnippetPicture::setSource(const QUrl &source)
{
    if (source == url() && (m_sourceSet || source.isEmpty()))
        return;
    clear();
    setUrl(source);
    m_sourceSet = !source.isEmpty();
    emit sourceChanged();
    emit imageChanged();
    if (m_sourceSet)
        load();
}

void SnippetPicture::report(const QString &description)
{
    Console::print(lcMedia, QStringLiteral("Image loading failed with error: ") + description);
}
