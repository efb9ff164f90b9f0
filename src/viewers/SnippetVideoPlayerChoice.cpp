#include "viewers/SnippetVideoPlayerChoice.h"

#include "announcement/AnnouncementRecords.h"
#include "kit/JSONCoding.h"

#include <QJsonObject>

SnippetVideoPlayerChoice::SnippetVideoPlayerChoice(QObject *parent) : QObject(parent) {}

std::optional<Materials> SnippetVideoPlayerChoice::materialsFrom(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Materials>())
        return value.value<Materials>();
    if (value.metaType() == QMetaType::fromType<std::optional<Materials>>())
        return value.value<std::optional<Materials>>();
    QJsonObject object;
    if (value.metaType() == QMetaType::fromType<QJsonObject>())
        object = value.toJsonObject();
    else if (value.canConvert<QVariantMap>() && value.metaType() != QMetaType::fromType<std::nullptr_t>())
        object = QJsonObject::fromVariantMap(value.toMap());
    else
        return std::nullopt;
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    Result<Materials, AnyError> decoded = decoder.decode<Materials>(JSONValue(object));
    if (decoded.isFailure())
        return std::nullopt;
    return decoded.value();
}

void SnippetVideoPlayerChoice::setMaterial(const QVariant &material)
{
    m_given = material;
    // An announcement's video takes the same rule over its own record.
    if (material.metaType() == QMetaType::fromType<PreviewResult>())
        m_player = VideoRules::announcementPlayer(material.value<PreviewResult>());
    else
        m_player = VideoRules::snippetPlayer(materialsFrom(material));
    emit choiceChanged();
}
