#include "app/UniversalLinkNavigation.h"

#include "kit/Console.h"

#include <QLoggingCategory>
#include <QRegularExpression>

// Links are the learner's own: they go to the debug log only.
Q_LOGGING_CATEGORY(lcLinks, "velmora.links", QtWarningMsg)

UniversalLinkNavigation::UniversalLinkNavigation(QObject *parent) : QObject(parent) {}

void UniversalLinkNavigation::setPath(const QString &path)
{
    m_path = path;
    emit pathChanged();
}

void UniversalLinkNavigation::setQuery(const QString &query)
{
    m_query = query;
    emit queryChanged();
}

void UniversalLinkNavigation::setQueryItem(const QString &queryItem)
{
    m_queryItem = queryItem;
    emit queryItemChanged();
}

void UniversalLinkNavigation::setBase(const QString &base)
{
    m_base = base;
    emit baseChanged();
}

QString UniversalLinkNavigation::baseOf(const QUrl &url)
{
    QUrl base;
    base.setScheme(url.scheme());
    base.setHost(url.host());
    base.setPort(url.port());
    return base.toString(QUrl::FullyEncoded);
}

std::optional<UniversalLinkNavigation::Split> UniversalLinkNavigation::split(const QUrl &url)
{
    if (!url.isValid())
        return std::nullopt;
    const QString outerQuery = url.query(QUrl::FullyDecoded);
    if (outerQuery.contains(QLatin1String("rd-url="))) {
        static const QRegularExpression wrapped(QStringLiteral("rd-url=(https?://[^\"]+)"));
        const QRegularExpressionMatch match = wrapped.match(outerQuery);
        if (!match.hasMatch()) {
            Console::print(lcApp, QStringLiteral("No URL found in the input string."));
            return std::nullopt;
        }
        const QString extracted = match.captured(1);
        qCDebug(lcLinks) << "Extracted URL:" << extracted;
        const QUrl inner(extracted);
        if (!inner.isValid()) {
            Console::print(lcApp, QStringLiteral("Invalid URL string."));
            return std::nullopt;
        }
        Split result{inner, inner.path(QUrl::FullyDecoded), inner.query(QUrl::FullyDecoded)};
        qCDebug(lcLinks) << "path:" << result.path << "query:" << result.query;
        return result;
    }
    const QString path = url.path(QUrl::FullyDecoded);
    if (path.isEmpty() || !url.hasQuery())
        return std::nullopt;
    return Split{url, path, outerQuery};
}

void UniversalLinkNavigation::apply(const Split &split)
{
    replace(baseOf(split.target), split.path, split.query);
}

// The whole link changes before anyone hears of it, then the changes are told in their usual order (the
// base, the path, the query): a listener that reads the link on the first signal must not see the new
// path with the last link's query.
void UniversalLinkNavigation::replace(const QString &base, const QString &path, const QString &query)
{
    m_base = base;
    m_path = path;
    m_query = query;
    emit baseChanged();
    emit pathChanged();
    emit queryChanged();
}

void UniversalLinkNavigation::handleDeepLinking(const QUrl &url)
{
    if (const std::optional<Split> result = split(url))
        apply(*result);
}

void UniversalLinkNavigation::clear()
{
    replace(QString(), QString(), QString());
}
