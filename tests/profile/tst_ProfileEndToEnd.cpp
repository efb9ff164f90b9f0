// The profile against the demo server through the real screens, opened from the main top bar's
// picture: the full learner's cards and details; a learner without a group's standing gets no rank
// card and one without badges no badge card; the edit button refuses with the no-permission alert for
// an empty permission list and opens the editor otherwise; a cut load shows the translated error
// screen, whose retry loads; sign-out takes the delivered notifications away before its request and
// ends the session (with the server stopped too, with the notice); and the keyboard reaches every
// control.

#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SceneInput.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "achievements/AchievementsPages.h"
#include "app/MainViewModel.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/DeliveredNotifications.h"
#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "kit/Console.h"
#include "profile/OlderProfileViewModel.h"
#include "profile/ProfilePages.h"
#include "profile/ProfileRoutes.h"
#include "profile/ProfileViewmodel.h"
#include "shell/CourseListNavigationBarModel.h"
#include "shell/ScreenRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace {

constexpr int endToEndTimeoutMs = 20000;

// The learner whose tags are edited in the app, over a list of twenty tags of her own.
const QString tagLearner = QStringLiteral("wilhelmina.strandqvist@fjordline.example");

// Records when the notifications were taken away: how many sign-out requests the server had by then.
class RecordingNotifications : public DeliveredNotifications {
public:
    std::function<int()> logoutsSoFar;
    QList<int> removals;
    void removeDeliveredNotifications() override { removals.append(logoutsSoFar ? logoutsSoFar() : -1); }
};

} // namespace

class tst_ProfileEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<MainViewModel> m_main;
    std::unique_ptr<QObject> m_bar;
    CourseListNavigationBarModel *m_barModel = nullptr;
    QQuickItem *m_stack = nullptr;
    std::unique_ptr<QQuickItem> m_tabScreen;

    QQuickItem *find(const QString &name) const { return m_scene->find(name); }
    QQuickItem *findIn(const QString &under, const QString &name) const
    {
        return ShellScene::find(find(under), name);
    }
    QString text(const QString &under, const QString &name) const
    {
        QQuickItem *item = findIn(under, name);
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }
    void press(Qt::Key key) { QTest::keyClick(&m_scene->window(), key); }
    void typeText(const QString &typed)
    {
        for (const QChar letter : typed)
            QTest::keyClick(&m_scene->window(), letter.toLatin1());
    }
    bool enterOn(const QString &name)
    {
        QQuickItem *item = find(name);
        if (!item)
            return false;
        item->forceActiveFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        return true;
    }
    ProfileViewmodel *viewModel() const
    {
        QQuickItem *view = find(QStringLiteral("profileContentView"));
        return view ? view->property("profileViewmodel").value<ProfileViewmodel *>() : nullptr;
    }
    bool alertShown() const
    {
        QQuickItem *message = find(QStringLiteral("alertMessage"));
        return message && message->isVisible();
    }

    // The top bar on the tab screen, its picture tapped, the profile loaded.
    bool openFromTopBar(bool waitForCards = true)
    {
        m_main = std::make_unique<MainViewModel>();
        m_barModel = new CourseListNavigationBarModel(AppType::velmoraRelease);
        m_tabScreen = std::make_unique<QQuickItem>();
        m_stack = m_scene->show(QStringLiteral("StackView"),
                                {{QStringLiteral("initialItem"), QVariant::fromValue(m_tabScreen.get())}},
                                "QtQuick.Controls");
        if (!m_stack)
            return false;
        m_stack->setHeight(844);
        QQmlComponent made(m_scene->engine());
        ShellScene::load(made, QStringLiteral("CourseListNavigationBarView"));
        m_bar.reset(made.createWithInitialProperties(
            {{QStringLiteral("viewModel"), QVariant::fromValue(m_main.get())},
             {QStringLiteral("bar"), QVariant::fromValue(m_barModel)},
             {QStringLiteral("stack"), QVariant::fromValue(m_stack)}}));
        if (!m_bar) {
            qWarning("%s", qPrintable(made.errorString()));
            return false;
        }
        m_barModel->setParent(m_bar.get());
        m_scene->window().requestActivate();
        if (!QTest::qWaitForWindowActive(&m_scene->window()))
            return false;
        m_barModel->openProfile();
        if (m_barModel->showAlert())
            return false;
        if (!QTest::qWaitFor([this] { return find(QStringLiteral("profileContentView")) != nullptr; },
                             endToEndTimeoutMs))
            return false;
        if (!waitForCards)
            return true;
        return QTest::qWaitFor(
            [this] { return find(QStringLiteral("userProfileCard")) && !viewModel()->isLoading(); },
            endToEndTimeoutMs);
    }

    // The editor, opened from the identity card's edit button.
    bool openEditor(const QString &email = DemoServerProcess::demoEmail())
    {
        if (!m_app.signInByLogin(email) || !openFromTopBar() || !enterOn(QStringLiteral("editKeys")))
            return false;
        // Pushed, and the stack's motion over (it takes no taps while it moves).
        return QTest::qWaitFor(
            [this] {
                return find(QStringLiteral("editProfileView")) &&
                       !find(QStringLiteral("profileStack"))->property("busy").toBool();
            },
            endToEndTimeoutMs);
    }
    QQuickItem *summaryView() const
    {
        QQuickItem *editor = find(QStringLiteral("summaryField"));
        return editor ? editor->property("textView").value<QQuickItem *>() : nullptr;
    }
    void typeSummary(const QString &typed)
    {
        QQuickItem *view = summaryView();
        view->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_scene->window(), Qt::Key_A, Qt::ControlModifier);
        typeText(typed);
    }
    QQuickItem *tagInput() const
    {
        QQuickItem *field = find(QStringLiteral("tagField"));
        return field ? field->property("input").value<QQuickItem *>() : nullptr;
    }
    // The summary and tag ids of every update the server received.
    QList<QJsonObject> updatesSent()
    {
        QList<QJsonObject> bodies;
        for (const LoggedRequest &request : m_app.server.requestsTo(QStringLiteral("updateProfile")))
            bodies.append(QJsonDocument::fromJson(request.body.toUtf8()).object());
        return bodies;
    }
    static QList<qint64> idsOf(const QJsonObject &body)
    {
        QList<qint64> ids;
        for (const QJsonValue &id : body.value(QLatin1String("expertise_tags")).toArray())
            ids.append(id.toInteger());
        return ids;
    }
    QQuickItem *suggestionNamed(const QString &name) const
    {
        const std::function<QQuickItem *(QQuickItem *)> search = [&](QQuickItem *item) -> QQuickItem * {
            if (item->objectName() == QLatin1String("suggestion") &&
                item->property("modelData").toString() == name)
                return item;
            for (QQuickItem *child : item->childItems())
                if (QQuickItem *found = search(child))
                    return found;
            return nullptr;
        };
        QQuickItem *box = find(QStringLiteral("suggestionBox"));
        return box ? search(box) : nullptr;
    }
    QStringList suggestionsShown() const
    {
        QQuickItem *editor = find(QStringLiteral("editableChipsView"));
        QObject *tags = editor ? editor->property("editor").value<QObject *>() : nullptr;
        return tags ? tags->property("suggestions").toStringList() : QStringList();
    }

    // The older profile screen, opened as its kind, loaded.
    QQuickItem *openOlderScreen()
    {
        const ScreenOpen open = ProfileRoutes::openOlderProfile();
        QQuickItem *loader =
            m_scene->show(QStringLiteral("ScreenLoader"), {{QStringLiteral("kind"), int(open.kind)},
                                                           {QStringLiteral("arguments"), open.arguments}});
        if (!loader)
            return nullptr;
        loader->setHeight(844);
        loader->setWidth(390);
        if (!QTest::qWaitFor(
                [this] {
                    return find(QStringLiteral("olderProfileColumn")) &&
                           find(QStringLiteral("olderProfileColumn"))->isVisible();
                },
                endToEndTimeoutMs))
            return nullptr;
        return find(QStringLiteral("profileView"));
    }
    ProfileViewModel *olderViewModel() const
    {
        QQuickItem *screen = find(QStringLiteral("profileView"));
        return screen ? screen->property("profileVM").value<ProfileViewModel *>() : nullptr;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }
    void init()
    {
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        QString error;
        QVERIFY2(m_app.server.reset(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        ProfilePages::registerProfileScreens(*m_registry);
        AchievementsPages::registerAchievementScreens(*m_registry);
        m_scene = std::make_unique<ShellScene>();
    }
    void cleanup()
    {
        m_bar.reset();
        m_scene.reset();
        m_tabScreen.reset();
        m_main.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        m_app.server.clearFaults();
        m_app.endTest();
    }

    void theFullLearnersCards()
    {
        QVERIFY(m_app.signInByLogin());
        QVERIFY(openFromTopBar());
        QCOMPARE(text(QStringLiteral("userProfileCard"), QStringLiteral("profileName")),
                 QStringLiteral("Ana Lindqvist"));
        QCOMPARE(text(QStringLiteral("userProfileCard"), QStringLiteral("profileJobTitle")),
                 QStringLiteral("Customer Success Specialist"));
        QCOMPARE(text(QStringLiteral("learningCreditCard"), QStringLiteral("creditScore")),
                 QStringLiteral("12.5"));
        QCOMPARE(text(QStringLiteral("rankRow0"), QStringLiteral("rankBadge")), QStringLiteral("3"));
        QCOMPARE(text(QStringLiteral("rankRow0"), QStringLiteral("rankTitle")),
                 QStringLiteral("In Fjordline Logistics"));
        QCOMPARE(text(QStringLiteral("rankRow1"), QStringLiteral("rankTitle")),
                 QStringLiteral("In Customer Success"));
        QVERIFY(find(QStringLiteral("badgeRow2")));
        QVERIFY(findIn(QStringLiteral("badgeRow0"), QStringLiteral("badgeDivider"))->isVisible());
        QVERIFY(!findIn(QStringLiteral("badgeRow1"), QStringLiteral("badgeDivider"))->isVisible());
        QCOMPARE(text(QStringLiteral("badgeRow0"), QStringLiteral("badgeEarned")),
                 QStringLiteral("Last earned on ") +
                     QLocale(QLocale::English)
                         .toString(QDateTime::currentDateTimeUtc().date().addDays(-30),
                                   QStringLiteral("dd MMM yyyy")));
        QCOMPARE(text(QStringLiteral("badgeRow2"), QStringLiteral("badgeEarned")),
                 QStringLiteral("Last earned on N/A"));
        QVERIFY(find(QStringLiteral("logoutCard")));
        QVERIFY(text(QStringLiteral("versionView"), QStringLiteral("versionText"))
                    .startsWith(QStringLiteral("Version ")));
        // The badge card asked for every achievement when it showed.
        QTRY_COMPARE_WITH_TIMEOUT(m_app.server.requestsTo(QStringLiteral("allAchievements")).size(), 1,
                                  endToEndTimeoutMs);

        // The details: made when opened, gone when closed, the same when opened again.
        QVERIFY(!find(QStringLiteral("profileDetailView")));
        QVERIFY(enterOn(QStringLiteral("expandKeys")));
        QTRY_VERIFY(find(QStringLiteral("profileDetailView")));
        QCOMPARE(text(QStringLiteral("profileDetailView"), QStringLiteral("managers")),
                 QStringLiteral("Jonas Berg"));
        QCOMPARE(text(QStringLiteral("profileDetailView"), QStringLiteral("groups")),
                 QStringLiteral("Customer Success, Nordic Region"));
        QCOMPARE(text(QStringLiteral("profileDetailView"), QStringLiteral("mentors")),
                 QStringLiteral("Ravi Menon, Jonas Berg\nLucía Ortega"));
        QVERIFY(find(QStringLiteral("ratedTags")));
        QVERIFY(!find(QStringLiteral("plainTags")));
        press(Qt::Key_Return);
        QTRY_VERIFY(!find(QStringLiteral("profileDetailView")));
        press(Qt::Key_Return);
        QTRY_VERIFY(find(QStringLiteral("profileDetailView")));

        // A rank row opens the board on the profile's stack.
        QVERIFY(enterOn(QStringLiteral("rankKeys")));
        QTRY_VERIFY(find(QStringLiteral("leaderBoardView")));
        QVERIFY(!find(QStringLiteral("unregisteredScreen")));
    }

    void aSparseLearnerGetsNoRankOrBadgeCard()
    {
        QVERIFY(m_app.signInByLogin(QStringLiteral("jonas.berg@fjordline.example")));
        QVERIFY(openFromTopBar());
        QVERIFY(viewModel()->leaderBoardRank()->organization);
        QVERIFY(!find(QStringLiteral("leaderBoardCard")));
        QVERIFY(!find(QStringLiteral("recentAchievementCard")));
        QVERIFY(find(QStringLiteral("logoutCard")));
        QCOMPARE(text(QStringLiteral("userProfileCard"), QStringLiteral("profileJobTitle")), QString());
        QCOMPARE(text(QStringLiteral("learningCreditCard"), QStringLiteral("creditScore")), QString());
        QVERIFY(enterOn(QStringLiteral("expandKeys")));
        QTRY_VERIFY(find(QStringLiteral("profileDetailView")));
        QVERIFY(!findIn(QStringLiteral("profileDetailView"), QStringLiteral("groups"))->isVisible());
        QCOMPARE(text(QStringLiteral("nonEditableView"), QStringLiteral("value")), QStringLiteral("-"));
        QVERIFY(findIn(QStringLiteral("nonEditableChipsView"), QStringLiteral("noTags"))->isVisible());
    }

    // An empty permission list: the top bar's picture itself answers with the no-permission alert
    // (the list lacks "view_profile_own"), and no profile opens.
    void anEmptyListIsRefusedAtTheTopBar()
    {
        QVERIFY(m_app.signInByLogin(QStringLiteral("elif.kaya@fjordline.example")));
        QVERIFY(!openFromTopBar(false));
        QVERIFY(m_barModel->showAlert());
        QVERIFY(!find(QStringLiteral("profileContentView")));
    }

    // A list without "edit_profile_own": the edit button's no-permission alert, which Escape closes.
    void theEditButtonChecksThePermission()
    {
        QVERIFY(m_app.signInByLogin(QStringLiteral("mei.chen@fjordline.example")));
        QVERIFY(openFromTopBar());
        QVERIFY(enterOn(QStringLiteral("editKeys")));
        QTRY_VERIFY(alertShown());
        QCOMPARE(find(QStringLiteral("alertMessage"))->property("text").toString(),
                 qtTrId("noPermissionMessage"));
        press(Qt::Key_Escape);
        QTRY_VERIFY(!alertShown());
        QVERIFY(!find(QStringLiteral("unregisteredScreen")));
    }

    void theEditButtonOpensTheEditorWithThePermission()
    {
        QVERIFY(m_app.signInByLogin());
        QVERIFY(openFromTopBar());
        QVERIFY(enterOn(QStringLiteral("editKeys")));
        QTRY_VERIFY(find(QStringLiteral("editProfileView")));
        QVERIFY(!alertShown());
    }

    void aCutLoadShowsTheErrorScreenWhoseRetryLoads()
    {
        LocalizationManager::shared().setLanguage(SelectedLanguage::spanish);
        QVERIFY(m_app.signInByLogin());
        QVERIFY(m_app.server.addFault(DemoFault::droppedConnection(QStringLiteral("userProfile"))));
        QVERIFY(openFromTopBar(false));
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("profileError")) &&
                                     find(QStringLiteral("profileError"))->isVisible(),
                                 endToEndTimeoutMs);
        QVERIFY(!find(QStringLiteral("userProfileCard"))->isVisible());
        const QString heading = text(QStringLiteral("profileError"), QStringLiteral("heading"));
        // A cut connection is no answer at all: the no-connection heading, in Spanish.
        QCOMPARE(heading,
                 QStringLiteral("No hay conexión a internet. Comprueba tu conexión e inténtalo de nuevo."));
        m_app.server.clearFaults();
        QQuickItem *retry = findIn(QStringLiteral("profileError"), QStringLiteral("retryButton"));
        QVERIFY(retry);
        QVERIFY(QMetaObject::invokeMethod(find(QStringLiteral("profileError")), "action"));
        QTRY_VERIFY_WITH_TIMEOUT(!viewModel()->isApiFailed() && find(QStringLiteral("userProfileCard")) &&
                                     find(QStringLiteral("userProfileCard"))->isVisible(),
                                 endToEndTimeoutMs);
    }

    void signingOutTakesTheNotificationsAwayFirst_data()
    {
        QTest::addColumn<bool>("serverStopped");
        QTest::newRow("server answers") << false;
        QTest::newRow("server stopped") << true;
    }
    void signingOutTakesTheNotificationsAwayFirst()
    {
        QFETCH(bool, serverStopped);
        QVERIFY(m_app.signInByLogin());
        SettingsStore::standard().setValue(StoredKeys::searchHistory(),
                                           QStringList{QStringLiteral("forklift")});
        RecordingNotifications notifications;
        notifications.logoutsSoFar = [this] {
            return int(m_app.server.requestsTo(QStringLiteral("logout")).size());
        };
        SharedOverride<DeliveredNotifications> shared(notifications);
        QVERIFY(openFromTopBar());
        QVERIFY(enterOn(QStringLiteral("logoutKeys")));
        QTRY_VERIFY(alertShown());
        QCOMPARE(find(QStringLiteral("alertTitle"))->property("text").toString(), qtTrId("logout"));
        QCOMPARE(notifications.removals.size(), 0);
        if (serverStopped)
            m_app.server.stop();
        QVERIFY(enterOn(QStringLiteral("alertYes")));
        QCOMPARE(notifications.removals.size(), 1);
        if (!serverStopped)
            QCOMPARE(notifications.removals.first(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!Auth::user(), endToEndTimeoutMs);
        QVERIFY(!SettingsStore::standard().contains(StoredKeys::searchHistory()));
        if (serverStopped) {
            QTRY_COMPARE_WITH_TIMEOUT(KeychainViewModel::sharedInstance().activeAlert(),
                                      ActiveAlert::signedOutLocally, endToEndTimeoutMs);
            QString error;
            QVERIFY2(m_app.server.restart(&error), qPrintable(error));
        } else {
            QCOMPARE(m_app.server.requestsTo(QStringLiteral("logout")).size(), 1);
        }
    }

    // A learner whose tags are not edited here changes only the summary: the tags she has go out as
    // they are, and the editor closes with the updated alert.
    void aSummaryOnlySaveKeepsTheTags()
    {
        QVERIFY(openEditor());
        QVERIFY(!find(QStringLiteral("editableChipsView")));
        QTRY_VERIFY(summaryView() && summaryView()->property("text").toString().startsWith(
                                         QStringLiteral("Helps new customers")));
        typeSummary(QStringLiteral("Runs the complaint desk."));
        QVERIFY(enterOn(QStringLiteral("saveButton")));
        QTRY_VERIFY_WITH_TIMEOUT(!find(QStringLiteral("editProfileView")), endToEndTimeoutMs);
        const QList<QJsonObject> sent = updatesSent();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().value(QLatin1String("description")).toString(),
                 QStringLiteral("Runs the complaint desk."));
        QCOMPARE(idsOf(sent.first()), (QList<qint64>{1, 2, 7}));
        QTRY_VERIFY_WITH_TIMEOUT(alertShown(), endToEndTimeoutMs);
        QCOMPARE(find(QStringLiteral("alertMessage"))->property("text").toString(),
                 qtTrId("ProfileUpdatedAlert"));
    }

    // The tag learner adds a tag by a tapped suggestion and removes one of hers: exactly the
    // resulting ids go out.
    void aTagAddedBySuggestionAndOneRemoved()
    {
        QVERIFY(openEditor(tagLearner));
        QTRY_VERIFY(find(QStringLiteral("editableChipsView")));
        // A tap on the field beside the chips and the input gives the input the keys.
        QQuickItem *field = find(QStringLiteral("tagField"));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {},
                          field->mapToScene(QPointF(field->width() - 4, field->height() - 4)).toPoint());
        QTRY_VERIFY(tagInput()->hasActiveFocus());
        typeText(QStringLiteral("an"));
        QTRY_COMPARE(suggestionsShown(), (QStringList{QStringLiteral("Android"), QStringLiteral("Kanban"),
                                                      QStringLiteral("Kanban"), QStringLiteral("Translation"),
                                                      QStringLiteral("Workshop planning")}));
        QTRY_VERIFY(find(QStringLiteral("suggestion")) && find(QStringLiteral("suggestion"))->isVisible());
        // Tapped once the rows are laid out.
        QTRY_VERIFY(suggestionNamed(QStringLiteral("Kanban")) &&
                    suggestionNamed(QStringLiteral("Kanban"))->y() > 0);
        SceneInput::tapCentre(&m_scene->window(), suggestionNamed(QStringLiteral("Android")));
        QTRY_VERIFY(suggestionsShown().isEmpty());
        // The first chip is Onboarding: its remove button takes it away.
        QQuickItem *remove = findIn(QStringLiteral("tagField"), QStringLiteral("removeButton"));
        QVERIFY(remove);
        SceneInput::tapCentre(&m_scene->window(), remove);
        QVERIFY(enterOn(QStringLiteral("saveButton")));
        QTRY_VERIFY_WITH_TIMEOUT(!find(QStringLiteral("editProfileView")), endToEndTimeoutMs);
        const QList<QJsonObject> sent = updatesSent();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(idsOf(sent.first()), (QList<qint64>{310, 301}));
        QCOMPARE(sent.first().value(QLatin1String("description")).toString(),
                 QStringLiteral("Plans the onboarding weeks and runs the trainer workshops."));
    }

    // A `false` answer keeps the editor open with the typed text and says why; Save tried again
    // goes through and closes it. A second Save while the first is out sends nothing.
    void aRefusedSaveKeepsTheEditorOpen()
    {
        DemoFault refused;
        refused.route = QStringLiteral("updateProfile");
        refused.status = 200;
        refused.body = QStringLiteral("custom");
        refused.customBody = R"({"success": true, "message": "Not saved", "result": false})";
        refused.times = 1;
        QVERIFY(m_app.server.addFault(refused));
        QVERIFY(openEditor());
        QTRY_VERIFY(summaryView());
        typeSummary(QStringLiteral("Keeps the desk calm."));
        QVERIFY(enterOn(QStringLiteral("saveButton")));
        press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("updateFailedToast"))->isVisible(), endToEndTimeoutMs);
        QCOMPARE(find(QStringLiteral("updateFailedToast"))->property("text").toString(),
                 qtTrId("profileNotUpdated"));
        QCOMPARE(updatesSent().size(), 1);
        QVERIFY(find(QStringLiteral("editProfileView")));
        QCOMPARE(summaryView()->property("text").toString(), QStringLiteral("Keeps the desk calm."));
        QVERIFY(!alertShown());
        QVERIFY(enterOn(QStringLiteral("saveButton")));
        QTRY_VERIFY_WITH_TIMEOUT(!find(QStringLiteral("editProfileView")), endToEndTimeoutMs);
        QCOMPARE(updatesSent().size(), 2);
        QCOMPARE(updatesSent().last().value(QLatin1String("description")).toString(),
                 QStringLiteral("Keeps the desk calm."));
    }

    // The back button and Escape close the editor and send nothing.
    void leavingSendsNothing_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("back button") << false;
        QTest::newRow("escape") << true;
    }
    void leavingSendsNothing()
    {
        QFETCH(bool, byEscape);
        QVERIFY(openEditor(tagLearner));
        QTRY_VERIFY(summaryView());
        typeSummary(QStringLiteral("Not meant to be kept."));
        if (byEscape) {
            // The first Escape ends the typing, the next one leaves.
            press(Qt::Key_Escape);
            press(Qt::Key_Escape);
        } else {
            QQuickItem *back = findIn(QStringLiteral("editProfileBar"), QStringLiteral("backButton"));
            QVERIFY(back);
            back->forceActiveFocus(Qt::TabFocusReason);
            press(Qt::Key_Return);
        }
        QTRY_VERIFY(!find(QStringLiteral("editProfileView")));
        QVERIFY(waitUntilRequestsEnd());
        QVERIFY(updatesSent().isEmpty());
        QVERIFY(viewModel() && viewModel()->profile());
        QCOMPARE(viewModel()->profile()->description,
                 QStringLiteral("Plans the onboarding weeks and runs the trainer workshops."));
    }

    // Tab and Enter alone: Tab reaches the tag field; typing offers suggestions, Down and Enter pick
    // one, Escape closes a box with no results (the editor stays); Tab goes on to the summary, Save
    // and the back button; Enter on Save sends.
    void theEditorWorksFromTheKeys()
    {
        QVERIFY(openEditor(tagLearner));
        QTRY_VERIFY(find(QStringLiteral("editableChipsView")));
        find(QStringLiteral("editProfileView"))->forceActiveFocus();
        press(Qt::Key_Tab);
        QTRY_VERIFY(tagInput()->hasActiveFocus());
        QCOMPARE(find(QStringLiteral("tagField"))->property("accessibleName").toString(),
                 qtTrId("expertiseTagsField"));
        typeText(QStringLiteral("desi"));
        QTRY_COMPARE(suggestionsShown(),
                     (QStringList{QStringLiteral("Design"), QStringLiteral("Course design")}));
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QTRY_VERIFY(suggestionsShown().isEmpty());
        typeText(QStringLiteral("zzz"));
        QTRY_VERIFY(find(QStringLiteral("noResults"))->isVisible());
        press(Qt::Key_Escape);
        QTRY_VERIFY(!find(QStringLiteral("suggestionBox"))->isVisible());
        QVERIFY(find(QStringLiteral("editProfileView")));
        press(Qt::Key_Tab);
        QTRY_VERIFY(summaryView()->hasActiveFocus());
        press(Qt::Key_Tab);
        QTRY_VERIFY(find(QStringLiteral("saveButton"))->hasActiveFocus());
        QVERIFY(ShellScene::ringShown(find(QStringLiteral("saveButton"))));
        press(Qt::Key_Tab);
        QTRY_VERIFY(findIn(QStringLiteral("editProfileBar"), QStringLiteral("backButton"))->hasActiveFocus());
        press(Qt::Key_Backtab);
        QTRY_VERIFY(find(QStringLiteral("saveButton"))->hasActiveFocus());
        press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!find(QStringLiteral("editProfileView")), endToEndTimeoutMs);
        QCOMPARE(idsOf(updatesSent().value(0)), (QList<qint64>{309, 310, 312}));
    }

    // The older screen: Update in the information tab saves and raises the banner; Cancel leaves the
    // record as it was; the settings tab's sign-out, confirmed, signs out.
    void theOlderScreenSavesCancelsAndSignsOut()
    {
        QVERIFY(m_app.signInByLogin());
        QQuickItem *screen = openOlderScreen();
        QVERIFY(screen);
        QCOMPARE(olderViewModel()->profileInfo().name, QStringLiteral("Ana Lindqvist"));
        QMetaObject::invokeMethod(screen, "rightAction");
        QTRY_VERIFY(find(QStringLiteral("editableTextView")));
        QTRY_VERIFY(summaryView() && !summaryView()->property("text").toString().isEmpty());
        typeSummary(QStringLiteral("Cancelled text"));
        QVERIFY(enterOn(QStringLiteral("cancelButton")));
        QTRY_VERIFY(!screen->property("isEdit").toBool());
        QVERIFY(updatesSent().isEmpty());
        QVERIFY(
            olderViewModel()->profileInfo().description->startsWith(QStringLiteral("Helps new customers")));

        QMetaObject::invokeMethod(screen, "rightAction");
        QTRY_VERIFY(summaryView() && summaryView()->property("text").toString().startsWith(
                                         QStringLiteral("Helps new customers")));
        typeSummary(QStringLiteral("Saved from the older tab"));
        QVERIFY(enterOn(QStringLiteral("updateButton")));
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("savedBanner"))->isVisible(), endToEndTimeoutMs);
        QVERIFY(!screen->property("isEdit").toBool());
        QCOMPARE(updatesSent().size(), 1);
        QCOMPARE(updatesSent().first().value(QLatin1String("description")).toString(),
                 QStringLiteral("Saved from the older tab"));
        QCOMPARE(idsOf(updatesSent().first()), (QList<qint64>{1, 2, 7}));

        olderViewModel()->setSelectedUserProfileCategory(UserProfileCategory::settings);
        QTRY_VERIFY(find(QStringLiteral("settingsPane"))->isVisible());
        QVERIFY(enterOn(QStringLiteral("logoutKeys")));
        QTRY_VERIFY(alertShown());
        QVERIFY(enterOn(QStringLiteral("alertYes")));
        QTRY_VERIFY_WITH_TIMEOUT(!Auth::user(), endToEndTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_app.server.requestsTo(QStringLiteral("logout")).size(), 1,
                                  endToEndTimeoutMs);
    }

    void theKeyboardReachesEveryControl()
    {
        QVERIFY(m_app.signInByLogin());
        QVERIFY(openFromTopBar());
        for (const char *name : {"editKeys", "expandKeys", "rankKeys", "viewAllKeys", "logoutKeys"}) {
            QQuickItem *control = find(QString::fromLatin1(name));
            QVERIFY2(control, name);
            QVERIFY2(control->activeFocusOnTab(), name);
            QVERIFY2(!control->property("accessibleName").toString().isEmpty(), name);
            control->forceActiveFocus(Qt::TabFocusReason);
            QVERIFY2(ShellScene::ringShown(control), name);
        }
        // "View all" opens every achievement on the profile's stack with the card's view model; Escape
        // comes back.
        QVERIFY(enterOn(QStringLiteral("viewAllKeys")));
        QTRY_VERIFY(find(QStringLiteral("allAchievementsView")));
        // The language list opens from the bar and Escape closes it.
        QVERIFY(QMetaObject::invokeMethod(find(QStringLiteral("allAchievementsView")), "dismissRequested"));
        QTRY_VERIFY(!find(QStringLiteral("allAchievementsView")));
        QQuickItem *content = find(QStringLiteral("profileContentView"));
        auto *languages = content->property("localizationVM").value<QObject *>();
        QVERIFY(languages);
        languages->setProperty("showList", true);
        QTRY_VERIFY(find(QStringLiteral("profileLanguages"))->property("item").value<QObject *>());
        content->forceActiveFocus();
        press(Qt::Key_Escape);
        QTRY_VERIFY(!languages->property("showList").toBool());
    }
};

VELMORA_TEST_MAIN(tst_ProfileEndToEnd)
#include "tst_ProfileEndToEnd.moc"
