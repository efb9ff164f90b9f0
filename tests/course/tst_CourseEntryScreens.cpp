#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "SimulatedCaptureGuard.h"
#include "TestMain.h"

#include "app/ContentUnavailablePage.h"
#include "base/LocalizationManager.h"
#include "course/Course.h"
#include "course/CourseDetailViewModel.h"
#include "course/CoursePages.h"
#include "course/CourseScreenSamples.h"
#include "course/SelfPacedMainViewModel.h"
#include "ui/Theme.h"

#include "media/WebEngineStart.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QScopeGuard>
#include <QtTest>

namespace {

QVariant courseWithId(qint64 id)
{
    Course course = Course::sample();
    course.id = id;
    return QVariant::fromValue(course);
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

// The course entry and its views, offscreen through the real QML against the demo server: each
// content the entry can show, the enrol button's colourings, the enrolled view's tabs and the capture
// cover.
class TestCourseEntryScreens : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<ShellScene> m_scene;

    QQuickItem *showEntry(const QVariant &course)
    {
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *entry =
            m_scene->show(QStringLiteral("SelfPacedMainView"), {{QStringLiteral("selfPacedCourse"), course}});
        if (entry)
            entry->setHeight(844);
        return entry;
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
        QVERIFY(m_app.signInLearner());
    }

    void cleanup()
    {
        m_scene.reset();
        m_app.endTest();
    }

    // Each content of the entry, from the demo server's answer for the course.
    void entryContent_data()
    {
        QTest::addColumn<qint64>("courseId");
        QTest::addColumn<int>("forcedStatus");
        QTest::addColumn<QString>("shown");
        QTest::newRow("before enrolment") << qint64(116) << 0 << "allCoursesDetail";
        QTest::newRow("enrolled") << qint64(101) << 0 << "myCourseDetail";
        QTest::newRow("restricted (404)") << qint64(106) << 0 << "courseRestricted";
        QTest::newRow("archived (400)") << qint64(105) << 0 << "courseArchived";
        QTest::newRow("no course (not found)") << qint64(-1) << 0 << "courseDeleted";
        QTest::newRow("server failure (500)") << qint64(116) << 500 << "courseFailure";
    }

    void entryContent()
    {
        QFETCH(qint64, courseId);
        QFETCH(int, forcedStatus);
        QFETCH(QString, shown);
        if (forcedStatus)
            QVERIFY(m_app.server.addFault(
                DemoFault::forcedStatus(QStringLiteral("getCourseDetail"), forcedStatus)));
        QVERIFY(showEntry(courseWithId(courseId)));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(shown), replyTimeoutMs);
        QVERIFY(drawn(m_scene->window()));
        // The pages of a failure and an empty reply have the floating back button; the status pages
        // their own way back.
        QCOMPARE(m_scene->shown(QStringLiteral("entryBackButton")), shown == QLatin1String("courseFailure"));
        QCOMPARE(m_scene->shown(QStringLiteral("courseBackButton")),
                 shown == QLatin1String("allCoursesDetail"));
    }

    // The failure page says what went wrong: no connection when no answer came, with the retry,
    // which brings the course once the server answers.
    void failurePageSaysWhy_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("message");
        QTest::newRow("no connection") << DemoFault::droppedConnection(QStringLiteral("getCourseDetail"))
                                       << qtTrId("noNetwork") << QString();
        QTest::newRow("server failure") << DemoFault::forcedStatus(QStringLiteral("getCourseDetail"), 500)
                                        << qtTrId("somethingWentWrong") << qtTrId("retyLater");
    }

    void failurePageSaysWhy()
    {
        QFETCH(DemoFault, fault);
        QFETCH(QString, heading);
        QFETCH(QString, message);
        QVERIFY(m_app.server.addFault(fault));
        QVERIFY(showEntry(courseWithId(116)));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("courseFailure")), replyTimeoutMs);
        QQuickItem *page = m_scene->find(QStringLiteral("courseFailure"));
        QCOMPARE(ShellScene::find(page, QStringLiteral("heading"))->property("text").toString(), heading);
        QQuickItem *messageText = ShellScene::find(page, QStringLiteral("message"));
        QCOMPARE(messageText->isVisible(), !message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(messageText->property("text").toString(), message);
        QQuickItem *retry = ShellScene::find(page, QStringLiteral("retryButton"));
        QVERIFY(retry && retry->isVisible());

        QVERIFY(m_app.server.clearFaults());
        QVERIFY(QMetaObject::invokeMethod(page, "action"));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("allCoursesDetail")), replyTimeoutMs);
    }

    // A refused enrolment keeps the course on screen, with the server's reason in the page's alert
    // over it; its button closes the alert and the course is still there, the enrol button with it.
    void refusedEnrolmentShowsWhyOverTheCourse()
    {
        QVERIFY(showEntry(courseWithId(103)));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("enrollButton")), replyTimeoutMs);
        QQuickItem *button = m_scene->find(QStringLiteral("enrollButton"));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {},
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("courseAlertMessage")), replyTimeoutMs);
        QCOMPARE(m_scene->find(QStringLiteral("courseAlertMessage"))->property("text").toString(),
                 QStringLiteral("This course is not open for enrolment."));
        QVERIFY(m_scene->shown(QStringLiteral("allCoursesDetail")));
        QVERIFY(!m_scene->shown(QStringLiteral("courseFailure")));
        QVERIFY(!m_scene->shown(QStringLiteral("enrollLoading")));

        QQuickItem *ok = m_scene->find(QStringLiteral("courseAlertYes"));
        QCOMPARE(ok->property("text").toString(), qtTrId("okayy"));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {},
                          ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2)).toPoint());
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("courseAlertMessage")));
        QVERIFY(m_scene->shown(QStringLiteral("allCoursesDetail")));
        QVERIFY(m_scene->shown(QStringLiteral("enrollButton")));
    }

    // The enrol button: primary when the course takes enrolments, greyed when it does not.
    void enrollButtonColours_data()
    {
        QTest::addColumn<qint64>("courseId");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("background");
        QTest::newRow("available") << qint64(116) << "neutralsBase0"
                                   << "primary";
        QTest::newRow("unavailable") << qint64(117) << "neutrals500"
                                     << "neutrals200";
    }

    void enrollButtonColours()
    {
        QFETCH(qint64, courseId);
        QFETCH(QString, text);
        QFETCH(QString, background);
        QVERIFY(showEntry(courseWithId(courseId)));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("enrollButton")), replyTimeoutMs);
        QQuickItem *label = m_scene->find(QStringLiteral("enrollLabel"));
        QVERIFY(label);
        QCOMPARE(label->property("color").value<QColor>(), Theme().named(text));
        QCOMPARE(m_scene->find(QStringLiteral("enrollButton"))->property("color").value<QColor>(),
                 Theme().named(background));
        QVERIFY(drawn(m_scene->window()));
    }

    // The enrolled view: the learn tab with its units first; the about tab from the strip.
    void enrolledTabs()
    {
        QVERIFY(showEntry(courseWithId(101)));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("learnPage")), replyTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->find(QStringLiteral("unit0")) != nullptr, replyTimeoutMs);
        QVERIFY(m_scene->shown(QStringLiteral("myCourseTabs")));
        auto *entry = m_scene->item()->findChild<SelfPacedMainViewModel *>();
        QVERIFY(entry);
        entry->viewModel()->setSelectedMyCourseDetailCategory(MyCourseDetailCategory::about);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("aboutPage")));
        QVERIFY(!m_scene->shown(QStringLiteral("learnPage")));
        QVERIFY(drawn(m_scene->window()));
    }

    // A course that arrives as something other than a Course (a map or a bare id, as a mistyped
    // opener hands it) is refused: the refusal's warning fails the running test (expected here), and
    // the entry shows the deleted-course page at once, with no request for any course, never the
    // sample course's. Through the registry the open is refused before the screen is made; placed
    // directly, the entry refuses it itself.
    void mistypedCourseShowsNotFoundWithoutARequest_data()
    {
        QTest::addColumn<bool>("throughRegistry");
        QTest::addColumn<QVariant>("course");
        QTest::newRow("registry, a map") << true << QVariant(QVariantMap{{QStringLiteral("id"), 101}});
        QTest::newRow("registry, an id") << true << QVariant(101);
        QTest::newRow("entry, a map") << false << QVariant(QVariantMap{{QStringLiteral("id"), 101}});
        QTest::newRow("entry, an id") << false << QVariant(101);
    }
    void mistypedCourseShowsNotFoundWithoutARequest()
    {
        QFETCH(bool, throughRegistry);
        QFETCH(QVariant, course);
        ScreenRegistry registry;
        const SharedOverride<ScreenRegistry> shared(registry);
        CoursePages::registerEntry(registry);
        QVERIFY(waitUntilRequestsEnd());
        QVERIFY(m_app.server.clearRequests());

        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "refused to open screen selfPacedMain : argument selfPacedCourse")));
        QEXPECT_FAIL("", "a mistyped course fails the running test", Continue);
        m_scene = std::make_unique<ShellScene>();
        const QVariantMap arguments{{QStringLiteral("selfPacedCourse"), course}};
        QQuickItem *shown = throughRegistry
                                ? m_scene->show(QStringLiteral("ScreenLoader"),
                                                {{QStringLiteral("kind"), int(ScreenKind::selfPacedMain)},
                                                 {QStringLiteral("arguments"), arguments}})
                                : m_scene->show(QStringLiteral("SelfPacedMainView"), arguments);
        QVERIFY(shown);
        shown->setHeight(844);

        QQuickItem *page = nullptr;
        if (throughRegistry) {
            QVERIFY(shown->property("refused").toBool());
            QTRY_VERIFY((page = shown->property("screen").value<QQuickItem *>()));
        } else {
            QTRY_VERIFY((page = m_scene->find(QStringLiteral("courseDeleted"))));
        }
        QCOMPARE(page->property("kind").toInt(), int(ContentUnavailablePage::ErrorDeletedCourse));
        QVERIFY(page->isVisible());
        QVERIFY(drawn(m_scene->window()));
        QVERIFY(!m_scene->find(QStringLiteral("courseLoading")));
        // Nothing went out, for the course or for the sample's id.
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(m_app.server.requests().size(), 0);
    }

    // The cover of a protected screen while the device records it, with the recording alert, in the
    // app's language.
    void captureCover_data()
    {
        QTest::addColumn<SelectedLanguage>("language");
        QTest::addColumn<QString>("cover");
        QTest::addColumn<QString>("alert");
        QTest::newRow("en") << SelectedLanguage::english << "RECORDING ACTIVE\nContent Hidden"
                            << "Screen recording has been detected. The content will be hidden to protect "
                               "sensitive information.";
        QTest::newRow("es") << SelectedLanguage::spanish << "GRABACIÓN ACTIVA\nContenido oculto"
                            << "Se ha detectado una grabación de pantalla. El contenido se ocultará para "
                               "proteger la información confidencial.";
        QTest::newRow("hi") << SelectedLanguage::hindi << "रिकॉर्डिंग चालू है\nसामग्री छिपी हुई है"
                            << "स्क्रीन रिकॉर्डिंग का पता चला है। संवेदनशील जानकारी की सुरक्षा के लिए सामग्री "
                               "छिपा दी जाएगी।";
    }

    void captureCover()
    {
        QFETCH(SelectedLanguage, language);
        QFETCH(QString, cover);
        QFETCH(QString, alert);
        LocalizationManager::shared().setLanguage(language);
        const auto english =
            qScopeGuard([] { LocalizationManager::shared().setLanguage(SelectedLanguage::english); });
        SimulatedCaptureGuard guard;
        guard.setRecording(true);
        const SharedOverride<CaptureGuard> shared(guard);
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *protector = m_scene->show(QStringLiteral("ScreenCaptureProtector"), {});
        QVERIFY(protector);
        protector->setHeight(844);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("captureCover")));
        QCOMPARE(m_scene->find(QStringLiteral("captureCoverText"))->property("text").toString(), cover);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("courseAlertMessage")));
        QCOMPARE(m_scene->find(QStringLiteral("courseAlertMessage"))->property("text").toString(), alert);
        QVERIFY(drawn(m_scene->window()));
        guard.setRecording(false);
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("captureCover")));
    }
};

VELMORA_TEST_WEB_MAIN(TestCourseEntryScreens)
#include "tst_CourseEntryScreens.moc"
