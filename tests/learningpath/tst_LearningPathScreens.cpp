// The learning-path screens offscreen, from a record given to the view model (no server): what the
// learner reads on the preview page, its locked rows and lock message, the enrol button's look and its
// refusal toast, the summary card, the learn list's cards and where a tap goes, the about tab's leave
// button, the certificate card and its placeholder, and the enrolled page's tabs and back.

#include "../course/RecordFixture.h"
#include "../shell/ShellScene.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "base/Analytics.h"
#include "base/LocalizationManager.h"
#include "course/Course.h"
#include "course/DocumentViewModel.h"
#include "learningpath/LearningPathData.h"
#include "learningpath/LearningPathPreviewDetailViewModel.h"
#include "media/WebEngineStart.h"
#include "shell/ScreenRegistry.h"
#include "state/AppState.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QtTest>

#include <TestPaths.h>
#include <memory>

using namespace RecordFixture;

namespace LearningPathScreensTest {

QUrl data(const QString &file)
{
    return QUrl::fromLocalFile(VELMORA_TEST_DATA("/") + file);
}

LearningPathData givenPath(const QByteArray &json)
{
    Result<LearningPathData, AnyError> result = replyDecoder().decode<LearningPathData>(json);
    if (!result.isSuccess())
        qFatal("fixture does not decode: %s", json.constData());
    return result.value();
}

const QByteArray starterPath = R"({"id": 51, "name": "New starter path", "description": "<p>First month.</p>",
  "is_available": true, "is_enrolled": true, "enrollment_type": "self", "is_mandatory": true,
  "is_completed": true, "tags": [{"tag": "onboarding"}, {"id": 2}],
  "certificate_template": {"name": "New starter"},
  "certificate": {"certificate_id": 41, "certificate_image_url": "/storage/i.png",
                  "certificate_url": "/storage/c.pdf", "earned_on": "2026-02-11"},
  "summary": {"category": "Care", "subcategory": "Onboarding", "total_courses": 3, "total_activities": 1,
              "days_to_complete": 14, "level": "Beginner", "has_certificate": true},
  "can": {"enroll": "ERR_ENROLLED"},
  "items": [
    {"id": 1, "type": "course", "is_locked": true, "days_to_complete": 5, "course_progress": 45,
     "type_details": {"id": 101, "name": "Welcome", "type": "self_paced"}},
    {"id": 2, "type": "learning_activity", "is_locked": true, "is_completed": false,
     "type_details": {"name": "Meet your buddy"}},
    {"id": 3, "type": "webinar", "type_details": {"id": 7, "name": "A webinar"}},
    {"id": 4, "type": "course"}]})";

} // namespace LearningPathScreensTest

using namespace LearningPathScreensTest;

class TestLearningPathScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<LearningPathPreviewDetailViewModel> m_vm;

    QString textOf(const QString &name) const
    {
        QQuickItem *item = m_scene->find(name);
        return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
    }

    void click(QQuickItem *item)
    {
        QVERIFY(item && item->isVisible());
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre.toPoint());
    }
    void click(const QString &name) { click(m_scene->find(name)); }

    // The view model goes to every view but the certificate tab, which takes none.
    QQuickItem *show(const QString &component, const QByteArray &json, QVariantMap more = {})
    {
        m_vm = std::make_unique<LearningPathPreviewDetailViewModel>();
        const LearningPathData record = givenPath(json);
        m_vm->handleResult(record);
        m_scene = std::make_unique<ShellScene>();
        if (component != QLatin1String("LearningPathAchievementView"))
            more.insert(QStringLiteral("learningPathPreviewDetailVm"), QVariant::fromValue(m_vm.get()));
        more.insert(QStringLiteral("learningPathPreviewData"), QVariant::fromValue(record));
        QQuickItem *view = m_scene->show(component, more);
        if (view)
            view->setHeight(844);
        return view;
    }

private slots:
    void initTestCase()
    {
        Analytics::shared();
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        // The learn list loads its path when it appears: here that goes to a closed port on loopback,
        // never to the platform.
        AppState::shared().setBaseURL(QStringLiteral("127.0.0.1"));
        AppState::shared().setApiPort(9);
    }

    void init()
    {
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        const QStringList names{"selfPacedCourse", "iltCourse", "isFromFeedBack",   "todoActivityId",
                                "showDetailView",  "showPopUp", "fromLearningPath", "docVM"};
        for (ScreenKind kind : {ScreenKind::selfPacedMain, ScreenKind::iltMain,
                                ScreenKind::todoActivityDetailMain, ScreenKind::linkedInLogin})
            m_registry->registerKind(kind, data(QStringLiteral("ItemScreenDouble.qml")), names);
    }

    void cleanup()
    {
        m_scene.reset();
        m_vm.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
    }

    void thePreviewPageShowsThePath()
    {
        QVERIFY(show(QStringLiteral("LearningPathDetailPage"), starterPath));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("learningPathDetailPage")));
        QCOMPARE(textOf(QStringLiteral("pathName")), QStringLiteral("New starter path"));
        QCOMPARE(m_scene->find(QStringLiteral("topBar"))->property("title").toString(),
                 QStringLiteral("New starter path"));
        QCOMPARE(m_scene->find(QStringLiteral("pathTags"))->property("eventTagDatas").toStringList(),
                 QStringList{QStringLiteral("onboarding")});
        QCOMPARE(textOf(QStringLiteral("itemsHeading")), qtTrId("items"));
        QCOMPARE(textOf(QStringLiteral("summaryTitle")), qtTrId("learningpathsummary"));
        // A webinar takes no row; the rows after it keep their order.
        QVERIFY(m_scene->shown(QStringLiteral("previewRow0")));
        QVERIFY(m_scene->shown(QStringLiteral("previewRow1")));
        QVERIFY(!m_scene->shown(QStringLiteral("previewRow2")));
        QVERIFY(m_scene->shown(QStringLiteral("previewRow3")));
        // The first item is never locked; the second is.
        QVERIFY(!ShellScene::find(m_scene->find(QStringLiteral("previewRow0")), QStringLiteral("lockBadge"))
                     ->isVisible());
        QVERIFY(ShellScene::find(m_scene->find(QStringLiteral("previewRow1")), QStringLiteral("lockBadge"))
                    ->isVisible());
        QCOMPARE(
            ShellScene::find(m_scene->find(QStringLiteral("previewRow0")), QStringLiteral("itemDuration"))
                ->property("text")
                .toString(),
            qtTrId("lpApproxDays").arg(5));
        QVERIFY(
            !ShellScene::find(m_scene->find(QStringLiteral("previewRow1")), QStringLiteral("itemDuration"))
                 ->isVisible());
        QVERIFY(ShellScene::pastTheEdge(m_scene->find(QStringLiteral("enrollButtonView")), 390).isEmpty());
    }

    // A locked row toggles the lock message: a tap shows it, a second hides it, its close mark hides it.
    void aLockedRowTogglesTheLockMessage()
    {
        QQuickItem *page = show(QStringLiteral("LearningPathDetailPage"), starterPath);
        QVERIFY(page);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("previewRow1")));
        // The first item opens nothing and shows no lock, whatever it says.
        QVERIFY(QMetaObject::invokeMethod(m_scene->find(QStringLiteral("previewRow0")), "tapped"));
        QVERIFY(!page->property("lockTapped").toBool());
        // The second row lies below the fold: its badge is reached by the keyboard as by a tap.
        QQuickItem *badge =
            ShellScene::find(m_scene->find(QStringLiteral("previewRow1")), QStringLiteral("lockBadge"));
        QVERIFY(QMetaObject::invokeMethod(badge, "tapped"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("lockMessage")));
        QCOMPARE(textOf(QStringLiteral("message")), qtTrId("learingPathLockMessage"));
        // From the keyboard too.
        m_scene->find(QStringLiteral("previewRow1"))->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("lockMessage")));
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("lockMessage")));
        click(QStringLiteral("closeButton"));
        QTRY_VERIFY(!page->property("lockTapped").toBool());
        QVERIFY(!m_scene->shown(QStringLiteral("lockMessage")));
    }

    // The greyed look blocks nothing: the tap is judged by the verdict of the record shown.
    void theEnrolButtonsLookAndRefusal()
    {
        const QByteArray closed = withChange(starterPath, "is_available", "false");
        QVERIFY(show(QStringLiteral("LearningPathDetailPage"), closed));
        QQuickItem *button = m_scene->find(QStringLiteral("enrollButton"));
        QTRY_VERIFY(button && button->isVisible());
        QCOMPARE(m_scene->find(QStringLiteral("enrollButtonView"))->property("face").toString(),
                 QStringLiteral("neutrals200"));
        QCOMPARE(ShellScene::find(button, QStringLiteral("title"))->property("text").toString(),
                 qtTrId("selfEenroll"));
        // ERR_ENROLLED: the unavailable toast, no request.
        button->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QVERIFY(m_vm->isDisabledEnrollToast());
        QTRY_VERIFY(m_scene->shown(QStringLiteral("enrollDisabledToast")));
        QVERIFY(!m_vm->isLoading());
    }

    void escapeGoesBack()
    {
        QQuickItem *page = show(QStringLiteral("LearningPathDetailPage"), starterPath);
        QVERIFY(page);
        QSignalSpy back(page, SIGNAL(dismissRequested()));
        page->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QCOMPARE(back.size(), 1);
    }

    void theSummaryCard_data()
    {
        QTest::addColumn<QByteArray>("summary");
        QTest::addColumn<bool>("countRow");
        QTest::addColumn<bool>("certificateRow");

        QTest::newRow("counts and certificate")
            << QByteArray(R"({"total_courses": 3, "has_certificate": true})") << true << true;
        QTest::newRow("no counts") << QByteArray(R"({"total_courses": 0, "has_certificate": false})") << false
                                   << false;
        QTest::newRow("no summary") << QByteArray("null") << false << false;
    }

    void theSummaryCard()
    {
        QFETCH(QByteArray, summary);
        QFETCH(bool, countRow);
        QFETCH(bool, certificateRow);
        QVERIFY(show(QStringLiteral("LearningPathDetailPage"), withChange(starterPath, "summary", summary)));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("learningPathSummaryView")));
        QCOMPARE(m_scene->shown(QStringLiteral("countRow")), countRow);
        QCOMPARE(m_scene->shown(QStringLiteral("certificateRow")), certificateRow);
        QVERIFY(m_scene->shown(QStringLiteral("selfPacedRow")));
        QVERIFY(m_scene->shown(QStringLiteral("durationRow")));
    }

    void theLearnListsCards()
    {
        QVERIFY(show(QStringLiteral("LearningPathLearnItemsView"), starterPath));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("learnCard1")));
        QVERIFY(m_scene->shown(QStringLiteral("lpCompletedView")));
        QCOMPARE(textOf(QStringLiteral("completedMessage")), qtTrId("lpCompleteMessage"));
        QQuickItem *first = m_scene->find(QStringLiteral("learnCard0"));
        QVERIFY(!ShellScene::find(first, QStringLiteral("lockBadge"))->isVisible());
        QVERIFY(ShellScene::find(first, QStringLiteral("progress"))->isVisible());
        QCOMPARE(ShellScene::find(first, QStringLiteral("progress"))->property("completed").toInt(), 45);
        QVERIFY(ShellScene::find(first, QStringLiteral("mandatoryPill"))->isVisible());
        QQuickItem *second = m_scene->find(QStringLiteral("learnCard1"));
        QVERIFY(ShellScene::find(second, QStringLiteral("lockBadge"))->isVisible());
        QCOMPARE(ShellScene::find(second, QStringLiteral("status"))->property("statusText").toString(),
                 qtTrId("yetToComplete"));
    }

    // A tap: a locked item asks for the lock message, an open course opens its screen through the
    // registry (its closing told to the page), an item without its course's id opens nothing and says so.
    void whereALearnItemGoes()
    {
        QQuickItem *list = show(QStringLiteral("LearningPathLearnItemsView"), starterPath);
        QVERIFY(list);
        QSignalSpy lock(list, SIGNAL(lockToggled()));
        QSignalSpy closed(list, SIGNAL(screenClosed()));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("learnCard1")));
        click(ShellScene::find(m_scene->find(QStringLiteral("learnCard1")), QStringLiteral("card")));
        QCOMPARE(lock.size(), 1);
        QVERIFY(QMetaObject::invokeMethod(
            ShellScene::find(m_scene->find(QStringLiteral("learnCard1")), QStringLiteral("lockBadge")),
            "tapped"));
        QCOMPARE(lock.size(), 2);
        QVERIFY(!m_scene->find(QStringLiteral("itemScreenDouble")));
        click(ShellScene::find(m_scene->find(QStringLiteral("learnCard0")), QStringLiteral("card")));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("itemScreenDouble")));
        QQuickItem *screen = m_scene->find(QStringLiteral("itemScreenDouble"));
        QCOMPARE(screen->property("selfPacedCourse").value<Course>().id, 101);
        QCOMPARE(closed.size(), 0);
        QVERIFY(QMetaObject::invokeMethod(screen, "dismissRequested"));
        QTRY_VERIFY(!m_scene->find(QStringLiteral("itemScreenDouble")));
        QCOMPARE(closed.size(), 1);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("learnCard3")));
        m_scene->find(QStringLiteral("learnCard3"))->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QVERIFY(m_vm->showActionFailure());
        QCOMPARE(m_vm->actionFailureMessage(), qtTrId("lpItemUnavailable"));
        QVERIFY(!m_scene->find(QStringLiteral("itemScreenDouble")));
    }

    void theAboutTabOffersLeavingToASelfEnrolledLearner_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("offered");
        QTest::newRow("self") << QByteArray("\"self\"") << true;
        QTest::newRow("assigned") << QByteArray("\"assigned\"") << false;
    }

    void theAboutTabOffersLeavingToASelfEnrolledLearner()
    {
        QFETCH(QByteArray, type);
        QFETCH(bool, offered);
        QVERIFY(
            show(QStringLiteral("LearningPathAboutView"), withChange(starterPath, "enrollment_type", type)));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("aboutName")));
        QCOMPARE(textOf(QStringLiteral("aboutName")), QStringLiteral("New starter path"));
        QCOMPARE(m_scene->shown(QStringLiteral("unEnrollButton")), offered);
        if (offered)
            QCOMPARE(
                ShellScene::find(m_scene->find(QStringLiteral("unEnrollButton")), QStringLiteral("title"))
                    ->property("text")
                    .toString(),
                qtTrId("unenroll"));
    }

    void theCertificateCardAndItsPlaceholder_data()
    {
        QTest::addColumn<QByteArray>("completed");
        QTest::addColumn<QByteArray>("certificate");
        QTest::addColumn<bool>("card");
        QTest::newRow("completed with a certificate") << QByteArray("true") << QByteArray() << true;
        QTest::newRow("not completed") << QByteArray("false") << QByteArray() << false;
        QTest::newRow("completed without one") << QByteArray("true") << QByteArray("null") << false;
    }

    void theCertificateCardAndItsPlaceholder()
    {
        QFETCH(QByteArray, completed);
        QFETCH(QByteArray, certificate);
        QFETCH(bool, card);
        QByteArray json = withChange(starterPath, "is_completed", completed);
        if (!certificate.isEmpty())
            json = withChange(json, "certificate", certificate);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        DocumentViewModel documents;
        QVERIFY(show(QStringLiteral("LearningPathAchievementView"), json,
                     {{QStringLiteral("docVM"), QVariant::fromValue(&documents)}}));
        QLocale::setDefault(QLocale::system());
        QTRY_VERIFY(m_scene->find(QStringLiteral("learningPathAchievementView")));
        QCOMPARE(m_scene->shown(QStringLiteral("certificateCard")), card);
        QCOMPARE(m_scene->shown(QStringLiteral("myAchievementWithPlaceHolder")), !card);
        if (card) {
            QCOMPARE(textOf(QStringLiteral("earnedOn")), QStringLiteral("11 Feb 2026"));
            // The card's picture is drawn: a known picture, with pixels of another colour than the card.
            QQuickItem *picture = m_scene->find(QStringLiteral("certificatePicture"));
            QVERIFY(picture && picture->isVisible() && picture->property("known").toBool());
            const QImage shot = m_scene->window().grabWindow();
            const QRect area = picture->mapRectToScene(picture->boundingRect()).toRect();
            const QColor cardColour =
                m_scene->find(QStringLiteral("certificateCard"))->property("color").value<QColor>();
            int drawn = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    drawn += shot.pixelColor(x, y) != cardColour;
            QVERIFY2(drawn > area.width() * area.height() / 10, qPrintable(QString::number(drawn)));
            // The share button aims the shares at this certificate and offers Instagram and LinkedIn.
            m_scene->find(QStringLiteral("shareButton"))->forceActiveFocus();
            QTest::keyClick(&m_scene->window(), Qt::Key_Return);
            QCOMPARE(documents.linkedInShareId(), 41);
            QCOMPARE(documents.certificateName(), QStringLiteral("New starter"));
            QTRY_VERIFY(m_scene->shown(QStringLiteral("sharingOptions")));
        } else {
            QCOMPARE(textOf(QStringLiteral("placeholderText")), qtTrId("lpNoAchievements"));
        }
    }

    void theEnrolledPageSlidesItsTabs()
    {
        QQuickItem *page = show(QStringLiteral("LearningPathEnrolledView"), starterPath);
        QVERIFY(page);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("learnTab")));
        QCOMPARE(m_scene->find(QStringLiteral("topBar"))->property("title").toString(),
                 QStringLiteral("New starter path"));
        QVERIFY(!m_scene->shown(QStringLiteral("aboutTab")));
        QObject *tabs = page->property("tabs").value<QObject *>();
        QCOMPARE(tabs->property("selectedCategory").toString(), QStringLiteral("learn"));
        m_scene->find(QStringLiteral("tabStrip"))->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Right);
        QCOMPARE(tabs->property("selectedCategory").toString(), QStringLiteral("about"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("aboutTab")));
        QTRY_COMPARE(m_scene->find(QStringLiteral("learnTab"))->x(), -390.0);
        QCOMPARE(m_scene->find(QStringLiteral("achievementsTab"))->x(), 390.0);
        QTest::keyClick(&m_scene->window(), Qt::Key_Right);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("achievementsTab")));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("certificateCard")));
        QCOMPARE(textOf(QStringLiteral("earnedOn")).isEmpty(), false);
        // All three tabs stayed alive.
        QVERIFY(m_scene->find(QStringLiteral("learnCard0")));
        QSignalSpy back(page, SIGNAL(dismissRequested()));
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QCOMPARE(back.size(), 1);
    }

    void theEnrolledPageToastsAFreshEnrolment()
    {
        m_vm = std::make_unique<LearningPathPreviewDetailViewModel>();
        m_vm->setSelfEnrolled(true);
        const LearningPathData record = givenPath(starterPath);
        m_vm->handleResult(record);
        m_scene = std::make_unique<ShellScene>();
        QVERIFY(
            m_scene->show(QStringLiteral("LearningPathEnrolledView"),
                          {{QStringLiteral("learningPathPreviewDetailVm"), QVariant::fromValue(m_vm.get())},
                           {QStringLiteral("learningPathPreviewData"), QVariant::fromValue(record)}}));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("enrollToast")));
        QCOMPARE(m_scene->find(QStringLiteral("enrollToast"))->property("text").toString(),
                 qtTrId("learningPathEnrollMessage"));
    }
};

VELMORA_TEST_WEB_MAIN(TestLearningPathScreens)
#include "tst_LearningPathScreens.moc"
