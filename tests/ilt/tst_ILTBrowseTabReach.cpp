#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "IltTeam.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "auth/Perm.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "browse/BrowseCourseCategorySelecterModel.h"
#include "course/CoursesViewModel.h"
#include "ilt/IltPages.h"
#include "ilt/InstructorLedCourseViewModel.h"
#include "shell/BrowseLists.h"
#include "shell/HostState.h"
#include "shell/ScreenRegistry.h"
#include "state/AppState.h"

#include "media/WebEngineStart.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QtTest>

namespace {

// Keeps what the Browse tab asks of the other lists.
class BtRecordingLists : public BrowseLists {
public:
    void setSearchText(const QString &category, const QString &text) override
    {
        searchTexts.append({category, text});
    }
    void resetFilterCounts(const QStringList &categories) override { resetCounts.append(categories); }
    QList<QPair<QString, QString>> searchTexts;
    QList<QStringList> resetCounts;
};

using BtCategory = BrowseCourseCategory;
using BtPermissions = std::optional<QStringList>;

void btGrant(const std::optional<QStringList> &list)
{
    if (!list) {
        Perm::setPermission(std::nullopt);
        return;
    }
    ::Permissions granted;
    granted.permissions = list;
    Perm::setPermission(granted);
}

} // namespace

// The Browse tab: which categories its strip offers by the learner's permissions, which list it shows
// for a selection (also one chosen elsewhere that the learner may not browse), what it clears on the
// other lists, and, against the demo server through the real QML, the instructor-led list it reaches.
class TestILTBrowseTabReach : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        IltPages::registerEntry(ScreenRegistry::shared());
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.server.reset(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        AppState::shared().setSelectedBrowseTab(std::nullopt);
    }

    void cleanup()
    {
        btGrant(std::nullopt);
        AppState::shared().setSelectedBrowseTab(std::nullopt);
        m_app.endTest();
    }

    void categoryShownByPermission_data()
    {
        QTest::addColumn<BtCategory>("category");
        QTest::addColumn<BtPermissions>("permissions");
        QTest::addColumn<bool>("shown");

        const QStringList trainings{QStringLiteral("view_trainings")};
        QTest::newRow("courses, no list") << BtCategory::courses << BtPermissions() << true;
        QTest::newRow("courses, empty list") << BtCategory::courses << BtPermissions(QStringList()) << false;
        QTest::newRow("courses, another permission")
            << BtCategory::courses << BtPermissions(trainings) << false;
        QTest::newRow("courses, the list names it")
            << BtCategory::courses << BtPermissions(QStringList{QStringLiteral("browse_courses_all")})
            << true;
        QTest::newRow("instructor-led, no list")
            << BtCategory::instructorLedCourses << BtPermissions() << false;
        QTest::newRow("instructor-led, empty list")
            << BtCategory::instructorLedCourses << BtPermissions(QStringList()) << false;
        QTest::newRow("instructor-led, granted")
            << BtCategory::instructorLedCourses << BtPermissions(trainings) << true;
        QTest::newRow("instructor-led, a near name")
            << BtCategory::instructorLedCourses << BtPermissions(QStringList{QStringLiteral("view_training")})
            << false;
        QTest::newRow("events, granted")
            << BtCategory::events << BtPermissions(QStringList{QStringLiteral("browse_events")}) << true;
    }
    void categoryShownByPermission()
    {
        QFETCH(BtCategory, category);
        QFETCH(BtPermissions, permissions);
        QFETCH(bool, shown);
        QCOMPARE(BrowseCourseCategorySelecterModel::shouldShow(category, permissions), shown);
    }

    // The shown list is the selection while the strip offers it, else the first offered one.
    void shownListFollowsTheOffer_data()
    {
        QTest::addColumn<std::optional<BtCategory>>("stored");
        QTest::addColumn<BtPermissions>("granted");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<BtCategory>("shown");

        // The one list decides courses too: a list that lacks "browse_courses_all" hides them.
        const QStringList trainings{QStringLiteral("browse_courses_all"), QStringLiteral("view_trainings")};
        QTest::newRow("nothing chosen")
            << std::optional<BtCategory>() << BtPermissions(trainings) << 2 << BtCategory::courses;
        QTest::newRow("instructor-led chosen, granted")
            << std::optional<BtCategory>(BtCategory::instructorLedCourses) << BtPermissions(trainings) << 2
            << BtCategory::instructorLedCourses;
        QTest::newRow("instructor-led chosen, not granted")
            << std::optional<BtCategory>(BtCategory::instructorLedCourses) << BtPermissions() << 1
            << BtCategory::courses;
        QTest::newRow("a stored book starts on courses")
            << std::optional<BtCategory>(BtCategory::book)
            << BtPermissions(
                   QStringList{QStringLiteral("browse_courses_all"), QStringLiteral("browse_books")})
            << 2 << BtCategory::courses;
        QTest::newRow("courses refused by the list")
            << std::optional<BtCategory>() << BtPermissions(QStringList{QStringLiteral("view_trainings")})
            << 1 << BtCategory::instructorLedCourses;
    }
    void shownListFollowsTheOffer()
    {
        QFETCH(std::optional<BtCategory>, stored);
        QFETCH(BtPermissions, granted);
        QFETCH(int, tabs);
        QFETCH(BtCategory, shown);
        btGrant(granted);
        AppState::shared().setSelectedBrowseTab(stored);
        BrowseCourseCategorySelecterModel selecter;
        QCOMPARE(selecter.categories()->count(), tabs);
        QCOMPARE(selecter.shownCategory(), int(shown));
        QCOMPARE(selecter.categories()->entries().at(selecter.categories()->currentIndex()).id.toString(),
                 rawName(shown));
    }

    void tapSelectsAndLetsTheListsReload()
    {
        btGrant(QStringList{QStringLiteral("browse_courses_all"), QStringLiteral("view_trainings")});
        ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload()).setWrappedValue(true);
        BrowseCourseCategorySelecterModel selecter;
        QSignalSpy shown(&selecter, &BrowseCourseCategorySelecterModel::shownCategoryChanged);
        selecter.select(1);
        QCOMPARE(selecter.shownCategory(), int(BtCategory::instructorLedCourses));
        QCOMPARE(shown.count(), 1);
        QVERIFY(!ZvUserDefault<bool>(true, StoredKeys::disableCourseListReload()).wrappedValue());
        selecter.move(-1);
        QCOMPARE(selecter.shownCategory(), int(BtCategory::courses));
        selecter.select(5);
        QCOMPARE(selecter.shownCategory(), int(BtCategory::courses));
    }

    void listAppearingClearsTheOtherLists()
    {
        BtRecordingLists lists;
        SharedOverride<BrowseLists> installed(lists);
        BrowseCourseCategorySelecterModel selecter;
        selecter.listAppeared(int(BtCategory::instructorLedCourses));
        const QStringList others{QStringLiteral("courses"), QStringLiteral("snippets"),
                                 QStringLiteral("events"), QStringLiteral("learningPath"),
                                 QStringLiteral("book")};
        QCOMPARE(lists.resetCounts, QList<QStringList>{others});
        QCOMPARE(lists.searchTexts.size(), others.size());
        for (const auto &[category, text] : std::as_const(lists.searchTexts)) {
            QVERIFY2(others.contains(category), qPrintable(category));
            QVERIFY(text.isEmpty());
        }
    }

    // Jonas picks the instructor-led category on the Browse tab and reads his team's classes.
    void browseTabReachesTheInstructorLedList()
    {
        QVERIFY(IltTeam::signIn(m_app.server));
        btGrant(QStringList{QStringLiteral("browse_courses_all"), QStringLiteral("view_trainings")});
        CoursesViewModel courses(CourseStatus::all);
        InstructorLedCourseViewModel instructorLed;
        HostState state(844);
        ShellScene scene;
        QQuickItem *tab =
            scene.show(QStringLiteral("BrowseSearchView"),
                       {{QStringLiteral("coursesViewModel"), QVariant::fromValue(&courses)},
                        {QStringLiteral("instructorLedCourseViewModel"), QVariant::fromValue(&instructorLed)},
                        {QStringLiteral("hostState"), QVariant::fromValue(&state)}});
        QVERIFY(tab);
        tab->setHeight(760);
        QTRY_VERIFY(scene.find(QStringLiteral("coursesView")));
        QQuickItem *category = scene.find(QStringLiteral("category1"));
        QVERIFY(category);
        QTest::mouseClick(
            &scene.window(), Qt::LeftButton, {},
            category->mapToScene(QPointF(category->width() / 2, category->height() / 2)).toPoint());
        QTRY_VERIFY(scene.find(QStringLiteral("iltCourseView")));
        QVERIFY(!scene.find(QStringLiteral("coursesView")));
        QTRY_COMPARE_WITH_TIMEOUT(instructorLed.viewStateCase(), ViewStateCase::success, replyTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(scene.shown(QStringLiteral("iltCourseRows")), replyTimeoutMs);
        QCOMPARE(instructorLed.iltCourses().size(), 10);
        QQuickItem *rows = scene.find(QStringLiteral("iltCourseRows"));
        QVERIFY(rows);
        QTRY_VERIFY(rows->property("count").toInt() > 0);
        bool asked = false;
        for (const LoggedRequest &request : m_app.server.requests())
            asked = asked || request.route == QLatin1String("getILTCourses");
        QVERIFY(asked);
    }
};

VELMORA_TEST_WEB_MAIN(TestILTBrowseTabReach)
#include "tst_ILTBrowseTabReach.moc"
