#include "app/StandardTour.h"
#include "assessment/TestViewModel.h"
#include "base/LocalizationManager.h"
#include "player/ContainerViewModel.h"
#include "shell/ScreenRegistry.h"

#include <QTimer>

namespace {

// Stand-in pages of the kinds other areas build, for as long as the step's scene lives.
class TourPages : public QObject {
public:
    explicit TourPages(QObject *owner) : QObject(owner)
    {
        for (ScreenKind kind : kinds()) {
            // A kind the app registered gets its own page back when the step ends.
            m_previous.append(ScreenRegistry::shared().registration(kind));
            ScreenRegistry::shared().registerKind(kind,
                                                  QUrl(QStringLiteral("qrc:/Velmora/TourScreenDouble.qml")),
                                                  {QStringLiteral("kindName")});
        }
    }
    ~TourPages() override
    {
        const QList<ScreenKind> all = kinds();
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (const std::optional<ScreenRegistry::Registration> &previous = m_previous.at(i))
                ScreenRegistry::shared().registerKind(all.at(i), *previous);
            else
                ScreenRegistry::shared().unregisterKind(all.at(i));
        }
    }

private:
    QList<std::optional<ScreenRegistry::Registration>> m_previous;

    static QList<ScreenKind> kinds()
    {
        // The test intro is the real page (registered by the app).
        return {ScreenKind::contents, ScreenKind::test, ScreenKind::session};
    }
};

// A course of one unit whose only item is a test, with the given attempts (submitted or not) and
// attempts left. The course has no id, so the player reports nothing.
ContainerViewModel *testItemPlayer(QObject *owner, QList<bool> submitted, qint64 attemptsLeft)
{
    Secondary item;
    item.structureSecondaryId = 1;
    item.type = SecondaryType::test;
    item.test = Test{};
    item.test->testId = 1;
    item.test->name = QStringLiteral("Safe lifting: final check");
    item.test->isOpen = true;
    item.test->attemptRemaining = attemptsLeft;
    item.test->testType = TestType::graded;
    item.test->questionCount = 10;
    item.test->attemptCount = 3;
    qint64 id = 0;
    for (bool done : submitted) {
        AttemptedTest attempt;
        attempt.id = ++id;
        attempt.testId = 1;
        attempt.isSubmitted = done;
        attempt.timeSpent = QStringLiteral("00:04:10");
        item.test->attempts.append(attempt);
    }
    PrimaryDetail unit;
    unit.structurePrimaryId = 1;
    unit.name = QStringLiteral("Lifting at the depot");
    unit.isAvailable = true;
    unit.secondaries = {item};
    CourseDetail detail;
    detail.id = 0;
    detail.name = QStringLiteral("Manual handling");
    // The structure's copy of the item decides whether the test page shows it locked.
    detail.structurePrimaryList = {
        Primary::make(1, 1, 1, true, *unit.name, false, false, QList<Secondary>{item})};
    auto *player = new ContainerViewModel(unit, detail, 0, 0, true, false, -1, std::nullopt, std::nullopt,
                                          std::nullopt, owner);
    player->setTimeTrackerManager(nullptr);
    return player;
}

} // namespace

void addPlayerTourSteps(TourRegistry &registry)
{
    // The course player on a test item, with each control it offers.
    const QList<std::tuple<QString, QList<bool>, qint64>> controls{
        {QStringLiteral("start"), {}, 3},
        {QStringLiteral("continue"), {true, false}, 1},
        {QStringLiteral("retake"), {true}, 2}};
    for (const auto &[name, submitted, attemptsLeft] : controls) {
        registry.add(
            {QStringLiteral("player-test-%1.png").arg(name), QStringLiteral("ContainerView"),
             QStringLiteral("The course player on a test item: %1").arg(name), QStringLiteral("screens"),
             [submitted, attemptsLeft](TourScene &scene, std::function<void(const QString &)> ready) {
                 new TourPages(scene.owner());
                 scene.properties.insert(QStringLiteral("vm"), QVariant::fromValue(testItemPlayer(
                                                                   scene.owner(), submitted, attemptsLeft)));
                 ready(QString());
             }},
            {QStringLiteral("Safe lifting: final check")});
    }
    // A retake the server refused: the player says why.
    registry.add({QStringLiteral("player-test-refused.png"), QStringLiteral("ContainerView"),
                  QStringLiteral("The course player after a refused retake: no attempts left"),
                  QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      new TourPages(scene.owner());
                      scene.properties.insert(QStringLiteral("vm"),
                                              QVariant::fromValue(testItemPlayer(scene.owner(), {true}, 2)));
                      auto *testVM = new TestViewModel(scene.owner());
                      scene.properties.insert(QStringLiteral("testVM"), QVariant::fromValue(testVM));
                      // As the engine reports the refusal, once the player is up.
                      QTimer::singleShot(0, testVM, [testVM] {
                          emit testVM->passTheError(localized(QStringLiteral("noAttemptsLeft")));
                      });
                      ready(QString());
                  }},
                 {QStringLiteral("Safe lifting: final check")});
    registry.add(
        {QStringLiteral("player-completion-question.png"), QStringLiteral("ContainerView"),
         QStringLiteral("The course player asking whether an item is finished before it is marked completed"),
         QStringLiteral("screens"),
         [](TourScene &scene, std::function<void(const QString &)> ready) {
             new TourPages(scene.owner());
             scene.properties.insert(QStringLiteral("vm"),
                                     QVariant::fromValue(testItemPlayer(scene.owner(), {}, 3)));
             scene.properties.insert(QStringLiteral("confirmingCompletion"), true);
             ready(QString());
         }},
        {QStringLiteral("Safe lifting: final check")});
}
