#include "ServiceCallProbe.h"

#include <QJsonDocument>
#include <QUrlQuery>

ProbeRoute ProbeRoute::get(const QString &path, const QString &token)
{
    ProbeRoute route;
    route.path = path;
    route.bearerToken = token;
    return route;
}

ProbeRoute ProbeRoute::form(const QString &method, const QString &path,
                            const QList<QPair<QString, QString>> &fields, const QString &token)
{
    ProbeRoute route;
    route.method = method;
    route.path = path;
    route.bearerToken = token;
    QStringList pairs;
    for (const auto &field : fields)
        pairs.append(QString::fromLatin1(QUrl::toPercentEncoding(field.first) + '=' +
                                         QUrl::toPercentEncoding(field.second)));
    route.body = pairs.join(QLatin1Char('&')).toUtf8();
    route.contentType = "application/x-www-form-urlencoded; charset=utf-8";
    return route;
}

ProbeRoute ProbeRoute::json(const QString &method, const QString &path, const QJsonObject &object,
                            const QString &token)
{
    ProbeRoute route;
    route.method = method;
    route.path = path;
    route.bearerToken = token;
    route.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    route.contentType = "application/json";
    return route;
}

Result<URLRequest, AnyError> ProbeRoute::asURLRequest() const
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(AppState::shared().baseURL());
    if (const auto port = AppState::shared().apiPort())
        url.setPort(*port);
    url.setPath(QStringLiteral("/api/mobile") + path);
    if (!query.isEmpty())
        url.setQuery(query, QUrl::StrictMode);
    URLRequest request(url);
    request.httpMethod = method;
    if (body) {
        request.httpBody = *body;
        request.headers.update(QStringLiteral("Content-Type"), QString::fromLatin1(contentType));
    }
    if (!bearerToken.isEmpty())
        request.headers.update(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + bearerToken);
    return Result<URLRequest, AnyError>::success(request);
}
