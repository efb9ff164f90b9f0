// The instructor-led unit list and learn-item timeline: when the course is open to the list, what an
// open card shows, the rows' rules (completed by payload, title by kind, icon, last row, the count
// line, the tap by availability and enrolment), and against the demo server the reopening of the
// last visited unit, a unit tap's load, quick taps on two units and the player's start.

#include "DemoAppFixture.h"
#include "EventWait.h"
#include "IltTeam.h"
#include "IltTimeline.h"
#include "TestMain.h"

#include "course/CourseDetailViewModel.h"
#include "ilt/ILTLearnItems.h"
#include "ilt/ILTPrimaryLearnList.h"

#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(ILTPrimaryLearnList::LowerArea)
Q_DECLARE_METATYPE(ILTLearnItems::Icon)
Q_DECLARE_METATYPE(ILTLearnItems::Tap)
Q_DECLARE_METATYPE(Secondary)

namespace {

std::optional<bool> presentFlag(int value)
{
    return value < 0 ? std::nullopt : std::optional<bool>(value == 1);
}

// Class 159 of the seed as its detail would come, with the units and last visit the test gives.
CourseDetail timelineClassWith(QList<Primary> units, std::optional<lastVisitData> lastVisit,
                               std::optional<bool> locked = false,
                               std::optional<bool> pathPrerequisite = false)
{
    CourseDetail detail = CourseDetail::sample();
    detail.id = 159;
    detail.enrollmentType = QStringLiteral("self");
    detail.structurePrimaryList = std::move(units);
    detail.lastVisitedUnit = std::move(lastVisit);
    detail.isLockedCourse = locked;
    detail.hasLearningPathPrerequisite = pathPrerequisite;
    return detail;
}

Primary timelineUnitOf(qint64 id, bool available)
{
    return Primary::make(id, id, 1, available, QStringLiteral("Unit %1").arg(id), false);
}

} // namespace

class tst_ILTLearnLists : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;

    // Waits for the open card to show the items of unit `primaryId`.
    static bool itemsOf(const ILTPrimaryLearnList &list, qint64 primaryId)
    {
        return QTest::qWaitFor(
            [&] {
                return list.lowerArea() == ILTPrimaryLearnList::LowerArea::items && list.primaryDetail() &&
                       list.primaryDetail()->structurePrimaryId == primaryId;
            },
            replyTimeoutMs);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.server.reset(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        QVERIFY(IltTeam::signIn(m_app.server));
    }

    void cleanup() { m_app.endTest(); }

    // Open to the list only when both flags are there and false.
    void openToList_data()
    {
        QTest::addColumn<int>("locked");
        QTest::addColumn<int>("pathPrerequisite");
        QTest::addColumn<bool>("open");
        QTest::newRow("both false") << 0 << 0 << true;
        QTest::newRow("locked") << 1 << 0 << false;
        QTest::newRow("waiting for a path") << 0 << 1 << false;
        QTest::newRow("lock absent") << -1 << 0 << false;
        QTest::newRow("path absent") << 0 << -1 << false;
        QTest::newRow("both absent") << -1 << -1 << false;
    }
    void openToList()
    {
        QFETCH(int, locked);
        QFETCH(int, pathPrerequisite);
        QFETCH(bool, open);
        const CourseDetail detail =
            timelineClassWith({timelineUnitOf(3166, true)}, lastVisitData{3166, 71601}, presentFlag(locked),
                              presentFlag(pathPrerequisite));
        QCOMPARE(ILTPrimaryLearnList::isOpenToList(detail), open);

        // A closed course takes no tap and reopens nothing.
        CourseDetailViewModel viewModel(Course::sample());
        viewModel.showForPreview(CourseDetailViewModel::DetailState::success(detail));
        ILTPrimaryLearnList list;
        list.setCourseDetailVM(&viewModel);
        QCOMPARE(list.openToList(), open);
        list.unitAppeared(0);
        QCOMPARE(list.hasAppeared(), open);
        QCOMPARE(list.selectedPrimaryIndex(), open ? 0 : -1);
        list.setSelectedPrimaryIndex(-1);
        list.unitTapped(0);
        QCOMPARE(list.selectedPrimaryIndex(), open ? 0 : -1);
    }

    // The open card by the unit state; another unit's items never show in it.
    void lowerArea_data()
    {
        QTest::addColumn<ViewStateCase::Case>("state");
        QTest::addColumn<bool>("ownUnit");
        QTest::addColumn<ILTPrimaryLearnList::LowerArea>("area");
        using A = ILTPrimaryLearnList::LowerArea;
        QTest::newRow("success") << ViewStateCase::success << true << A::items;
        QTest::newRow("loading more") << ViewStateCase::loadingMore << true << A::items;
        QTest::newRow("another unit's") << ViewStateCase::success << false << A::loading;
        QTest::newRow("loading") << ViewStateCase::loading << false << A::loading;
        QTest::newRow("failure") << ViewStateCase::failure << false << A::failure;
        QTest::newRow("no data") << ViewStateCase::noData << false << A::message;
        QTest::newRow("status") << ViewStateCase::failureWithStatusCode << false << A::none;
    }
    void lowerArea()
    {
        QFETCH(ViewStateCase::Case, state);
        QFETCH(bool, ownUnit);
        QTEST(ILTPrimaryLearnList::lowerAreaFor(state, ownUnit), "area");
    }

    // Completed: the first payload that says so; an absent flag is not completed.
    void completedByPayload_data()
    {
        QTest::addColumn<Secondary>("item");
        QTest::addColumn<bool>("completed");
        QTest::newRow("content done") << IltTimeline::content(1, "a", true) << true;
        QTest::newRow("content not done") << IltTimeline::content(1, "a", false) << false;
        QTest::newRow("test done") << IltTimeline::test(2, QStringLiteral("t"), true) << true;
        QTest::newRow("test presentFlag absent")
            << IltTimeline::test(2, QStringLiteral("t"), std::nullopt) << false;
        QTest::newRow("assignment done") << IltTimeline::assignment(3, QStringLiteral("s"), true) << true;
        QTest::newRow("session done") << IltTimeline::session(4, "d", true) << true;
        QTest::newRow("session presentFlag absent") << IltTimeline::session(4, "d", std::nullopt) << false;
        Secondary none;
        QTest::newRow("no payload") << none << false;
        // A payload of another kind still counts, as the row reads every payload there is.
        Secondary both = IltTimeline::content(5, "c", false);
        both.section = IltTimeline::session(5, "d", true).section;
        QTest::newRow("content and done session") << both << true;
    }
    void completedByPayload()
    {
        QFETCH(Secondary, item);
        QTEST(ILTLearnItems::isCompleted(item), "completed");
    }

    // The title: content, else a named test, else the session, else a named assignment, else empty.
    void titleByKind_data()
    {
        QTest::addColumn<Secondary>("item");
        QTest::addColumn<QString>("title");
        QTest::newRow("content") << IltTimeline::content(1, "Hand signals", false)
                                 << QStringLiteral("Hand signals");
        QTest::newRow("test") << IltTimeline::test(2, QStringLiteral("Quiz"), std::nullopt)
                              << QStringLiteral("Quiz");
        QTest::newRow("unnamed test") << IltTimeline::test(2, std::nullopt, std::nullopt) << QString();
        QTest::newRow("session") << IltTimeline::session(3, "Field day", std::nullopt)
                                 << QStringLiteral("Field day");
        QTest::newRow("assignment") << IltTimeline::assignment(4, QStringLiteral("Plan"), false)
                                    << QStringLiteral("Plan");
        QTest::newRow("unnamed assignment") << IltTimeline::assignment(4, std::nullopt, false) << QString();
        Secondary none;
        QTest::newRow("no payload") << none << QString();
        Secondary both = IltTimeline::test(5, std::nullopt, std::nullopt);
        both.section = IltTimeline::session(5, "Session name", std::nullopt).section;
        QTest::newRow("unnamed test with a session") << both << QStringLiteral("Session name");
    }
    void titleByKind()
    {
        QFETCH(Secondary, item);
        QTEST(ILTLearnItems::title(item), "title");
    }

    void iconTable_data()
    {
        QTest::addColumn<bool>("completed");
        QTest::addColumn<bool>("enrolled");
        QTest::addColumn<bool>("available");
        QTest::addColumn<ILTLearnItems::Icon>("icon");
        using I = ILTLearnItems::Icon;
        QTest::newRow("done, open unit") << true << true << true << I::completed;
        QTest::newRow("done, open unit, not enrolled") << true << false << true << I::completed;
        QTest::newRow("open unit") << false << true << true << I::circle;
        QTest::newRow("closed unit") << false << true << false << I::lock;
        QTest::newRow("done, closed unit") << true << true << false << I::lock;
        QTest::newRow("not enrolled, closed unit") << false << false << false << I::circle;
        QTest::newRow("done, not enrolled, closed unit") << true << false << false << I::circle;
    }
    void iconTable()
    {
        QFETCH(bool, completed);
        QFETCH(bool, enrolled);
        QFETCH(bool, available);
        QTEST(ILTLearnItems::iconFor(completed, enrolled, available), "icon");
    }

    void tapByAvailabilityAndEnrolment_data()
    {
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("enrolled");
        QTest::addColumn<ILTLearnItems::Tap>("tap");
        using T = ILTLearnItems::Tap;
        QTest::newRow("open, enrolled") << true << true << T::openPlayer;
        QTest::newRow("open, not enrolled") << true << false << T::openPlayer;
        QTest::newRow("closed, enrolled") << false << true << T::lockedToast;
        QTest::newRow("closed, not enrolled") << false << false << T::nothing;
    }
    void tapByAvailabilityAndEnrolment()
    {
        QFETCH(bool, available);
        QFETCH(bool, enrolled);
        QTEST(ILTLearnItems::tapFor(available, enrolled), "tap");
    }

    // Last row by equality: an earlier item equal in every field to the last counts as last too; a
    // row is the last visited one only by the id the course names.
    void lastRowAndLastVisited()
    {
        const QList<Secondary> items{IltTimeline::content(1, "a", false), IltTimeline::content(2, "b", false),
                                     IltTimeline::content(2, "b", false)};
        QVERIFY(!ILTLearnItems::isLastRow(items, 0));
        QVERIFY(ILTLearnItems::isLastRow(items, 1));
        QVERIFY(ILTLearnItems::isLastRow(items, 2));
        QVERIFY(!ILTLearnItems::isLastRow({}, 0));
        QVERIFY(ILTLearnItems::isLastVisited(lastVisitData{3166, 2}, items.at(1)));
        QVERIFY(!ILTLearnItems::isLastVisited(lastVisitData{3166, std::nullopt}, items.at(1)));
        QVERIFY(!ILTLearnItems::isLastVisited(std::nullopt, items.at(1)));

        // Emphasised only in an open unit.
        ILTLearnItems rows;
        rows.setRows(items, false, true, lastVisitData{3166, 2});
        QVERIFY(!rows.data(rows.index(1), ILTLearnItems::EmphasisedRole).toBool());
        rows.setRows(items, true, true, lastVisitData{3166, 2});
        QVERIFY(rows.data(rows.index(1), ILTLearnItems::EmphasisedRole).toBool());
        QVERIFY(!rows.data(rows.index(0), ILTLearnItems::EmphasisedRole).toBool());
        QVERIFY(!rows.data(rows.index(0), ILTLearnItems::LastRowRole).toBool());
    }

    // A long unit lists its first rows, and more as they are asked for, by insertion: the rows built
    // stay, the count line and the last row are the whole unit's.
    void aLongUnitBuildsItsRowsAsAsked()
    {
        QList<Secondary> items;
        for (int i = 0; i < 200; ++i)
            items.append(IltTimeline::content(90000 + i, "item", false));
        ILTLearnItems rows;
        rows.setRows(items, true, true, std::nullopt);
        QCOMPARE(rows.itemCount(), 200);
        QCOMPARE(rows.rowCount(), ILTLearnItems::firstRows);
        QCOMPARE(rows.builtRows(), ILTLearnItems::firstRows);
        QCOMPARE(rows.countLine(), ILTLearnItems::countLine(200));
        QVERIFY(!rows.data(rows.index(ILTLearnItems::firstRows - 1), ILTLearnItems::LastRowRole).toBool());
        QVERIFY(!rows.data(rows.index(ILTLearnItems::firstRows), ILTLearnItems::TitleRole).isValid());

        QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
        rows.buildRows(ILTLearnItems::firstRows + 10);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), ILTLearnItems::firstRows);
        QCOMPARE(inserted.at(0).at(2).toInt(), ILTLearnItems::firstRows + 9);
        QCOMPARE(rows.rowCount(), ILTLearnItems::firstRows + 10);
        // Fewer than it lists, or as many: nothing.
        rows.buildRows(5);
        rows.buildRows(ILTLearnItems::firstRows + 10);
        QCOMPARE(inserted.count(), 1);
        // Never more than the unit has.
        rows.buildRows(1000);
        QCOMPARE(rows.rowCount(), 200);
        QVERIFY(rows.data(rows.index(199), ILTLearnItems::LastRowRole).toBool());
        QCOMPARE(reset.count(), 0);

        // A short unit is built whole; a new unit starts over.
        rows.setRows(items.mid(0, 5), true, true, std::nullopt);
        QCOMPARE(rows.rowCount(), 5);
        QVERIFY(rows.data(rows.index(4), ILTLearnItems::LastRowRole).toBool());
        rows.setRows(items, true, true, std::nullopt);
        QCOMPARE(rows.rowCount(), ILTLearnItems::firstRows);
    }

    void countLine_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("line");
        QTest::newRow("none") << 0 << QStringLiteral("0 item");
        QTest::newRow("one") << 1 << QStringLiteral("1 item");
        QTest::newRow("three") << 3 << QStringLiteral("3 items");
    }
    void countLine()
    {
        QFETCH(int, count);
        QTEST(ILTLearnItems::countLine(count), "line");
    }

    // The first available card reopens the last visited unit, once, whichever card it is; an unknown
    // unit opens nothing and leaves the item id; no item id opens the unit and leaves the item id.
    void reopening_data()
    {
        QTest::addColumn<std::optional<lastVisitData>>("lastVisit");
        QTest::addColumn<int>("opened");
        QTest::addColumn<qint64>("secondaryId");
        QTest::newRow("the third unit")
            << std::optional<lastVisitData>(lastVisitData{3169, 71606}) << 2 << qint64(71606);
        QTest::newRow("unknown unit")
            << std::optional<lastVisitData>(lastVisitData{9999, 71606}) << -1 << qint64(0);
        QTest::newRow("no item id") << std::optional<lastVisitData>(lastVisitData{3166, std::nullopt}) << 1
                                    << qint64(0);
        QTest::newRow("no last visit") << std::optional<lastVisitData>() << -1 << qint64(0);
    }
    void reopening()
    {
        QFETCH(std::optional<lastVisitData>, lastVisit);
        QFETCH(int, opened);
        QFETCH(qint64, secondaryId);
        CourseDetailViewModel viewModel(Course::sample());
        viewModel.showForPreview(CourseDetailViewModel::DetailState::success(timelineClassWith(
            {timelineUnitOf(3168, false), timelineUnitOf(3166, true), timelineUnitOf(3169, false)},
            lastVisit)));
        ILTPrimaryLearnList list;
        list.setCourseDetailVM(&viewModel);
        // The unavailable first card sets nothing off.
        list.unitAppeared(0);
        QVERIFY(!list.hasAppeared());
        QCOMPARE(list.selectedPrimaryIndex(), -1);
        list.unitAppeared(1);
        QVERIFY(list.hasAppeared());
        QCOMPARE(list.selectedPrimaryIndex(), opened);
        QCOMPARE(viewModel.selectedSecondaryId(), secondaryId);
        // Once per list.
        list.setSelectedPrimaryIndex(-1);
        list.unitAppeared(1);
        QCOMPARE(list.selectedPrimaryIndex(), -1);
    }

    // Against the server: a tap loads the unit by the instructor-led request and shows its items; a
    // tap on the open unit closes it; quick taps on two units show the second's items only; an item
    // of the open unit opens the player there (the drip-locked one too), marked instructor-led; an item
    // of a closed unit raises the locked-unit toast.
    void tapsLoadAndChoose()
    {
        CourseDetailViewModel viewModel(Course::sample());
        viewModel.fetchILTCourseDetail(159);
        QVERIFY(QTest::qWaitFor([&] { return viewModel.hasCourseDetail(); }, replyTimeoutMs));
        ILTPrimaryLearnList list;
        list.setCourseDetailVM(&viewModel);
        QCOMPARE(list.rowCount(), 3);
        QVERIFY(list.openToList());

        list.unitTapped(0);
        list.unitTapped(1);
        QVERIFY(itemsOf(list, 3168));
        QCOMPARE(list.rows()->rowCount(), 2);
        QCOMPARE(list.rows()->data(list.rows()->index(0), ILTLearnItems::TitleRole).toString(),
                 QStringLiteral("Hand signals"));
        QCOMPARE(list.rows()->data(list.rows()->index(0), ILTLearnItems::IconRole).toInt(),
                 int(ILTLearnItems::Icon::lock));
        QVERIFY(!list.chooseItem(0));
        QVERIFY(viewModel.unitLockToast());
        QVERIFY(!list.navigate());

        list.unitTapped(1);
        QCOMPARE(list.selectedPrimaryIndex(), -1);
        QCOMPARE(list.lowerArea(), ILTPrimaryLearnList::LowerArea::none);

        list.unitTapped(0);
        QVERIFY(itemsOf(list, 3166));
        QCOMPARE(list.rows()->rowCount(), 4);
        QCOMPARE(list.rows()->countLine(), QStringLiteral("4 items"));
        // The last visited item, which dripping still closes, is emphasised and opens the player.
        QVERIFY(list.rows()->data(list.rows()->index(1), ILTLearnItems::EmphasisedRole).toBool());
        QVERIFY(list.chooseItem(1));
        QVERIFY(list.navigate());
        const PlayerRoutes::PlayerStart start = list.playerStart();
        QVERIFY(start.isFromILT);
        QCOMPARE(start.secondaryIndex, 1);
        QCOMPARE(start.primaryIndex, 0);
        QCOMPARE(start.latestUnitIndex, 0);
        QVERIFY(start.primaryDetail && start.primaryDetail->structurePrimaryId == 3166);
        QVERIFY(start.courseDetail && start.courseDetail->id == 159);
        QVERIFY(start.isActiveFromFeed);
        const QVariantMap arguments = list.playerArguments();
        QCOMPARE(arguments.value(QStringLiteral("isFromILT")), QVariant(true));
    }

    // A unit whose load failed shows the failure; its retry asks again, with the other request.
    void aFailedUnitRetries()
    {
        CourseDetailViewModel viewModel(Course::sample());
        viewModel.fetchILTCourseDetail(159);
        QVERIFY(QTest::qWaitFor([&] { return viewModel.hasCourseDetail(); }, replyTimeoutMs));
        ILTPrimaryLearnList list;
        list.setCourseDetailVM(&viewModel);
        DemoFault failing;
        failing.route = QStringLiteral("getCoursePrimary");
        failing.status = 500;
        failing.times = 1;
        QVERIFY(m_app.server.addFault(failing));
        list.unitTapped(0);
        QVERIFY(QTest::qWaitFor([&] { return list.lowerArea() == ILTPrimaryLearnList::LowerArea::failure; },
                                replyTimeoutMs));
        list.retryUnit();
        QVERIFY(itemsOf(list, 3166));
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_ILTLearnLists)
#include "tst_ILTLearnLists.moc"
