#include "media/MediaRules.h"

#include "base/StoredProtection.h"

#include <QVariantMap>

MediaRules::MediaRules(QObject *parent) : QObject(parent) {}

std::optional<QUrl> MediaRules::pageUrl(const Materials &material)
{
    const QString text = material.materialUrl.value_or(QString());
    if (text.isEmpty())
        return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

QUrl MediaRules::pageUrl(const QVariant &materialUrl) const
{
    Materials material;
    if (materialUrl.isValid() && !materialUrl.isNull() && materialUrl.canConvert<QString>())
        material.materialUrl = materialUrl.toString();
    return pageUrl(material).value_or(QUrl());
}

QVariantList MediaRules::pages(const QList<Materials> &materials)
{
    QVariantList pages;
    pages.reserve(materials.size());
    for (const Materials &material : materials) {
        QVariantMap page;
        if (material.materialUrl)
            page.insert(QStringLiteral("materialUrl"), *material.materialUrl);
        if (material.materialType)
            page.insert(QStringLiteral("materialType"), *material.materialType);
        pages.append(page);
    }
    return pages;
}

QString MediaRules::imageCountText(int currentCount, int totalCount)
{
    return QStringLiteral("%1 / %2").arg(currentCount + 1).arg(totalCount);
}

bool MediaRules::preventScreenshotScreenrecord()
{
    return StoredProtection::preventScreenshotScreenrecord();
}
