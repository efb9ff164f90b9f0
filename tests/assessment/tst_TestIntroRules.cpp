#include "TestMain.h"
#include "assessment/TestDetailModel.h"
#include "assessment/TestIntroModel.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "player/ContainerViewModel.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using Flag = std::optional<bool>;

Secondary testItem(qint64 id, Flag isOpen = true, Flag isCompleted = std::nullopt,
                   std::optional<TestType> type = TestType::graded)
{
    Secondary item;
    item.structureSecondaryId = id;
    item.type = SecondaryType::test;
    item.test = Test{};
    item.test->testId = id * 10;
    item.test->name = QStringLiteral("Test %1").arg(id);
    item.test->isOpen = isOpen;
    item.test->isCompleted = isCompleted;
    item.test->testType = type;
    return item;
}

AttemptedTest attempt(qint64 id, bool submitted, bool passed)
{
    AttemptedTest made;
    made.id = id;
    made.isSubmitted = submitted;
    made.isPassed = passed;
    made.totalScore = QStringLiteral("7");
    made.correctAnswerCount = 7;
    made.wrongAnswerCount = 2;
    made.unattemptedCount = 1;
    made.timeSpent = QStringLiteral("00:04:10");
    made.submittedOn = QStringLiteral("2026-03-14T09:30:00.000Z");
    return made;
}

// A course of two units of two test items each (ids 11, 12 and 21, 22); the player stands on
// `secondaryIndex` of the first unit, which alone is loaded.
std::unique_ptr<ContainerViewModel> player(QList<Secondary> first = {testItem(11), testItem(12)},
                                           QList<Secondary> second = {testItem(21), testItem(22)},
                                           qint64 secondaryIndex = 0)
{
    CourseDetail detail;
    detail.name = QStringLiteral("Manual handling");
    detail.structurePrimaryList = {
        Primary::make(1, 1, first.size(), true, QStringLiteral("One"), false, false, first),
        Primary::make(2, 2, second.size(), true, QStringLiteral("Two"), false, false, second)};
    PrimaryDetail unit;
    unit.structurePrimaryId = 1;
    unit.name = QStringLiteral("One");
    unit.isAvailable = true;
    unit.secondaries = first;
    auto made = std::make_unique<ContainerViewModel>(unit, detail, secondaryIndex, 0);
    made->setTimeTrackerManager(nullptr);
    return made;
}

} // namespace

// The test intro's rules (which copy of the item decides the lock, the title, the refreshed attempts)
// and the details block's facts and attempt rows.
class TestIntroRules : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }

    // The row's title is one text of the language with the number in it.
    void attemptTitleInEachLanguage_data()
    {
        QTest::addColumn<SelectedLanguage>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("es") << SelectedLanguage::spanish << QStringLiteral("Intento 3");
        QTest::newRow("hi") << SelectedLanguage::hindi << QStringLiteral("प्रयास 3");
    }
    void attemptTitleInEachLanguage()
    {
        QFETCH(SelectedLanguage, language);
        QFETCH(QString, title);
        LocalizationManager::shared().setLanguage(language);
        const QString shown = TestAttemptList::row(2, AttemptedTest()).attemptTitle;
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        QCOMPARE(shown, title);
    }

    // The course structure's copy is the first item with the id, in the first unit holding one;
    // units without items are skipped.
    void validSecondaryIsTheStructuresFirstCopy()
    {
        CourseDetail detail;
        Secondary first = testItem(5, false);
        Secondary second = testItem(5, true);
        detail.structurePrimaryList = {
            Primary::make(1, 1, 0, true, QStringLiteral("Empty"), false, false, QList<Secondary>{}),
            Primary::make(2, 2, 0, true, QStringLiteral("No list"), false),
            Primary::make(3, 3, 2, true, QStringLiteral("Three"), false, false,
                          QList<Secondary>{testItem(4), first}),
            Primary::make(4, 4, 1, true, QStringLiteral("Four"), false, false, QList<Secondary>{second})};

        QCOMPARE(TestIntroModel::validSecondary(testItem(5, true), detail), std::optional<Secondary>(first));
        QVERIFY(!TestIntroModel::validSecondary(testItem(9), detail));
        QVERIFY(!TestIntroModel::validSecondary(std::nullopt, detail));
    }

    void lockRule_data()
    {
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("hasTest");
        QTest::addColumn<Flag>("isOpen");
        QTest::addColumn<Flag>("isCompleted");
        QTest::addColumn<bool>("isFromILT");
        QTest::addColumn<bool>("unlocked");

        QTest::newRow("open") << true << true << Flag(true) << Flag() << false << true;
        QTest::newRow("open flag absent, completed") << true << true << Flag() << Flag(true) << false << true;
        QTest::newRow("closed, completed") << true << true << Flag(false) << Flag(true) << false << true;
        QTest::newRow("closed, not completed")
            << true << true << Flag(false) << Flag(false) << false << false;
        QTest::newRow("both flags absent") << true << true << Flag() << Flag() << false << false;
        QTest::newRow("instructor-led, closed") << true << true << Flag(false) << Flag(false) << true << true;
        QTest::newRow("no test") << true << false << Flag() << Flag() << false << false;
        QTest::newRow("not in the structure") << false << true << Flag(true) << Flag() << false << false;
        QTest::newRow("not in the structure, instructor-led")
            << false << true << Flag(true) << Flag() << true << true;
    }

    void lockRule()
    {
        QFETCH(bool, found);
        QFETCH(bool, hasTest);
        QFETCH(Flag, isOpen);
        QFETCH(Flag, isCompleted);
        QFETCH(bool, isFromILT);
        QFETCH(bool, unlocked);

        std::optional<Secondary> copy;
        if (found) {
            copy = testItem(1, isOpen, isCompleted);
            if (!hasTest)
                copy->test.reset();
        }
        QCOMPARE(TestIntroModel::isUnlocked(copy, isFromILT), unlocked);
    }

    // The structure's flags decide, not those of the current item the player holds; the title is the
    // current item's test name.
    void pageReadsTheStructuresFlagsAndTheCurrentName()
    {
        // The structure holds the item closed; the loaded unit's copy says open.
        Secondary closed = testItem(11, false, false);
        auto vm = player({testItem(11, true), testItem(12)});
        vm->courseDetail.structurePrimaryList[0].secondary = QList<Secondary>{closed, testItem(12)};
        TestIntroModel intro;
        intro.setCvm(vm.get());
        QCOMPARE(intro.title(), QStringLiteral("Test 11"));
        QVERIFY(!intro.isUnlocked());

        QSignalSpy changed(&intro, &TestIntroModel::stateChanged);
        vm->courseDetail.structurePrimaryList[0].secondary = QList<Secondary>{testItem(11, false, true)};
        Secondary renamed = *vm->secondary();
        renamed.test->name = QStringLiteral("Renamed");
        vm->setCurrentItem(renamed);
        QVERIFY(changed.count() >= 1);
        QVERIFY(intro.isUnlocked());
        QCOMPARE(intro.title(), QStringLiteral("Renamed"));
    }

    void titleIsEmptyWithoutANamedTest()
    {
        Secondary noName = testItem(1);
        noName.test->name.reset();
        Secondary noTest = testItem(1);
        noTest.test.reset();
        QCOMPARE(TestIntroModel::title(std::nullopt), QString());
        QCOMPARE(TestIntroModel::title(noTest), QString());
        QCOMPARE(TestIntroModel::title(noName), QString());
        // No player at all: the locked page with an empty title, unless instructor-led.
        TestIntroModel intro;
        QCOMPARE(intro.title(), QString());
        QVERIFY(!intro.isUnlocked());
    }

    // The page keeps the instructor-led flag it was first shown with.
    void isFromILTKeepsTheFirstValue()
    {
        TestIntroModel intro;
        intro.setIsFromILT(true);
        intro.setIsFromILT(false);
        QVERIFY(intro.isFromILT());
        QVERIFY(intro.isUnlocked());
    }

    // Refreshed attempts are applied only while the page is on screen: loading ends, the item becomes
    // current and replaces the loaded unit's copy at the player's position.
    void refreshAppliesOnlyWhileOnScreen()
    {
        auto vm = player({testItem(11), testItem(12)}, {testItem(21), testItem(22)}, 1);
        QCOMPARE(vm->index(), qint64(1));
        TestIntroModel intro;
        intro.setCvm(vm.get());
        Secondary refreshed = testItem(12);
        refreshed.test->attempts = {attempt(1, true, false)};

        vm->setIsLoading(true);
        emit vm->attemptStatusChanged(refreshed);
        QVERIFY(vm->isLoading());
        QVERIFY(vm->secondary()->test->attempts.isEmpty());

        intro.setActive(true);
        emit vm->attemptStatusChanged(refreshed);
        QVERIFY(!vm->isLoading());
        QCOMPARE(vm->secondary(), std::optional<Secondary>(refreshed));
        QCOMPARE(vm->datasource().at(0).second->secondaries.at(1), refreshed);
        QCOMPARE(vm->datasource().at(0).second->secondaries.at(0), testItem(11));

        intro.setActive(false);
        emit vm->attemptStatusChanged(testItem(12));
        QCOMPARE(vm->secondary(), std::optional<Secondary>(refreshed));
    }

    // The replacement of a loaded item stops at any position outside the loaded units; the other
    // steps of a refresh still take effect.
    void replacementOutsideTheLoadedUnits_data()
    {
        QTest::addColumn<qint64>("mainIndex");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<bool>("replaced");

        QTest::newRow("inside") << qint64(0) << qint64(1) << true;
        QTest::newRow("unit below 0") << qint64(-1) << qint64(0) << false;
        QTest::newRow("unit past the end") << qint64(2) << qint64(0) << false;
        QTest::newRow("unit not loaded") << qint64(1) << qint64(0) << false;
        QTest::newRow("item below 0") << qint64(0) << qint64(-1) << false;
        QTest::newRow("item past the end") << qint64(0) << qint64(2) << false;
    }

    void replacementOutsideTheLoadedUnits()
    {
        QFETCH(qint64, mainIndex);
        QFETCH(qint64, index);
        QFETCH(bool, replaced);

        auto vm = player();
        const QList<ContainerViewModel::Unit> before = vm->datasource();
        Secondary refreshed = testItem(12);
        refreshed.test->attempts = {attempt(1, true, true)};
        QCOMPARE(vm->replaceLoadedItem(mainIndex, index, refreshed), replaced);
        if (replaced) {
            QCOMPARE(vm->datasource().at(0).second->secondaries.at(1), refreshed);
        } else {
            QCOMPARE(vm->datasource().size(), before.size());
            for (qsizetype i = 0; i < before.size(); ++i)
                QCOMPARE(vm->datasource().at(i).second, before.at(i).second);
        }
    }

    // The facts: which copy each reads and when each shows.
    void facts_data()
    {
        using Facts = QList<TestDetailModel::Fact>;
        QTest::addColumn<std::optional<Secondary>>("given");
        QTest::addColumn<std::optional<Secondary>>("current");
        QTest::addColumn<Facts>("facts");

        const auto with = [](Secondary item, std::optional<qint64> questions, std::optional<qint64> attempts,
                             Flag timed, std::optional<QString> duration) {
            item.test->questionCount = questions;
            item.test->attemptCount = attempts;
            item.test->isTimed = timed;
            item.test->duration = duration;
            return std::optional<Secondary>(item);
        };
        const std::optional<Secondary> guided = testItem(1, true, std::nullopt, TestType::guided);
        const std::optional<Secondary> graded = testItem(1);

        QTest::newRow("graded, timed") << with(*graded, 4, 9, true, QStringLiteral("01:30:00"))
                                       << with(*graded, 10, 3, false, std::nullopt)
                                       << Facts{{"10", "keyForQuestions", 0},
                                                {"3", "keyForMaxAttempts", 53},
                                                {"01h:30m", "keyForAvailableTime", 60}};
        QTest::newRow("guided, untimed: questions only")
            << with(*guided, 5, 2, false, std::nullopt) << with(*guided, 5, 2, false, std::nullopt)
            << Facts{{"5", "keyForQuestions", 0}};
        QTest::newRow("guided, timed")
            << with(*guided, 5, 2, true, QStringLiteral("00:10:00"))
            << with(*guided, 5, 2, true, QStringLiteral("00:10:00"))
            << Facts{{"5", "keyForQuestions", 0}, {"00h:10m", "keyForAvailableTime", 60}};
        QTest::newRow("current copy without a count shows 0 attempts")
            << with(*graded, 4, 9, false, std::nullopt)
            << with(*graded, std::nullopt, std::nullopt, false, std::nullopt)
            << Facts{{"0", "keyForMaxAttempts", 53}};
        QTest::newRow("no current item")
            << with(*graded, 4, 9, false, std::nullopt) << std::optional<Secondary>()
            << Facts{{"0", "keyForMaxAttempts", 53}};
        QTest::newRow("timed without a duration shows 0")
            << with(*graded, 4, 9, true, std::nullopt) << with(*graded, 4, 9, false, std::nullopt)
            << Facts{{"4", "keyForQuestions", 0},
                     {"9", "keyForMaxAttempts", 53},
                     {"0", "keyForAvailableTime", 60}};
        QTest::newRow("no given item")
            << std::optional<Secondary>() << with(*graded, 4, 9, true, QStringLiteral("1:0:0"))
            << Facts{{"4", "keyForQuestions", 0}};
    }

    void facts()
    {
        using Facts = QList<TestDetailModel::Fact>;
        QFETCH(std::optional<Secondary>, given);
        QFETCH(std::optional<Secondary>, current);
        QFETCH(Facts, facts);
        QCOMPARE(TestDetailModel::facts(given, current), facts);
    }

    // The time limit reads in the learner's language: its hours and minutes with the language's own
    // marks ("01h:30m" in English).
    void theTimeLimitReadsInTheLearnersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English") << "en"
                                 << "01h:30m";
        QTest::newRow("Spanish") << "es"
                                 << "01 h 30 min";
        QTest::newRow("Hindi") << "hi"
                               << "01 घं 30 मि";
    }

    void theTimeLimitReadsInTheLearnersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, shown);
        Secondary timed = testItem(1);
        timed.test->isTimed = true;
        timed.test->duration = QStringLiteral("1:30:00");
        LocalizationManager &localization = LocalizationManager::shared();
        localization.setLanguage(*SelectedLanguageType::fromRawValue(language));
        const QList<TestDetailModel::Fact> facts = TestDetailModel::facts(timed, timed);
        localization.setLanguage(SelectedLanguage::english);
        QVERIFY(!facts.isEmpty());
        QCOMPARE(facts.constLast().value, shown);
        QCOMPARE(facts.constLast().key, QStringLiteral("keyForAvailableTime"));
    }

    // The attempts block shows only for a graded given test with attempts.
    void attemptsBlockShowsForGradedTestsWithAttempts()
    {
        Secondary graded = testItem(1);
        QVERIFY(!TestDetailModel::showsAttempts(graded));
        graded.test->attempts = {attempt(1, true, true)};
        QVERIFY(TestDetailModel::showsAttempts(graded));
        Secondary guided = testItem(1, true, std::nullopt, TestType::guided);
        guided.test->attempts = graded.test->attempts;
        QVERIFY(!TestDetailModel::showsAttempts(guided));
        Secondary untyped = graded;
        untyped.test->testType.reset();
        QVERIFY(!TestDetailModel::showsAttempts(untyped));
        QVERIFY(!TestDetailModel::showsAttempts(std::nullopt));
    }

    void attemptRow_data()
    {
        QTest::addColumn<qint64>("index");
        QTest::addColumn<AttemptedTest>("attempt");
        QTest::addColumn<QString>("numbered");
        QTest::addColumn<QString>("timeTaken");
        QTest::addColumn<QString>("score");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("hasDate");

        const AttemptedTest full = attempt(1, true, true);
        AttemptedTest failed = full;
        failed.isPassed = false;
        AttemptedTest open = full;
        open.isSubmitted = false;
        AttemptedTest noTime = full;
        noTime.timeSpent.reset();
        AttemptedTest noScore = full;
        noScore.totalScore.reset();
        AttemptedTest missingCount = full;
        missingCount.wrongAnswerCount.reset();
        AttemptedTest badDate = full;
        badDate.submittedOn = QStringLiteral("2026-03-14 09:30:00");

        QTest::newRow("passed, first") << qint64(0) << full << " 1"
                                       << "00:04:10"
                                       << "7/10" << int(TestAttemptRow::passed) << true;
        QTest::newRow("failed, tenth") << qint64(9) << failed << " 10"
                                       << "00:04:10"
                                       << "7/10" << int(TestAttemptRow::failed) << true;
        QTest::newRow("not submitted, passed flag set")
            << qint64(1) << open << " 2"
            << "00:04:10"
            << "7/10" << int(TestAttemptRow::notSubmitted) << true;
        QTest::newRow("no time") << qint64(0) << noTime << " 1"
                                 << "--"
                                 << "7/10" << int(TestAttemptRow::passed) << true;
        QTest::newRow("no score") << qint64(0) << noScore << " 1"
                                  << "00:04:10"
                                  << "--" << int(TestAttemptRow::passed) << true;
        QTest::newRow("a missing count counts as 0") << qint64(0) << missingCount << " 1"
                                                     << "00:04:10"
                                                     << "7/8" << int(TestAttemptRow::passed) << true;
        QTest::newRow("date not in the server's form") << qint64(0) << badDate << " 1"
                                                       << "00:04:10"
                                                       << "7/10" << int(TestAttemptRow::passed) << false;
    }

    void attemptRow()
    {
        QFETCH(qint64, index);
        QFETCH(AttemptedTest, attempt);
        QFETCH(QString, numbered);
        QFETCH(QString, timeTaken);
        QFETCH(QString, score);
        QFETCH(int, status);
        QFETCH(bool, hasDate);

        const TestAttemptRow row = TestAttemptList::row(index, attempt);
        QCOMPARE(row.attemptTitle, QStringLiteral("Attempt") + numbered);
        QCOMPARE(row.timeTaken, timeTaken);
        QCOMPARE(row.score, score);
        QCOMPARE(int(row.status), status);
        QCOMPARE(row.submittedDate.isEmpty(), !hasDate);
    }

    // The rows are the player's current copy's attempts, in the server's order, and follow a refresh at
    // once; the description is the given item's.
    void detailsFollowTheCurrentCopy()
    {
        Secondary given = testItem(11);
        given.test->description = QStringLiteral("<p>Read the guide first.</p>");
        given.test->attempts = {attempt(1, true, false)};
        auto vm = player({given, testItem(12)});
        TestDetailModel details;
        details.setSecondary(QVariant::fromValue(given));
        details.setCvm(vm.get());
        QCOMPARE(details.descriptionHtml(), QStringLiteral("<p>Read the guide first.</p>"));
        QCOMPARE(details.attempts()->rowCount(), 1);
        QCOMPARE(details.attempts()->rows().at(0).status, TestAttemptRow::failed);

        Secondary refreshed = *vm->secondary();
        refreshed.test->attempts = {attempt(1, true, false), attempt(2, true, true)};
        vm->setCurrentItem(refreshed);
        QCOMPARE(details.attempts()->rowCount(), 2);
        QCOMPARE(details.attempts()->rows().at(1).attemptTitle, QStringLiteral("Attempt 2"));
        QCOMPARE(details.attempts()->rows().at(1).status, TestAttemptRow::passed);
        // The given copy still decides the description.
        QCOMPARE(details.descriptionHtml(), QStringLiteral("<p>Read the guide first.</p>"));
    }

    // A page may be handed the item's JSON object instead of the item.
    void givenItemMayBeItsJSONObject()
    {
        TestDetailModel details;
        details.setSecondary(
            QVariantMap{{QStringLiteral("structureSecondaryId"), 3},
                        {QStringLiteral("order"), 1},
                        {QStringLiteral("type"), QStringLiteral("test")},
                        {QStringLiteral("test"),
                         QVariantMap{{QStringLiteral("test_type"), QStringLiteral("graded")},
                                     {QStringLiteral("attempts"), QVariantList{}},
                                     {QStringLiteral("description"), QStringLiteral("<p>x</p>")}}}});
        QCOMPARE(details.descriptionHtml(), QStringLiteral("<p>x</p>"));
        QCOMPARE(details.factList().size(), 1);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestIntroRules)
#include "tst_TestIntroRules.moc"
