#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "auth/ArchiveObserver.h"
#include "course/CoursesViewModel.h"
#include "ui/Theme.h"

#include <QQuickItem>
#include <QtTest>

namespace {

Course shownCourse(qint64 id, const QString &name)
{
    Course course;
    course.id = id;
    course.name = name;
    course.category = QStringLiteral("Customer Service");
    course.level = QStringLiteral("Beginner");
    course.type = CourseType::selfPaced;
    return course;
}

QString textOf(QQuickItem *item)
{
    return item ? item->property("text").toString() : QString();
}

} // namespace

// The course card, the course list and the search header, offscreen through the real QML: what the
// learner reads in each state.
class TestCourseListScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellScene> m_scene;

private slots:
    void cleanup()
    {
        m_scene.reset();
        ArchiveObserver::sharedInstance().setShowAlert(false);
    }

    void browseCardShowsChipCreditAndOptions()
    {
        Course course = shownCourse(101, QStringLiteral("Welcome to Fjordline customer care"));
        course.status = 1;
        course.creditScore = QStringLiteral("2.5");
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *card = m_scene->show(QStringLiteral("CourseItemView"),
                                         {{QStringLiteral("course"), QVariant::fromValue(course)},
                                          {QStringLiteral("mainTabBarItem"), int(MainTabBarItem::browse)}});
        QVERIFY(card);
        QCOMPARE(textOf(m_scene->find(QStringLiteral("courseName"))), course.name);
        QCOMPARE(textOf(m_scene->find(QStringLiteral("courseCategory"))), course.category);
        QVERIFY(m_scene->find(QStringLiteral("browseRow"))->isVisible());
        QVERIFY(!m_scene->find(QStringLiteral("todoRow"))->isVisible());
        QQuickItem *chip = m_scene->find(QStringLiteral("statusChip"));
        QVERIFY(chip->isVisible());
        QCOMPARE(textOf(ShellScene::find(chip, QStringLiteral("text"))), qtTrId("ongoing"));
        QVERIFY(m_scene->find(QStringLiteral("browseCourseLearningCredit"))->isVisible());
        QCOMPARE(textOf(m_scene->find(QStringLiteral("creditValue"))), QStringLiteral("2.5"));
        QVERIFY(m_scene->find(QStringLiteral("optionsButton"))->isVisible());
        QVERIFY(!m_scene->find(QStringLiteral("newLearningTag"))->isVisible());
    }

    void todoCardShowsTypeAndOverdueTags()
    {
        Course course = shownCourse(115, QStringLiteral("Phone etiquette"));
        course.isOverdueCourse = true;
        course.type = CourseType::instructorLed;
        m_scene = std::make_unique<ShellScene>();
        QVERIFY(m_scene->show(QStringLiteral("CourseItemView"),
                              {{QStringLiteral("course"), QVariant::fromValue(course)},
                               {QStringLiteral("mainTabBarItem"), int(MainTabBarItem::mytodos)}}));
        QVERIFY(m_scene->find(QStringLiteral("todoRow"))->isVisible());
        QCOMPARE(textOf(m_scene->find(QStringLiteral("typeText"))), qtTrId("instructorLed"));
        QVERIFY(m_scene->find(QStringLiteral("overdueTag"))->isVisible());
        QVERIFY(!m_scene->find(QStringLiteral("optionsButton"))->isVisible());
    }

    void archivedCardToastsFromTheArrowInBrowse()
    {
        Course course = shownCourse(105, QStringLiteral("Legacy ticketing system"));
        course.isArchived = true;
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *card = m_scene->show(QStringLiteral("CourseItemView"),
                                         {{QStringLiteral("course"), QVariant::fromValue(course)},
                                          {QStringLiteral("mainTabBarItem"), int(MainTabBarItem::browse)}});
        QVERIFY(card);
        QVERIFY(m_scene->find(QStringLiteral("archivedTag"))->isVisible());
        QQuickItem *arrow = m_scene->find(QStringLiteral("forwardButton"));
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        const QPointF centre = arrow->mapToScene(QPointF(arrow->width() / 2, arrow->height() / 2));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre.toPoint());
        QTRY_VERIFY(ArchiveObserver::sharedInstance().showAlert());
        QVERIFY(!card->property("card").value<QObject *>()->property("isDetailActive").toBool());
    }

    void listShowsEmptyTextAndErrorPage()
    {
        MainViewModel main;
        main.setSelectedMainTabBarItem(MainTabBarItem::mytodos);
        main.setSelectedMyCoursesCategory(MyCoursesCategory::Course);
        CoursesViewModel list(CourseStatus::all);
        list.showForPreview({}, CoursesViewModel::CoursesViewState::noData(QStringLiteral("ignored")));
        m_scene = std::make_unique<ShellScene>();
        QVERIFY(m_scene->show(QStringLiteral("CoursesView"),
                              {{QStringLiteral("viewModel"), QVariant::fromValue(&list)},
                               {QStringLiteral("mainViewModel"), QVariant::fromValue(&main)},
                               {QStringLiteral("loadsOnAppear"), false}}));
        QQuickItem *empty = m_scene->find(QStringLiteral("coursesEmpty"));
        QVERIFY(empty->isVisible());
        QCOMPARE(textOf(ShellScene::find(empty, QStringLiteral("heading"))), qtTrId("dontHaveAnyCouersess"));

        // The first page failed: the error page with the "retyLater" message and a retry.
        list.showForPreview({}, CoursesViewModel::CoursesViewState::failure(
                                    ServiceError::knownRefusal(QString(), "somethingWentWrong")));
        QQuickItem *error = m_scene->find(QStringLiteral("coursesError"));
        QVERIFY(error->isVisible());
        // The empty page is no longer shown (a page is made only while shown).
        QQuickItem *emptyNow = m_scene->find(QStringLiteral("coursesEmpty"));
        QVERIFY(!emptyNow || !emptyNow->isVisible());
        QCOMPARE(textOf(ShellScene::find(error, QStringLiteral("message"))), qtTrId("retyLater"));
        QVERIFY(ShellScene::find(error, QStringLiteral("retryButton"))->isVisible());
    }

    // The list fills the screen it is placed in and shows one card per course, in the list's order.
    // (A later page that fails is shown end to end, against the demo server.)
    void listShowsItsCards()
    {
        MainViewModel main;
        main.setSelectedMainTabBarItem(MainTabBarItem::browse);
        CoursesViewModel list(CourseStatus::all);
        const QList<Course> rows{shownCourse(101, QStringLiteral("Welcome to Fjordline customer care")),
                                 shownCourse(102, QStringLiteral("Handling complaints"))};
        list.showForPreview(rows, CoursesViewModel::CoursesViewState::success(rows));
        m_scene = std::make_unique<ShellScene>();
        QVERIFY(m_scene->show(QStringLiteral("CoursesView"),
                              {{QStringLiteral("viewModel"), QVariant::fromValue(&list)},
                               {QStringLiteral("mainViewModel"), QVariant::fromValue(&main)},
                               {QStringLiteral("loadsOnAppear"), false}}));
        // The list has no height of its own: it fills the screen it is placed in.
        m_scene->item()->setHeight(m_scene->window().height());
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("courseItem1")));
        QQuickItem *first = m_scene->find(QStringLiteral("courseItem0"));
        QQuickItem *second = m_scene->find(QStringLiteral("courseItem1"));
        QCOMPARE(textOf(ShellScene::find(first, QStringLiteral("courseName"))), rows[0].name);
        QCOMPARE(textOf(ShellScene::find(second, QStringLiteral("courseName"))), rows[1].name);
        QVERIFY(first->height() > 100);
        QVERIFY(second->mapToScene(QPointF(0, 0)).y() >= first->mapToScene(QPointF(0, first->height())).y());
        QVERIFY(ShellScene::find(first, QStringLiteral("browseRow"))->isVisible());
        QVERIFY(!m_scene->shown(QStringLiteral("pageRetry")));
        QVERIFY(!m_scene->shown(QStringLiteral("coursesEmpty")));
        QVERIFY(!m_scene->shown(QStringLiteral("coursesError")));
        m_scene.reset();
    }

    void searchHeaderIsDrawnOnBase0WithItsCaption()
    {
        MainViewModel main;
        CoursesViewModel list(CourseStatus::recent);
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *bar = m_scene->show(QStringLiteral("CoursesSearchBarView"),
                                        {{QStringLiteral("viewModel"), QVariant::fromValue(&list)},
                                         {QStringLiteral("mainViewModel"), QVariant::fromValue(&main)}});
        QVERIFY(bar);
        QCOMPARE(bar->property("color").value<QColor>(), Theme().named(QStringLiteral("base0")));
        QCOMPARE(textOf(m_scene->find(QStringLiteral("searchCaption"))), qtTrId("Recent search"));
        QVERIFY(m_scene->find(QStringLiteral("searchIcon"))->isVisible());
        QVERIFY(!m_scene->find(QStringLiteral("searchClearButton"))->isVisible());
        list.setSearchText(QStringLiteral("ware"));
        QQuickItem *clear = m_scene->find(QStringLiteral("searchClearButton"));
        QVERIFY(clear->isVisible());
        // The clear button reads as a cross: beside the cross, inside its box, the field shows through.
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        const QImage shot = m_scene->window().grabWindow();
        const qreal ratio = shot.devicePixelRatio();
        const QPointF side = clear->mapToScene(QPointF(2, clear->height() / 2)) * ratio;
        QVERIFY(shot.pixelColor(side.toPoint()) != Theme().named(QStringLiteral("primary")));
        const QPointF middle = clear->mapToScene(QPointF(clear->width() / 2, clear->height() / 2)) * ratio;
        QCOMPARE(shot.pixelColor(middle.toPoint()), Theme().named(QStringLiteral("primary")));
        // Text but no courses: still "Recent search".
        QCOMPARE(textOf(m_scene->find(QStringLiteral("searchCaption"))), qtTrId("Recent search"));
        const QList<Course> rows{shownCourse(104, QStringLiteral("Warehouse basics"))};
        list.showForPreview(rows, CoursesViewModel::CoursesViewState::success(rows));
        QCOMPARE(textOf(m_scene->find(QStringLiteral("searchCaption"))), qtTrId("Search result"));
    }

    // Embedded in a top bar 44 points high, the search screen shows its field alone, whole, and no
    // caption or list cut by the bar.
    void searchScreenInATopBarShowsItsFieldAlone()
    {
        MainViewModel main;
        main.setSelectedMainTabBarItem(MainTabBarItem::mytodos);
        CoursesViewModel list(CourseStatus::recent);
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *screen = m_scene->show(QStringLiteral("AllCoursesSearchView"),
                                           {{QStringLiteral("coursesViewModel"), QVariant::fromValue(&list)},
                                            {QStringLiteral("viewModel"), QVariant::fromValue(&main)},
                                            {QStringLiteral("loadsOnAppear"), false}});
        QVERIFY(screen);
        screen->setHeight(44);
        QQuickItem *field = m_scene->find(QStringLiteral("searchField"));
        QVERIFY(field->isVisible());
        const auto fieldInside = [&] {
            const QRectF shown = field->mapRectToItem(screen, QRectF(0, 0, field->width(), field->height()));
            return shown.top() >= 0 && shown.bottom() <= 44.5;
        };
        QTRY_VERIFY(fieldInside());
        QVERIFY(!m_scene->shown(QStringLiteral("searchCaption")));
        QVERIFY(!m_scene->shown(QStringLiteral("coursesView")));

        // Given the whole screen, the caption and the list are back.
        screen->setHeight(844);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("searchCaption")));
        QVERIFY(m_scene->shown(QStringLiteral("coursesView")));
        m_scene.reset();
    }
};

VELMORA_TEST_MAIN(TestCourseListScreens)
#include "tst_CourseListScreens.moc"
