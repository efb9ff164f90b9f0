#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "IltTeam.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "course/CourseDetailViewModel.h"
#include "shell/ScreenKinds.h"

#include "media/WebEngineStart.h"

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

    void selfPacedDetailShowsTheInstructorLedTab()
    {
        QVERIFY(show("MyCourseDetailView"));
        QTRY_VERIFY(m_scene->find(QStringLiteral("instructorLedAboutView")));
        QVERIFY(!m_scene->find(QStringLiteral("aboutPage"))->isVisible());
    }
};

VELMORA_TEST_WEB_MAIN(TestInstructorLedAboutEndToEnd)
#include "tst_InstructorLedAboutEndToEnd.moc"
