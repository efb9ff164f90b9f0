#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "IltTeam.h"
#include "ImportVelmoraPlugin.h"
#include "PageProbe.h"
#include "TestMain.h"

#include "course/CourseDetailViewModel.h"
#include "ilt/IltPages.h"
#include "shell/ScreenKinds.h"
#include "shell/ScreenRegistry.h"

#include "auth/BrowserOpener.h"
#include "media/WebEngineStart.h"

#include "RecordingBrowser.h"
#include "SharedOverride.h"

#include <QJSValue>
#include <QJsonDocument>
#include <QJsonObject>

#include <QGuiApplication>
#include <QQuickItem>
#include <QtTest>

// The instructor-led about tab against the demo server through the real QML: Jonas's enrolled class
// shows its sections from the server's detail, its tag chip opens the topic page, its un-enrol button
// raises the host's confirmation, and the self-paced detail shows this tab for such a course.
class TestInstructorLedAboutEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<CourseDetailViewModel> m_viewModel;

    // The detail of Jonas's self-enrolled class 112, loaded the way the course entry loads it.
    bool loadEnrolledClass()
    {
        m_viewModel = std::make_unique<CourseDetailViewModel>(Course::sample());
        m_viewModel->fetchILTCourseDetail(112);
        return QTest::qWaitFor([this] { return m_viewModel->hasCourseDetail(); }, replyTimeoutMs);
    }

    bool loadDetail(qint64 id, bool instructorLed)
    {
        m_viewModel = std::make_unique<CourseDetailViewModel>(Course::sample());
        if (instructorLed)
            m_viewModel->fetchILTCourseDetail(id);
        else
            m_viewModel->fetchCourseDetail(id);
        return QTest::qWaitFor([this] { return m_viewModel->hasCourseDetail(); }, replyTimeoutMs);
    }

    QQuickItem *show(const char *screen)
    {
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *item =
            m_scene->show(QString::fromLatin1(screen),
                          {{QStringLiteral("viewModel"), QVariant::fromValue(m_viewModel.get())}});
        if (item)
            item->setHeight(844);
        return item;
    }

    // Taps the un-enrol button where the learner sees it.
    void tapUnenrol()
    {
        QQuickItem *button = m_scene->find(QStringLiteral("unenrollButton"));
        QTRY_VERIFY(button && button->isVisible() && button->width() > 0);
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {},
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    }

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
        QVERIFY(IltTeam::signIn(m_app.server));
        QVERIFY(loadEnrolledClass());
    }

    void cleanup()
    {
        m_scene.reset();
        m_viewModel.reset();
        m_app.endTest();
    }

    void sectionsFromTheServer()
    {
        QVERIFY(show("InstructorLedAboutView"));
        QCOMPARE(m_scene->find(QStringLiteral("name"))->property("text").toString(),
                 QStringLiteral("Cold chain masterclass"));
        QVERIFY(m_scene->shown(QStringLiteral("credit")));
        QVERIFY(m_scene->shown(QStringLiteral("tag0")));
        QVERIFY(m_scene->find(QStringLiteral("description")));
        QVERIFY(m_scene->shown(QStringLiteral("unenrollButton")));
    }

    void tagChipOpensTheTopicPage()
    {
        QVERIFY(show("InstructorLedAboutView"));
        QQuickItem *chip = m_scene->find(QStringLiteral("tag0"));
        QVERIFY(chip);
        QTRY_VERIFY(chip->width() > 0);
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {},
                          chip->mapToScene(QPointF(chip->width() / 2, chip->height() / 2)).toPoint());
        QTRY_VERIFY(m_scene->find(QStringLiteral("topicScreen")));
        QQuickItem *topic = m_scene->find(QStringLiteral("topicScreen"));
        QCOMPARE(topic->property("kind").toInt(), int(ScreenKinds::ScreenKind::topicLandingMainContent));
        QCOMPARE(topic->property("identifier").toString(), QStringLiteral("cold chain"));
    }

    void tagChipFromTheKeyboard()
    {
        QVERIFY(show("InstructorLedAboutView"));
        QQuickItem *chip = m_scene->find(QStringLiteral("tag0"));
        QVERIFY(chip);
        QVERIFY(chip->activeFocusOnTab());
        chip->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(chip->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY(m_scene->find(QStringLiteral("topicScreen")));
    }

    // The host presents on the view model's alert; the tab sends nothing.
    void unenrollRaisesTheConfirmation()
    {
        QVERIFY(show("InstructorLedAboutView"));
        m_viewModel->setCurrentAlert(CurrentAlert::second);
        QQuickItem *button = m_scene->find(QStringLiteral("unenrollButton"));
        QVERIFY(button);
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {},
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QTRY_VERIFY(m_viewModel->isAlertPresented());
        QCOMPARE(m_viewModel->currentAlert(), CurrentAlert::first);
        QVERIFY(!m_viewModel->isLoadingEnroll());
    }

    // The entry of a course Jonas is enrolled in lands on the enrolled detail; on its about tab the
    // un-enrol button asks first, and "yes" leaves the course by the instructor-led request.
    void enrolledEntryShowsTheAboutTabAndLeaves()
    {
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *entry =
            m_scene->show(QStringLiteral("ILTMainView"),
                          {{QStringLiteral("iltCourse"), QVariant::fromValue(ILTCourses::placeholder(112))},
                           {QStringLiteral("viewModel"), QVariant::fromValue(m_viewModel.get())}});
        QVERIFY(entry);
        entry->setHeight(844);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->find(QStringLiteral("iltCourseDetailsEnrolled")), replyTimeoutMs);
        QTRY_VERIFY(m_scene->find(QStringLiteral("instructorLedAboutView")));
        // The about tab, beside the units.
        m_viewModel->setSelectedMyCourseDetailCategory(MyCourseDetailCategory::about);
        QQuickItem *detail = m_scene->find(QStringLiteral("iltCourseDetailsEnrolled"));
        QObject *rules = detail->property("rules").value<QObject *>();
        QCOMPARE(rules->property("title").toString(), QStringLiteral("Cold chain masterclass"));

        QQuickItem *button = m_scene->find(QStringLiteral("unenrollButton"));
        QTRY_VERIFY(button && button->isVisible() && button->width() > 0);
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {},
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QTRY_VERIFY(m_viewModel->isAlertPresented());
        QVERIFY(rules->property("alertAsks").toBool());
        QCOMPARE(rules->property("alertMessageKey").toString(),
                 QStringLiteral("areYouSureYouWantToUnenrollFromThisCourse"));
        QVERIFY(m_app.server.clearRequests());
        QVERIFY(QMetaObject::invokeMethod(rules, "alertConfirmed"));
        QTRY_VERIFY_WITH_TIMEOUT(m_viewModel->currentAlert() == CurrentAlert::second &&
                                     m_viewModel->isAlertPresented(),
                                 replyTimeoutMs);
        bool left = false;
        for (const LoggedRequest &request : m_app.server.requests())
            left = left ||
                   (request.method == QLatin1String("PATCH") && request.path.contains(QLatin1String("112")));
        QVERIFY(left);
        QSignalSpy closed(entry, SIGNAL(dismissRequested()));
        QVERIFY(QMetaObject::invokeMethod(rules, "alertDismissed"));
        QCOMPARE(closed.count(), 1);
        QVERIFY(!m_viewModel->isAlertPresented());
    }

    // An un-enrolment that gets no answer says so on the screen; the learner stays enrolled, and the
    // same button tries again once the connection is back.
    void aLostUnenrolmentIsToldAndTriesAgain()
    {
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *entry =
            m_scene->show(QStringLiteral("ILTMainView"),
                          {{QStringLiteral("iltCourse"), QVariant::fromValue(ILTCourses::placeholder(112))},
                           {QStringLiteral("viewModel"), QVariant::fromValue(m_viewModel.get())}});
        QVERIFY(entry);
        entry->setHeight(844);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->find(QStringLiteral("instructorLedAboutView")), replyTimeoutMs);
        m_viewModel->setSelectedMyCourseDetailCategory(MyCourseDetailCategory::about);
        QObject *rules =
            m_scene->find(QStringLiteral("iltCourseDetailsEnrolled"))->property("rules").value<QObject *>();
        DemoFault dropped;
        dropped.route = QStringLiteral("unEnroll");
        dropped.drop = true;
        QVERIFY(m_app.server.addFault(dropped));
        tapUnenrol();
        QTRY_VERIFY(m_viewModel->isAlertPresented());
        QVERIFY(QMetaObject::invokeMethod(rules, "alertConfirmed"));
        QQuickItem *toast = m_scene->find(QStringLiteral("unenrolFailedToast"));
        QVERIFY(toast);
        QTRY_VERIFY_WITH_TIMEOUT(toast->property("isPresented").toBool(), replyTimeoutMs);
        QVERIFY(!toast->property("text").toString().isEmpty());
        QVERIFY(m_viewModel->currentAlert() != CurrentAlert::second);
        QVERIFY(m_scene->find(QStringLiteral("instructorLedAboutView")));

        // Again, with the connection back: the course is left.
        QVERIFY(m_app.server.clearFaults());
        tapUnenrol();
        QTRY_VERIFY(m_viewModel->isAlertPresented());
        QVERIFY(QMetaObject::invokeMethod(rules, "alertConfirmed"));
        QTRY_VERIFY_WITH_TIMEOUT(m_viewModel->currentAlert() == CurrentAlert::second, replyTimeoutMs);
    }

    // Class 156's description carries a script and links of several schemes: the script does not
    // run, and a tapped https link goes to the browser while the view stays on its page.
    void descriptionRunsNoScriptAndOpensLinksOutside()
    {
        RecordingBrowser browser;
        SharedOverride<BrowserOpener> opener(browser);
        QVERIFY(loadDetail(156, true));
        QVERIFY(show("InstructorLedAboutView"));
        QQuickItem *description = m_scene->find(QStringLiteral("description"));
        QVERIFY(description);
        QTRY_VERIFY_WITH_TIMEOUT(description->height() > 20, 20000);
        // Read before any probe writes the title: the page's script would have written "ran".
        QCOMPARE(evaluateInPage(description, QStringLiteral("document.title"), appScriptWorld).toString(),
                 QString());
        QCOMPARE(evaluateInPage(description, QStringLiteral("document.querySelectorAll('a').length"),
                                appScriptWorld)
                     .toInt(),
                 5);
        const QJsonObject box =
            evaluateInPage(
                description,
                QStringLiteral("(() => { const r = document.querySelector('a[href^=\"https\"]')"
                               ".getBoundingClientRect(); return {x: r.x + 4, y: r.y + r.height / 2}; })()"),
                appScriptWorld)
                .toObject();
        QVERIFY(!box.isEmpty());
        const QString page = description->property("url").toString();
        const QPointF at = description->mapToScene(
            QPointF(box.value(QLatin1String("x")).toDouble(), box.value(QLatin1String("y")).toDouble()));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, at.toPoint());
        QTRY_COMPARE_WITH_TIMEOUT(browser.opened.size(), 1, 10000);
        QCOMPARE(browser.opened.first(), QUrl(QStringLiteral("https://learn.fjordline.example/handbook")));
        QCOMPARE(description->property("url").toString(), page);
    }

    // The self-paced about tab places the session card (course 101's clinic in Bergen) and the
    // prerequisite cards (course 103's three) from the server's detail.
    void selfPacedAboutTabShowsTheCards()
    {
        QVERIFY(loadDetail(101, false));
        QVERIFY(show("MyCourseDetailAboutView"));
        QTRY_VERIFY(m_scene->find(QStringLiteral("sessionCardView")));
        QQuickItem *session = m_scene->find(QStringLiteral("sessionCardView"));
        QCOMPARE(ShellScene::find(ShellScene::find(session, QStringLiteral("name")), QStringLiteral("text"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("Role-play clinic"));
        QCOMPARE(
            ShellScene::find(ShellScene::find(session, QStringLiteral("venueName")), QStringLiteral("text"))
                ->property("text")
                .toString(),
            QStringLiteral("Bergen Harbour Office"));

        m_scene.reset();
        QVERIFY(loadDetail(103, false));
        QVERIFY(show("MyCourseDetailAboutView"));
        QTRY_VERIFY(m_scene->find(QStringLiteral("prerequisiteView")));
        QQuickItem *cards = m_scene->find(QStringLiteral("prerequisiteCards"));
        QVERIFY(cards);
        QCOMPARE(cards->property("count").toInt(), 3);
        QQuickItem *first = m_scene->find(QStringLiteral("prerequisiteView"));
        QVERIFY(!ShellScene::find(first, QStringLiteral("name"))->property("text").toString().isEmpty());
        QVERIFY(ShellScene::find(first, QStringLiteral("badge")));
    }

    void selfPacedDetailShowsTheInstructorLedTab()
    {
        QVERIFY(show("MyCourseDetailView"));
        QTRY_VERIFY(m_scene->find(QStringLiteral("instructorLedAboutView")));
        QVERIFY(!m_scene->find(QStringLiteral("aboutPage"))->isVisible());
    }
};

VELMORA_TEST_WEB_MAIN(TestInstructorLedAboutEndToEnd)
#include "tst_InstructorLedAboutEndToEnd.moc"
