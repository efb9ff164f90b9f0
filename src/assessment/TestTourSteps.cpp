#include "app/LocalObjectStore.h"
#include "app/StandardTour.h"
#include "assessment/DatabaseHandler.h"
#include "assessment/TestInfo.h"
#include "assessment/TestViewModel.h"
#include "player/ContainerViewModel.h"

#include <QTemporaryDir>

#include <memory>

namespace {

// A test engine on an answer store of its own in a temporary folder, for as long as the step's
// scene lives: the tour never touches the learner's stored answers.
class TourAnswers : public QObject {
public:
    explicit TourAnswers(QObject *owner) : QObject(owner)
    {
        m_store = std::make_unique<LocalObjectStore>(m_folder.filePath(QStringLiteral("Test.sqlite")));
        m_answers.setAccountProvider([] { return std::optional<QString>(QStringLiteral("tour@127.0.0.1")); });
        m_answers.attach(m_store.get());
        m_testVM = new TestViewModel(m_answers, this);
    }
    ~TourAnswers() override
    {
        delete m_testVM;
        m_answers.attach(nullptr);
    }

    DatabaseHandler &answers() { return m_answers; }
    TestViewModel *testVM() const { return m_testVM; }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<LocalObjectStore> m_store;
    DatabaseHandler m_answers;
    TestViewModel *m_testVM = nullptr;
};

AttemptedTest pastAttempt(qint64 id, bool submitted, bool passed, qint64 score, const QString &time,
                          const QString &submittedOn)
{
    AttemptedTest attempt;
    attempt.id = id;
    attempt.testId = 1;
    attempt.isSubmitted = submitted;
    attempt.isPassed = passed;
    if (submitted) {
        attempt.totalScore = QString::number(score);
        attempt.correctAnswerCount = score;
        attempt.wrongAnswerCount = 10 - score;
        attempt.unattemptedCount = 0;
    }
    attempt.timeSpent = time;
    attempt.submittedOn = submittedOn;
    return attempt;
}

// A graded, timed test item of a course without an id (so the player reports nothing), open or still
// closed by dripping.
Secondary gradedTest(bool isOpen)
{
    Secondary item;
    item.structureSecondaryId = 1;
    item.type = SecondaryType::test;
    item.test = Test{};
    item.test->testId = 1;
    item.test->name = QStringLiteral("Safe lifting: final check");
    item.test->isOpen = isOpen;
    item.test->testType = TestType::graded;
    item.test->isTimed = true;
    item.test->duration = QStringLiteral("00:30:00");
    item.test->questionCount = 10;
    item.test->attemptCount = 3;
    item.test->description = QStringLiteral(
        "<p>Ten questions on lifting at the depot. You pass with <b>seven</b> right answers.</p>"
        "<p>Your answers are kept when you save for later.</p>");
    if (isOpen)
        item.test->attempts = {pastAttempt(1, true, false, 5, QStringLiteral("00:21:40"),
                                           QStringLiteral("2026-03-09T14:05:00.000Z")),
                               pastAttempt(2, true, true, 8, QStringLiteral("00:17:03"),
                                           QStringLiteral("2026-03-12T08:47:00.000Z"))};
    return item;
}

ContainerViewModel *playerOn(QObject *owner, const Secondary &item)
{
    PrimaryDetail unit;
    unit.structurePrimaryId = 1;
    unit.name = QStringLiteral("Lifting at the depot");
    unit.isAvailable = true;
    unit.secondaries = {item};
    CourseDetail detail;
    detail.name = QStringLiteral("Manual handling");
    detail.structurePrimaryList = {
        Primary::make(1, 1, 1, true, *unit.name, false, false, QList<Secondary>{item})};
    auto *player = new ContainerViewModel(unit, detail, 0, 0, true, false, -1, std::nullopt, std::nullopt,
                                          std::nullopt, owner);
    player->setTimeTrackerManager(nullptr);
    return player;
}

TestInfo tourAttempt()
{
    TestInfo info;
    info.testId = 1;
    info.attemptId = 3;
    const QStringList questions = {QStringLiteral("How close to your body do you hold a load?"),
                                   QStringLiteral("What do you check before lifting?"),
                                   QStringLiteral("When do you ask for help?")};
    for (int q = 0; q < 10; ++q) {
        TestInfoQuestion question{
            100 + q, QStringLiteral("<p>%1</p>").arg(questions.at(q % questions.size())), std::nullopt, {}};
        for (int o = 0; o < 4; ++o)
            question.options.append(TestInfoOption{(100 + q) * 10 + o, QStringLiteral("Answer %1").arg(o + 1),
                                                   q % 3 != 1 && o == q % 4, std::nullopt});
        info.questions.append(question);
    }
    return info;
}

} // namespace

// The test pages: the intro open with past attempts and locked by dripping, and the summary grid of an
// attempt in progress.
void addTestTourSteps(TourRegistry &registry)
{
    for (const bool isOpen : {true, false}) {
        registry.add(
            {isOpen ? QStringLiteral("test-intro-attempts.png") : QStringLiteral("test-intro-locked.png"),
             QStringLiteral("TestIntroView"),
             isOpen ? QStringLiteral("The test intro: facts, past attempts and the description")
                    : QStringLiteral("The test intro while dripping keeps the test closed"),
             QStringLiteral("screens"),
             [isOpen](TourScene &scene, std::function<void(const QString &)> ready) {
                 const Secondary item = gradedTest(isOpen);
                 scene.properties.insert(QStringLiteral("containerViewModel"),
                                         QVariant::fromValue(playerOn(scene.owner(), item)));
                 scene.properties.insert(QStringLiteral("secondary"), QVariant::fromValue(item));
                 ready(QString());
             }},
            {QStringLiteral("Safe lifting: final check")});
    }
    registry.add(
        {QStringLiteral("test-summary.png"), QStringLiteral("TestAssessmentView"),
         QStringLiteral("The summary grid of an attempt in progress, with Submit and Save for later"),
         QStringLiteral("screens"), [](TourScene &scene, std::function<void(const QString &)> ready) {
             auto *answers = new TourAnswers(scene.owner());
             if (!answers->answers().storeAttempt(tourAttempt(), false)) {
                 ready(QStringLiteral("the attempt could not be stored"));
                 return;
             }
             scene.properties.insert(QStringLiteral("testVM"), QVariant::fromValue(answers->testVM()));
             scene.properties.insert(QStringLiteral("cvm"),
                                     QVariant::fromValue(playerOn(scene.owner(), gradedTest(true))));
             ready(QString());
         }});
    addTestInterfaceTourSteps(registry);
}
