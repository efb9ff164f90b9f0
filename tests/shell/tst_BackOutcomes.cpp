#include "CountingRebuilder.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "base/BackRule.h"
#include "base/MainTabSelector.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "book/BookBack.h"
#include "course/Course.h"
#include "course/CourseBack.h"
#include "event/EventScreenRules.h"
#include "ilt/ILTCourseDetailsEnrollController.h"
#include "kit/Console.h"
#include "learningpath/LearningPathPreviewDetailViewModel.h"
#include "learningpath/LearningPathRules.h"
#include "state/AppState.h"

#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <optional>

Q_DECLARE_METATYPE(BackRule::Outcome)

namespace {

using BackOutcome = BackRule::Outcome;
using ScreenBack = std::function<BackOutcome(AppState &, SettingsStore *)>;

// Every screen kind that leaves by the one back rule, by the name the table's rows use.
ScreenBack backOfKind(const QString &kind)
{
    if (kind == QLatin1String("course"))
        return [](AppState &state, SettingsStore *store) { return CourseBack::goBack(state, store); };
    if (kind == QLatin1String("book"))
        return [](AppState &state, SettingsStore *store) { return BookBack::goBack(state, store); };
    if (kind == QLatin1String("event"))
        return [](AppState &state, SettingsStore *store) { return EventBack::goBack(state, store); };
    if (kind == QLatin1String("instructor-led"))
        return [](AppState &state, SettingsStore *store) {
            return ILTCourseDetailsEnrollController::goBack(state, store);
        };
    if (kind == QLatin1String("learning path"))
        return [](AppState &state, SettingsStore *store) { return LearningPathRules::goBack(state, store); };
    return {};
}

class RecordingTabSelector : public MainTabSelector {
public:
    void selectMainTab(MainTabBarItem tab) override { selected.append(tab); }
    QList<MainTabBarItem> selected;
};

} // namespace

// What leaving each screen kind does, by how the screen was reached: closes, or rebuilds the root
// with "disableSplash" written just before, and which of the app's pending marks it clears. Every
// leave keeps the course list from reloading and prints one line.
class tst_BackOutcomes : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        m_lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.debug=true"));
        Console::setSink([this](const QString &line) { m_lines.append(line); });
    }
    void cleanup()
    {
        Console::setSink({});
        QLoggingCategory::setFilterRules(QString());
    }

    void outcomeByScreenKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("fromPush");
        QTest::addColumn<bool>("fromCopyLink");
        QTest::addColumn<bool>("withRoot");
        QTest::addColumn<BackOutcome>("outcome");
        // Whether the course target, the push kind and the copy-link mark are cleared.
        QTest::addColumn<bool>("marksCleared");

        const BackOutcome pop = BackOutcome::pop;
        const BackOutcome rebuild = BackOutcome::rebuildRoot;
        const QString card;
        const QString assigned = QStringLiteral("course_assigned");
        const QString reminder = QStringLiteral("nudge_course_reminder");
        const QString pathAssigned = QStringLiteral("learning_path_assigned");
        const QString pathReminder = QStringLiteral("nudge_learning_path_reminder");
        const QString other = QStringLiteral("announcement");
        const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };

        row("course, from a card") << "course" << card << false << true << pop << false;
        row("course, copied link") << "course" << card << true << true << rebuild << true;
        row("course, assigned") << "course" << assigned << false << true << rebuild << true;
        row("course, reminder") << "course" << reminder << false << true << rebuild << true;
        row("course, path push") << "course" << pathAssigned << false << true << pop << false;
        row("course, other push") << "course" << other << false << true << pop << false;
        row("course, copied link, no root") << "course" << card << true << false << pop << false;

        row("book, from a card") << "book" << card << false << true << pop << false;
        row("book, copied link") << "book" << card << true << true << rebuild << true;
        row("book, assigned") << "book" << assigned << false << true << rebuild << true;
        row("book, reminder") << "book" << reminder << false << true << pop << false;
        row("book, path push") << "book" << pathAssigned << false << true << pop << false;
        row("book, copied link, no root") << "book" << card << true << false << pop << false;

        row("event, from a card") << "event" << card << false << true << pop << false;
        row("event, copied link") << "event" << card << true << true << rebuild << true;
        row("event, assigned") << "event" << assigned << false << true << rebuild << true;
        row("event, reminder") << "event" << reminder << false << true << pop << false;
        row("event, other push") << "event" << QStringLiteral("event_assigned") << false << true << pop
                                 << false;
        row("event, copied link, no root") << "event" << card << true << false << pop << true;

        row("instructor-led, from a card") << "instructor-led" << card << false << true << pop << false;
        row("instructor-led, copied link") << "instructor-led" << card << true << true << rebuild << true;
        row("instructor-led, assigned") << "instructor-led" << assigned << false << true << rebuild << true;
        row("instructor-led, reminder") << "instructor-led" << reminder << false << true << pop << false;
        row("instructor-led, assigned, no root")
            << "instructor-led" << assigned << false << false << pop << true;

        row("learning path, from a card") << "learning path" << card << false << true << pop << false;
        row("learning path, copied link") << "learning path" << card << true << true << pop << false;
        row("learning path, assigned") << "learning path" << pathAssigned << false << true << rebuild << true;
        row("learning path, reminder") << "learning path" << pathReminder << false << true << rebuild << true;
        row("learning path, course push") << "learning path" << assigned << false << true << pop << false;
        row("learning path, assigned, no root")
            << "learning path" << pathAssigned << false << false << pop << true;
    }

    void outcomeByScreenKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, fromPush);
        QFETCH(bool, fromCopyLink);
        QFETCH(bool, withRoot);
        QFETCH(BackOutcome, outcome);
        QFETCH(bool, marksCleared);
        const ScreenBack back = backOfKind(kind);
        QVERIFY(back);

        SettingsStore store(m_folder.filePath(QStringLiteral("back-%1.ini").arg(QTest::currentDataTag())));
        AppState state;
        Course course = Course::sample();
        course.id = 31;
        state.setCourse(course);
        state.setFromPush(fromPush.isEmpty() ? std::nullopt : std::optional<QString>(fromPush));
        state.setFromCopyLink(fromCopyLink);
        CountingRebuilder rebuilder;
        RecordingTabSelector tabs;
        SharedOverride<MainTabSelector> installedTabs(tabs);
        std::optional<SharedOverride<RootRebuilder>> installedRoot;
        if (withRoot)
            installedRoot.emplace(rebuilder);

        QCOMPARE(back(state, &store), outcome);
        const bool rebuilt = outcome == BackOutcome::rebuildRoot;
        QCOMPARE(rebuilder.rebuilds, rebuilt ? 1 : 0);
        QVERIFY(tabs.selected.isEmpty());
        QCOMPARE(store.value(StoredKeys::disableCourseListReload()), QVariant(true));
        QCOMPARE(store.value(StoredKeys::disableSplash()).toBool(), rebuilt);
        QCOMPARE(state.course().has_value(), !marksCleared);
        QCOMPARE(state.fromPush().has_value(), !marksCleared && !fromPush.isEmpty());
        QCOMPARE(state.fromCopyLink(), !marksCleared && fromCopyLink);
        QCOMPARE(m_lines.size(), 1);
    }

    // The rule itself: a kind that names a tab switches to it when it has nothing to rebuild, and the
    // splash key is written before the root is rebuilt.
    void aKindWithATabSelectsItInsteadOfClosing()
    {
        BackRule::Kind kind;
        kind.screen = QStringLiteral("page");
        kind.rebuildingPushes = {QStringLiteral("course_assigned")};
        kind.tab = MainTabBarItem::browse;
        SettingsStore store(m_folder.filePath(QStringLiteral("tab.ini")));
        RecordingTabSelector tabs;
        SharedOverride<MainTabSelector> installedTabs(tabs);
        int cleared = 0;
        const auto clear = [&cleared] { ++cleared; };

        QCOMPARE(BackRule::leave(kind, {std::nullopt, true}, clear, &store), BackOutcome::selectTab);
        QCOMPARE(tabs.selected, QList<MainTabBarItem>{MainTabBarItem::browse});
        QCOMPARE(cleared, 0);
        QVERIFY(!store.value(StoredKeys::disableSplash()).toBool());

        class SplashReadingRebuilder : public RootRebuilder {
        public:
            explicit SplashReadingRebuilder(SettingsStore &store) : m_store(store) {}
            void setContentViewAsRoot() override
            {
                splashSkipped = m_store.value(StoredKeys::disableSplash()).toBool();
            }
            bool splashSkipped = false;

        private:
            SettingsStore &m_store;
        } rebuilder(store);
        SharedOverride<RootRebuilder> installedRoot(rebuilder);
        QCOMPARE(BackRule::leave(kind, {QStringLiteral("course_assigned"), false}, clear, &store),
                 BackOutcome::rebuildRoot);
        QVERIFY(rebuilder.splashSkipped);
        QCOMPARE(cleared, 1);
        QCOMPARE(tabs.selected.size(), 1);
        QCOMPARE(m_lines.size(), 2);
    }

    // The path pages' back is the view model's: the un-enrolled page's forgets the leave, the enrolled
    // page's keeps it; both follow the path pages' rule on the app's state.
    void thePathPagesBackIsTheViewModels()
    {
        AppState &state = AppState::shared();
        CountingRebuilder rebuilder;
        SharedOverride<RootRebuilder> installedRoot(rebuilder);
        LearningPathPreviewDetailViewModel viewModel;

        viewModel.setUnEnrolled(true);
        state.setFromPush(QStringLiteral("learning_path_assigned"));
        viewModel.goBackKeepingLeave();
        QVERIFY(viewModel.unEnrolled());
        QCOMPARE(rebuilder.rebuilds, 1);
        QVERIFY(!state.fromPush());

        viewModel.goBack();
        QVERIFY(!viewModel.unEnrolled());
        QCOMPARE(rebuilder.rebuilds, 1);
    }

private:
    QTemporaryDir m_folder;
    QStringList m_lines;
};

VELMORA_TEST_GUILESS_MAIN(tst_BackOutcomes)
#include "tst_BackOutcomes.moc"
