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
#include "profile/OlderProfileScreens.h"
#include "profile/OlderProfileViewModel.h"
#include "profile/ProfileViewmodel.h"
#include "ui/KeyboardHandling.h"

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
    std::unique_ptr<ProfileViewModel> m_older;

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
        m_older = std::make_unique<ProfileViewModel>();
    }
    void cleanup()
    {
        m_scene.reset();
        m_model.reset();
        m_older.reset();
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

    // The editor: the tag editor only for kekaEnabled false, the summary copied in, the save button;
    // every control has a name.
    void theEditor_data()
    {
        QTest::addColumn<std::optional<bool>>("kekaEnabled");
        QTest::addColumn<bool>("tagEditor");
        QTest::newRow("tags edited here") << std::optional<bool>(false) << true;
        QTest::newRow("tags kept elsewhere") << std::optional<bool>(true) << false;
        QTest::newRow("no say") << std::optional<bool>() << false;
    }
    void theEditor()
    {
        QFETCH(std::optional<bool>, kekaEnabled);
        QFETCH(bool, tagEditor);
        ProfileInfo profile = profileWith(false);
        profile.kekaEnabled = kekaEnabled;
        profile.description = QStringLiteral("Stored summary");
        profile.expertiseTagsAll = profile.expertiseTags;
        m_model->showLoaded(profile, rankWith(true), {});
        QQuickItem *editor =
            m_scene->show(QStringLiteral("EditProfileView"),
                          {{QStringLiteral("profileViewmodel"), QVariant::fromValue(m_model.get())},
                           {QStringLiteral("profileInfo"), QVariant::fromValue(profile)}});
        QVERIFY(editor);
        QCOMPARE(shown(QStringLiteral("editableChipsView")), tagEditor);
        QVERIFY(shown(QStringLiteral("editableTextView")));
        QVERIFY(shown(QStringLiteral("saveButton")));
        QTRY_COMPARE(editor->property("tempText").toString(), QStringLiteral("Stored summary"));
        if (tagEditor) {
            QObject *tags = find(QStringLiteral("editableChipsView"))->property("editor").value<QObject *>();
            QCOMPARE(tags->property("chips").value<QObject *>()->property("count").toInt(), 2);
            QVERIFY(!shown(QStringLiteral("suggestionBox")));
        }
    }

    // The older screen by load state: the placeholder record never shows as the learner's.
    void theOlderScreenInEachState_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("shownPart");
        QTest::newRow("loading") << "loading"
                                 << "olderProfileLoading";
        QTest::newRow("loaded") << "loaded"
                                << "olderProfileColumn";
        QTest::newRow("failed") << "failed"
                                << "olderProfileError";
    }
    void theOlderScreenInEachState()
    {
        QFETCH(QString, state);
        QFETCH(QString, shownPart);
        ProfileViewModel &older = *m_older;
        if (state == QLatin1String("loaded"))
            older.showLoaded(profileWith(true));
        else if (state == QLatin1String("failed"))
            older.showFailed(ServiceError::serverError(AnyError(), QString()));
        QQuickItem *screen = m_scene->show(QStringLiteral("ProfileView"),
                                           {{QStringLiteral("profileVM"), QVariant::fromValue(&older)},
                                            {QStringLiteral("loadsOnAppearing"), false}});
        QVERIFY(screen);
        screen->setHeight(844);
        for (const char *part : {"olderProfileLoading", "olderProfileColumn", "olderProfileError"})
            QCOMPARE(shown(QString::fromLatin1(part)), shownPart == QLatin1String(part));
        if (state == QLatin1String("loaded")) {
            QCOMPARE(ShellScene::find(find(QStringLiteral("basicDetail")), QStringLiteral("name"))
                         ->property("text")
                         .toString(),
                     QStringLiteral("Ana Lindqvist"));
            QVERIFY(shown(QStringLiteral("profileLearningCredit")));
            // This build's edition offers no tab.
            QVERIFY(!shown(QStringLiteral("olderProfileTabs")));
            QVERIFY(shown(QStringLiteral("infoView")));
        }
    }

    // Edit mode: the editors and Cancel and Update; the version line goes; Cancel leaves the record
    // as it was. The keyboard padding follows a (simulated) keyboard.
    void theOlderInformationTab()
    {
        ProfileViewModel &older = *m_older;
        ProfileInfo profile = profileWith(true);
        profile.description = QStringLiteral("Stored summary");
        profile.belongsToGroup = QList<Department>{Department::make(1, QStringLiteral("First group")),
                                                   Department::make(2, QStringLiteral("Second group"))};
        older.showLoaded(profile);
        QQuickItem *screen = m_scene->show(QStringLiteral("ProfileView"),
                                           {{QStringLiteral("profileVM"), QVariant::fromValue(&older)},
                                            {QStringLiteral("loadsOnAppearing"), false}});
        QVERIFY(screen);
        screen->setHeight(844);
        QCOMPARE(ShellScene::find(find(QStringLiteral("managerRow")), QStringLiteral("value"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("Jonas"));
        QCOMPARE(ShellScene::find(find(QStringLiteral("groupRow")), QStringLiteral("value"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("First group"));
        QCOMPARE(ShellScene::find(find(QStringLiteral("mentorsRow")), QStringLiteral("value"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("-"));
        QVERIFY(shown(QStringLiteral("versionView")));
        QVERIFY(!shown(QStringLiteral("editButtons")));
        screen->setProperty("isEdit", true);
        QTRY_VERIFY(shown(QStringLiteral("editableChipsView")));
        QVERIFY(shown(QStringLiteral("editButtons")));
        QVERIFY(!shown(QStringLiteral("versionView")));
        QCOMPARE(screen->property("barConfiguration").toMap().value(QStringLiteral("title")).toString(),
                 qtTrId("editProfile"));
        QMetaObject::invokeMethod(find(QStringLiteral("cancelButton")), "action");
        QTRY_VERIFY(!screen->property("isEdit").toBool());
        QCOMPARE(older.profileInfo(), profile);

        auto *keyboard =
            find(QStringLiteral("infoView"))->property("keyboard").value<OlderInfoKeyboardPadding *>();
        QVERIFY(keyboard);
        QCOMPARE(keyboard->padding(), 20.0);
        keyboard->publisher()->keyboardWillShow(QRectF(0, 544, 390, 300));
        QCOMPARE(keyboard->padding(), 320.0);
        keyboard->publisher()->keyboardWillHide();
        QCOMPARE(keyboard->padding(), 0.0);
    }
};

VELMORA_TEST_MAIN(tst_ProfileScreens)
#include "tst_ProfileScreens.moc"
