#include "DemoAppFixture.h"
#include "EventWait.h"
#include "TestMain.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "controls/ReportSheet.h"
#include "kit/Console.h"
#include "snippet/SnippetReviewVM.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

// Reporting a snippet from the report sheet, against the real demo server.
class tst_ReportEndToEnd : public QObject {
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
        QVERIFY2(m_server.clearFaults(&error), qPrintable(error));
        QVERIFY(m_app.signInByLogin());
        QVERIFY(m_server.clearRequests());
    }

    void cleanup() { m_app.endTest(); }

    void anAcceptedReportReachesTheServerOnceAndClosesTheSheet()
    {
        SnippetReviewVM reviews;
        FlagBinding showReport;
        showReport.setValue(true);
        ReportSheet sheet;
        sheet.setSnippetReportVM(&reviews);
        sheet.setShowReport(&showReport);
        sheet.setSnippetID(101);
        sheet.setCloseDelayMs(100);
        QSignalSpy accepted(&reviews, &SnippetReviewVM::dismissPage);

        // The server holds the reply, so the second and third presses come while it is on its way.
        QVERIFY(m_server.addFault(DemoFault::delay(QStringLiteral("postReport"), 600)).has_value());
        sheet.radioSelected(QStringLiteral("other"));
        sheet.setTextInput(QStringLiteral("Copied word for word from a paid course"));
        QVERIFY(sheet.reportPressed());
        QVERIFY(sheet.isLoading());
        QVERIFY(!sheet.reportPressed());
        QVERIFY(!sheet.reportPressed());

        QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, 20000);
        QCOMPARE(accepted.constFirst().constFirst().toBool(), true);
        QVERIFY(!sheet.isLoading());
        QVERIFY(waitUntil([&] { return !showReport.value(); }, 5000));
        QVERIFY(sheet.isDismissed());

        const QList<LoggedRequest> log = m_server.requests();
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.constFirst().method, QStringLiteral("POST"));
        QVERIFY2(log.constFirst().path.endsWith(QStringLiteral("/learning-snippets/101/report")),
                 qPrintable(log.constFirst().path));
        const QJsonObject body = QJsonDocument::fromJson(log.constFirst().body.toUtf8()).object();
        QCOMPARE(body.value(QStringLiteral("type")).toString(), QStringLiteral("other"));
        QCOMPARE(body.value(QStringLiteral("comment")).toString(),
                 QStringLiteral("Copied word for word from a paid course"));
        QCOMPARE(body.value(QStringLiteral("status")).toString(), QStringLiteral("active"));
    }

    void aRefusedReportLeavesTheSheetOpenWithAMessage_data()
    {
        QTest::addColumn<qint64>("snippet");
        QTest::addColumn<int>("forcedStatus");

        // The seed has this learner's report of 103 already.
        QTest::newRow("already reported") << qint64(103) << 0;
        QTest::newRow("unknown snippet") << qint64(999) << 0;
        QTest::newRow("server error") << qint64(102) << 500;
    }

    void aRefusedReportLeavesTheSheetOpenWithAMessage()
    {
        QFETCH(qint64, snippet);
        QFETCH(int, forcedStatus);
        if (forcedStatus)
            QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("postReport"), forcedStatus))
                        .has_value());

        SnippetReviewVM reviews;
        FlagBinding showReport;
        showReport.setValue(true);
        ReportSheet sheet;
        sheet.setSnippetReportVM(&reviews);
        sheet.setShowReport(&showReport);
        sheet.setSnippetID(snippet);
        QSignalSpy accepted(&reviews, &SnippetReviewVM::dismissPage);
        QSignalSpy failed(&reviews, &SnippetReviewVM::reportFailed);

        sheet.radioSelected(QStringLiteral("broken_link"));
        QVERIFY(sheet.reportPressed());
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 20000);
        QCOMPARE(accepted.count(), 0);
        QVERIFY(!sheet.isLoading());
        QVERIFY(!sheet.errorMessage().isEmpty());
        QVERIFY(showReport.value());
        QVERIFY(!sheet.isDismissed());
        QVERIFY(Auth::user().has_value());
    }

    void anEndedSessionSignsTheLearnerOut()
    {
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("*"), 401)).has_value());
        KeychainViewModel::sharedInstance().setShowAlert(false);
        SnippetReviewVM reviews;
        QSignalSpy failed(&reviews, &SnippetReviewVM::reportFailed);
        QVERIFY(reviews.reportSnippet(101, QStringLiteral("spam"), QString(), QStringLiteral("active")));
        QVERIFY(waitUntil([&] { return !reviews.isLoading(); }, 20000));
        QVERIFY(waitUntil([&] { return KeychainViewModel::sharedInstance().showAlert(); }, 5000));
        QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), ActiveAlert::userNotAuthorized);
        QVERIFY(!Auth::user().has_value());
        QCOMPARE(failed.count(), 0);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_ReportEndToEnd)
#include "tst_ReportEndToEnd.moc"
