#include "CountingRebuilder.h"
#include "DemoAppFixture.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "api/AppSettings.h"
#include "app/HandedOverAccounts.h"
#include "app/PushIntake.h"
#include "base/Auth.h"
#include "base/RootRebuilder.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QtTest>

namespace {

// The partner's list with one account; signing it in is the real partner sign-in.
struct OneAccount : HandedOverAccounts {
    Account account;
    QList<Account> accounts() const override { return {account}; }
};

} // namespace

// A push for a server other than the signed-in account's, with that server's account handed over by
// the partner: the account signs in at its own server first, and only then is the push routed.
class tst_PushAccountSwitch : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    CountingRebuilder m_rebuilder;
    OneAccount m_accounts;
    // The signed-in account's own server, where nothing listens in this test.
    static constexpr int otherPort = 1;

    QString serverHost() const { return QStringLiteral("localhost:%1").arg(m_server.port()); }
    QByteArray push() const
    {
        return QStringLiteral(
                   "{\"notification_type\": \"learning_path_assigned\", \"learning_path_id\": \"5\", "
                   "\"domain\": \"%1\"}")
            .arg(serverHost())
            .toUtf8();
    }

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
        AppSettings::shared().setHost(std::nullopt);
        AppSettings::shared().setToken(QString());
        AppState::shared().setApiPort(otherPort);
        AppState::shared().setLearningPathId(std::nullopt);
        m_rebuilder.rebuilds = 0;
    }

    void cleanup() { m_app.endTest(); }

    void theAccountSignsInAtItsOwnServerThenThePushIsRouted()
    {
        const QString partnerToken = m_server.signIn();
        QVERIFY(!partnerToken.isEmpty());
        m_accounts.account = {QStringLiteral("https://%1/").arg(serverHost()), partnerToken};
        SharedOverride<RootRebuilder> sharedRebuilder(m_rebuilder);
        SharedOverride<HandedOverAccounts> sharedAccounts(m_accounts);
        PushIntake intake;

        intake.parsePayload(push());

        QTRY_COMPARE_WITH_TIMEOUT(m_rebuilder.rebuilds, 1, 15000);
        QCOMPARE(AppState::shared().learningPathId(), std::optional<qint64>(5));
        QCOMPARE(AppState::shared().apiPort(), std::optional<int>(m_server.port()));
        QCOMPARE(AppSettings::shared().host(), std::optional<QString>(serverHost()));
        QCOMPARE(Auth::token(), std::optional<QString>(partnerToken));
    }

    void aRefusedAccountLeavesEverythingAsItWas()
    {
        m_accounts.account = {QStringLiteral("https://%1/").arg(serverHost()), QStringLiteral("not-a-token")};
        SharedOverride<RootRebuilder> sharedRebuilder(m_rebuilder);
        SharedOverride<HandedOverAccounts> sharedAccounts(m_accounts);
        PushIntake intake;

        intake.parsePayload(push());

        QTRY_COMPARE_WITH_TIMEOUT(AppState::shared().apiPort(), std::optional<int>(otherPort), 15000);
        QCOMPARE(AppSettings::shared().host(), std::optional<QString>());
        QCOMPARE(AppSettings::shared().getToken(), QString());
        QCOMPARE(AppState::shared().learningPathId(), std::optional<qint64>());
        QCOMPARE(m_rebuilder.rebuilds, 0);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_PushAccountSwitch)
#include "tst_PushAccountSwitch.moc"
