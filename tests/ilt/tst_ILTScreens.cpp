#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "IltTeam.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "base/Auth.h"
#include "course/CourseDetailViewModel.h"
#include "ilt/ILTCourses.h"

#include "media/WebEngineStart.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

QVariant listItem(qint64 id, std::optional<bool> seatsGone = std::nullopt)
{
    ILTCourses course = ILTCourses::placeholder(id);
    course.isAttendeeLimitExceeded = seatsGone;
    return QVariant::fromValue(course);
}

QString textOf(QQuickItem *item)
{
    return item ? item->property("text").toString() : QStringLiteral("<none>");
}

// Something other than the background was drawn.
bool drawn(QQuickWindow &window)
{
    const QImage picture = window.grabWindow();
    if (picture.isNull())
        return false;
    const QRgb first = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 7)
            if (picture.pixel(x, y) != first)
                return true;
    return false;
}

} // namespace

// The instructor-led course entry, its detail before enrolment with the banners and cards, offscreen
// through the real QML against the demo server: what the learner reads in each state.
class TestILTScreens : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<ShellScene> m_scene;

    QQuickItem *showEntry(const QVariant &course)
    {
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *entry =
            m_scene->show(QStringLiteral("ILTMainView"), {{QStringLiteral("iltCourse"), course}});
        if (entry)
            entry->setHeight(844);
        return entry;
    }

    bool signInTeamLearner() { return IltTeam::signIn(m_app.server); }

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
        QVERIFY(signInTeamLearner());
    }

    void cleanup()
    {
        m_scene.reset();
        m_app.endTest();
    }

    // What the entry shows for each answer of the server.
    void entryContent_data()
    {
        QTest::addColumn<qint64>("courseId");
        QTest::addColumn<int>("forcedStatus");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("title");
        QTest::newRow("before enrolment") << qint64(151) << 0 << "iltCourseDetailsEnrollView" << QString();
        QTest::newRow("enrolled") << qint64(112) << 0 << "iltEnrolled" << QString();
        QTest::newRow("completed (400)") << qint64(105) << 0 << "iltCompleted"
                                         << "iltcourseCompleted";
        QTest::newRow("another team's (404)") << qint64(106) << 0 << "iltDeleted"
                                              << "deleteMsg";
        QTest::newRow("no course (id 0)") << qint64(0) << 0 << "iltDeleted"
                                          << "deleteMsg";
        QTest::newRow("any other code (422)") << qint64(151) << 422 << "iltDeleted"
                                              << "deleteMsg";
        QTest::newRow("server failure (500)") << qint64(151) << 500 << "iltFailure" << QString();
    }
    void entryContent()
    {
        QFETCH(qint64, courseId);
        QFETCH(int, forcedStatus);
        QFETCH(QString, shown);
        QFETCH(QString, title);
        if (forcedStatus)
            QVERIFY(m_app.server.addFault(
                DemoFault::forcedStatus(QStringLiteral("getCourseDetail"), forcedStatus)));
        QVERIFY(showEntry(listItem(courseId)));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(shown), replyTimeoutMs);
        QVERIFY(drawn(m_scene->window()));
        if (!title.isEmpty())
            QCOMPARE(m_scene->find(shown)->property("title").toString(), qtTrId(title.toUtf8()));
        QCOMPARE(m_scene->shown(QStringLiteral("entryBackButton")), shown == QLatin1String("iltFailure"));
    }

    // The banners, the enrol button's colours and the sections, per seeded course.
    void preEnrolmentDetail_data()
    {
        QTest::addColumn<qint64>("courseId");
        QTest::addColumn<bool>("seatFlag");
        QTest::addColumn<QString>("banner");
        QTest::addColumn<QString>("background");
        QTest::addColumn<bool>("prerequisites");
        QTest::addColumn<bool>("sessions");
        QTest::newRow("seats full") << qint64(160) << true << "noSeatsAvailableView"
                                    << "neutrals200" << false << true;
        QTest::newRow("registration closed") << qint64(150) << false << "registrationClosedView"
                                             << "neutrals200" << false << true;
        QTest::newRow("prerequisite first") << qint64(151) << false << ""
                                            << "primary" << true << true;
        QTest::newRow("unavailable") << qint64(152) << false << ""
                                     << "neutrals200" << false << true;
        QTest::newRow("no sessions") << qint64(153) << false << ""
                                     << "primary" << false << false;
        QTest::newRow("seat flag of the list item only") << qint64(153) << true << ""
                                                         << "neutrals200" << false << false;
    }
    void preEnrolmentDetail()
    {
        QFETCH(qint64, courseId);
        QFETCH(bool, seatFlag);
        QFETCH(QString, banner);
        QFETCH(QString, background);
        QFETCH(bool, prerequisites);
        QFETCH(bool, sessions);
        QVERIFY(showEntry(listItem(courseId, seatFlag)));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("iltCourseDetailsEnrollView")),
                                 replyTimeoutMs);
        for (const QString &name :
             {QStringLiteral("noSeatsAvailableView"), QStringLiteral("registrationClosedView")})
            QCOMPARE(m_scene->shown(name), name == banner);
        if (!banner.isEmpty()) {
            const QString key = banner == QLatin1String("noSeatsAvailableView")
                                    ? QStringLiteral("seatsFull")
                                    : QStringLiteral("registrationClosed");
            QCOMPARE(textOf(ShellScene::find(m_scene->find(banner), QStringLiteral("bannerText"))),
                     qtTrId(key.toUtf8()));
        }
        QQuickItem *button = m_scene->find(QStringLiteral("enrolButton"));
        QVERIFY(button->isVisible());
        QCOMPARE(m_scene->find(QStringLiteral("iltCourseDetailsEnrollView"))
                     ->property("rules")
                     .value<QObject *>()
                     ->property("buttonBackgroundColour")
                     .toString(),
                 background);
        QCOMPARE(textOf(m_scene->find(QStringLiteral("enrolLabel"))), qtTrId("selfEnroll"));
        QCOMPARE(m_scene->shown(QStringLiteral("prerequisiteSection")), prerequisites);
        QCOMPARE(m_scene->shown(QStringLiteral("sessionSection")), sessions);
        QCOMPARE(m_scene->shown(QStringLiteral("sessionCardViewNew")), sessions);
        QCOMPARE(m_scene->shown(QStringLiteral("prerequisiteViewNew")), prerequisites);
        // The title card and the instructors.
        QVERIFY(!textOf(m_scene->find(QStringLiteral("courseName"))).isEmpty());
        QCOMPARE(textOf(m_scene->find(QStringLiteral("instructorLabel"))), QStringLiteral("Instructor"));
        const QStringList past = ShellScene::pastTheEdge(m_scene->item(), 390);
        QVERIFY2(past.isEmpty(), qPrintable(past.join(u'\n')));
    }

    // A class of 40 prerequisites and 40 sessions builds the cards in view with the page, and the
    // others as the page is scrolled to them, down to the last session.
    void aLongClassBuildsItsCardsAsTheyComeIntoView()
    {
        CourseDetail detail;
        detail.id = 151;
        detail.name = QStringLiteral("Prerequisite class: safety leadership");
        detail.isAvailable = true;
        QList<Prerequisite> needed;
        for (int i = 0; i < 40; ++i) {
            Prerequisite prerequisite;
            prerequisite.id = i + 1;
            prerequisite.prerequisiteId = 1000 + i;
            prerequisite.isMandatory = i % 2 == 0;
            prerequisite.prerequisiteName = QStringLiteral("Prerequisite %1").arg(i + 1);
            needed.append(prerequisite);
        }
        detail.prerequisites = needed;
        for (int i = 0; i < 40; ++i)
            detail.batchSessionSummary.append(
                ILTSession{QStringLiteral("Session %1").arg(i + 1), QStringLiteral("2027-08-10"),
                           QStringLiteral("08:00"), QStringLiteral("11:30"), std::nullopt, std::nullopt,
                           QStringLiteral("Oslo Training Centre"), std::nullopt, true});
        CourseDetailViewModel viewModel;
        viewModel.showForPreview(CourseDetailViewModel::DetailState::success(detail));
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *view = m_scene->show(QStringLiteral("ILTCourseDetailsEnrollView"),
                                         {{QStringLiteral("viewModel"), QVariant::fromValue(&viewModel)},
                                          {QStringLiteral("courseDetails"), QVariant::fromValue(detail)}});
        QVERIFY(view);
        view->setHeight(844);
        const auto count = [&](const QString &name) {
            int found = 0;
            std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
                found += item->objectName() == name ? 1 : 0;
                for (QQuickItem *child : item->childItems())
                    walk(child);
            };
            walk(view);
            return found;
        };
        QTRY_VERIFY(m_scene->shown(QStringLiteral("prerequisiteSection")));
        const int first =
            count(QStringLiteral("prerequisiteViewNew")) + count(QStringLiteral("sessionCardViewNew"));
        QVERIFY2(first > 0 && first < 20, qPrintable(QString::number(first)));
        QQuickItem *scroll = m_scene->find(QStringLiteral("detailScroll"));
        QVERIFY(scroll);
        // Scrolled to the end until it stays there: each step down builds the next cards.
        QTRY_VERIFY_WITH_TIMEOUT(
            (scroll->setProperty(
                 "contentY", std::max(0.0, scroll->property("contentHeight").toReal() - scroll->height())),
             count(QStringLiteral("sessionCardViewNew")) == 40),
            10000);
        QCOMPARE(count(QStringLiteral("prerequisiteViewNew")), 40);
    }

    // Opened again for another course with a view model that showed one before, the entry shows the
    // new course once its reply has come, not the one before.
    void aReusedViewModelShowsTheCourseNowOpened()
    {
        CourseDetailViewModel shared;
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *first = m_scene->show(QStringLiteral("ILTMainView"),
                                          {{QStringLiteral("iltCourse"), listItem(151)},
                                           {QStringLiteral("viewModel"), QVariant::fromValue(&shared)}});
        QVERIFY(first);
        QTRY_COMPARE_WITH_TIMEOUT(textOf(m_scene->find(QStringLiteral("courseName"))),
                                  QStringLiteral("Prerequisite class: safety leadership"), replyTimeoutMs);
        m_scene = std::make_unique<ShellScene>();
        QVERIFY(m_scene->show(QStringLiteral("ILTMainView"),
                              {{QStringLiteral("iltCourse"), listItem(154)},
                               {QStringLiteral("viewModel"), QVariant::fromValue(&shared)}}));
        QTRY_COMPARE_WITH_TIMEOUT(textOf(m_scene->find(QStringLiteral("courseName"))),
                                  QStringLiteral("Field class 1: pallet handling"), replyTimeoutMs);
    }

    // The description before enrolment is as tall as its one line, with no gap under it: it is
    // measured at the width it is shown at.
    void descriptionIsAsTallAsItsText()
    {
        QVERIFY(showEntry(listItem(154)));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->find(QStringLiteral("iltDescription")), replyTimeoutMs);
        QQuickItem *description = m_scene->find(QStringLiteral("iltDescription"));
        QTRY_VERIFY_WITH_TIMEOUT(description->height() > 0, 20000);
        QVERIFY(description->isVisible());
        QVERIFY2(description->height() < 60, qPrintable(QString::number(description->height())));
        QCOMPARE(description->width(),
                 m_scene->find(QStringLiteral("iltCourseDetailsEnrollView"))->width() - 32);
    }

    // With the keys in the description (a click or Tab into its page), Escape is the screen's back
    // as it is from anywhere else on the screen.
    void escapeInTheDescriptionGoesBack()
    {
        QQuickItem *entry = showEntry(listItem(154));
        QVERIFY(entry);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->find(QStringLiteral("iltDescription")), replyTimeoutMs);
        QQuickItem *description = m_scene->find(QStringLiteral("iltDescription"));
        QTRY_VERIFY_WITH_TIMEOUT(!description->property("measuring").toBool() && description->height() > 0,
                                 20000);
        QSignalSpy back(entry, SIGNAL(dismissRequested()));
        description->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(description->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QTRY_COMPARE(back.count(), 1);
    }

    // The cards of the prerequisite course: its name, the mandatory chip and the status chip.
    void prerequisiteCardReadsItsFields()
    {
        QVERIFY(showEntry(listItem(151)));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("prerequisiteViewNew")), replyTimeoutMs);
        QQuickItem *card = m_scene->find(QStringLiteral("prerequisiteViewNew"));
        QVERIFY(!textOf(ShellScene::find(card, QStringLiteral("prerequisiteName"))).isEmpty());
        QCOMPARE(textOf(ShellScene::find(card, QStringLiteral("requirementText"))), qtTrId("mandatory"));
        QQuickItem *status = ShellScene::find(card, QStringLiteral("statusChip"));
        QVERIFY(status && status->isVisible());
        QQuickItem *session = m_scene->find(QStringLiteral("sessionTime"));
        QVERIFY(textOf(ShellScene::find(session, QStringLiteral("text"))).contains(QStringLiteral(" -")));
        // The authors' label and the names read as two words.
        QCOMPARE(textOf(m_scene->find(QStringLiteral("authorLine"))),
                 qtTrId("authors") + QStringLiteral(" Kwame Asante"));
    }

    // The stretching header: at rest 225, pulled down it grows by the pull.
    void headerStretchesWhenPulled()
    {
        QVERIFY(showEntry(listItem(151)));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("iltCourseImageView")), replyTimeoutMs);
        QQuickItem *header = m_scene->find(QStringLiteral("iltCourseImageView"));
        QCOMPARE(header->height(), 225.0);
        QCOMPARE(header->property("imageHeight").toReal(), 225.0);
        QQuickItem *scroll = m_scene->find(QStringLiteral("detailScroll"));
        scroll->setProperty("contentY", -40);
        QCOMPARE(header->property("imageHeight").toReal(), 265.0);
        QCOMPARE(header->height(), 225.0);
    }
};

VELMORA_TEST_WEB_MAIN(TestILTScreens)
#include "tst_ILTScreens.moc"
