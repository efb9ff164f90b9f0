#include "TestMain.h"
#include "shell/PushTargets.h"
#include "state/AppState.h"

#include <QSignalSpy>
#include <QtTest>

// Which pending target the host pushes, with what, and when: the first set in the fixed order, once
// per set edge, never again on a re-layout, popped when cleared elsewhere.
class TestPushTargets : public QObject {
    Q_OBJECT

    static void setTarget(AppState &state, const QString &target)
    {
        if (target == QLatin1String("course")) {
            Course course = Course::sample();
            course.id = 11;
            state.setCourse(course);
        } else if (target == QLatin1String("announcement")) {
            state.setAnnouncementId(22);
        } else if (target == QLatin1String("todoEvent")) {
            TodoData todo;
            todo.id = 33;
            state.setTodoEvent(todo);
        } else if (target == QLatin1String("learningPath")) {
            state.setLearningPathId(44);
        } else if (target == QLatin1String("activity")) {
            state.setActivityId(55);
        } else if (target == QLatin1String("ilt")) {
            ILTCourses course;
            course.id = 66;
            state.setIltCourses(course);
        }
    }

private slots:
    void firstPendingTargetInOrder_data()
    {
        QTest::addColumn<QStringList>("set");
        QTest::addColumn<ScreenKind>("kind");
        QTest::addColumn<QString>("identifier");
        QTest::newRow("course before all")
            << QStringList{"ilt", "announcement", "course"} << ScreenKind::selfPacedMain << "11";
        QTest::newRow("announcement before to-do event")
            << QStringList{"todoEvent", "announcement"} << ScreenKind::announcementsDatailsMain << "22";
        QTest::newRow("to-do event before learning path")
            << QStringList{"learningPath", "todoEvent"} << ScreenKind::todoEventDetailMain << "33";
        QTest::newRow("learning path before activity")
            << QStringList{"activity", "learningPath"} << ScreenKind::learningPathEnrolledMain << "44";
        QTest::newRow("activity before instructor-led")
            << QStringList{"ilt", "activity"} << ScreenKind::todoActivityDetailMain << "55";
        QTest::newRow("instructor-led alone") << QStringList{"ilt"} << ScreenKind::iltMain << "66";
    }
    void firstPendingTargetInOrder()
    {
        QFETCH(QStringList, set);
        QFETCH(ScreenKind, kind);
        QFETCH(QString, identifier);
        AppState state;
        QVERIFY(!PushTargets::firstPending(state));
        for (const QString &target : set)
            setTarget(state, target);
        const std::optional<PushTargets::Target> first = PushTargets::firstPending(state);
        QVERIFY(first);
        QCOMPARE(first->kind, kind);
        QCOMPARE(first->identifier, identifier);
    }

    void argumentsOfEachTarget_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QVariantMap>("fixed");
        QTest::newRow("course") << "course" << QVariantMap{{"isFromFeedBack", false}};
        QTest::newRow("announcement") << "announcement" << QVariantMap{{"announcementId", 22}};
        QTest::newRow("to-do event") << "todoEvent" << QVariantMap{{"showDetailView", true}};
        QTest::newRow("learning path") << "learningPath"
                                       << QVariantMap{{"learningPathId", 44},
                                                      {"isEnrolled", true},
                                                      {"backBool", false},
                                                      {"copyLinkHost", QString()}};
        QTest::newRow("activity") << "activity"
                                  << QVariantMap{{"todoActivityId", 55},
                                                 {"showDetailView", true},
                                                 {"showPopUp", false},
                                                 {"fromLearningPath", false}};
        QTest::newRow("instructor-led") << "ilt" << QVariantMap{{"isFromFeedBack", false}};
    }
    void argumentsOfEachTarget()
    {
        QFETCH(QString, target);
        QFETCH(QVariantMap, fixed);
        AppState state;
        setTarget(state, target);
        const QVariantMap arguments = PushTargets::firstPending(state)->arguments;
        for (auto it = fixed.cbegin(); it != fixed.cend(); ++it) {
            QVERIFY2(arguments.contains(it.key()), qPrintable(it.key()));
            QCOMPARE(arguments.value(it.key()).toString(), it.value().toString());
        }
        if (target == QLatin1String("course"))
            QCOMPARE(arguments.value("selfPacedCourse").value<Course>().id, 11);
        if (target == QLatin1String("todoEvent"))
            QCOMPARE(arguments.value("todoData").value<TodoData>().id, std::optional<qint64>(33));
        if (target == QLatin1String("ilt"))
            QCOMPARE(arguments.value("iltCourse").value<ILTCourses>().id, 66);
    }

    void pushedOncePerSetEdge()
    {
        AppState state;
        PushTargets targets(state);
        QSignalSpy pushed(&targets, &PushTargets::pushRequested);
        QSignalSpy popped(&targets, &PushTargets::popRequested);

        setTarget(state, "learningPath");
        QCOMPARE(pushed.count(), 1);
        // Re-layouts look again and push nothing new.
        targets.update();
        targets.update();
        QCOMPARE(pushed.count(), 1);

        // Dismissed: popped by the host, the target stays set and is not pushed again.
        targets.dismissed();
        targets.update();
        QCOMPARE(pushed.count(), 1);
        QVERIFY(state.learningPathId());

        // Cleared and set anew: a new edge. No screen was on show, so nothing to pop.
        state.setLearningPathId(std::nullopt);
        QCOMPARE(popped.count(), 0);
        state.setLearningPathId(44);
        QCOMPARE(pushed.count(), 2);

        // Cleared elsewhere while on show: its screen pops.
        state.setLearningPathId(std::nullopt);
        QCOMPARE(popped.count(), 1);
        QCOMPARE(pushed.count(), 2);
    }

    void clearingTheFirstLetsTheNextTakeOver()
    {
        AppState state;
        setTarget(state, "announcement");
        setTarget(state, "course");
        PushTargets targets(state);
        QSignalSpy pushed(&targets, &PushTargets::pushRequested);
        QSignalSpy popped(&targets, &PushTargets::popRequested);
        targets.update();
        QCOMPARE(pushed.count(), 1);
        QCOMPARE(pushed.last().first().value<ScreenKind>(), ScreenKind::selfPacedMain);

        state.setCourse(std::nullopt);
        QCOMPARE(popped.count(), 1);
        QCOMPARE(pushed.count(), 2);
        QCOMPARE(pushed.last().first().value<ScreenKind>(), ScreenKind::announcementsDatailsMain);
        QCOMPARE(pushed.last().at(1).toString(), QStringLiteral("22"));

        // A later target set under the one on show changes nothing.
        setTarget(state, "ilt");
        QCOMPARE(pushed.count(), 2);
        QCOMPARE(popped.count(), 1);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestPushTargets)
#include "tst_PushTargets.moc"
