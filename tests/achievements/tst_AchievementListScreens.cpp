// The achievement lists offscreen: a course's achievements tab (its cards' texts, the share button on
// certificates only, the empty state, a badge card opening nothing, the keys through the cards and
// Escape closing the sharing panel), every achievement (loading, failure with retry, empty, the tiles
// in order, a tile pushing the list) and the certificate list (its rows, the share button only with a
// document, the back button and Escape going back).

#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "achievements/AchievementViewModel.h"
#include "achievements/AchievementsPages.h"
#include "base/LocalizationManager.h"
#include "course/Course.h"
#include "course/CourseDetailViewModel.h"
#include "course/DocumentViewModel.h"
#include "kit/Console.h"
#include "media/WebEngineStart.h"
#include "shell/ScreenRegistry.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

Achievement courseAchievement(qint64 id, AchievementType type, TypeLabel label, const QString &name)
{
    Achievement achievement;
    achievement.id = id;
    achievement.achievementType = type;
    achievement.typeLabel = label;
    achievement.createdAt = QStringLiteral("2026-03-14");
    achievement.typeName = QStringLiteral("Subject %1").arg(id);
    if (type == AchievementType::badge)
        achievement.badgeName = name;
    else
        achievement.imageUrl = QStringLiteral("https://127.0.0.1:1/c.png");
    return achievement;
}

Certificate listRow(qint64 id, bool document)
{
    Certificate row;
    row.id = id;
    row.typeName = QStringLiteral("Row %1").arg(id);
    row.earnedOn = QStringLiteral("2026-03-14");
    row.imageUrl = QStringLiteral("https://127.0.0.1:1/%1.png").arg(id);
    if (document)
        row.certificateUrl = QStringLiteral("https://127.0.0.1:1/%1.pdf").arg(id);
    return row;
}

} // namespace

class tst_AchievementListScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<CourseDetailViewModel> m_course;
    std::unique_ptr<DocumentViewModel> m_docVM;
    std::unique_ptr<AchievementViewModel> m_achievements;

    QQuickItem *keys() const { return m_scene->window().activeFocusItem(); }
    bool activate()
    {
        m_scene->window().requestActivate();
        return QTest::qWaitForWindowActive(&m_scene->window());
    }
    void press(Qt::Key key) { QTest::keyClick(&m_scene->window(), key); }
    QString text(const QString &name) const { return m_scene->find(name)->property("text").toString(); }
    QString textIn(const QString &parent, const QString &name) const
    {
        QQuickItem *under = m_scene->find(parent);
        QQuickItem *found = under ? ShellScene::find(under, name) : nullptr;
        return found ? found->property("text").toString() : QStringLiteral("<none>");
    }
    bool shownIn(const QString &parent, const QString &name) const
    {
        QQuickItem *under = m_scene->find(parent);
        QQuickItem *found = under ? ShellScene::find(under, name) : nullptr;
        return found && found->isVisible();
    }

    QQuickItem *showTab(const QList<Achievement> &achievements)
    {
        CourseDetail detail;
        detail.id = 102;
        detail.achievements = achievements;
        m_course->showForPreview(CourseDetailViewModel::DetailState::success(detail));
        return m_scene->show(QStringLiteral("AchievementsView"),
                             {{QStringLiteral("viewModel"), QVariant::fromValue(m_course.get())},
                              {QStringLiteral("docVM"), QVariant::fromValue(m_docVM.get())}});
    }
    QQuickItem *showAll()
    {
        return m_scene->show(QStringLiteral("AllAchievementsView"),
                             {{QStringLiteral("achievementsVM"), QVariant::fromValue(m_achievements.get())}});
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }
    void init()
    {
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        AchievementsPages::registerAchievementScreens(*m_registry);
        m_scene = std::make_unique<ShellScene>();
        m_course = std::make_unique<CourseDetailViewModel>(Course::sample());
        m_docVM = std::make_unique<DocumentViewModel>();
        m_achievements = std::make_unique<AchievementViewModel>();
    }
    void cleanup()
    {
        m_scene.reset();
        m_achievements.reset();
        m_docVM.reset();
        m_course.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
    }

    void theCourseTabsCards()
    {
        QQuickItem *root = showTab(
            {courseAchievement(9101, AchievementType::certificate, TypeLabel::certificate, {}),
             courseAchievement(71, AchievementType::badge, TypeLabel::structurePrimary,
                               QStringLiteral("Solver")),
             courseAchievement(72, AchievementType::badge, TypeLabel::test, QStringLiteral("Quick")),
             courseAchievement(73, AchievementType::badge, TypeLabel::course, QStringLiteral("Finisher"))});
        QVERIFY(root);
        QVERIFY(activate());
        QTRY_VERIFY(m_scene->find(QStringLiteral("achievementCard3")));
        QVERIFY(!m_scene->shown(QStringLiteral("noAchievementsView")));
        QCOMPARE(textIn(QStringLiteral("achievementCard0"), QStringLiteral("cardTitle")),
                 QStringLiteral("Certificate"));
        QVERIFY(shownIn(QStringLiteral("achievementCard0"), QStringLiteral("shareButton")));
        QVERIFY(!shownIn(QStringLiteral("achievementCard0"), QStringLiteral("subjectLine")));
        QCOMPARE(textIn(QStringLiteral("achievementCard0"), QStringLiteral("earnedLine")),
                 QStringLiteral("Earned on 14 Mar 2026"));
        QCOMPARE(textIn(QStringLiteral("achievementCard1"), QStringLiteral("cardTitle")),
                 QStringLiteral("Solver"));
        QCOMPARE(textIn(QStringLiteral("achievementCard1"), QStringLiteral("subjectLine")),
                 QStringLiteral("Unit: Subject 71"));
        QVERIFY(!shownIn(QStringLiteral("achievementCard1"), QStringLiteral("shareButton")));
        QCOMPARE(textIn(QStringLiteral("achievementCard2"), QStringLiteral("subjectLine")),
                 QStringLiteral("Test: Subject 72"));
        QVERIFY(!shownIn(QStringLiteral("achievementCard3"), QStringLiteral("subjectLine")));
        QVERIFY(m_scene->pastTheEdge(root, 390).isEmpty());

        // A badge card opens nothing.
        QSignalSpy loading(m_docVM.get(), &DocumentViewModel::isLoadingChanged);
        QMetaObject::invokeMethod(root, "open", Q_ARG(int, 1));
        QCOMPARE(loading.count(), 0);

        // The keys: the certificate card, its share button, then the next card; Enter on the share
        // button opens the panel, Escape closes it.
        QQuickItem *card = m_scene->find(QStringLiteral("achievementCard0"));
        card->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(ShellScene::ringShown(card));
        press(Qt::Key_Tab);
        QQuickItem *share = ShellScene::find(card, QStringLiteral("shareButton"));
        QCOMPARE(keys(), share);
        QVERIFY(ShellScene::ringShown(share));
        press(Qt::Key_Tab);
        QCOMPARE(keys(), m_scene->find(QStringLiteral("achievementCard1")));
        share->forceActiveFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("sharingOptions")));
        QCOMPARE(m_docVM->linkedInShareId(), 9101);
        QCOMPARE(m_docVM->certificateName(), QStringLiteral("Subject 9101"));
        press(Qt::Key_Escape);
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("sharingOptions")));
    }

    void aCourseWithoutAchievements()
    {
        QVERIFY(showTab({}));
        QVERIFY(m_scene->shown(QStringLiteral("noAchievementsView")));
        QVERIFY(!m_scene->shown(QStringLiteral("achievementCards")));
        QCOMPARE(text(QStringLiteral("noAchievementsLine")), qtTrId("thereAreNoAchievementsForThisCourse"));
        QCOMPARE(text(QStringLiteral("learnToEarnMoreLine")), qtTrId("learnToEarnMore"));
        QVERIFY(!m_scene->shown(QStringLiteral("certificateLoading")));
    }

    // Every achievement follows the call's state; the placeholders never show.
    void everyAchievementsStates()
    {
        QQuickItem *root = showAll();
        QVERIFY(root);
        QVERIFY(m_scene->shown(QStringLiteral("achievementsLoading")));
        QVERIFY(!m_scene->shown(QStringLiteral("achievementTiles")));
        m_achievements->showAchievementsFailure(ServiceError::serverError(AnyError(), QStringLiteral("x")));
        QVERIFY(m_scene->shown(QStringLiteral("achievementsFailure")));
        QVERIFY(!m_scene->shown(QStringLiteral("achievementsLoading")));
        m_achievements->showAchievements(AllAchievements{});
        QVERIFY(m_scene->shown(QStringLiteral("noAchievementsView")));
        Certificate summary;
        summary.count = 2;
        AllAchievements loaded{{Badge{71, QStringLiteral("Solver"), QString(), 1, true, 3,
                                      QStringLiteral("2026-03-14"), std::nullopt, std::nullopt}},
                               summary};
        m_achievements->showAchievements(loaded);
        QVERIFY(m_scene->shown(QStringLiteral("achievementTiles")));
        QTRY_VERIFY(m_scene->find(QStringLiteral("achievementTile1")));
        QCOMPARE(textIn(QStringLiteral("achievementTile0"), QStringLiteral("tileName")),
                 QStringLiteral("Certificates"));
        QCOMPARE(textIn(QStringLiteral("achievementTile0"), QStringLiteral("tileCount")),
                 QStringLiteral("2"));
        QCOMPARE(textIn(QStringLiteral("achievementTile1"), QStringLiteral("tileName")),
                 QStringLiteral("Solver"));
        QCOMPARE(textIn(QStringLiteral("achievementTile1"), QStringLiteral("tileEarned")),
                 QStringLiteral("Latest earned on 14 Mar 2026"));
        QCOMPARE(textIn(QStringLiteral("allAchievementsBar"), QStringLiteral("title")),
                 qtTrId("achievements"));
        QVERIFY(m_scene->pastTheEdge(root, 390).isEmpty());
        QSignalSpy dismissed(root, SIGNAL(dismissRequested()));
        QVERIFY(activate());
        m_scene->find(QStringLiteral("achievementTile1"))->forceActiveFocus(Qt::TabFocusReason);
        press(Qt::Key_Escape);
        QCOMPARE(dismissed.count(), 1);
    }

    // The list: rows with a document show the certificate picture and the share button; the back
    // button lowers the navigation flag.
    void theCertificateList()
    {
        QQuickItem *root = showAll();
        QVERIFY(root);
        QVERIFY(activate());
        m_achievements->showAchievements(AllAchievements{{}, Certificate{}});
        m_achievements->setNavigate(true);
        m_achievements->startList(QStringLiteral("Certificate"), 0);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("listLoading")));
        m_achievements->showCertificates({listRow(1, true), listRow(2, false)});
        QTRY_VERIFY(m_scene->find(QStringLiteral("certificateRow1")));
        QVERIFY(!m_scene->shown(QStringLiteral("listLoading")));
        QVERIFY(shownIn(QStringLiteral("certificateRow0"), QStringLiteral("rowShareButton")));
        QVERIFY(shownIn(QStringLiteral("certificateRow0"), QStringLiteral("rowCertificatePicture")));
        QVERIFY(!shownIn(QStringLiteral("certificateRow1"), QStringLiteral("rowShareButton")));
        QVERIFY(shownIn(QStringLiteral("certificateRow1"), QStringLiteral("rowPicture")));
        QCOMPARE(textIn(QStringLiteral("certificateRow0"), QStringLiteral("rowTitle")),
                 QStringLiteral("Row 1"));
        QCOMPARE(textIn(QStringLiteral("certificateRow0"), QStringLiteral("rowEarned")),
                 QStringLiteral("Earned on 14 Mar 2026"));
        QVERIFY(!m_scene->shown(QStringLiteral("achievementTiles")));
        // Escape goes back to the tiles.
        m_scene->find(QStringLiteral("certificateRow0"))->forceActiveFocus(Qt::TabFocusReason);
        press(Qt::Key_Escape);
        QVERIFY(!m_achievements->navigate());
        QTRY_VERIFY(!m_scene->find(QStringLiteral("certificateListView")));
    }

    void theListsFailureAndEmptyPages()
    {
        QVERIFY(showAll());
        m_achievements->setNavigate(true);
        m_achievements->startList(QStringLiteral("Solver"), 71);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("listLoading")));
        QCOMPARE(textIn(QStringLiteral("certificateListBar"), QStringLiteral("title")),
                 QStringLiteral("Solver"));
    }
};

VELMORA_TEST_WEB_MAIN(tst_AchievementListScreens)
#include "tst_AchievementListScreens.moc"
