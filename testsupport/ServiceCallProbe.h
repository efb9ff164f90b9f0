#pragma once

#include "EventWait.h"
#include "api/ServiceCalls.h"
#include "kit/URLRequest.h"
#include "state/AppState.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QtTest>

#include <memory>
#include <optional>

// A server call for tests that need one before the route table has it: method, path (bare, under
// "/api/mobile"), optional body and bearer token, validation on or off. The host and port are
// AppState's, as for every route.
struct ProbeRoute : URLRequestConvertible {
    QString method = QStringLiteral("GET");
    QString path;
    // The query as sent (percent-encoded), if any.
    QString query;
    std::optional<QByteArray> body;
    QByteArray contentType;
    QString bearerToken;
    bool validated = true;

    static ProbeRoute get(const QString &path, const QString &token = QString());
    static ProbeRoute form(const QString &method, const QString &path,
                           const QList<QPair<QString, QString>> &fields, const QString &token = QString());
    static ProbeRoute json(const QString &method, const QString &path, const QJsonObject &object,
                           const QString &token = QString());

    Result<URLRequest, AnyError> asURLRequest() const override;
    bool applyValidation() const { return validated; }
};

// Every answer one typed call gave, with the time it took: a call must answer exactly once.
template <class T> struct ProbeOutcome {
    std::optional<T> value;
    std::optional<ServiceError> error;
    std::optional<int> status;
    qint64 elapsedMs = 0;

    bool isSuccess() const { return value.has_value(); }
    ServiceError::Kind kind() const { return error ? error->kind() : ServiceError::Kind::serverError; }
    QString message() const { return error ? error->message() : QString(); }
};

template <class T> class ServiceCallProbe {
public:
    // Sends the call through Service::urlResult<T>.
    void start(const ProbeRoute &route, ReplyKind kind = ReplyKind::payload)
    {
        auto outcomes = m_outcomes;
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        Service::urlResult<T>(
            route, true,
            [outcomes, clock](Result<T, ServiceError> result, std::optional<int> status) {
                ProbeOutcome<T> outcome;
                outcome.status = status;
                outcome.elapsedMs = clock->elapsed();
                if (result.isSuccess())
                    outcome.value = result.value();
                else
                    outcome.error = result.error();
                outcomes->append(outcome);
            },
            kind);
    }

    // Waits until `count` answers have come, then until the calls are over, to catch an extra one.
    bool waitForAnswers(int count = 1, int timeoutMs = 15000)
    {
        const bool arrived = waitUntil([this, count] { return m_outcomes->size() >= count; }, timeoutMs);
        return waitUntilRequestsEnd(timeoutMs) && arrived;
    }

    const QList<ProbeOutcome<T>> &outcomes() const { return *m_outcomes; }
    int answers() const { return int(m_outcomes->size()); }

    // One call, waited for; the single answer, or nothing when there was none.
    static QList<ProbeOutcome<T>> call(const ProbeRoute &route, ReplyKind kind = ReplyKind::payload,
                                       int timeoutMs = 15000)
    {
        ServiceCallProbe probe;
        probe.start(route, kind);
        probe.waitForAnswers(1, timeoutMs);
        return probe.outcomes();
    }

private:
    std::shared_ptr<QList<ProbeOutcome<T>>> m_outcomes = std::make_shared<QList<ProbeOutcome<T>>>();
};
