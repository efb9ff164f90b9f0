#include "server/kit/Router.h"

#include <QUrl>

namespace {

bool isPlaceholder(const QString &segment)
{
    return segment.size() > 2 && segment.startsWith(QLatin1Char('{')) && segment.endsWith(QLatin1Char('}'));
}

} // namespace

void Router::add(Route route)
{
    m_routes.append(std::move(route));
}

QStringList Router::segmentsOf(const QString &encodedPath)
{
    QStringList segments;
    const QStringList raw = encodedPath.split(QLatin1Char('/'));
    // The leading "/" gives an empty first piece; empty pieces inside the path are kept.
    for (qsizetype i = 1; i < raw.size(); ++i)
        segments.append(QUrl::fromPercentEncoding(raw.at(i).toUtf8()));
    if (segments.size() >= 2 && segments.at(0) == QLatin1String("brantholm") &&
        segments.at(1) == QLatin1String("brantholmapi"))
        segments.remove(0, 2);
    return segments;
}

Router::Match Router::match(const QByteArray &method, const QStringList &segments) const
{
    // A literal segment beats a placeholder: "/learning-snippets/tags" is not snippet "tags".
    Match found;
    int fewestPlaceholders = -1;
    for (const Route &route : m_routes) {
        const QStringList pattern = route.pattern.split(QLatin1Char('/')).mid(1);
        if (pattern.size() != segments.size())
            continue;
        QHash<QString, QString> parameters;
        bool matches = true;
        for (qsizetype i = 0; i < pattern.size() && matches; ++i) {
            if (isPlaceholder(pattern.at(i)))
                parameters.insert(pattern.at(i).mid(1, pattern.at(i).size() - 2), segments.at(i));
            else
                matches = pattern.at(i) == segments.at(i);
        }
        if (!matches)
            continue;
        if (route.method != method) {
            found.wrongMethod = !found.route;
            continue;
        }
        const int placeholders = int(parameters.size());
        if (found.route && placeholders >= fewestPlaceholders)
            continue;
        found.route = &route;
        found.parameters = std::move(parameters);
        found.wrongMethod = false;
        fewestPlaceholders = placeholders;
    }
    return found;
}

Router::Match Router::resolve(ServerRequest &request) const
{
    Match found = match(request.method, request.segments);
    if (found.route) {
        request.routeName = found.route->name;
        request.parameters = found.parameters;
    }
    return found;
}

ServerReply Router::dispatch(const Match &match, ServerRequest &request) const
{
    if (!match.route) {
        return match.wrongMethod ? Envelope::failed(405, QStringLiteral("Method not allowed"))
                                 : Envelope::notFound();
    }
    if (match.route->access == Access::signedIn) {
        const QByteArray token = request.bearerToken();
        const std::optional<Identity> identity =
            token.isEmpty() || !m_authenticator ? std::nullopt : m_authenticator(token);
        if (!identity)
            return Envelope::unauthenticated();
        request.userId = identity->userId;
        request.sessionId = identity->sessionId;
    }
    return match.route->handler(request);
}
