#include "DemoAppFixture.h"
#include "EventWait.h"
#include "TestMain.h"

#include "auth/KeychainViewModel.h"
#include "course/CourseDetailViewModel.h"
#include "course/LearningPathSectionModel.h"
#include "course/PrimaryLearnList.h"
#include "course/SecondaryLearnItems.h"
#include "kit/Console.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <TestPaths.h>
#include <functional>

namespace {

// A flag of the detail record: present true, present false, or left out.
enum class Flag { absent, no, yes };

void setFlag(QJsonObject &detail, const char *key, Flag flag)
{
    if (flag == Flag::absent)
        detail.remove(QLatin1String(key));
    else
        detail.insert(QLatin1String(key), flag == Flag::yes);
}

QJsonObject unit(qint64 id, bool available)
{
    return {{"id", id},
            {"order", id},
            {"secondary_count", 1},
            {"is_available", available},
            {"name", QStringLiteral("Unit %1").arg(id)},
            {"is_completed", false}};
}

// The detail fixture with three units (7 and 8 available, 9 not), the last visit in unit 8 unless the
// caller changes it, then whatever `change` does.
QByteArray learnListDetailBody(const std::function<void(QJsonObject &)> &change = {})
{
    QFile file(VELMORA_TEST_DATA("/course_detail.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the course detail fixture is missing");
    QJsonObject detail = QJsonDocument::fromJson(file.readAll()).object();
    detail.insert("structure_primary_list", QJsonArray{unit(7, true), unit(8, true), unit(9, false)});
    detail.insert("is_enable_content_dripping", false);
    detail.insert("last_visited_unit", QJsonObject{{"last_visited_structure_primary_id", 8},
                                                   {"last_visited_structure_secondary_id", 81}});
    if (change)
        change(detail);
    return QJsonDocument(QJsonObject{{"success", true}, {"result", detail}}).toJson(QJsonDocument::Compact);
}

DemoFault learnListCustomBody(const QString &route, const QByteArray &body)
{
    DemoFault fault = DemoFault::brokenBody(route, QStringLiteral("custom"));
    fault.customBody = body;
    fault.contentType = "application/json";
    return fault;
}

} // namespace

Q_DECLARE_METATYPE(Flag)
Q_DECLARE_METATYPE(LearningPathSectionModel::Row)

// The unit list's rules against the demo server: which notices show, when a unit opens or closes, the
// re-open of the last visited unit, an item chosen in the open unit, and what the player and the
// learning-path screen are opened with.
class TestPrimaryLearnList : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    QStringList m_trace;

    // The unit requests the server saw, as the unit ids they asked for.
    QStringList unitRequests() const
    {
        QStringList units;
        for (const LoggedRequest &request : m_server.requests())
            if (request.route == QLatin1String("getCoursePrimary"))
                units.append(request.path.section(QLatin1Char('/'), -1));
        return units;
    }

    // A view model holding the served detail (the fixture through `change`).
    bool load(CourseDetailViewModel &model, const std::function<void(QJsonObject &)> &change = {})
    {
        if (!m_server.addFault(
                learnListCustomBody(QStringLiteral("getCourseDetail"), learnListDetailBody(change))))
            return false;
        // A reload keeps the shown state until its reply: the reply's own announcement is awaited.
        QSignalSpy answered(&model, &CourseDetailViewModel::viewStateChanged);
        model.fetchCourseDetail(104);
        const bool settled = QTest::qWaitFor(
            [&] { return !answered.isEmpty() && model.viewStateCase() != ViewStateCase::loading; },
            replyTimeoutMs);
        m_server.clearFaults();
        return settled && model.hasCourseDetail() && m_server.clearRequests();
    }

    // Waits for the unit requests to reach `count`, then a little longer in case more are on the way.
    bool unitRequestsSettle(int count)
    {
        if (!QTest::qWaitFor([&] { return unitRequests().size() >= count; }, replyTimeoutMs))
            return false;
        // A further request would come from the same turn of the event loop as the first.
        QTest::qWait(0);
        return unitRequests().size() == count;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([this](const QString &line) { m_trace.append(line); });
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_server.reset(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_server.clearRequests());
        m_trace.clear();
    }

    void cleanup()
    {
        m_server.clearFaults();
        m_app.endTest();
    }

    // The notices group: only in the enrolled form, each under its own flags, a missing flag false.
    void noticesFollowTheFlags_data()
    {
        QTest::addColumn<bool>("fromMyCourse");
        QTest::addColumn<bool>("archived");
        QTest::addColumn<Flag>("locked");
        QTest::addColumn<Flag>("prerequisite");
        QTest::addColumn<Flag>("learningPath");
        // archived, locked notice, prerequisite section, learning-path section
        QTest::addColumn<QList<bool>>("shown");

        QTest::newRow("plain course")
            << true << false << Flag::no << Flag::no << Flag::no << QList<bool>{false, false, false, false};
        QTest::newRow("archived and locked: archived above locked")
            << true << true << Flag::yes << Flag::no << Flag::no << QList<bool>{true, true, false, false};
        QTest::newRow("lock flag missing: no notice") << true << false << Flag::absent << Flag::no << Flag::no
                                                      << QList<bool>{false, false, false, false};
        QTest::newRow("prerequisite")
            << true << false << Flag::no << Flag::yes << Flag::yes << QList<bool>{false, false, true, false};
        QTest::newRow("locked and prerequisite: neither")
            << true << false << Flag::yes << Flag::yes << Flag::yes
            << QList<bool>{false, false, false, false};
        QTest::newRow("learning-path course")
            << true << false << Flag::no << Flag::no << Flag::yes << QList<bool>{false, false, false, true};
        QTest::newRow("learning-path course, other flags missing")
            << true << false << Flag::absent << Flag::absent << Flag::yes
            << QList<bool>{false, false, false, true};
        QTest::newRow("before enrolment: nothing whatever the flags")
            << false << true << Flag::yes << Flag::no << Flag::yes << QList<bool>{false, false, false, false};
    }

    void noticesFollowTheFlags()
    {
        QFETCH(bool, fromMyCourse);
        QFETCH(bool, archived);
        QFETCH(Flag, locked);
        QFETCH(Flag, prerequisite);
        QFETCH(Flag, learningPath);
        QFETCH(QList<bool>, shown);

        CourseDetailViewModel model;
        QVERIFY(load(model, [&](QJsonObject &detail) {
            detail.insert("is_archived", archived);
            setFlag(detail, "is_locked_course", locked);
            setFlag(detail, "has_learning_path_prerequisite", prerequisite);
            setFlag(detail, "is_learning_path_course", learningPath);
        }));
        PrimaryLearnList list;
        list.setFromMyCourse(fromMyCourse);
        list.setCourseDetailVM(&model);
        QCOMPARE((QList<bool>{list.showArchived(), list.showLocked(), list.showPrerequisiteSection(),
                              list.showLearningPathSection()}),
                 shown);
        QCOMPARE(list.rowCount(), 3);
    }

    // The tap and the re-open share one guard; a missing flag no longer blocks them.
    void tapAndReopenFollowTheLockFlags_data()
    {
        QTest::addColumn<Flag>("locked");
        QTest::addColumn<Flag>("prerequisite");
        QTest::addColumn<bool>("opens");

        QTest::newRow("both false") << Flag::no << Flag::no << true;
        QTest::newRow("lock flag missing") << Flag::absent << Flag::no << true;
        QTest::newRow("prerequisite flag missing") << Flag::no << Flag::absent << true;
        QTest::newRow("both missing") << Flag::absent << Flag::absent << true;
        QTest::newRow("locked") << Flag::yes << Flag::no << false;
        QTest::newRow("waiting for a learning path") << Flag::no << Flag::yes << false;
        QTest::newRow("locked, prerequisite missing") << Flag::yes << Flag::absent << false;
    }

    void tapAndReopenFollowTheLockFlags()
    {
        QFETCH(Flag, locked);
        QFETCH(Flag, prerequisite);
        QFETCH(bool, opens);

        CourseDetailViewModel model;
        QVERIFY(load(model, [&](QJsonObject &detail) {
            setFlag(detail, "is_locked_course", locked);
            setFlag(detail, "has_learning_path_prerequisite", prerequisite);
        }));
        PrimaryLearnList list;
        list.setCourseDetailVM(&model);
        QCOMPARE(list.canOpenUnits(), opens);

        list.unitAppeared(0);
        if (opens) {
            // The last visited unit (the second row) opens, with the item visited last.
            QCOMPARE(list.selectedPrimaryIndex(), 1);
            QCOMPARE(model.selectedPrimaryIndex(), 1);
            QCOMPARE(model.selectedSecondaryId(), qint64(81));
            QVERIFY(unitRequestsSettle(1));
            QCOMPARE(unitRequests(), QStringList{QStringLiteral("8")});
            QVERIFY(m_trace.contains(QStringLiteral("doneeeee 8")));
        } else {
            QCOMPARE(list.selectedPrimaryIndex(), -1);
            QVERIFY(!list.hasAppeared());
        }

        list.unitTapped(0);
        QCOMPARE(list.selectedPrimaryIndex(), opens ? 0 : -1);
        if (opens) {
            QVERIFY(unitRequestsSettle(2));
            QCOMPARE(unitRequests().constLast(), QStringLiteral("7"));
        } else {
            QTest::qWait(50);
            QVERIFY(unitRequests().isEmpty());
        }
    }

    // The re-open runs once per list, for the last visited unit only, and only when that unit is
    // available, whichever row came into view first.
    void reopenOpensTheLastVisitedUnitOnce_data()
    {
        QTest::addColumn<QJsonValue>("lastVisit");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<int>("opened");

        const auto visit = [](QJsonValue primary) {
            return QJsonValue(QJsonObject{{"last_visited_structure_primary_id", primary}});
        };
        QTest::newRow("last visited unit, first row in view") << visit(8) << 0 << 1;
        QTest::newRow("first row in view unavailable") << visit(7) << 2 << 0;
        QTest::newRow("last visited unit unavailable") << visit(9) << 0 << -1;
        QTest::newRow("unit not in the course") << visit(1234) << 0 << -1;
        QTest::newRow("no unit in the last visit") << visit(QJsonValue::Null) << 0 << -1;
        QTest::newRow("no last visit") << QJsonValue(QJsonValue::Null) << 0 << -1;
    }

    void reopenOpensTheLastVisitedUnitOnce()
    {
        QFETCH(QJsonValue, lastVisit);
        QFETCH(int, firstRow);
        QFETCH(int, opened);

        CourseDetailViewModel model;
        QVERIFY(load(model, [&](QJsonObject &detail) { detail.insert("last_visited_unit", lastVisit); }));
        PrimaryLearnList list;
        list.setCourseDetailVM(&model);
        QSignalSpy appeared(&list, &PrimaryLearnList::hasAppearedChanged);

        list.unitAppeared(firstRow);
        QVERIFY(list.hasAppeared());
        QCOMPARE(list.selectedPrimaryIndex(), opened);
        QCOMPARE(model.selectedSecondaryId(), qint64(0));
        QVERIFY(unitRequestsSettle(opened >= 0 ? 1 : 0));

        // Closing the unit and more rows coming into view open nothing again.
        if (opened >= 0)
            list.unitTapped(opened);
        list.unitAppeared(0);
        list.unitAppeared(1);
        QCOMPARE(list.selectedPrimaryIndex(), -1);
        QCOMPARE(appeared.size(), 1);
        QVERIFY(unitRequestsSettle(opened >= 0 ? 1 : 0));

        // A new list (its screen rebuilt) re-opens again.
        if (opened >= 0) {
            PrimaryLearnList rebuilt;
            rebuilt.setCourseDetailVM(&model);
            rebuilt.unitAppeared(0);
            QCOMPARE(rebuilt.selectedPrimaryIndex(), opened);
        }
    }

    void tapOpensClosesAndSwitchesUnits()
    {
        CourseDetailViewModel model;
        QVERIFY(load(model));
        PrimaryLearnList list;
        list.setCourseDetailVM(&model);

        // The unlocked tap ignores the unit's own availability (the row shows the unit's lock).
        list.unitTapped(2);
        QCOMPARE(model.selectedPrimaryIndex(), 2);
        QVERIFY(unitRequestsSettle(1));
        QCOMPARE(unitRequests(), QStringList{QStringLiteral("9")});

        // Another unit: straight to it, one load.
        list.unitTapped(0);
        QCOMPARE(model.selectedPrimaryIndex(), 0);
        QVERIFY(unitRequestsSettle(2));
        QCOMPARE(unitRequests().constLast(), QStringLiteral("7"));

        // The open unit again: it closes, the unit is forgotten and nothing is asked.
        list.unitTapped(0);
        QCOMPARE(model.selectedPrimaryIndex(), -1);
        QVERIFY(!list.hasPrimaryDetail());
        QCOMPARE(list.items()->rowCount(), 0);
        QVERIFY(unitRequestsSettle(2));

        // Rows that do not exist do nothing.
        list.unitTapped(3);
        list.unitTapped(-1);
        QCOMPARE(model.selectedPrimaryIndex(), -1);
    }

    // Items of the dripping seed course: an open item opens the player with the view model's drip
    // position; a locked one raises the content-lock toast and opens nothing.
    void chosenItemOpensThePlayerOrShowsTheLock()
    {
        CourseDetailViewModel model;
        model.fetchCourseDetail(104);
        QVERIFY(QTest::qWaitFor([&] { return model.hasCourseDetail(); }, replyTimeoutMs));
        PrimaryLearnList list;
        list.setCourseDetailVM(&model);
        list.setFromMyCourse(true);
        QSignalSpy navigated(&list, &PrimaryLearnList::navigateChanged);

        list.unitTapped(0);
        QVERIFY(QTest::qWaitFor([&] { return list.unitShown(); }, replyTimeoutMs));
        QCOMPARE(list.items()->rowCount(), 4);
        QCOMPARE(list.items()->data(list.items()->index(1), SecondaryLearnItems::NameRole).toString(),
                 QStringLiteral("Loading order"));
        QVERIFY(!list.items()->data(list.items()->index(1), SecondaryLearnItems::IsLockedRole).toBool());
        QVERIFY(list.items()->data(list.items()->index(2), SecondaryLearnItems::IsLockedRole).toBool());

        QVERIFY(!list.chooseItem(2));
        QVERIFY(model.showContentLockToast());
        QVERIFY(!list.navigate());
        QCOMPARE(list.selectedSecondaryIndex(), -1);

        QVERIFY(list.chooseItem(1));
        QVERIFY(list.navigate());
        QCOMPARE(navigated.size(), 1);
        const QVariantMap arguments = list.playerArguments();
        QCOMPARE(arguments.value("coursDetail").value<CourseDetail>().id, qint64(104));
        QCOMPARE(arguments.value("primaryDetail").value<PrimaryDetail>().structurePrimaryId, qint64(3005));
        QCOMPARE(arguments.value("primaryIndex").toInt(), 0);
        QCOMPARE(arguments.value("secondaryIndex").toInt(), 1);
        QCOMPARE(arguments.value("latestUnitIndex").toInt(), 0);
        QCOMPARE(arguments.value("isDetailActive").toBool(), false);
        // The drip position the view model found: the second item of the first unit.
        QCOMPARE(arguments.value("leastOpenPrimaryIndex").toInt(), 0);
        QCOMPARE(arguments.value("leastOpenPrimaryId").toLongLong(), qint64(3005));
        QCOMPARE(arguments.value("leastOpenSecondaryIndex").toInt(), 1);

        // Back from the player.
        list.setNavigate(false);
        QVERIFY(!list.chooseItem(7));
        QVERIFY(!list.navigate());
    }

    void learningPathRowOpensItsScreen_data()
    {
        QTest::addColumn<QVariant>("chosen");
        QTest::addColumn<QVariant>("itemId");
        QTest::addColumn<qint64>("learningPathId");

        QTest::newRow("with an id") << QVariant(qint64(52)) << QVariant(qint64(52)) << qint64(52);
        QTest::newRow("without an id") << QVariant() << QVariant() << qint64(0);
    }

    void learningPathRowOpensItsScreen()
    {
        QFETCH(QVariant, chosen);
        QFETCH(QVariant, itemId);
        QFETCH(qint64, learningPathId);

        PrimaryLearnList list;
        list.chooseLearningPath(chosen);
        QVERIFY(list.isNavigate());
        QCOMPARE(list.itemIdValue().isValid(), itemId.isValid());
        if (itemId.isValid())
            QCOMPARE(list.itemIdValue().toLongLong(), itemId.toLongLong());
        const QVariantMap arguments = list.learningPathArguments();
        QCOMPARE(arguments.value("learningPathId").toLongLong(), learningPathId);
        QCOMPARE(arguments.value("fromTodo").toBool(), true);
        QCOMPARE(arguments.value("backBoolHome").toBool(), false);
        QCOMPARE(arguments.value("copyLinkHost").toString(), QString());
    }

    // A row's divider is left out where its id is the last element's (two missing ids equal).
    void sectionDividers_data()
    {
        using Row = LearningPathSectionModel::Row;
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<QList<bool>>("dividers");

        QTest::newRow("empty") << QList<Row>{} << QList<bool>{};
        QTest::newRow("one") << QList<Row>{{1, "A"}} << QList<bool>{false};
        QTest::newRow("three") << QList<Row>{{1, "A"}, {2, "B"}, {3, "C"}} << QList<bool>{true, true, false};
        QTest::newRow("first repeats the last id")
            << QList<Row>{{3, "A"}, {2, "B"}, {3, "C"}} << QList<bool>{false, true, false};
        QTest::newRow("missing ids") << QList<Row>{{std::nullopt, "A"},
                                                   {2, "B"},
                                                   {std::nullopt, std::nullopt}}
                                     << QList<bool>{false, true, false};
    }

    void sectionDividers()
    {
        using Row = LearningPathSectionModel::Row;
        QFETCH(QList<Row>, rows);
        QFETCH(QList<bool>, dividers);

        LearningPathSectionModel model;
        model.setRows(rows);
        QList<bool> shown;
        for (int i = 0; i < model.rowCount(); ++i)
            shown.append(model.data(model.index(i), LearningPathSectionModel::HasDividerRole).toBool());
        QCOMPARE(shown, dividers);
        for (int i = 0; i < model.rowCount(); ++i)
            QCOMPARE(model.data(model.index(i), LearningPathSectionModel::TitleRole).toString(),
                     rows.at(i).name.value_or(QString()));
    }

    // The sections show the host's current lists: a reload with other learning paths reaches them.
    void sectionsFollowTheReloadedDetail()
    {
        CourseDetailViewModel model;
        QVERIFY(load(model, [](QJsonObject &detail) {
            detail.insert(
                "learning_path_prerequisite",
                QJsonArray{QJsonObject{{"learning_path_id", 52}, {"learning_path_name", "Team lead path"}}});
            detail.insert("learning_path", QJsonArray{});
        }));
        LearningPathSectionModel prerequisites;
        prerequisites.setCourseDetailVM(&model);
        LearningPathSectionModel includedIn;
        includedIn.setKind(LearningPathSectionModel::Kind::includedIn);
        includedIn.setCourseDetailVM(&model);
        QCOMPARE(prerequisites.count(), 1);
        QCOMPARE(includedIn.count(), 0);

        QVERIFY(load(model, [](QJsonObject &detail) {
            detail.remove("learning_path_prerequisite");
            detail.insert("learning_path", QJsonArray{QJsonObject{{"id", 51}, {"name", "New starter path"}},
                                                      QJsonObject{{"name", "Unnamed id"}}});
        }));
        QCOMPARE(prerequisites.count(), 0);
        QCOMPARE(includedIn.count(), 2);
        QCOMPARE(
            includedIn.data(includedIn.index(0), LearningPathSectionModel::LearningPathIdRole).toLongLong(),
            qint64(51));
        QVERIFY(
            !includedIn.data(includedIn.index(1), LearningPathSectionModel::LearningPathIdRole).isValid());
    }
};

VELMORA_TEST_MAIN(TestPrimaryLearnList)
#include "tst_PrimaryLearnList.moc"
