#include "app/LocalObjectStore.h"
#include "app/StandardTour.h"
#include "assessment/DBQuestionSetList.h"
#include "assessment/DatabaseHandler.h"
#include "assessment/TestInfo.h"
#include "assessment/TestViewModel.h"
#include "base/LocalizationManager.h"
#include "player/ContainerViewModel.h"

#include <QTemporaryDir>
#include <QTimer>

namespace {

// The answer store of one step: a store of its own in a folder that goes with the step's scene,
// holding the preview attempt.
class InterfaceTourAnswers : public QObject {
public:
    explicit InterfaceTourAnswers(QObject *owner) : QObject(owner)
    {
        m_store = std::make_unique<LocalObjectStore>(m_folder.filePath(QStringLiteral("Test.sqlite")));
        m_handler.setAccountProvider([] { return std::optional<QString>(QStringLiteral("tour@velmora")); });
        if (m_handler.attach(m_store.get()))
            m_handler.storeAttempt(TestInfo::sample(), false);
        testVM = new TestViewModel(m_handler, this);
    }
    ~InterfaceTourAnswers() override
    {
        delete testVM;
        m_handler.attach(nullptr);
    }

    TestViewModel *testVM = nullptr;

private:
    QTemporaryDir m_folder;
    std::unique_ptr<LocalObjectStore> m_store;
    DatabaseHandler m_handler;
};

Secondary testItem(TestType type, bool isTimed, qint64 attemptCount, QList<bool> submitted)
{
    Secondary item;
    item.structureSecondaryId = 1;
    item.type = SecondaryType::test;
    item.test = Test{};
    item.test->testId = 1;
    item.test->name = QStringLiteral("Safe lifting: final check");
    item.test->testType = type;
    item.test->isTimed = isTimed;
    item.test->duration = QStringLiteral("00:10:00");
    item.test->attemptCount = attemptCount;
    item.test->isOpen = true;
    qint64 id = 0;
    for (bool done : submitted) {
        AttemptedTest attempt;
        attempt.id = ++id;
        attempt.testId = 1;
        attempt.isSubmitted = done;
        attempt.timeSpent = QStringLiteral("00:04:10");
        item.test->attempts.append(attempt);
    }
    return item;
}

// A course of one unit with `item` and an item after it; the course has no id, so the player
// reports nothing.
ContainerViewModel *twoItemPlayerOn(QObject *owner, const Secondary &item)
{
    PrimaryDetail unit;
    unit.structurePrimaryId = 1;
    unit.name = QStringLiteral("Lifting at the depot");
    unit.isAvailable = true;
    Secondary after = item;
    after.structureSecondaryId = 2;
    after.test->testId = 2;
    unit.secondaries = {item, after};
    CourseDetail detail;
    detail.id = 0;
    detail.name = QStringLiteral("Manual handling");
    detail.structurePrimaryList = {Primary::make(1, 1, 2, true, *unit.name, false, false, unit.secondaries)};
    auto *player = new ContainerViewModel(unit, detail, 0, 0, true, false, -1, std::nullopt, std::nullopt,
                                          std::nullopt, owner);
    player->setTimeTrackerManager(nullptr);
    return player;
}

TourStep::Prepare questionScreen(TestType type, bool isTimed, qint64 timeRemaning, bool withErrorToast)
{
    return [=](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *answers = new InterfaceTourAnswers(scene.owner());
        const Secondary item = testItem(type, isTimed, 3, {false});
        ContainerViewModel *player = twoItemPlayerOn(scene.owner(), item);
        scene.properties.insert(QStringLiteral("testVM"), QVariant::fromValue(answers->testVM));
        scene.properties.insert(QStringLiteral("containerViewModel"), QVariant::fromValue(player));
        scene.properties.insert(QStringLiteral("questionSets"),
                                QVariant::fromValue(answers->testVM->questionSets()));
        scene.properties.insert(QStringLiteral("secondary"), QVariant::fromValue(item));
        scene.properties.insert(QStringLiteral("timeRemaning"), double(timeRemaning));
        if (withErrorToast) {
            // A failed submission, as the engine reports it once the screen is up.
            TestViewModel *testVM = answers->testVM;
            QTimer::singleShot(0, testVM, [testVM] {
                emit testVM->passTheError(localized(QStringLiteral("somethingWentWrong")));
            });
        }
        ready(QString());
    };
}

TourStep::Prepare resultPage(bool passed, qint64 attemptCount)
{
    return [=](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *answers = new InterfaceTourAnswers(scene.owner());
        const Secondary item = testItem(TestType::graded, true, attemptCount, {true, false});
        ContainerViewModel *player = twoItemPlayerOn(scene.owner(), item);
        TestSubmitResponse reply;
        reply.isPassed = passed;
        reply.totalScore = passed ? 4 : 2;
        reply.correctAnswerCount = passed ? 4 : 2;
        reply.wrongAnswerCount = passed ? 1 : 2;
        reply.unattemptedCount = passed ? 0 : 1;
        reply.timeSpent = QStringLiteral("00:06:45");
        answers->testVM->receiveSubmitReply(reply, true);
        scene.properties.insert(QStringLiteral("testVM"), QVariant::fromValue(answers->testVM));
        scene.properties.insert(QStringLiteral("cvm"), QVariant::fromValue(player));
        scene.properties.insert(QStringLiteral("secondary"), QVariant::fromValue(item));
        ready(QString());
    };
}

} // namespace

void addTestInterfaceTourSteps(TourRegistry &registry)
{
    // The stored attempt's questions and answers (TestInfo::sample()) and the test's name.
    const QStringList questions{QStringLiteral("Safe lifting: final check"),
                                QStringLiteral("Which greeting opens a call?"),
                                QStringLiteral("Your name and the company's"),
                                QStringLiteral("The caller's account number"),
                                QStringLiteral("When do you summarise?"),
                                QStringLiteral("Before the call ends"),
                                QStringLiteral("Never")};
    registry.add({QStringLiteral("test-question-timed-graded.png"), QStringLiteral("TestInterfaceView"),
                  QStringLiteral("The question screen of a timed graded test, in its last minute"),
                  QStringLiteral("screens"), questionScreen(TestType::graded, true, 45, false)},
                 questions);
    registry.add({QStringLiteral("test-question-guided.png"), QStringLiteral("TestInterfaceView"),
                  QStringLiteral("The question screen of a guided test: no timer"), QStringLiteral("screens"),
                  questionScreen(TestType::guided, false, 0, false)},
                 questions);
    registry.add({QStringLiteral("test-question-error-toast.png"), QStringLiteral("TestInterfaceView"),
                  QStringLiteral("The question screen after a failed submission: the error toast"),
                  QStringLiteral("screens"), questionScreen(TestType::graded, false, 312, true)},
                 questions);
    registry.add({QStringLiteral("test-result-pass.png"), QStringLiteral("TestCompletionView"),
                  QStringLiteral("The result page of a pass with attempts left"), QStringLiteral("screens"),
                  resultPage(true, 3)});
    registry.add(
        {QStringLiteral("test-result-pass-attempts.png"), QStringLiteral("TestCompletionView"),
         QStringLiteral("The result page of a pass with more than one attempt left: the plural form"),
         QStringLiteral("screens"), resultPage(true, 4)});
    registry.add({QStringLiteral("test-result-fail-no-attempts.png"), QStringLiteral("TestCompletionView"),
                  QStringLiteral("The result page of a fail with no attempts left"),
                  QStringLiteral("screens"), resultPage(false, 2)});
}
