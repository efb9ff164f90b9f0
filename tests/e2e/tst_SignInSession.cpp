#include "DemoAppFixture.h"
#include "EventWait.h"
#include "TestMain.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/Perm.h"
#include "auth/UserLogout.h"
#include "base/Auth.h"
#include "base/Permissions.h"
#include "base/User.h"
#include "kit/Console.h"

#include <QtTest>

namespace {

// Every answer one call gave.
template <class T> struct Answers {
    QList<Result<T, ServiceError>> results;
    QList<std::optional<int>> statuses;
};

template <class T> Answers<T> callAndWait(const API &route, ReplyKind kind = ReplyKind::payload)
{
    auto answers = std::make_shared<Answers<T>>();
    Service::urlResult<T>(
        route, false,
        [answers](Result<T, ServiceError> result, std::optional<int> status) {
            answers->results.append(std::move(result));
            answers->statuses.append(status);
        },
        kind);
    if (!waitUntil([&] { return !answers->results.isEmpty(); }, 20000))
        qWarning("no answer");
    QTest::qWait(50);
    return *answers;
}

int countRoute(const QList<LoggedRequest> &log, const QString &route)
{
    return int(
        std::count_if(log.cbegin(), log.cend(), [&](const LoggedRequest &r) { return r.route == route; }));
}

} // namespace

// The client against the real demo server, the whole road: sign in with the route table, keep the
// user, fetch the permissions with the stored token, let the token expire, have the interceptor
// refresh it and retry.
class TestSignInSession : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        Auth::setUser(std::nullopt);
    }

    void cleanup() { m_app.endTest(); }

    void signInPermissionsExpiryRefreshRetry()
    {
        QVERIFY(m_app.signInByLogin());
        const QString firstToken = *Auth::user()->token;

        const auto granted = callAndWait<Permissions>(API::permissions());
        QCOMPARE(granted.results.size(), 1);
        QVERIFY(granted.results.first().isSuccess());
        QCOMPARE(granted.statuses.first(), std::optional<int>(200));
        Perm::setPermission(granted.results.first().value());
        QVERIFY(Perm::permission()->permissions->contains(QStringLiteral("browse_learning_paths")));

        QCOMPARE(m_server.expireTokens(DemoServerProcess::demoEmail()), 1);
        QVERIFY(m_server.clearRequests());

        const auto retried = callAndWait<Permissions>(API::permissions());
        QCOMPARE(retried.results.size(), 1);
        QVERIFY(retried.results.first().isSuccess());
        QCOMPARE(retried.statuses.first(), std::optional<int>(200));

        // The stored user now holds the new token, and the server saw refusal, refresh, retry.
        QVERIFY(Auth::user());
        QVERIFY(Auth::user()->token && *Auth::user()->token != firstToken);
        const QList<LoggedRequest> log = m_server.requests();
        QCOMPARE(countRoute(log, QStringLiteral("refreshToken")), 1);
        QCOMPARE(countRoute(log, QStringLiteral("permissions")), 2);
        QCOMPARE(log.first().route, QStringLiteral("permissions"));
        QCOMPARE(log.last().route, QStringLiteral("permissions"));
        // Tokens travel only in the header and the refresh body, and the log shows neither.
        QVERIFY(!m_server.requestLogText().contains(firstToken.toLatin1()));
    }

    void requestsRefusedTogetherShareOneRefresh()
    {
        QVERIFY(m_app.signInByLogin());
        QCOMPARE(m_server.expireTokens(), 1);
        QVERIFY(m_server.clearRequests());
        // The three refusals go out together, as when several screens load at once.
        DemoFault together = DemoFault::holdUntilCount(QStringLiteral("permissions"), 3);
        together.times = 3;
        QVERIFY(m_server.addFault(together));

        auto answers = std::make_shared<QList<std::optional<int>>>();
        for (int i = 0; i < 3; ++i) {
            Service::urlResult<Permissions>(
                API::permissions(), false,
                [answers](Result<Permissions, ServiceError> result, std::optional<int> status) {
                    answers->append(result.isSuccess() ? status : std::optional<int>(-1));
                });
        }
        QVERIFY(waitUntil([&] { return answers->size() >= 3; }, 20000));
        QTest::qWait(50);
        QCOMPARE(answers->size(), 3);
        for (const auto &status : *answers)
            QCOMPARE(status, std::optional<int>(200));
        QCOMPARE(countRoute(m_server.requests(), QStringLiteral("refreshToken")), 1);
    }

    void aRefusedRefreshSignsOut()
    {
        QVERIFY(m_app.signInByLogin());
        const auto loggedOut = callAndWait<UserLogout>(API::logout(), ReplyKind::acknowledgement);
        QCOMPARE(loggedOut.results.size(), 1);
        QVERIFY(loggedOut.results.first().isSuccess());

        // The session has ended on the server; the app still holds its user and token.
        const auto refused = callAndWait<Permissions>(API::permissions());
        QCOMPARE(refused.results.size(), 1);
        QVERIFY(refused.results.first().isFailure());
        QCOMPARE(refused.statuses.first(), std::optional<int>(401));
        QVERIFY(!Auth::user());
        QCOMPARE(countRoute(m_server.requests(), QStringLiteral("refreshToken")), 1);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestSignInSession)
#include "tst_SignInSession.moc"
