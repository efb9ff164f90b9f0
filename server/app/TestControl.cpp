#include "server/app/TestControl.h"

#include "server/app/PageRepeat.h"
#include "server/auth/Sessions.h"
#include "server/kit/DemoHttpServer.h"
#include "server/kit/Faults.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

std::optional<QJsonObject> jsonBody(const ServerRequest &request)
{
    if (request.body.trimmed().isEmpty())
        return QJsonObject();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(request.body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

} // namespace

TestControl::TestControl(DemoHttpServer &http, Sessions &sessions, PageRepeat &pageRepeat, Rebuild rebuild,
                         LoginCode loginCode)
    : m_http(http), m_sessions(sessions), m_pageRepeat(pageRepeat), m_rebuild(std::move(rebuild)),
      m_loginCode(std::move(loginCode))
{
}

ServerReply TestControl::handle(ServerRequest &request)
{
    const QString what = request.segments.mid(1).join(QLatin1Char('/'));
    const QByteArray &method = request.method;
    const std::optional<QJsonObject> body = jsonBody(request);
    if (!body)
        return Envelope::failed(400, QStringLiteral("The body must be a JSON object."));

    if (what == QLatin1String("health") && method == "GET")
        return Envelope::ok(true);

    if (what == QLatin1String("faults")) {
        if (method == "GET") {
            QJsonArray list;
            for (const Fault &fault : m_http.faults().faults())
                list.append(fault.toJson());
            return Envelope::ok(list);
        }
        if (method == "POST") {
            QString error;
            const std::optional<Fault> fault = Fault::fromJson(*body, &error);
            if (!fault)
                return Envelope::failed(400, error);
            const int id = m_http.faults().add(*fault);
            return Envelope::ok(QJsonObject{{QStringLiteral("id"), id}});
        }
        if (method == "DELETE") {
            m_http.clearFaults();
            return Envelope::ok(true);
        }
    }

    if (what == QLatin1String("held") && method == "GET")
        return Envelope::ok(m_http.heldReplies());

    if (what == QLatin1String("requests")) {
        if (method == "GET") {
            const qint64 after = request.query.queryItemValue(QStringLiteral("after")).toLongLong();
            QJsonArray list;
            for (const QJsonValue &entry : m_http.requestLog().entries()) {
                if (entry.toObject().value(QLatin1String("sequence")).toInteger() > after)
                    list.append(entry);
            }
            return Envelope::ok(list);
        }
        if (method == "DELETE") {
            m_http.requestLog().clear();
            return Envelope::ok(true);
        }
    }

    if (what == QLatin1String("usage") && method == "GET") {
        const HttpsServer &https = m_http.https();
        const RequestLog &log = m_http.requestLog();
        return Envelope::ok(QJsonObject{{QStringLiteral("max_body_bytes"), https.limits().maxBodyBytes},
                                        {QStringLiteral("peak_body_bytes"), https.peakBodyBytes()},
                                        {QStringLiteral("request_log_bytes"), log.totalBytes()},
                                        {QStringLiteral("request_log_limit"), log.limits().maxTotalBytes}});
    }

    if (what == QLatin1String("expire-tokens") && method == "POST") {
        const int expired = m_sessions.expireAll(body->value(QLatin1String("email")).toString());
        return Envelope::ok(QJsonObject{{QStringLiteral("expired"), expired}});
    }

    if (what == QLatin1String("login-code") && method == "GET") {
        const QString code =
            m_loginCode(request.query.queryItemValue(QStringLiteral("email"), QUrl::FullyDecoded));
        if (code.isEmpty())
            return Envelope::notFound();
        return Envelope::ok(QJsonObject{{QStringLiteral("code"), code}});
    }

    if (what == QLatin1String("repeat-rows")) {
        if (method == "GET")
            return Envelope::ok(m_pageRepeat.toJson());
        if (method == "POST") {
            const QJsonValue route = body->value(QLatin1String("route"));
            const QJsonValue rows = body->value(QLatin1String("rows"));
            if (!route.isString() || route.toString().isEmpty() || !rows.isDouble() || rows.toInteger(-1) < 0)
                return Envelope::failed(400, QStringLiteral("Give a route name and a number of rows."));
            m_pageRepeat.set(route.toString(), int(rows.toInteger()));
            return Envelope::ok(m_pageRepeat.toJson());
        }
        if (method == "DELETE") {
            m_pageRepeat.clear();
            return Envelope::ok(true);
        }
    }

    if (what == QLatin1String("reset") && method == "POST") {
        m_http.clearFaults();
        m_pageRepeat.clear();
        m_http.requestLog().clear();
        QString error;
        if (!m_rebuild(&error))
            return Envelope::failed(500, error);
        return Envelope::ok(true);
    }

    if (method == "GET") {
        const auto reader = m_readers.constFind(what);
        if (reader != m_readers.constEnd())
            return Envelope::ok((*reader)());
    }

    return Envelope::notFound();
}

void TestControl::addReader(const QString &name, std::function<QJsonValue()> reader)
{
    m_readers.insert(name, std::move(reader));
}
