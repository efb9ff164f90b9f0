// The event screens through the real QML against the demo server, opened as the registry's kinds the
// way the hosts open them: the Browse events page loads, pages to its end as the last card comes into
// view and pulls to refresh; with a stored filter it loads filtered and the Browse entry tapped again
// loads it plain; a tag chip of the preview asks for the topic page of its tag; the feed's event
// cards open their event, or the deleted page for a notice without one; Escape on a preview a link
// opened goes back; and a registration that fails for want of a connection says so, its button kept
// for another try.

#include "../shell/ShellScene.h"
#include "CountingRebuilder.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "SceneInput.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "app/SignedInHost.h"
#include "auth/AuthViewModel.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/LocalizationManager.h"
#include "base/RootRebuilder.h"
#include "base/SettingsStore.h"
#include "event/EventPages.h"
#include "event/EventPreviewScreenModel.h"
#include "event/EventViewmodel.h"
#include "filter/FilterKeys.h"
#include "home/HomeFeedRecords.h"
#include "kit/Console.h"
#include "kit/JSONCoding.h"
#include "media/WebEngineStart.h"
#include "shell/ScreenRegistry.h"
#include "state/AppState.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

const QString browseListRoute = QStringLiteral("events");
const QString browsePreviewRoute = QStringLiteral("eventPreview");

// The seed's listing (server/seed/event.json): 40 rows over three pages, 39 events.
constexpr int browseDistinctEvents = 39;

} // namespace

class tst_EventBrowseEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<EventViewmodel> m_events;
    std::unique_ptr<MainViewModel> m_main;

    QQuickItem *openKind(ScreenKind kind, const QVariantMap &arguments, const QString &identifier = QString(),
                         std::optional<QVariantMap> lent = std::nullopt)
    {
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *loader =
            m_scene->show(QStringLiteral("ScreenLoader"),
                          {{QStringLiteral("kind"), int(kind)},
                           {QStringLiteral("identifier"), identifier},
                           {QStringLiteral("arguments"), arguments},
                           {QStringLiteral("lent"),
                            lent.value_or(QVariantMap{
                                {QStringLiteral("eventVM"), QVariant::fromValue(m_events.get())},
                                {QStringLiteral("mainViewModel"), QVariant::fromValue(m_main.get())}})}});
        if (loader)
            loader->setHeight(844);
        return loader;
    }

    bool listSettled()
    {
        return waitUntil(
            [&] {
                return !m_events->isLoading() && m_events->viewStateCase() != ViewStateCase::loading &&
                       m_events->viewStateCase() != ViewStateCase::loadingMore;
            },
            replyTimeoutMs);
    }

    void click(QQuickItem *item)
    {
        QVERIFY(item && item->isVisible());
        SceneInput::tapCentre(&m_scene->window(), item);
    }

    // Drags the list down by `distance` points from near its top, in small steps as a finger does.
    void pullDown(QQuickItem *list, int distance)
    {
        SceneInput::pullDown(&m_scene->window(), list, distance);
    }

    static QString queryValue(const LoggedRequest &request, const QString &name)
    {
        return QUrlQuery(request.query).queryItemValue(name, QUrl::FullyDecoded);
    }

    // The signed-in learner's feed items of the given kinds, as the feed decodes them.
    QList<FeedData> feedEvents(const QString &token)
    {
        const DemoServerProcess::Reply reply = m_server.send(
            "GET", QStringLiteral("/api/mobile/users/learning-home-feed?page=1&pageSize=50&order=desc"), {},
            {{"Accept", "application/json"}, {"Authorization", "Bearer " + token.toLatin1()}});
        QList<FeedData> found;
        JSONDecoder decoder;
        decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
        for (const QJsonValue &item :
             reply.json().value(QLatin1String("result")).toObject().value(QLatin1String("data")).toArray()) {
            const QString type = item.toObject().value(QLatin1String("type")).toString();
            if (type != QLatin1String("new_event_publish") && type != QLatin1String("update_event_publish"))
                continue;
            const Result<FeedData, AnyError> decoded =
                decoder.decode<FeedData>(QJsonDocument(item.toObject()).toJson(QJsonDocument::Compact));
            if (decoded.isSuccess())
                found.append(decoded.value());
        }
        return found;
    }

    void signInLucia()
    {
        const QString token = m_server.signIn(QStringLiteral("lucia.ortega@fjordline.example"));
        QVERIFY(!token.isEmpty());
        User lucia;
        lucia.firstName = QStringLiteral("Lucía");
        lucia.email = QStringLiteral("lucia.ortega@fjordline.example");
        lucia.token = token;
        Auth::setUser(lucia);
    }

    QQuickItem *cardAt(int index) { return m_scene->find(QStringLiteral("eventCard%1").arg(index)); }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_server.clearRequests());
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        EventPages::registerEventScreens(*m_registry);
        m_events = std::make_unique<EventViewmodel>();
        m_main = std::make_unique<MainViewModel>();
        AppState::shared().setFromCopyLink(false);
        AppState::shared().setFromPush(std::nullopt);
    }

    void cleanup()
    {
        m_scene.reset();
        m_main.reset();
        m_events.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        AppState::shared().setFromCopyLink(false);
        m_app.endTest();
    }

    void theEventsPageLoadsPagesToTheEndAndPullsToRefresh()
    {
        QQuickItem *loader = openKind(ScreenKind::eventMain, {});
        QVERIFY(loader);
        QVERIFY(loader->property("registered").toBool());
        QVERIFY(listSettled());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("eventCard0")), replyTimeoutMs);
        QCOMPARE(m_server.requestsTo(browseListRoute).size(), 1);

        // Scrolled down, the last card asks for the next page until the list ends.
        QQuickItem *list = m_scene->find(QStringLiteral("eventRows"));
        QVERIFY(list);
        for (int round = 0; round < 6 && m_events->eventDataModel()->rowCount() < browseDistinctEvents;
             ++round) {
            QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
            QVERIFY(listSettled());
        }
        QCOMPARE(m_events->eventDataModel()->rowCount(), browseDistinctEvents);
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
        QTest::qWait(0);
        QVERIFY(listSettled());
        const QList<LoggedRequest> pages = m_server.requestsTo(browseListRoute);
        QCOMPARE(pages.size(), 3);
        for (int page = 1; page <= 3; ++page)
            QCOMPARE(queryValue(pages.at(page - 1), QStringLiteral("page")), QString::number(page));

        // Pulled down from the top: the list asks for its first page again and the spinner goes.
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtBeginning"));
        QTRY_VERIFY(!list->property("moving").toBool());
        QVERIFY(m_server.clearRequests());
        pullDown(list, 200);
        QTRY_VERIFY_WITH_TIMEOUT(m_server.requestsTo(browseListRoute).size() == 1, replyTimeoutMs);
        QCOMPARE(queryValue(m_server.requestsTo(browseListRoute).at(0), QStringLiteral("page")),
                 QStringLiteral("1"));
        QQuickItem *scroll = m_scene->find(QStringLiteral("eventScrollView"));
        QTRY_VERIFY_WITH_TIMEOUT(!scroll->property("refreshing").toBool(), replyTimeoutMs);
        QVERIFY(listSettled());
        QCOMPARE(m_events->viewStateCase(), ViewStateCase::success);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("eventCard0")));
    }

    // The signed-in host lends its events list: the Browse tab's events page opens on it.
    void theHostsEnvironmentOpensTheEventsPage()
    {
        AuthViewModel auth;
        SignedInHost host(*m_main, auth);
        host.setEventList(m_events.get());
        QQuickItem *loader = openKind(ScreenKind::eventMain, {}, QString(), host.environment());
        QVERIFY(loader);
        QVERIFY(!loader->property("refused").toBool());
        QVERIFY(listSettled());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("eventCard0")), replyTimeoutMs);
        QCOMPARE(loader->property("screen").value<QQuickItem *>()->property("eventVM").value<QObject *>(),
                 m_events.get());
    }

    void aStoredFilterLoadsFilteredAndTheReTapLoadsPlain()
    {
        SettingsStore::standard().setValue(FilterKeys::isBrowseEventFilterApplied(), true);
        FilterSelections::storeTexts(FilterKeys::selectedEventTags(), {QStringLiteral("classroom")});
        QVERIFY(openKind(ScreenKind::eventMain, {}));
        QVERIFY(listSettled());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("eventCard0")), replyTimeoutMs);
        QVERIFY(m_events->isfilter());
        const QList<LoggedRequest> filtered = m_server.requestsTo(browseListRoute);
        QCOMPARE(filtered.size(), 1);
        const QUrlQuery sent(filtered.at(0).query);
        QCOMPARE(sent.queryItemValue(QStringLiteral("filters%5Btags%5D%5B0%5D"), QUrl::FullyDecoded),
                 QStringLiteral("classroom"));
        // Only the classroom events (eleven in the seed) are listed.
        const int shownFiltered = m_events->eventDataModel()->rowCount();
        QVERIFY2(shownFiltered > 0 && shownFiltered < 16, qPrintable(QString::number(shownFiltered)));

        QVERIFY(m_server.clearRequests());
        emit m_main->refreshPageAsAgainClicked();
        QTRY_VERIFY_WITH_TIMEOUT(m_server.requestsTo(browseListRoute).size() == 1, replyTimeoutMs);
        QVERIFY(listSettled());
        QVERIFY(!m_events->isfilter());
        QVERIFY(!m_server.requestsTo(browseListRoute).at(0).query.contains(QLatin1String("filters")));
        QCOMPARE(m_events->eventDataModel()->rowCount(), 16);
        // The stored flag is the filter sheet's; the re-tap leaves it.
        QVERIFY(SettingsStore::standard().value(FilterKeys::isBrowseEventFilterApplied()).toBool());
    }

    void aCardOpensThePreviewWhoseTagChipAsksForTheTopicPage()
    {
        QVERIFY(openKind(ScreenKind::eventMain, {}));
        QVERIFY(listSettled());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("eventCard0")), replyTimeoutMs);
        const qint64 firstId = m_events->eventData().at(0).id;
        QVERIFY(m_server.clearRequests());
        click(cardAt(0));
        QQuickItem *tag = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((tag = m_scene->find(QStringLiteral("tag0"))) && tag->isVisible(),
                                 replyTimeoutMs);
        QTRY_COMPARE(m_server.requestsTo(browsePreviewRoute).size(), 1);
        const QList<LoggedRequest> previews = m_server.requestsTo(browsePreviewRoute);
        QVERIFY(previews.at(0).path.endsWith(QStringLiteral("/%1").arg(firstId)));
        const QString tagName = tag->property("tags").toString();
        QVERIFY(!tagName.isEmpty());

        click(tag);
        QQuickItem *topic = nullptr;
        QTRY_VERIFY((topic = m_scene->find(QStringLiteral("topicScreen"))) != nullptr);
        QCOMPARE(topic->property("kind").toInt(), int(ScreenKind::topicLandingMainContent));
        QCOMPARE(topic->property("identifier").toString(), tagName);
        QCOMPARE(topic->property("arguments").toMap().value(QStringLiteral("tagTitle")).toString(), tagName);
    }

    // Lucía's feed (server/seed/home.json) holds a followed topic's new event, a changed event without
    // its picture, a closed event and a notice that names no event.
    void theFeedsEventCardsOpenTheirEvents()
    {
        signInLucia();
        const QList<FeedData> items = feedEvents(Auth::user()->token.value_or(QString()));
        QCOMPARE(items.size(), 4);
        int subscribed = 0;
        int emptyPicture = 0;
        int withoutEvent = 0;
        for (const FeedData &item : items) {
            subscribed += item.isSubscribed.value_or(false) ? 1 : 0;
            emptyPicture += item.data && item.data->imageUrl == QString() ? 1 : 0;
            withoutEvent += !item.data ? 1 : 0;
        }
        QCOMPARE(subscribed, 1);
        QCOMPARE(emptyPicture, 1);
        QCOMPARE(withoutEvent, 1);

        for (const FeedData &item : items) {
            QVERIFY(m_server.clearRequests());
            QQuickItem *card =
                openKind(ScreenKind::event, {{QStringLiteral("feedEvent"), QVariant::fromValue(item)}});
            QVERIFY(card);
            QQuickItem *view = card->property("screen").value<QQuickItem *>();
            QVERIFY(view);
            QTRY_VERIFY(view->isVisible() && view->height() > 0);
            click(view);
            if (!item.data) {
                QTRY_VERIFY(m_scene->shown(QStringLiteral("eventDeleted")));
                QTest::qWait(50);
                QCOMPARE(m_server.requestsTo(browsePreviewRoute).size(), 0);
                continue;
            }
            QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("eventName")), replyTimeoutMs);
            // The server logs a request once it has answered it.
            QTRY_COMPARE(m_server.requestsTo(browsePreviewRoute).size(), 1);
            const QList<LoggedRequest> previews = m_server.requestsTo(browsePreviewRoute);
            QVERIFY(previews.at(0).path.endsWith(QStringLiteral("/%1").arg(*item.data->eventId)));
        }
    }

    // A link opened the preview: Escape goes back as the top bar does, rebuilding the root once.
    void escapeOnAPreviewALinkOpenedGoesBack()
    {
        InstalledCountingRebuilder rebuilder;
        AppState::shared().setFromCopyLink(true);
        QQuickItem *loader = openKind(
            ScreenKind::eventPreview,
            {{QStringLiteral("eventId"), 501}, {QStringLiteral("copyLinkHost"), QStringLiteral("localhost")}},
            QStringLiteral("501"));
        QVERIFY(loader);
        QSignalSpy dismissed(loader, SIGNAL(dismissRequested()));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("eventName")), replyTimeoutMs);
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QTRY_COMPARE(dismissed.size(), 1);
        QCOMPARE(rebuilder.rebuilds, 1);
        QVERIFY(!AppState::shared().fromCopyLink());
    }

    // With no connection, leaving an event tells the learner so in their words, and the button stays
    // for another try, which works once the connection is back. Lucía takes part in event 504.
    void aLostConnectionIsToldAndTheButtonTriesAgain()
    {
        signInLucia();
        QQuickItem *loader =
            openKind(ScreenKind::eventPreview,
                     {{QStringLiteral("eventId"), 504}, {QStringLiteral("copyLinkHost"), QString()}},
                     QStringLiteral("504"));
        QVERIFY(loader);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("unregisterButton")), replyTimeoutMs);
        auto *screen = loader->property("screen")
                           .value<QQuickItem *>()
                           ->property("screen")
                           .value<EventPreviewScreenModel *>();
        QVERIFY(screen);
        QTRY_VERIFY_WITH_TIMEOUT(!screen->preview()->isLoading(), replyTimeoutMs);
        QVERIFY(screen->preview()->isRegisterd());
        QVERIFY(m_server.addFault(DemoFault::droppedConnection(QStringLiteral("eventUnRegister"))));
        click(m_scene->find(QStringLiteral("unregisterButton")));
        QQuickItem *toast = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (toast = m_scene->find(QStringLiteral("refusalToast"))) && toast->isVisible(), replyTimeoutMs);
        QCOMPARE(toast->property("text").toString(), localized(QStringLiteral("noNetwork")));
        QVERIFY(m_scene->shown(QStringLiteral("unregisterButton")));
        QVERIFY(screen->preview()->isRegisterd());

        QVERIFY(m_server.clearFaults());
        click(m_scene->find(QStringLiteral("unregisterButton")));
        QTRY_VERIFY_WITH_TIMEOUT(!screen->preview()->isRegisterd(), replyTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("registerButton")), replyTimeoutMs);
    }
};

VELMORA_TEST_WEB_MAIN(tst_EventBrowseEndToEnd)
#include "tst_EventBrowseEndToEnd.moc"
