#include "SharedOverride.h"
#include "TestMain.h"
#include "TestMetaTypes.h"

#include "app/LocalObjectStore.h"
#include "assessment/DBQuestionSetList.h"
#include "assessment/DatabaseHandler.h"
#include "assessment/TestViewModel.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The test engine's rules that need no server: the elapsed time, the starting values, and the calls
// it refuses before anything is sent.
class TestTestViewModel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
    }

    void elapsedTimeIsNeverNegative_data()
    {
        QTest::addColumn<std::optional<QString>>("duration");
        QTest::addColumn<std::optional<qint64>>("secondsLeft");
        QTest::addColumn<QString>("elapsed");
        const auto text = [](const char *value) {
            return std::optional<QString>(QString::fromLatin1(value));
        };
        const auto seconds = [](qint64 value) { return std::optional<qint64>(value); };
        QTest::newRow("ten minutes, two left") << text("00:10:00") << seconds(120) << "00:08:00";
        QTest::newRow("nothing left") << text("01:30:00") << seconds(0) << "01:30:00";
        QTest::newRow("hours, minutes and seconds") << text("02:00:00") << seconds(3599) << "01:00:01";
        QTest::newRow("all left") << text("00:05:00") << seconds(300) << "00:00:00";
        QTest::newRow("over a hundred hours") << text("100:00:00") << seconds(1) << "99:59:59";
        QTest::newRow("no duration") << std::optional<QString>() << seconds(60) << "00:00:00";
        QTest::newRow("empty duration") << text("") << seconds(60) << "00:00:00";
        QTest::newRow("no seconds") << text("00:10:00") << std::optional<qint64>() << "00:00:00";
        QTest::newRow("more left than the limit") << text("00:01:00") << seconds(300) << "00:00:00";
        QTest::newRow("a duration that is no time") << text("soon") << seconds(10) << "00:00:00";
    }

    void elapsedTimeIsNeverNegative()
    {
        QFETCH(std::optional<QString>, duration);
        QFETCH(std::optional<qint64>, secondsLeft);
        QFETCH(QString, elapsed);
        QCOMPARE(TestViewModel::findElapsedTime(duration, secondsLeft), std::optional<QString>(elapsed));
        // As screens call it.
        TestViewModel model;
        QCOMPARE(model.findElapsedTime(duration.value_or(QString()),
                                       secondsLeft ? QVariant(*secondsLeft) : QVariant()),
                 elapsed);
    }

    void startingValues()
    {
        DatabaseHandler answers;
        SharedOverride<DatabaseHandler> shared(answers);
        TestViewModel model;
        QCOMPARE(model.database(), &answers);
        QCOMPARE(model.activeAlert(), ActiveAlertOnTestInterface::showAlertOnSaveAndContinue);
        // No sample attempt or result stands in for real ones.
        QVERIFY(!model.testInfo());
        QVERIFY(!model.testResult());
        QVERIFY(!model.isLoading());
        QCOMPARE(model.questionSets()->rowCount(), 0);
    }

    // Each refusal happens before anything is sent (there is no server here to answer): the error is
    // given in the learner's language, loading ends where it began, no page opens.
    void missingIdsAndAMissingAttemptSendNothing_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<QString>("key");
        QTest::newRow("start without a test id") << 0 << "testCannotBeOpened";
        QTest::newRow("continue without an attempt id") << 1 << "testCannotBeOpened";
        QTest::newRow("submit without a stored attempt") << 2 << "noStoredTestAttempt";
        QTest::newRow("save for later without a stored attempt") << 3 << "noStoredTestAttempt";
    }

    void missingIdsAndAMissingAttemptSendNothing()
    {
        QFETCH(int, call);
        QFETCH(QString, key);
        QTemporaryDir folder;
        LocalObjectStore store(folder.filePath(QStringLiteral("Test.sqlite")));
        DatabaseHandler answers;
        answers.setAccountProvider([] { return QStringLiteral("ana@127.0.0.1:1"); });
        QVERIFY(answers.attach(&store));
        TestViewModel model(answers);
        QSignalSpy errors(&model, &TestViewModel::passTheError);
        QSignalSpy loading(&model, &TestViewModel::isLoadingChanged);
        QSignalSpy navigate(&model, &TestViewModel::navigate);
        QSignalSpy resultPage(&model, &TestViewModel::showTestResultPage);
        QSignalSpy laterPage(&model, &TestViewModel::showSaveForLaterSuccessPage);
        switch (call) {
        case 0:
            model.startNewTest(0);
            break;
        case 1:
            model.continueTest(-1);
            break;
        case 2:
            model.submitTest(901, true, false, std::nullopt);
            break;
        default:
            model.submitTest(901, false, true, std::optional<qint64>(9001));
            break;
        }
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().first().toString(), localized(key));
        QVERIFY(!errors.first().first().toString().isEmpty());
        QVERIFY(!model.isLoading());
        // A submission sets and clears loading once; the others never start it.
        QCOMPARE(loading.count(), call >= 2 ? 2 : 0);
        QCOMPARE(navigate.count(), 0);
        for (const QList<QVariant> &signal : resultPage)
            QCOMPARE(signal.first().toBool(), false);
        QCOMPARE(laterPage.count(), 0);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestTestViewModel)
#include "tst_TestViewModel.moc"
