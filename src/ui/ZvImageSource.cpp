#include "ui/ZvImageSource.h"

#include <QPointer>

ZvImageSource::ZvImageSource(QObject *parent) : QObject(parent)
{
    connect(&m_view, &ZvImageView::imageChanged, this, &ZvImageSource::imageChanged);
}

void ZvImageSource::setSource(const QString &source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
}

void ZvImageSource::setAlwaysFetch(bool alwaysFetch)
{
    if (alwaysFetch == m_alwaysFetch)
        return;
    m_alwaysFetch = alwaysFetch;
    emit sourceChanged();
}

void ZvImageSource::setPlaceholder(const QImage &placeholder)
{
    m_placeholder = placeholder;
    emit sourceChanged();
}

void ZvImageSource::load()
{
    const QPointer<ZvImageSource> self(this);
    ZvImageLoader::loadZvImage(&m_view, ZvURLNSStringConvertible(m_source),
                               m_placeholder.isNull() ? std::nullopt : std::optional<QImage>(m_placeholder),
                               m_alwaysFetch, [self] {
                                   if (self)
                                       emit self->completed();
                               });
}
