#include "media/ImageViewerModel.h"

#include "kit/JSONCoding.h"

#include <QJsonObject>

ImageViewerModel::ImageViewerModel(QObject *parent) : QObject(parent) {}

std::optional<Material> ImageViewerModel::materialFrom(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Material>())
        return value.value<Material>();
    if (value.metaType() == QMetaType::fromType<std::optional<Material>>())
        return value.value<std::optional<Material>>();
    QJsonObject object;
    if (value.metaType() == QMetaType::fromType<QJsonObject>())
        object = value.toJsonObject();
    else if (value.canConvert<QVariantMap>())
        object = QJsonObject::fromVariantMap(value.toMap());
    else
        return std::nullopt;
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    Result<Material, AnyError> decoded = decoder.decode<Material>(JSONValue(object));
    if (decoded.isFailure())
        return std::nullopt;
    return decoded.value();
}

void ImageViewerModel::setMaterial(const QVariant &material)
{
    m_given = material;
    m_material = materialFrom(material);
    emit materialChanged();
}

QString ImageViewerModel::title() const
{
    return m_material ? m_material->updatedFileName() : QString();
}

QUrl ImageViewerModel::imageUrl() const
{
    if (!m_material || !m_material->url || m_material->url->isEmpty())
        return QUrl();
    const QUrl url(*m_material->url, QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

void ImageViewerModel::setScale(qreal scale)
{
    if (qFuzzyCompare(m_scale, scale))
        return;
    m_scale = scale;
    emit scaleChanged();
}
