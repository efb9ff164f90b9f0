// The achievement screens offscreen: the completion page with and without a certificate (its texts,
// the keys through it, its loading layer and a failed fetch), the download choice (its card, its
// choices running their actions and leaving it open, the cross and Escape closing it), LinkedIn's
// sheet without a registration (nothing loads; Escape and Cancel close it), and the opens the
// registry refuses.

#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "achievements/AchievementsPages.h"
#include "achievements/CourseCompletionModel.h"
#include "base/LocalizationManager.h"
#include "course/DocumentViewModel.h"
#include "kit/Console.h"
#include "media/WebEngineStart.h"
#include "player/ContainerViewModel.h"
#include "shell/ScreenRegistry.h"
#include "ui/TextStyle.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

CourseCompletion screensRecord(const QString &image, const QString &pdf)
{
    CourseCompletion record;
    record.courseId = 121;
    record.isCompleted = true;
    record.certificateName = QStringLiteral("Customs codes in practice");
    if (!image.isEmpty() || !pdf.isEmpty())
        record.certificates = QList<CertificateData>{
            CertificateData{5121, QStringLiteral("completion"), std::nullopt, pdf, image, std::nullopt}};
    return record;
}

std::unique_ptr<ContainerViewModel> screensPlayer()
{
    PrimaryDetail unit;
    unit.structurePrimaryId = 1;
    unit.name = QStringLiteral("Unit");
    CourseDetail detail;
    detail.id = 121;
    detail.name = QStringLiteral("Customs codes in practice");
    auto made = std::make_unique<ContainerViewModel>(unit, detail, 0, 0);
    made->setTimeTrackerManager(nullptr);
    return made;
}

} // namespace

class tst_AchievementsScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<ContainerViewModel> m_vm;
    std::unique_ptr<DocumentViewModel> m_docVM;

    QQuickItem *keys() const { return m_scene->window().activeFocusItem(); }
    bool activate()
    {
        m_scene->window().requestActivate();
        return QTest::qWaitForWindowActive(&m_scene->window());
    }
    void press(Qt::Key key) { QTest::keyClick(&m_scene->window(), key); }

    QQuickItem *showCompletion(const CourseCompletion &record)
    {
        return m_scene->show(QStringLiteral("CourseCompletionView"),
                             {{QStringLiteral("vm"), QVariant::fromValue(m_vm.get())},
                              {QStringLiteral("docVM"), QVariant::fromValue(m_docVM.get())},
                              {QStringLiteral("courseCompletion"), QVariant::fromValue(record)},
                              {QStringLiteral("showOverlay"), true}});
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        // The app's catalogue is in place before any screen, as at start-up.
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        QCOMPARE(LocalizationManager::installedCatalogue(), QStringLiteral("en"));
    }
    void init()
    {
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        AchievementsPages::registerAchievementScreens(*m_registry);
        m_scene = std::make_unique<ShellScene>();
        m_vm = screensPlayer();
        m_docVM = std::make_unique<DocumentViewModel>();
    }
    void cleanup()
    {
        m_scene.reset();
        m_docVM.reset();
        m_vm.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
    }

    // With a certificate: the texts, the button first in the keys, Tab to Close, Enter closes it:
    // the overlay flag written false, then the request to go, once.
    void theCompletionPageWithACertificate()
    {
        QQuickItem *root = showCompletion(screensRecord(QStringLiteral("https://127.0.0.1:1/c.png"),
                                                        QStringLiteral("https://127.0.0.1:1/c.pdf")));
        QVERIFY(root);
        QVERIFY(activate());
        QCOMPARE(m_scene->find(QStringLiteral("congratulations"))->property("text").toString(),
                 localized(QStringLiteral("congratulations")));
        QCOMPARE(m_scene->find(QStringLiteral("youSuccessfullyCompleted"))->property("text").toString(),
                 localized(QStringLiteral("youSuccessfullyCompleted")));
        QCOMPARE(m_scene->find(QStringLiteral("theCourse"))->property("text").toString(),
                 localized(QStringLiteral("theCourse")));
        QQuickItem *certificate = m_scene->find(QStringLiteral("viewMyCertificate"));
        QQuickItem *close = m_scene->find(QStringLiteral("closeButton"));
        QVERIFY(m_scene->shown(QStringLiteral("viewMyCertificate")));
        QCOMPARE(certificate->property("accessibleName").toString(),
                 localized(QStringLiteral("viewMyCertificate")));
        QTRY_COMPARE(keys(), certificate);
        QVERIFY(ShellScene::ringShown(certificate));
        press(Qt::Key_Tab);
        QCOMPARE(keys(), close);
        QVERIFY(ShellScene::ringShown(close));
        QVERIFY(!m_scene->pastTheEdge(root, 390).size());
        QSignalSpy overlay(root, SIGNAL(showOverlayWritten(bool)));
        QSignalSpy dismissed(root, SIGNAL(dismissRequested()));
        press(Qt::Key_Return);
        QCOMPARE(overlay.count(), 1);
        QCOMPARE(overlay.at(0).at(0).toBool(), false);
        QCOMPARE(dismissed.count(), 1);
        press(Qt::Key_Return);
        QCOMPARE(dismissed.count(), 1);
    }

    // Without one: no button; Close has the keys; Escape closes too.
    void theCompletionPageWithoutACertificate()
    {
        QQuickItem *root = showCompletion(screensRecord(QString(), QString()));
        QVERIFY(root);
        QVERIFY(activate());
        QVERIFY(!m_scene->shown(QStringLiteral("viewMyCertificate")));
        QTRY_COMPARE(keys(), m_scene->find(QStringLiteral("closeButton")));
        QSignalSpy dismissed(root, SIGNAL(dismissRequested()));
        press(Qt::Key_Escape);
        QCOMPARE(dismissed.count(), 1);
    }

    // The loading layer while the certificate is fetched; a failure ends it and says so.
    void aFailedFetchEndsTheLoadingLayerAndSaysSo()
    {
        QQuickItem *root =
            showCompletion(screensRecord(QStringLiteral("https://127.0.0.1:1/c.png"), QString()));
        QVERIFY(root);
        QVERIFY(activate());
        QTRY_COMPARE(keys(), m_scene->find(QStringLiteral("viewMyCertificate")));
        // The refused connection may answer before the next look, so the layer's showing is
        // watched rather than looked for.
        QQuickItem *layer = m_scene->find(QStringLiteral("loadingLayer"));
        QVERIFY(layer);
        QList<bool> shownStates;
        connect(layer, &QQuickItem::visibleChanged, this, [&] { shownStates.append(layer->isVisible()); });
        press(Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(shownStates.size() >= 2, 20000);
        QCOMPARE(shownStates.first(), true);
        QVERIFY(!m_scene->shown(QStringLiteral("loadingLayer")));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("certificateFailure")));
        QVERIFY(!m_scene->find(QStringLiteral("certificateViewer")));
    }

    // The choice: a 300-point card of three 64-point rows; the choices run their actions and leave
    // it open; the keys go image, PDF, cross; the cross and Escape ask to close it; the dimmed area
    // does nothing.
    void theDownloadChoice()
    {
        QQuickItem *root = m_scene->show(QStringLiteral("DownloadAlertView"), {});
        QVERIFY(root);
        QVERIFY(activate());
        QCOMPARE(m_scene->find(QStringLiteral("downloadCard"))->width(), 300.0);
        QCOMPARE(m_scene->find(QStringLiteral("titleRow"))->height(), 64.0);
        QCOMPARE(m_scene->find(QStringLiteral("downloadTitle"))->property("text").toString(),
                 localized(QStringLiteral("download")));
        QCOMPARE(m_scene->find(QStringLiteral("downloadQuestion"))->property("text").toString(),
                 localized(QStringLiteral("downloadCertificateAs")));
        QSignalSpy image(root, SIGNAL(action1()));
        QSignalSpy pdf(root, SIGNAL(action2()));
        QSignalSpy dismissed(root, SIGNAL(dismissRequested()));
        QQuickItem *imageChoice = m_scene->find(QStringLiteral("imageChoice"));
        // Both choices' titles are in the 14-point semi-bold caption, not the plain button's body text.
        const QFont caption = TextStyle::captionSemiBold();
        for (const QString &choice : {QStringLiteral("imageChoice"), QStringLiteral("pdfChoice")}) {
            const QFont font = ShellScene::find(m_scene->find(choice), QStringLiteral("title"))
                                   ->property("font")
                                   .value<QFont>();
            QCOMPARE(font.family(), caption.family());
            QCOMPARE(font.weight(), caption.weight());
            QCOMPARE(font.pointSizeF(), caption.pointSizeF());
            QCOMPARE(font.pixelSize(), caption.pixelSize());
        }
        QTRY_COMPARE(keys(), imageChoice);
        QVERIFY(ShellScene::ringShown(imageChoice));
        press(Qt::Key_Return);
        QCOMPARE(image.count(), 1);
        QCOMPARE(pdf.count(), 0);
        press(Qt::Key_Tab);
        QCOMPARE(keys(), m_scene->find(QStringLiteral("pdfChoice")));
        press(Qt::Key_Enter);
        QCOMPARE(pdf.count(), 1);
        QCOMPARE(image.count(), 1);
        QCOMPARE(dismissed.count(), 0);
        press(Qt::Key_Tab);
        QQuickItem *cross = m_scene->find(QStringLiteral("closeCross"));
        QCOMPARE(keys(), cross);
        press(Qt::Key_Return);
        QCOMPARE(dismissed.count(), 1);
        press(Qt::Key_Escape);
        QCOMPARE(dismissed.count(), 2);
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(dismissed.count(), 2);
        QCOMPARE(image.count() + pdf.count(), 2);
    }

    // Without a stored LinkedIn registration nothing loads; Cancel and Escape close the sheet.
    void theLinkedInSheetWithoutARegistration()
    {
        QQuickItem *root = m_scene->show(QStringLiteral("LinkedInLoginView"),
                                         {{QStringLiteral("docVM"), QVariant::fromValue(m_docVM.get())}});
        QVERIFY(root);
        QVERIFY(activate());
        QCOMPARE(m_scene->find(QStringLiteral("linkedInWebView"))->property("url").toUrl(), QUrl());
        QQuickItem *cancel = m_scene->find(QStringLiteral("linkedInCancel"));
        QTRY_COMPARE(keys(), cancel);
        QVERIFY(ShellScene::ringShown(cancel));
        QSignalSpy dismissed(root, SIGNAL(dismissRequested()));
        press(Qt::Key_Return);
        QCOMPARE(dismissed.count(), 1);
        press(Qt::Key_Escape);
        QCOMPARE(dismissed.count(), 2);
    }

    // What the openers write passes; a mistyped or missing argument is refused.
    void mistypedOpensAreRefused_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariantMap>("given");
        QTest::addColumn<bool>("refused");
        ContainerViewModel *vm = nullptr;
        const QVariantMap completion =
            AchievementsRoutes::openCourseCompletion(vm, nullptr, screensRecord(QString(), QString()))
                .arguments;
        QTest::newRow("the completion's opener") << int(ScreenKind::courseCompletion) << completion << false;
        QVariantMap noVm = completion;
        noVm.remove(QStringLiteral("vm"));
        QTest::newRow("no player") << int(ScreenKind::courseCompletion) << noVm << true;
        QVariantMap textRecord = completion;
        textRecord.insert(QStringLiteral("courseCompletion"), QStringLiteral("record"));
        QTest::newRow("a record that is text") << int(ScreenKind::courseCompletion) << textRecord << true;
        QVariantMap textFlag = completion;
        textFlag.insert(QStringLiteral("showOverlay"), QStringLiteral("yes"));
        QTest::newRow("a flag that is text") << int(ScreenKind::courseCompletion) << textFlag << true;
        QVariantMap unknown = completion;
        unknown.insert(QStringLiteral("isFromILT"), true);
        QTest::newRow("an unknown argument") << int(ScreenKind::courseCompletion) << unknown << true;
        QTest::newRow("the sign-in's opener")
            << int(ScreenKind::linkedInLogin) << AchievementsRoutes::openLinkedInLogin(nullptr).arguments
            << false;
        QTest::newRow("the sign-in without docVM") << int(ScreenKind::linkedInLogin) << QVariantMap() << true;
        QTest::newRow("the sign-in with docVM as text")
            << int(ScreenKind::linkedInLogin) << QVariantMap{{QStringLiteral("docVM"), QStringLiteral("vm")}}
            << true;
        QTest::newRow("the choice's opener")
            << int(ScreenKind::downloadAlert) << AchievementsRoutes::openDownloadAlert().arguments << false;
        QTest::newRow("the choice with an argument")
            << int(ScreenKind::downloadAlert) << QVariantMap{{QStringLiteral("docVM"), 1}} << true;
    }
    void mistypedOpensAreRefused()
    {
        QFETCH(int, kind);
        QFETCH(QVariantMap, given);
        QFETCH(bool, refused);
        const std::optional<ScreenRegistry::Registration> registration =
            m_registry->registration(ScreenKind(kind));
        QVERIFY(registration);
        const QStringList faults = ScreenRegistry::faults(registration->arguments, given);
        QVERIFY2(faults.isEmpty() != refused, qPrintable(faults.join(QStringLiteral("; "))));
    }
};

VELMORA_TEST_WEB_MAIN(tst_AchievementsScreens)
#include "tst_AchievementsScreens.moc"
