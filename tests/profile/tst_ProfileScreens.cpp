// The profile's views offscreen: the screen in each state (loading, the cards, the error screen), the
// identity card's details and arrow, the detail rows (a dash only for an absent value), the tag views
// (a dash without tags, rated capsules with the star only for a rating that is not 0, a long name cut
// at 200 points), the rank and badge cards, the sign-out card (only the chevron asks), the version
// line's long press, and the alert of each kind with Escape closing it.

#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "profile/ProfileViewmodel.h"

#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace {

ProfileInfo profileWith(bool rated)
{
    ProfileInfo profile;
    profile.name = QStringLiteral("Ana Lindqvist");
    profile.email = QStringLiteral("ana@example.test");
    profile.reportingManager = {
        Mentor{4, QStringLiteral("Jonas"), std::nullopt, QStringLiteral("j@example.test")}};
    profile.expertiseTags = {Department{1, QStringLiteral("Customer care"), std::nullopt, 5},
                             Department{2, QStringLiteral("Go"), std::nullopt, std::nullopt}};
    profile.kekaEnabled = rated;
    profile.creditScore = QStringLiteral("12.5");
    return profile;
}

LeaderBoardRankModel rankWith(bool inGroup)
{
    LeaderBoardRankModel rank;
    rank.organization = LeaderBoardGroup{1, QStringLiteral("Fjordline"), 0};
    if (inGroup)
        rank.group = LeaderBoardGroup{2, std::nullopt, 4};
    return rank;
}

QList<RecentAchievements> badges(int count)
{
    QList<RecentAchievements> list;
    for (int i = 0; i < count; ++i) {
        RecentAchievements badge;
        badge.name = QStringLiteral("Badge %1").arg(i);
        list.append(badge);
    }
    return list;
}

} // namespace

class tst_ProfileScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<ProfileViewmodel> m_model;

    QQuickItem *find(const QString &name) const { return m_scene->find(name); }
    bool shown(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item && item->isVisible();
    }
    QQuickItem *showScreen(const QVariantMap &more = {})
    {
        QVariantMap properties{{QStringLiteral("profileViewmodel"), QVariant::fromValue(m_model.get())},
                               {QStringLiteral("loadsOnAppearing"), false}};
        properties.insert(more);
        QQuickItem *screen = m_scene->show(QStringLiteral("ProfileContentView"), properties);
        if (screen)
            screen->setHeight(844);
        return screen;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }
    void init()
    {
        m_scene = std::make_unique<ShellScene>();
        m_model = std::make_unique<ProfileViewmodel>();
    }
    void cleanup()
    {
        m_scene.reset();
        m_model.reset();
    }

    void theScreenInEachState_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("cards");
        QTest::addColumn<bool>("error");
        QTest::newRow("loading") << "loading" << true << false << false;
        QTest::newRow("loaded") << "loaded" << false << true << false;
        QTest::newRow("failed") << "failed" << false << false << true;
        // Before any load: the placeholder's cards.
        QTest::newRow("nothing yet") << "none" << false << true << false;
    }
    void theScreenInEachState()
    {
        QFETCH(QString, state);
        QFETCH(bool, loading);
        QFETCH(bool, cards);
        QFETCH(bool, error);
        if (state == QLatin1String("loading"))
            m_model->showLoading();
        else if (state == QLatin1String("loaded"))
            m_model->showLoaded(profileWith(true), rankWith(true), badges(3));
        else if (state == QLatin1String("failed"))
            m_model->showFailed();
        QVERIFY(showScreen());
        QVERIFY(shown(QStringLiteral("profileBar")));
        QCOMPARE(shown(QStringLiteral("profileLoading")), loading);
        QCOMPARE(shown(QStringLiteral("profileCards")), cards);
        QCOMPARE(shown(QStringLiteral("profileError")), error);
        // While failed, not even the version line shows.
        QCOMPARE(shown(QStringLiteral("versionView")), cards);
        if (state == QLatin1String("none"))
            QCOMPARE(ShellScene::find(find(QStringLiteral("userProfileCard")), QStringLiteral("profileName"))
                         ->property("text")
                         .toString(),
                     QStringLiteral("Username"));
    }

    void theCardsThatShow_data()
    {
        QTest::addColumn<bool>("inGroup");
        QTest::addColumn<int>("badgeCount");
        QTest::newRow("everything") << true << 3;
        QTest::newRow("no group") << false << 3;
        QTest::newRow("no badges") << true << 0;
    }
    void theCardsThatShow()
    {
        QFETCH(bool, inGroup);
        QFETCH(int, badgeCount);
        m_model->showLoaded(profileWith(true), rankWith(inGroup), badges(badgeCount));
        QVERIFY(showScreen());
        QCOMPARE(shown(QStringLiteral("leaderBoardCard")), inGroup);
        QCOMPARE(shown(QStringLiteral("recentAchievementCard")), badgeCount > 0);
        QVERIFY(shown(QStringLiteral("logoutCard")));
        if (inGroup) {
            QCOMPARE(ShellScene::find(find(QStringLiteral("rankRow0")), QStringLiteral("rankBadge"))
                         ->property("text")
                         .toString(),
                     QStringLiteral("-"));
            QCOMPARE(ShellScene::find(find(QStringLiteral("rankRow1")), QStringLiteral("rankTitle"))
                         ->property("text")
                         .toString(),
                     QStringLiteral("In _"));
        }
        if (badgeCount > 0) {
            int dividers = 0;
            for (int i = 0; i < badgeCount; ++i)
                dividers += ShellScene::find(find(QStringLiteral("badgeRow%1").arg(i)),
                                             QStringLiteral("badgeDivider"))
                                ->isVisible();
            QCOMPARE(dividers, 1);
        }
    }

    void theDetailsOpenAndCloseByTheArrow_data()
    {
        QTest::addColumn<bool>("rated");
        QTest::newRow("rated") << true;
        QTest::newRow("plain") << false;
    }
    void theDetailsOpenAndCloseByTheArrow()
    {
        QFETCH(bool, rated);
        m_model->showLoaded(profileWith(rated), std::nullopt, {});
        QVERIFY(showScreen());
        QVERIFY(!find(QStringLiteral("profileDetailView")));
        QQuickItem *card = find(QStringLiteral("userProfileCard"));
        QVERIFY(QMetaObject::invokeMethod(find(QStringLiteral("expandKeys")), "activated"));
        QTRY_VERIFY(find(QStringLiteral("profileDetailView")));
        QVERIFY(card->property("isProfileInfoExpanded").toBool());
        QCOMPARE(shown(QStringLiteral("ratedTags")), rated);
        QCOMPARE(shown(QStringLiteral("plainTags")), !rated);
        // The absent summary is a dash; groups absent leave no row.
        QCOMPARE(ShellScene::find(find(QStringLiteral("nonEditableView")), QStringLiteral("value"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("-"));
        QVERIFY(!shown(QStringLiteral("groups")));
        QVERIFY(QMetaObject::invokeMethod(find(QStringLiteral("expandKeys")), "activated"));
        QTRY_VERIFY(!find(QStringLiteral("profileDetailView")));
    }

    void aDetailRowsValue_data()
    {
        QTest::addColumn<QVariant>("name");
        QTest::addColumn<QString>("shownText");
        QTest::newRow("absent") << QVariant() << "-";
        QTest::newRow("empty") << QVariant(QString()) << "";
        QTest::newRow("a value") << QVariant(QStringLiteral("<b>Calm</b>")) << "<b>Calm</b>";
    }
    void aDetailRowsValue()
    {
        QFETCH(QVariant, name);
        QFETCH(QString, shownText);
        QVariantMap properties{{QStringLiteral("title"), QStringLiteral("Summary")}};
        if (name.isValid())
            properties.insert(QStringLiteral("name"), name);
        QQuickItem *row = m_scene->show(QStringLiteral("NonEditableView"), properties);
        QVERIFY(row);
        QCOMPARE(ShellScene::find(row, QStringLiteral("value"))->property("text").toString(), shownText);
    }

    void theTagViewsWithoutTags_data()
    {
        QTest::addColumn<QString>("component");
        QTest::newRow("rated") << "ExpertiseView";
        QTest::newRow("plain") << "NonEditableChipsView";
    }
    void theTagViewsWithoutTags()
    {
        QFETCH(QString, component);
        QQuickItem *view = m_scene->show(component, {{QStringLiteral("title"), QStringLiteral("Tags")}});
        QVERIFY(view);
        QVERIFY(ShellScene::find(view, QStringLiteral("noTags"))->isVisible());
    }

    void aTagCapsule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rating");
        QTest::addColumn<bool>("star");
        QTest::newRow("rated") << "Go" << 4 << true;
        QTest::newRow("rating 0") << "Go" << 0 << false;
        QTest::newRow("negative") << "Go" << -2 << true;
        QTest::newRow("a long name") << QString(80, QLatin1Char('W')) << 3 << true;
    }
    void aTagCapsule()
    {
        QFETCH(QString, name);
        QFETCH(int, rating);
        QFETCH(bool, star);
        QQuickItem *tag = m_scene->show(QStringLiteral("ExpertiseTagsView"),
                                        {{QStringLiteral("name"), name}, {QStringLiteral("rating"), rating}});
        QVERIFY(tag);
        QQuickItem *shownName = ShellScene::find(tag, QStringLiteral("name"));
        QVERIFY(shownName->width() <= 200);
        QCOMPARE(shownName->property("lineCount").toInt(), 1);
        QCOMPARE(ShellScene::find(tag, QStringLiteral("rating"))->isVisible(), star);
        if (star)
            QCOMPARE(ShellScene::find(tag, QStringLiteral("rating"))->property("text").toString(),
                     QString::number(rating));
    }

    // Only the chevron asks for the sign-out question.
    void onlyTheChevronSignsOut()
    {
        m_model->showLoaded(profileWith(true), std::nullopt, {});
        QVERIFY(showScreen());
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        QQuickItem *card = find(QStringLiteral("logoutCard"));
        QQuickItem *chevron = find(QStringLiteral("logoutChevron"));
        QQuickItem *screen = find(QStringLiteral("profileContentView"));
        const QPoint onText = card->mapToScene(QPointF(60, card->height() / 2)).toPoint();
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, onText);
        QVERIFY(!screen->property("showAlert").toBool());
        const QPoint onChevron = chevron->mapToScene(QPointF(10, 10)).toPoint();
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, onChevron);
        QTRY_VERIFY(screen->property("showAlert").toBool());
        QCOMPARE(screen->property("editProfilePermissionAlert").toInt(), 2);
    }

    void theAlertOfEachKindAndEscape_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("twoButtons");
        QTest::newRow("updated") << 0 << false;
        QTest::newRow("no permission") << 1 << false;
        QTest::newRow("sign-out") << 2 << true;
        QTest::newRow("log export") << 3 << true;
    }
    void theAlertOfEachKindAndEscape()
    {
        QFETCH(int, kind);
        QFETCH(bool, twoButtons);
        m_model->showLoaded(profileWith(true), std::nullopt, {});
        QVERIFY(showScreen(
            {{QStringLiteral("editProfilePermissionAlert"), kind}, {QStringLiteral("showAlert"), true}}));
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        QTRY_VERIFY(shown(QStringLiteral("alertMessage")));
        QCOMPARE(shown(QStringLiteral("alertNo")), twoButtons);
        QVERIFY(!find(QStringLiteral("alertMessage"))->property("text").toString().isEmpty());
        m_scene->window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&m_scene->window()));
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QTRY_VERIFY(!find(QStringLiteral("profileContentView"))->property("showAlert").toBool());
    }

    // A press held 2 seconds on the version line asks for the log alert, whose "yes" only closes it; a
    // short press does nothing, so the next alert still waits for a whole long press.
    void theVersionLinesLongPress()
    {
        m_model->showLoaded(profileWith(true), std::nullopt, {});
        QVERIFY(showScreen());
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        QQuickItem *screen = find(QStringLiteral("profileContentView"));
        QQuickItem *version = find(QStringLiteral("versionView"));
        QObject *press = version->findChild<QObject *>(QStringLiteral("versionPress"));
        QVERIFY(press);
        QCOMPARE(press->property("dragThreshold").toInt(), 10);
        const QPoint at = version->mapToScene(QPointF(version->width() / 2, version->height() / 2)).toPoint();
        const auto holdUntilTheAlert = [&] {
            QElapsedTimer held;
            held.start();
            QTest::mousePress(&m_scene->window(), Qt::LeftButton, {}, at);
            const bool shown = QTest::qWaitFor([&] { return screen->property("showAlert").toBool(); }, 5000);
            QTest::mouseRelease(&m_scene->window(), Qt::LeftButton, {}, at);
            return shown ? held.elapsed() : qint64(-1);
        };
        QVERIFY(holdUntilTheAlert() >= 1900);
        QCOMPARE(screen->property("editProfilePermissionAlert").toInt(), 3);
        QTRY_VERIFY(shown(QStringLiteral("alertYes")));
        QVERIFY(QMetaObject::invokeMethod(find(QStringLiteral("alertYes")), "action"));
        QTRY_VERIFY(!screen->property("showAlert").toBool());
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, at);
        QVERIFY(!press->property("pressed").toBool());
        QVERIFY(!screen->property("showAlert").toBool());
        QVERIFY(holdUntilTheAlert() >= 1900);
    }

    // The updated alert the view model asks for shows whatever kind a card chose before.
    void theViewModelsAlertIsTheUpdatedOne()
    {
        m_model->showLoaded(profileWith(true), std::nullopt, {});
        QVERIFY(showScreen({{QStringLiteral("editProfilePermissionAlert"), 2}}));
        emit m_model->showAlert(true);
        QQuickItem *screen = find(QStringLiteral("profileContentView"));
        QVERIFY(screen->property("showAlert").toBool());
        QCOMPARE(screen->property("editProfilePermissionAlert").toInt(), 0);
    }
};

VELMORA_TEST_MAIN(tst_ProfileScreens)
#include "tst_ProfileScreens.moc"
