#include "DemoAppFixture.h"
#include "TestMain.h"

#include "app/LastActiveSessionViewModel.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "kit/Console.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The nudge-tracker report against the demo server: a reply changes nothing visible, and only a 401
// that the token refresh could not cure ends the session.
class TestLastActiveSession : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    QStringList m_console;

private slots:
    void initTestCase()
    {
        Console::setSink([this](const QString &line) { m_console.append(line); });
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInLearner(User()));
        m_console.clear();
    }

    void cleanup() { m_app.endTest(); }

    void replies_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<bool>("success");
        QTest::addColumn<bool>("signsOut");

        QTest::newRow("accepted") << DemoFault() << true << false;
        const auto custom = [](const QByteArray &body) {
            DemoFault fault =
                DemoFault::brokenBody(QStringLiteral("updateLastActiveSession"), QStringLiteral("custom"));
            fault.customBody = body;
            fault.contentType = "application/json";
            return fault;
        };
        QTest::newRow("reply without result")
            << custom(R"({"success": true, "message": "ok"})") << false << false;
        QTest::newRow("401 after the refresh")
            << DemoFault::forcedStatus(QStringLiteral("updateLastActiveSession"), 401) << false << true;
        QTest::newRow("402") << DemoFault::forcedStatus(QStringLiteral("updateLastActiveSession"), 402)
                             << false << false;
        QTest::newRow("500") << DemoFault::forcedStatus(QStringLiteral("updateLastActiveSession"), 500)
                             << false << false;
    }

    void replies()
    {
        QFETCH(DemoFault, fault);
        QFETCH(bool, success);
        QFETCH(bool, signsOut);
        if (!fault.route.isEmpty())
            QVERIFY(m_server.addFault(fault));

        LastActiveSessionViewModel model;
        QSignalSpy reported(&model, &LastActiveSessionViewModel::reported);
        model.updateLastActiveSession();
        QVERIFY(reported.wait(20000));
        QTest::qWait(50);
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported.first().first().toBool(), success);
        QCOMPARE(m_console.contains(QStringLiteral("lastActiveSession updated_____________")), success);
        QCOMPARE(Auth::user().has_value(), !signsOut);
        QCOMPARE(KeychainViewModel::sharedInstance().showAlert(), signsOut);
        if (signsOut)
            QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), ActiveAlert::userNotAuthorized);

        const auto log = m_server.requests();
        QVERIFY(!log.isEmpty());
        QCOMPARE(log.last().method, QStringLiteral("PATCH"));
        QCOMPARE(log.last().path, QStringLiteral("/api/mobile/user/nudge-tracker"));
    }

    void aRefusalAfterTheViewModelIsGoneIsIgnored()
    {
        DemoFault refusal = DemoFault::forcedStatus(QStringLiteral("updateLastActiveSession"), 401);
        refusal.delayMs = 300;
        QVERIFY(m_server.addFault(refusal));
        auto model = std::make_unique<LastActiveSessionViewModel>();
        model->updateLastActiveSession();
        model.reset();
        QTest::qWait(2500);
        QVERIFY(Auth::user());
        QVERIFY(!KeychainViewModel::sharedInstance().showAlert());
    }
};

VELMORA_TEST_GUILESS_MAIN(TestLastActiveSession)
#include "tst_LastActiveSession.moc"
