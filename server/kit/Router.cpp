#include "server/kit/Router.h"

#include <QSet>
#include <QUrl>

namespace {

bool isPlaceholder(const QString &segment)
{
    return segment.size() > 2 && segment.startsWith(QLatin1Char('{')) && segment.endsWith(QLatin1Char('}'));
}

} // namespace

void Router::add(Route route)
{
    Pattern pattern;
    pattern.segments = route.pattern.split(QLatin1Char('/')).mid(1);
    QSet<QString> named;
    for (const QString &segment : std::as_const(pattern.segments)) {
        pattern.names.append(isPlaceholder(segment) ? segment.mid(1, segment.size() - 2) : QString());
        if (!pattern.names.constLast().isNull())
            named.insert(pattern.names.constLast());
    }
    // As many as the parameters it fills (a name used twice fills one).
    pattern.placeholders = int(named.size());
    m_bySegmentCount[pattern.segments.size()].append(m_routes.size());
    m_patterns.append(std::move(pattern));
    m_routes.append(std::move(route));
}

QStringList Router::segmentsOf(const QString &encodedPath)
{
    QStringList segments;
    // The leading "/" gives an empty first piece, which goes; empty pieces inside the path are kept.
    QStringView rest(encodedPath);
    const qsizetype first = rest.indexOf(QLatin1Char('/'));
    if (first < 0)
        return segments;
    rest = rest.mid(first + 1);
    segments.reserve(rest.count(QLatin1Char('/')) + 1);
    for (;;) {
        const qsizetype slash = rest.indexOf(QLatin1Char('/'));
        const QStringView piece = slash < 0 ? rest : rest.first(slash);
        segments.append(piece.contains(QLatin1Char('%')) ? QUrl::fromPercentEncoding(piece.toUtf8())
                                                         : piece.toString());
        if (slash < 0)
            break;
        rest = rest.mid(slash + 1);
    }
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
    const Pattern *chosen = nullptr;
    const auto sameLength = m_bySegmentCount.constFind(segments.size());
    if (sameLength == m_bySegmentCount.cend())
        return found;
    for (const qsizetype r : *sameLength) {
        const Route &route = m_routes.at(r);
        const Pattern &pattern = m_patterns.at(r);
        bool matches = true;
        for (qsizetype i = 0; i < segments.size() && matches; ++i)
            matches = !pattern.names.at(i).isNull() || pattern.segments.at(i) == segments.at(i);
        if (!matches)
            continue;
        if (route.method != method) {
            found.wrongMethod = !found.route;
            continue;
        }
        const int placeholders = pattern.placeholders;
        if (found.route && placeholders >= fewestPlaceholders)
            continue;
        found.route = &route;
        found.wrongMethod = false;
        fewestPlaceholders = placeholders;
        chosen = &pattern;
    }
    // The parameters of the route taken only.
    if (chosen) {
        for (qsizetype i = 0; i < segments.size(); ++i) {
            if (!chosen->names.at(i).isNull())
                found.parameters.insert(chosen->names.at(i), segments.at(i));
        }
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
    if (std::optional<ServerReply> refusal = admit(match, request))
        return std::move(*refusal);
    return match.route->handler(request);
}

std::optional<ServerReply> Router::admit(const Match &match, ServerRequest &request) const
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
        const auto gate = m_gates.constFind(match.route->name);
        if (gate != m_gates.cend() && m_permissionCheck && (!gate->applies || gate->applies(request)) &&
            !m_permissionCheck(identity->userId, gate->permission))
            return Envelope::failed(403, QStringLiteral("You do not have permission to see this list."));
    }
    return std::nullopt;
}
