#include "media/SnippetPicture.h"

#include "kit/Console.h"
#include "ui/ImageLoad.h"

SnippetPicture::SnippetPicture(QObject *parent) : QObject(parent) {}

SnippetPicture::~SnippetPicture() = default;

QImage SnippetPicture::image() const
{
    return m_load ? m_load->image() : QImage();
}

void SnippetPicture::setSource(const QUrl &source)
{
    if (source == m_source && (m_load || source.isEmpty()))
        return;
    m_source = source;
    m_load.reset();
    setFailed(false);
    if (!source.isEmpty()) {
        m_load = std::make_unique<ImageLoad>(source, ImageCacheKey::defaultValue());
        connect(m_load.get(), &ImageLoad::imageChanged, this, &SnippetPicture::imageChanged);
        connect(m_load.get(), &ImageLoad::loadFailed, this, [this](const QString &description) {
            Console::print(lcMedia, QStringLiteral("Image loading failed with error: ") + description);
            setFailed(true);
        });
    }
    emit sourceChanged();
    emit imageChanged();
    if (m_load)
        m_load->load();
}

void SnippetPicture::retry()
{
    if (!m_load || !m_failed)
        return;
    setFailed(false);
    m_load->load();
}

void SnippetPicture::setFailed(bool failed)
{
    if (m_failed == failed)
        return;
    m_failed = failed;
    emit failedChanged();
}
