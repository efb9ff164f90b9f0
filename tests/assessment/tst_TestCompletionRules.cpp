#include "AssessmentMetaTypes.h"
#include "SharedOverride.h"
#include "TestMain.h"
#include "TestMetaTypes.h"

#include "assessment/DatabaseHandler.h"
#include "assessment/TestCompletionRules.h"
#include "assessment/TestViewModel.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "player/ContainerViewModel.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

Secondary completionItem(std::optional<TestType> type, std::optional<qint64> attemptCount,
                         QList<bool> submitted, std::optional<qint64> testId = 77)
{
    Secondary item;
    item.structureSecondaryId = 7;
    item.type = SecondaryType::test;
    item.test = Test{};
    item.test->testId = testId;
    item.test->testType = type;
    item.test->attemptCount = attemptCount;
    qint64 id = 0;
    for (bool done : submitted) {
        AttemptedTest attempt;
        attempt.id = ++id;
        attempt.testId = 77;
        attempt.isSubmitted = done;
        item.test->attempts.append(attempt);
    }
    return item;
}

// A player on one unit of two test items, positioned on the first; the course has no id, so it
// reports nothing.
std::unique_ptr<ContainerViewModel> twoItemPlayer()
{
    PrimaryDetail unit;
    unit.structurePrimaryId = 1;
    unit.name = QStringLiteral("Unit");
    unit.isAvailable = true;
    Secondary first = completionItem(TestType::graded, 3, {});
    Secondary second = first;
    second.structureSecondaryId = 8;
    second.test->testId = 78;
    for (Secondary *item : {&first, &second}) {
        item->test->isOpen = true;
    }
    unit.secondaries = {first, second};
    CourseDetail detail;
    detail.id = 0;
    detail.name = QStringLiteral("Course");
    detail.structurePrimaryList = {Primary::make(1, 1, 2, true, *unit.name, false, false, unit.secondaries)};
    auto player = std::make_unique<ContainerViewModel>(unit, detail, 0, 0, true, false, -1, std::nullopt,
                                                       std::nullopt, std::nullopt);
    player->setTimeTrackerManager(nullptr);
    return player;
}

} // namespace

// The result page's rules: the reply's values and their defaults, the attempts left, Retake and Next.
class TestTestCompletionRules : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseHandler> m_answers;
    std::unique_ptr<TestViewModel> m_testVM;

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
    }

    void init()
    {
        m_answers = std::make_unique<DatabaseHandler>();
        m_testVM = std::make_unique<TestViewModel>(*m_answers);
    }

    void cleanup()
    {
        m_testVM.reset();
        m_answers.reset();
    }

    void attemptsLeft_data()
    {
        QTest::addColumn<std::optional<TestType>>("type");
        QTest::addColumn<std::optional<qint64>>("attemptCount");
        QTest::addColumn<QList<bool>>("submitted");
        QTest::addColumn<std::optional<qint64>>("remaining");
        QTest::addColumn<bool>("retake");
        const auto guided = std::optional<TestType>(TestType::guided);
        const auto graded = std::optional<TestType>(TestType::graded);
        const auto count = [](qint64 value) { return std::optional<qint64>(value); };
        QTest::newRow("guided, 3 allowed, 1 recorded")
            << guided << count(3) << QList<bool>{true} << count(1) << true;
        QTest::newRow("guided with an open attempt still counts one more")
            << guided << count(3) << QList<bool>{true, false} << count(0) << false;
        QTest::newRow("graded, last recorded open")
            << graded << count(2) << QList<bool>{true, false} << count(0) << false;
        QTest::newRow("graded, last recorded submitted")
            << graded << count(2) << QList<bool>{true, true} << count(-1) << false;
        QTest::newRow("graded, nothing recorded") << graded << count(2) << QList<bool>{} << count(1) << true;
        QTest::newRow("graded, open attempt not last")
            << graded << count(4) << QList<bool>{false, true} << count(1) << true;
        QTest::newRow("no test type counts one more")
            << std::optional<TestType>() << count(3) << QList<bool>{false} << count(1) << true;
        QTest::newRow("graded, two left") << graded << count(3) << QList<bool>{} << count(2) << true;
        QTest::newRow("no limit") << graded << std::optional<qint64>() << QList<bool>{true}
                                  << std::optional<qint64>() << false;
    }

    void attemptsLeft()
    {
        QFETCH(std::optional<TestType>, type);
        QFETCH(std::optional<qint64>, attemptCount);
        QFETCH(QList<bool>, submitted);
        QFETCH(std::optional<qint64>, remaining);
        QFETCH(bool, retake);
        const Secondary item = completionItem(type, attemptCount, submitted);
        QCOMPARE(attemptsRemaining(item), remaining);
        TestCompletionModel page;
        page.setSecondary(item);
        QCOMPARE(page.showsAttempts(), remaining.has_value());
        QCOMPARE(page.showsRetake(), retake);
        if (!remaining)
            QCOMPARE(page.attemptsLine(), QString());
        else if (*remaining < 1)
            QCOMPARE(page.attemptsLine(), localized(QStringLiteral("noAttemptsLeft")));
        else
            QCOMPARE(page.attemptsLine(), qtTrId("youHaveMoreAttemptsLeft", int(*remaining)));
    }

    // The line is one catalogue text for the count: the catalogue chooses the form and places the count,
    // so a language that orders its sentence otherwise than English, or has more forms, can say it.
    void theCatalogueFormsTheWholeSentence()
    {
        // A catalogue that writes the count last and has a form of its own for one.
        class Catalogue : public QTranslator {
        public:
            QString translate(const char *, const char *key, const char *, int count) const override
            {
                if (QByteArray(key) != "youHaveMoreAttemptsLeft")
                    return QString();
                return count == 1 ? QStringLiteral("one attempt still: %n")
                                  : QStringLiteral("attempts still: %n");
            }
            bool isEmpty() const override { return false; }
        };
        Catalogue catalogue;
        QCoreApplication::installTranslator(&catalogue);
        TestCompletionModel page;
        page.setSecondary(completionItem(TestType::graded, 2, {}));
        const QString one = page.attemptsLine();
        page.setSecondary(completionItem(TestType::graded, 4, {}));
        const QString three = page.attemptsLine();
        QCoreApplication::removeTranslator(&catalogue);
        QCOMPARE(one, QStringLiteral("one attempt still: 1"));
        QCOMPARE(three, QStringLiteral("attempts still: 3"));
    }

    // The attempts left read as one sentence with the count, in the form each language gives it.
    void theAttemptsLineIsOneSentence_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<qint64>("remaining");
        QTest::addColumn<QString>("line");
        QTest::newRow("en, 1") << "en" << qint64(1) << "You have 1 more attempt left";
        QTest::newRow("en, 2") << "en" << qint64(2) << "You have 2 more attempts left";
        QTest::newRow("en, 11") << "en" << qint64(11) << "You have 11 more attempts left";
        QTest::newRow("es, 1") << "es" << qint64(1) << "Te queda 1 intento más";
        QTest::newRow("es, 3") << "es" << qint64(3) << "Te quedan 3 intentos más";
        QTest::newRow("hi, 1") << "hi" << qint64(1) << "आपके पास 1 और प्रयास शेष है";
        QTest::newRow("hi, 2") << "hi" << qint64(2) << "आपके पास 2 और प्रयास शेष हैं";
    }
    void theAttemptsLineIsOneSentence()
    {
        QFETCH(QString, code);
        QFETCH(qint64, remaining);
        QFETCH(QString, line);
        LocalizationManager::shared().setLanguage(
            SelectedLanguageType::fromRawValue(code).value_or(SelectedLanguage::english));
        TestCompletionModel page;
        page.setSecondary(completionItem(TestType::graded, remaining + 1, {}));
        const QString shown = page.attemptsLine();
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        QCOMPARE(shown, line);
    }

    void noItemOrNoTestHidesTheAttempts()
    {
        QCOMPARE(attemptsRemaining(std::nullopt), std::optional<qint64>());
        Secondary item = completionItem(TestType::graded, 3, {});
        item.test.reset();
        QCOMPARE(attemptsRemaining(item), std::optional<qint64>());
        TestCompletionModel page;
        QVERIFY(!page.showsAttempts());
        QVERIFY(!page.showsRetake());
    }

    // Every value is the reply's, an absent one its default; without a reply, all defaults.
    void theReplysValuesAndTheirDefaults_data()
    {
        QTest::addColumn<bool>("withReply");
        QTest::addColumn<TestSubmitResponse>("reply");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("time");
        TestSubmitResponse full;
        full.isPassed = true;
        full.totalScore = 80;
        full.correctAnswerCount = 4;
        full.wrongAnswerCount = 1;
        full.unattemptedCount = 2;
        full.timeSpent = QStringLiteral("01:02:05");
        TestSubmitResponse failed = full;
        failed.isPassed = false;
        failed.timeSpent = QStringLiteral("25:01:01");
        TestSubmitResponse verdictAbsent = full;
        verdictAbsent.isPassed.reset();
        QTest::newRow("passed") << true << full << "pass" << QStringList{"80", "7", "4", "1", "2"}
                                << "01:02:05";
        QTest::newRow("failed, time as given")
            << true << failed << "fail" << QStringList{"80", "7", "4", "1", "2"} << "25:01:01";
        QTest::newRow("no verdict") << true << verdictAbsent << "fail"
                                    << QStringList{"80", "7", "4", "1", "2"} << "01:02:05";
        QTest::newRow("all absent") << true << TestSubmitResponse{} << "fail"
                                    << QStringList{"0", "0", "0", "0", "0"} << "";
        QTest::newRow("no reply yet")
            << false << full << "fail" << QStringList{"0", "0", "0", "0", "0"} << "";
    }

    void theReplysValuesAndTheirDefaults()
    {
        QFETCH(bool, withReply);
        QFETCH(TestSubmitResponse, reply);
        QFETCH(QString, verdict);
        QFETCH(QStringList, numbers);
        QFETCH(QString, time);
        TestCompletionModel page;
        page.setTestVM(m_testVM.get());
        QSignalSpy changed(&page, &TestCompletionModel::resultChanged);
        if (withReply) {
            m_testVM->receiveSubmitReply(reply, true);
            QVERIFY(changed.count() >= 1);
        }
        QCOMPARE(page.verdictKey(), verdict);
        QCOMPARE(page.isPassed(), verdict == QLatin1String("pass"));
        QCOMPARE((QStringList{page.scoreText(), page.questionTotalText(), page.rightText(), page.wrongText(),
                              page.unattemptedText()}),
                 numbers);
        QCOMPARE(page.timeSpent(), time);
    }

    void retakeClosesOnlyForATestWithAnId()
    {
        TestCompletionModel page;
        QSignalSpy dismissed(&page, &TestCompletionModel::dismissRequested);
        page.setSecondary(completionItem(TestType::graded, 3, {}, std::nullopt));
        QVERIFY(!page.retake());
        QCOMPARE(dismissed.count(), 0);
        page.setSecondary(completionItem(TestType::graded, 3, {}));
        QVERIFY(page.retake());
        QCOMPARE(dismissed.count(), 1);
    }

    void nextMovesThePlayerBeforeClosing()
    {
        const auto player = twoItemPlayer();
        TestCompletionModel page;
        page.setCvm(player.get());
        QVERIFY(page.showsNext());
        qint64 indexWhenClosed = -1;
        connect(&page, &TestCompletionModel::dismissRequested, this,
                [&] { indexWhenClosed = player->index(); });
        page.next();
        QCOMPARE(indexWhenClosed, 1);
        // On the last item of the course the button goes.
        QTRY_VERIFY(player->isLastUnit());
        QVERIFY(!page.showsNext());
    }
};

VELMORA_TEST_GUILESS_MAIN(TestTestCompletionRules)
#include "tst_TestCompletionRules.moc"
