#include "DemoRecords.h"
#include "DemoServerProcess.h"
#include "EventWait.h"
#include "ServiceCallProbe.h"
#include "TestMain.h"

#include "api/API.h"
#include "api/RefreshTokenModel.h"
#include "auth/Credential.h"
#include "auth/UserLogout.h"
#include "base/Permissions.h"
#include "base/User.h"
#include "kit/Console.h"

#include <QFileInfo>
#include <QtTest>

namespace {

ProbeRoute refreshRoute(const QString &token)
{
    ProbeRoute route = ProbeRoute::json("POST", "/refresh-token", QJsonObject{{"token", token}});
    route.validated = false;
    return route;
}

// The route table's own sign-in, form body and all.
QList<ProbeOutcome<User>> signInCall(const QString &email, const QString &password)
{
    QList<ProbeOutcome<User>> outcomes;
    QElapsedTimer clock;
    clock.start();
    Service::urlResult<User>(API::login(Credential(email, password)), false,
                             [&](Result<User, ServiceError> result, std::optional<int> status) {
                                 ProbeOutcome<User> outcome;
                                 outcome.status = status;
                                 outcome.elapsedMs = clock.elapsed();
                                 if (result.isSuccess())
                                     outcome.value = result.value();
                                 else
                                     outcome.error = result.error();
                                 outcomes.append(outcome);
                             });
    if (!waitUntil([&] { return !outcomes.isEmpty(); }, 15000) || !waitUntilRequestsEnd())
        qWarning("no answer to the sign-in");
    return outcomes;
}

template <class T> QString describe(const QList<ProbeOutcome<T>> &outcomes)
{
    QStringList parts;
    for (const auto &outcome : outcomes)
        parts.append(QStringLiteral("%1 status %2 \"%3\"")
                         .arg(outcome.isSuccess() ? "success" : "failure")
                         .arg(outcome.status.value_or(-1))
                         .arg(outcome.message()));
    return QStringLiteral("%1 answer(s): ").arg(outcomes.size()) + parts.join("; ");
}

} // namespace

// The demo server's session routes over HTTPS, read through the client's reply contract.
class TestDemoServerSession : public QObject {
    Q_OBJECT

    DemoServerProcess m_server;

    QString signIn()
    {
        const auto outcomes = signInCall(DemoServerProcess::demoEmail(), DemoServerProcess::demoPassword());
        if (outcomes.size() != 1 || !outcomes.first().isSuccess())
            return QString();
        return outcomes.first().value->token.value_or(QString());
    }

    std::optional<int> permissionsStatus(const QString &token)
    {
        const auto outcomes =
            ServiceCallProbe<Permissions>::call(ProbeRoute::get("/user-profile/permissions", token));
        if (outcomes.size() != 1)
            return std::nullopt;
        return outcomes.first().status;
    }

    // A refresh as the server answers it; empty when refused.
    QString refreshedToken(const QString &token)
    {
        const auto refreshed = ServiceCallProbe<TokenResult>::call(refreshRoute(token));
        if (refreshed.size() != 1 || !refreshed.first().isSuccess())
            return QString();
        return refreshed.first().value->token.value_or(QString());
    }

    // The refusal of a refresh as the server sends it (the client reads it with its own decoder).
    int refreshStatus(const QString &token)
    {
        return m_server
            .send("POST", QStringLiteral("/api/mobile/refresh-token"),
                  QJsonDocument(QJsonObject{{"token", token}}).toJson(QJsonDocument::Compact))
            .status;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
        QVERIFY2(m_server.useForApp(&error), qPrintable(error));
    }

    void init() { QVERIFY(m_server.reset()); }

    void signInGivesTheUserRecordTheClientReads()
    {
        const auto outcomes = signInCall(QStringLiteral("  Ana.Lindqvist@Fjordline.Example "),
                                         DemoServerProcess::demoPassword());
        QVERIFY2(outcomes.size() == 1 && outcomes.first().isSuccess(), qPrintable(describe(outcomes)));
        QCOMPARE(outcomes.first().status, std::optional<int>(200));
        const User &user = *outcomes.first().value;
        QCOMPARE(user.firstName, QStringLiteral("Ana"));
        QCOMPARE(user.lastName, QStringLiteral("Lindqvist"));
        QCOMPARE(user.email, DemoServerProcess::demoEmail());
        QVERIFY(user.token && user.token->size() >= 40);
        QVERIFY(user.image);
        QCOMPARE(user.image->host(), m_server.host());
        QCOMPARE(user.image->port(), int(m_server.port()));
        QVERIFY(user.permissions && user.permissions->contains(QStringLiteral("browse_courses_all")));
        QVERIFY(user.linkedinCredentials && !user.linkedinCredentials->clientId.isEmpty());
        QCOMPARE(user.language, std::optional<QString>(QStringLiteral("en")));
        QCOMPARE(user.learningHome, std::optional<QString>(QStringLiteral("v2")));

        // Its picture is served too.
        const auto picture = m_server.send("GET", user.image->path());
        QCOMPARE(picture.status, 200);
        QVERIFY(picture.body.startsWith("\x89PNG"));
    }

    void signInRefusals_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");

        QTest::newRow("wrong password")
            << DemoServerProcess::demoEmail() << "velmora-dem0" << 401 << "Invalid email or password";
        QTest::newRow("unknown e-mail") << "nobody@fjordline.example" << DemoServerProcess::demoPassword()
                                        << 401 << "Invalid email or password";
        QTest::newRow("inactive user") << DemoServerProcess::inactiveEmail()
                                       << DemoServerProcess::demoPassword() << 403 << "Inactive user";
        // Only the right password reveals that an account is inactive.
        QTest::newRow("inactive user, wrong password")
            << DemoServerProcess::inactiveEmail() << "wrong" << 401 << "Invalid email or password";
    }

    void signInRefusals()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(int, status);
        QFETCH(QString, message);
        const auto outcomes = signInCall(email, password);
        QVERIFY2(outcomes.size() == 1 && !outcomes.first().isSuccess(), qPrintable(describe(outcomes)));
        QCOMPARE(outcomes.first().status, std::optional<int>(status));
        QCOMPARE(outcomes.first().message(), message);
    }

    void permissionsNeedAValidToken()
    {
        QCOMPARE(permissionsStatus(QString()), std::optional<int>(401));
        QCOMPARE(permissionsStatus(QStringLiteral("not-a-token")), std::optional<int>(401));

        const QString token = signIn();
        QVERIFY(!token.isEmpty());
        const auto outcomes =
            ServiceCallProbe<Permissions>::call(ProbeRoute::get("/user-profile/permissions", token));
        QVERIFY2(outcomes.size() == 1 && outcomes.first().isSuccess(), qPrintable(describe(outcomes)));
        const Permissions &permissions = *outcomes.first().value;
        QVERIFY(permissions.permissions &&
                permissions.permissions->contains(QStringLiteral("view_snippets")));
        QCOMPARE(permissions.menuPermissions, std::optional<QStringList>(QStringList()));
        QCOMPARE(permissions.courseTimeTrackingEnabled, std::optional<bool>(true));
        QVERIFY(permissions.contentProtection);
        QCOMPARE(permissions.contentProtection->preventCopyPaste, std::optional<bool>(false));
        QCOMPARE(permissions.contentProtection->preventScreenshotScreenrecord, std::optional<bool>(false));
    }

    void expiredTokenIsExchangedForANewOne()
    {
        const QString token = signIn();
        QVERIFY(!token.isEmpty());
        QCOMPARE(m_server.expireTokens(DemoServerProcess::demoEmail()), 1);
        QCOMPARE(permissionsStatus(token), std::optional<int>(401));

        const auto refreshed = ServiceCallProbe<TokenResult>::call(refreshRoute(token));
        QVERIFY2(refreshed.size() == 1 && refreshed.first().isSuccess(), qPrintable(describe(refreshed)));
        const QString fresh = refreshed.first().value->token.value_or(QString());
        QVERIFY(!fresh.isEmpty() && fresh != token);
        QCOMPARE(permissionsStatus(fresh), std::optional<int>(200));
        // The grace period of the replaced token does not make an expired token work again.
        QCOMPARE(permissionsStatus(token), std::optional<int>(401));

        QCOMPARE(refreshStatus(QStringLiteral("made-up")), 401);
        QCOMPARE(refreshStatus(QString()), 401);
    }

    // A client whose refresh reply was lost still holds the token it replaced: within the grace period
    // that token still works, for calls and for another refresh, so the learner stays signed in.
    void theReplacedTokenWorksDuringTheGracePeriod()
    {
        const QString token = signIn();
        QVERIFY(!token.isEmpty());
        const QString lost = refreshedToken(token);
        QVERIFY(!lost.isEmpty() && lost != token);

        QCOMPARE(permissionsStatus(token), std::optional<int>(200));
        const QString fresh = refreshedToken(token);
        QVERIFY(!fresh.isEmpty() && fresh != lost);
        QCOMPARE(permissionsStatus(fresh), std::optional<int>(200));
        // The token that never reached the client is replaced; the one it holds keeps its grace.
        QCOMPARE(permissionsStatus(lost), std::optional<int>(401));
        QCOMPARE(permissionsStatus(token), std::optional<int>(200));

        // Logout ends the grace with the session.
        const auto logout = m_server.send("POST", QStringLiteral("/api/mobile/logout"), QByteArray(),
                                          {{"Authorization", "Bearer " + fresh.toLatin1()}});
        QCOMPARE(logout.status, 200);
        QCOMPARE(permissionsStatus(token), std::optional<int>(401));
        QCOMPARE(refreshStatus(token), 401);
    }

    void theReplacedTokenStopsAfterTheGracePeriod_data()
    {
        QTest::addColumn<int>("graceMs");
        QTest::newRow("no grace") << 0;
        QTest::newRow("some grace") << 500;
    }

    void theReplacedTokenStopsAfterTheGracePeriod()
    {
        QFETCH(int, graceMs);

        DemoServerProcess server;
        DemoServerProcess::Options options;
        options.tokenGraceMs = graceMs;
        QString error;
        QVERIFY2(server.start(options, &error), qPrintable(error));
        const QString token = server.signIn();
        QVERIFY(!token.isEmpty());
        const auto refresh = [&server](const QString &presented) {
            return server.send(
                "POST", QStringLiteral("/api/mobile/refresh-token"),
                QJsonDocument(QJsonObject{{"token", presented}}).toJson(QJsonDocument::Compact));
        };
        const auto languagesStatus = [&server](const QString &presented) {
            return server
                .send("GET", QStringLiteral("/api/mobile/languages"), QByteArray(),
                      {{"Authorization", "Bearer " + presented.toLatin1()}})
                .status;
        };
        QElapsedTimer sinceRefresh;
        sinceRefresh.start();
        const auto refreshed = refresh(token);
        QCOMPARE(refreshed.status, 200);
        const QString fresh = refreshed.json().value("result").toObject().value("token").toString();
        QVERIFY(!fresh.isEmpty());

        const int early = languagesStatus(token);
        // Only meaningful while the grace period certainly lasts (a loaded machine may be slow).
        if (graceMs > 0 && sinceRefresh.elapsed() < graceMs - 100)
            QCOMPARE(early, 200);
        QTRY_COMPARE_WITH_TIMEOUT(languagesStatus(token), 401, 5000);
        QCOMPARE(refresh(token).status, 401);
        QCOMPARE(languagesStatus(fresh), 200);
    }

    void logoutEndsTheSession()
    {
        const QString token = signIn();
        QVERIFY(!token.isEmpty());
        ProbeRoute logout;
        logout.method = QStringLiteral("POST");
        logout.path = QStringLiteral("/logout");
        logout.bearerToken = token;
        const auto outcomes = ServiceCallProbe<UserLogout>::call(logout, ReplyKind::acknowledgement);
        QVERIFY2(outcomes.size() == 1 && outcomes.first().isSuccess(), qPrintable(describe(outcomes)));
        QCOMPARE(outcomes.first().value->success, std::optional<bool>(true));

        QCOMPARE(permissionsStatus(token), std::optional<int>(401));
        QCOMPARE(refreshStatus(token), 401);
    }

    void languagesAreListedAndTheChoiceIsKept()
    {
        const QString token = signIn();
        const auto list = ServiceCallProbe<QList<DemoLanguage>>::call(ProbeRoute::get("/languages", token));
        QVERIFY2(list.size() == 1 && list.first().isSuccess(), qPrintable(describe(list)));
        QStringList codes;
        for (const DemoLanguage &language : *list.first().value)
            codes.append(language.code.value_or(QString()));
        QCOMPARE(codes, (QStringList{"en", "es", "hi"}));

        const auto changed = ServiceCallProbe<QString>::call(
            ProbeRoute::form("PATCH", "/user/update-current-language", {{"language", "es"}}, token));
        QVERIFY2(changed.size() == 1 && changed.first().isSuccess(), qPrintable(describe(changed)));
        const auto user = signInCall(DemoServerProcess::demoEmail(), DemoServerProcess::demoPassword());
        QVERIFY(user.size() == 1 && user.first().isSuccess());
        QCOMPARE(user.first().value->language, std::optional<QString>(QStringLiteral("es")));

        const auto refused = ServiceCallProbe<QString>::call(
            ProbeRoute::form("PATCH", "/user/update-current-language", {{"language", "xx"}}, token));
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.first().status, std::optional<int>(422));
    }

    // Every reset brings back the seeded data, however many came before: what a learner wrote and the
    // sessions are gone each time.
    void everyResetBringsBackTheSeededData()
    {
        for (int round = 0; round < 3; ++round) {
            const QString token = signIn();
            QVERIFY(!token.isEmpty());
            const auto changed = ServiceCallProbe<QString>::call(
                ProbeRoute::form("PATCH", "/user/update-current-language", {{"language", "hi"}}, token));
            QVERIFY2(changed.size() == 1 && changed.first().isSuccess(), qPrintable(describe(changed)));

            QVERIFY(m_server.reset());
            QCOMPARE(permissionsStatus(token), std::optional<int>(401));
            const auto user = signInCall(DemoServerProcess::demoEmail(), DemoServerProcess::demoPassword());
            QVERIFY2(user.size() == 1 && user.first().isSuccess(), qPrintable(describe(user)));
            QCOMPARE(user.first().value->language, std::optional<QString>(QStringLiteral("en")));
        }
        // Resets copy back the database kept right after seeding rather than seeding again.
        QVERIFY(QFileInfo::exists(m_server.dataFolder() + QStringLiteral("/demo.sqlite.seeded")));
    }

    void lastActiveSessionIsReported()
    {
        const QString token = signIn();
        const auto reply = m_server.send("PATCH", QStringLiteral("/api/mobile/user/nudge-tracker"),
                                         QByteArray(), {{"Authorization", "Bearer " + token.toLatin1()}});
        QCOMPARE(reply.status, 200);
        const QJsonObject body = reply.json();
        QCOMPARE(body.value("success"), QJsonValue(true));
        QCOMPARE(body.value("result"), QJsonValue(true));
        QVERIFY(body.value("message").isString());
    }

    void prefixedPathsReachTheSameRoutes()
    {
        const QString token = signIn();
        const QList<QPair<QByteArray, QByteArray>> bearer{{"Authorization", "Bearer " + token.toLatin1()}};
        const auto bare = m_server.send("GET", QStringLiteral("/api/mobile/languages"), QByteArray(), bearer);
        const auto prefixed = m_server.send(
            "GET", QStringLiteral("/brantholm/brantholmapi/api/mobile/languages"), QByteArray(), bearer);
        QCOMPARE(bare.status, 200);
        QCOMPARE(prefixed.status, 200);
        QCOMPARE(prefixed.body, bare.body);
        QCOMPARE(m_server.send("GET", QStringLiteral("/api/mobile/login")).status, 405);
        QCOMPARE(m_server.send("GET", QStringLiteral("/api/mobile/no-such-route")).status, 404);
    }

    void requestLogKeepsNoSecret()
    {
        const QString token = signIn();
        QVERIFY(!token.isEmpty());
        QCOMPARE(permissionsStatus(token), std::optional<int>(200));

        const QList<LoggedRequest> log = m_server.requests();
        QCOMPARE(log.size(), 2);
        QCOMPARE(log.at(0).route, QStringLiteral("login"));
        QVERIFY2(log.at(0).body.contains(QStringLiteral("password=<redacted>")), qPrintable(log.at(0).body));
        QVERIFY(log.at(0).body.contains(QStringLiteral("email=ana.lindqvist")));
        QCOMPARE(log.at(1).route, QStringLiteral("permissions"));
        QCOMPARE(log.at(1).header(QStringLiteral("Authorization")), QStringLiteral("<redacted>"));

        const QByteArray text = m_server.requestLogText();
        QVERIFY(!text.contains(token.toLatin1()));
        QVERIFY(!text.contains(DemoServerProcess::demoPassword().toLatin1()));
    }

    // A token the server has just accepted (and so remembers) is refused as soon as its session or
    // its validity ends, however that happens.
    void anAcceptedTokenIsRefusedOnceItEnds_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("logout") << "logout";
        QTest::newRow("tokens expired") << "expire";
        QTest::newRow("an expired-token fault") << "fault";
        QTest::newRow("a rebuilt database") << "reset";
    }

    void anAcceptedTokenIsRefusedOnceItEnds()
    {
        QFETCH(QString, ending);
        const QString token = signIn();
        QVERIFY(!token.isEmpty());
        const auto languages = [this](const QString &presented) {
            return m_server
                .send("GET", QStringLiteral("/api/mobile/languages"), QByteArray(),
                      {{"Authorization", "Bearer " + presented.toLatin1()}})
                .status;
        };
        QCOMPARE(languages(token), 200);
        QCOMPARE(languages(token), 200);

        if (ending == QLatin1String("logout")) {
            QCOMPARE(m_server
                         .send("POST", QStringLiteral("/api/mobile/logout"), QByteArray(),
                               {{"Authorization", "Bearer " + token.toLatin1()}})
                         .status,
                     200);
        } else if (ending == QLatin1String("expire")) {
            QCOMPARE(m_server.expireTokens(), 1);
        } else if (ending == QLatin1String("fault")) {
            QVERIFY(m_server.addFault(DemoFault::expiredToken(QStringLiteral("getLanguageList"))));
            languages(token);
            QVERIFY(m_server.clearFaults());
        } else {
            QVERIFY(m_server.reset());
        }
        QCOMPARE(languages(token), 401);
        QCOMPARE(permissionsStatus(token), std::optional<int>(401));
    }

    void tokensExpireByThemselvesAndTestEndpointsNeedTheOption()
    {
        DemoServerProcess shortLived;
        DemoServerProcess::Options options;
        constexpr int lifetimeMs = 500;
        options.tokenLifetimeMs = lifetimeMs;
        options.testControl = false;
        QString error;
        QVERIFY2(shortLived.start(options, &error), qPrintable(error));
        QCOMPARE(shortLived.send("GET", QStringLiteral("/__test/health")).status, 404);
        QCOMPARE(
            shortLived.send("POST", QStringLiteral("/__test/faults"), R"({"route":"*","drop":true})").status,
            404);

        QElapsedTimer sinceBeforeSignIn;
        sinceBeforeSignIn.start();
        const QString token = shortLived.signIn();
        QVERIFY(!token.isEmpty());
        const QList<QPair<QByteArray, QByteArray>> bearer{{"Authorization", "Bearer " + token.toLatin1()}};
        const auto fresh =
            shortLived.send("GET", QStringLiteral("/api/mobile/languages"), QByteArray(), bearer);
        // Only meaningful while the token is certainly still young (a loaded machine may be slow).
        if (sinceBeforeSignIn.elapsed() < lifetimeMs - 100)
            QCOMPARE(fresh.status, 200);
        // Expired by itself: refused from its lifetime on, and not before.
        QTRY_COMPARE_WITH_TIMEOUT(
            shortLived.send("GET", QStringLiteral("/api/mobile/languages"), QByteArray(), bearer).status, 401,
            5000);
        QVERIFY2(sinceBeforeSignIn.elapsed() >= lifetimeMs,
                 qPrintable(QString::number(sinceBeforeSignIn.elapsed())));
        const auto refreshed = shortLived.send("POST", QStringLiteral("/api/mobile/refresh-token"),
                                               QJsonDocument(QJsonObject{{"token", token}}).toJson());
        QCOMPARE(refreshed.status, 200);
        QVERIFY(!refreshed.json().value("result").toObject().value("token").toString().isEmpty());
    }
};

VELMORA_TEST_GUILESS_MAIN(TestDemoServerSession)
#include "tst_DemoServerSession.moc"
