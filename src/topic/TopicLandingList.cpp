#include "topic/TopicLandingList.h"

#include "api/ApiEndpoint.h"

#include <QUrl>

std::optional<QString> topicTagSegment(const QString &tagName)
{
    if (tagName.isEmpty() || tagName == QLatin1String(".") || tagName == QLatin1String(".."))
        return std::nullopt;
    return QString::fromLatin1(QUrl::toPercentEncoding(tagName));
}

void TopicLandingListBase::setTagName(const QString &tagName)
{
    if (m_tagName == tagName)
        return;
    m_tagName = tagName;
    emit tagNameChanged();
}

std::optional<URLRequest> TopicLandingListBase::requestFor(const QString &path,
                                                           const QList<URLQueryItem> &items,
                                                           bool outsidePrefixWhenStandalone)
{
    if (outsidePrefixWhenStandalone && ApiEndpoint::shared().isStandalone())
        return Service::makeURLRequestFromServerRoot(QStringLiteral("/api") + path, items, HTTPMethod::get());
    return Service::makeURLRequest(path, items, HTTPMethod::get());
}
