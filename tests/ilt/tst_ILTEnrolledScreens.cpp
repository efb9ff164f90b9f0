#include "../shell/ShellScene.h"
#include "IltTimeline.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "course/CourseDetailViewModel.h"
#include "ilt/ILTLearnItems.h"

#include "media/WebEngineStart.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QtTest>

namespace {

CourseDetail screenTimelineClass()
{
    CourseDetail detail = CourseDetail::sample();
    detail.id = 159;
    detail.name = QStringLiteral("Field class 6");
    detail.enrollmentType = QStringLiteral("self");
    detail.isLockedCourse = false;
    detail.hasLearningPathPrerequisite = false;
    detail.structurePrimaryList = {Primary::make(3166, 1, 3, true, QStringLiteral("Sessions"), true),
                                   Primary::make(3168, 2, 2, false, QStringLiteral("Signals"), false)};
    // The last visited item without its unit: its row is emphasised, and nothing reopens, so no unit
    // is asked for.
    detail.lastVisitedUnit = lastVisitData{std::nullopt, 71601};
    detail.instructors = QList<Instructor>{
        Instructor{2, QStringLiteral("Kwame Asante"), std::nullopt, QStringLiteral("Forklift instructor.")}};
    return detail;
}

PrimaryDetail screenUnit(qint64 id, bool available)
{
    PrimaryDetail detail;
    detail.structurePrimaryId = id;
    detail.isAvailable = available;
    detail.secondaries = {IltTimeline::content(id * 10, "Done already", true),
                          IltTimeline::content(71601, "Last visited", false),
                          IltTimeline::content(id * 10 + 2, "Still to do", false)};
    return detail;
}

// The unit states and detail states the tables name.
CourseDetailViewModel::PrimaryState screenUnitState(const QString &name)
{
    using U = CourseDetailViewModel::PrimaryState;
    if (name == QLatin1String("loading"))
        return U::loading();
    if (name == QLatin1String("items"))
        return U::success(screenUnit(3166, true));
    if (name == QLatin1String("failure"))
        return U::failure(ServiceError::serverError({}, QString()));
    if (name == QLatin1String("message"))
        return U::noData(QStringLiteral("Nothing in this unit yet"));
    return U::failureWithStatusCode(404);
}

CourseDetailViewModel::DetailState screenDetailState(const QString &name)
{
    using D = CourseDetailViewModel::DetailState;
    if (name == QLatin1String("loading"))
        return D::loading();
    if (name == QLatin1String("failure"))
        return D::failure(ServiceError::serverError({}, QString()));
    if (name == QLatin1String("no data"))
        return D::noData(QStringLiteral("No Data Found"));
    return D::failureWithStatusCode(name.toInt());
}

} // namespace

// The enrolled instructor-led detail drawn offscreen in its states: the four pages placed by the
// selected tab, each unit card's lower area by the unit state (loading, items, failure, message,
// nothing), the timeline's icons, connector and emphasis, the toasts, the alert, and the pages of a
// failed or refused detail.
class TestIltEnrolledScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<CourseDetailViewModel> m_viewModel;

    QQuickItem *show(CourseDetailViewModel::DetailState state)
    {
        m_viewModel = std::make_unique<CourseDetailViewModel>(Course::sample());
        const CourseDetail detail = screenTimelineClass();
        m_viewModel->showForPreview(std::move(state));
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *item =
            m_scene->show(QStringLiteral("ILTCourseDetailsEnrolledView"),
                          {{QStringLiteral("viewModel"), QVariant::fromValue(m_viewModel.get())},
                           {QStringLiteral("courseDetails"), QVariant::fromValue(detail)}});
        if (item) {
            item->setWidth(390);
            item->setHeight(844);
        }
        return item;
    }
    QQuickItem *inUnit(int index, const QString &name) const
    {
        QQuickItem *card = m_scene->find(QStringLiteral("unit%1").arg(index));
        return card ? ShellScene::find(card, name) : nullptr;
    }
    bool rendered()
    {
        const QImage picture = m_scene->window().grabWindow();
        return !picture.isNull() && picture.width() > 0;
    }

private slots:
    void cleanup()
    {
        m_scene.reset();
        m_viewModel.reset();
    }

    // The page of the selected tab lies in place, the others a width away; only it is shown.
    void pagesByTab_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("page");
        QTest::newRow("learn") << "learn"
                               << "learnPage";
        QTest::newRow("about") << "about"
                               << "aboutPage";
        QTest::newRow("instructors") << "instructors"
                                     << "instructorsPage";
        QTest::newRow("achievements") << "myAchievements"
                                      << "achievementsPage";
    }
    void pagesByTab()
    {
        QFETCH(QString, tab);
        QFETCH(QString, page);
        QVERIFY(show(CourseDetailViewModel::DetailState::success(screenTimelineClass())));
        m_viewModel->setSelectedMyCourseDetailCategoryText(tab);
        for (const char *name : {"learnPage", "aboutPage", "instructorsPage", "achievementsPage"}) {
            QQuickItem *placed = m_scene->find(QString::fromLatin1(name));
            QVERIFY2(placed, name);
            const bool selected = page == QLatin1String(name);
            QTRY_COMPARE(placed->x() == 0, selected);
            QCOMPARE(placed->isVisible(), selected);
        }
        QVERIFY(ShellScene::find(m_scene->find(QStringLiteral("iltEnrolledTabs")), QStringLiteral("tab3")));
        if (page == QLatin1String("instructorsPage"))
            QCOMPARE(m_scene->find(QStringLiteral("instructorName"))->property("text").toString(),
                     QStringLiteral("Kwame Asante"));
        QVERIFY(rendered());
    }

    // The open card by the unit state.
    void unitCardByState_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::newRow("loading") << "unitLoading";
        QTest::newRow("items") << "secondaryLearnListViewForILT";
        QTest::newRow("failure") << "unitFailure";
        QTest::newRow("message") << "unitMessage";
        QTest::newRow("refused") << "";
    }
    void unitCardByState()
    {
        QFETCH(QString, shown);
        const CourseDetailViewModel::PrimaryState state =
            screenUnitState(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(show(CourseDetailViewModel::DetailState::success(screenTimelineClass())));
        m_viewModel->setSelectedPrimaryIndex(0);
        m_viewModel->showUnitForPreview(state);
        QTRY_VERIFY(inUnit(0, QStringLiteral("minusSign")));
        for (const char *name :
             {"unitLoading", "secondaryLearnListViewForILT", "unitFailure", "unitMessage"}) {
            QQuickItem *item = inUnit(0, QString::fromLatin1(name));
            QCOMPARE(item != nullptr && item->isVisible(), shown == QLatin1String(name));
        }
        QVERIFY(inUnit(1, QStringLiteral("plusSign")));
        QCOMPARE(inUnit(0, QStringLiteral("unitNumber"))->property("text").toString(),
                 QStringLiteral("Unit 1"));
        QVERIFY(inUnit(0, QStringLiteral("unitCompleted"))->isVisible());
        QVERIFY(rendered());
    }

    // The timeline: the count line, the completion mark, the circle and, in a closed unit, the lock;
    // no connector below the last row; the last visited title bold only in an open unit.
    void timelineRows_data()
    {
        QTest::addColumn<int>("unitIndex");
        QTest::addColumn<bool>("available");
        QTest::newRow("open unit") << 0 << true;
        QTest::newRow("closed unit") << 1 << false;
    }
    void timelineRows()
    {
        QFETCH(int, unitIndex);
        QFETCH(bool, available);
        QVERIFY(show(CourseDetailViewModel::DetailState::success(screenTimelineClass())));
        m_viewModel->setSelectedPrimaryIndex(unitIndex);
        m_viewModel->showUnitForPreview(CourseDetailViewModel::PrimaryState::success(
            screenUnit(unitIndex == 0 ? 3166 : 3168, available)));
        QTRY_VERIFY(inUnit(unitIndex, QStringLiteral("item2")));
        QCOMPARE(inUnit(unitIndex, QStringLiteral("itemCount"))->property("text").toString(),
                 QStringLiteral("3 items"));
        QQuickItem *first = inUnit(unitIndex, QStringLiteral("item0"));
        QCOMPARE(ShellScene::find(first, QStringLiteral("completedIcon")) != nullptr &&
                     ShellScene::find(first, QStringLiteral("completedIcon"))->isVisible(),
                 available);
        QCOMPARE(ShellScene::find(first, QStringLiteral("lockIcon")) != nullptr &&
                     ShellScene::find(first, QStringLiteral("lockIcon"))->isVisible(),
                 !available);
        QQuickItem *second = inUnit(unitIndex, QStringLiteral("item1"));
        QCOMPARE(ShellScene::find(second, QStringLiteral("circleIcon"))->isVisible(), available);
        QCOMPARE(qvariant_cast<QFont>(ShellScene::find(second, QStringLiteral("itemTitle"))->property("font"))
                     .bold(),
                 available);
        QVERIFY(ShellScene::find(first, QStringLiteral("connector"))->isVisible());
        QVERIFY(!ShellScene::find(inUnit(unitIndex, QStringLiteral("item2")), QStringLiteral("connector"))
                     ->isVisible());
        QVERIFY(rendered());
    }

    // The toasts bound to the view model's flags; the alert's text by the current alert.
    void toastsAndAlert()
    {
        QVERIFY(show(CourseDetailViewModel::DetailState::success(screenTimelineClass())));
        m_viewModel->setUnitLockToast(true);
        QTRY_VERIFY(m_scene->find(QStringLiteral("iltLockedToast"))->property("shown").toBool());
        m_viewModel->setShowEnrollToast(true);
        QTRY_VERIFY(m_scene->find(QStringLiteral("iltEnrolledToast"))->property("shown").toBool());
        m_viewModel->setCurrentAlert(CurrentAlert::second);
        m_viewModel->setIsAlertPresented(true);
        QObject *rules = m_scene->item()->property("rules").value<QObject *>();
        QCOMPARE(rules->property("alertMessageKey").toString(), QStringLiteral("unenrolledFromThisCourse"));
        // The alert is a popup, a child of the screen but not of its items.
        QObject *alert = m_scene->item()->findChild<QObject *>(QStringLiteral("iltEnrolledAlert"));
        QVERIFY(alert);
        QTRY_VERIFY(alert->property("shown").toBool());
        QVERIFY(rendered());
    }

    // A detail that failed, came empty or was refused shows its page under the bar.
    void detailPages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("loading") << "LoadingAnimationView";
        QTest::newRow("failure") << "ErrorView";
        QTest::newRow("no data") << "ErrorMessageView";
        QTest::newRow("400") << "ErrorArchievedCourse";
        QTest::newRow("404") << "ErrorDeletedCourse";
        QTest::newRow("410") << "ErrorDeletedCourse";
        QTest::newRow("422") << "ErrorRestrictedCourse";
        QTest::newRow("500") << "ErrorDeletedCourse";
    }
    void detailPages()
    {
        QFETCH(QString, page);
        QVERIFY(show(screenDetailState(QString::fromLatin1(QTest::currentDataTag()))));
        QQuickItem *content = m_scene->find(QStringLiteral("iltEnrolledContent"));
        QTRY_VERIFY(content->property("item").value<QQuickItem *>());
        QVERIFY(
            QString::fromLatin1(content->property("item").value<QQuickItem *>()->metaObject()->className())
                .startsWith(page));
        QVERIFY(!m_scene->find(QStringLiteral("learnPage")));
        QVERIFY(rendered());
    }
};

VELMORA_TEST_WEB_MAIN(TestIltEnrolledScreens)
#include "tst_ILTEnrolledScreens.moc"
