// The event screens offscreen: the preview's pages (the deleted page without an id and nothing sent,
// the body with its rows, the button of each table row, its toasts, the one reload after an action),
// the Browse card (badge, texts, what a tap opens, the option values it writes), the feed card (heading
// by subscription and kind, the placeholder, the deleted page for a notice without an event) and the
// events page over a list fed by hand.

#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "PageProbe.h"
#include "TestMain.h"

#include "base/LocalizationManager.h"
#include "event/EventPreviewScreenModel.h"
#include "event/EventViewmodel.h"
#include "kit/Console.h"
#include "kit/JSONCoding.h"
#include "media/WebEngineStart.h"
#include "shell/HostState.h"
#include "shell/ScreenKinds.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

namespace {

QString shownText(QQuickItem *item)
{
    return item ? item->property("text").toString() : QStringLiteral("<missing>");
}

EventPreviewData previewEvent(const QByteArray &can, bool mandatory = false)
{
    JSONDecoder decoder;
    QByteArray json = R"({"id": 501, "name": "Harbour safety walk", "type": "offline", "date": "2026-03-05",
                          "startTime": "14:30", "endTime": "16:00", "tags": ["safety", "harbour"],
                          "timeStatus": true)";
    if (mandatory)
        json += R"(, "isMandatory": true)";
    if (!can.isEmpty())
        json += ", \"can\": " + can;
    const Result<EventPreviewData, AnyError> result = decoder.decode<EventPreviewData>(json + "}");
    if (!result.isSuccess())
        qFatal("fixture does not decode");
    return result.value();
}

FeedData screenFeedItem(const QByteArray &json)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    const Result<FeedData, AnyError> result = decoder.decode<FeedData>(json);
    if (!result.isSuccess())
        qFatal("fixture does not decode: %s", json.constData());
    return result.value();
}

EventResult screenPageOf(int count)
{
    EventResult page;
    for (int i = 0; i < count; ++i) {
        EventData event;
        event.id = 600 + i;
        event.name = QStringLiteral("Event %1").arg(i);
        event.date = QStringLiteral("2026-03-05");
        event.startTime = QStringLiteral("09:00");
        event.endTime = QStringLiteral("10:00");
        event.isRegistered = i == 0;
        page.data.append(event);
    }
    page.currentPage = 1;
    page.lastPage = 1;
    page.total = count;
    return page;
}

} // namespace

class tst_EventScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellScene> m_scene;

    EventPreviewScreenModel *previewScreen(QQuickItem *root)
    {
        return root ? root->property("screen").value<EventPreviewScreenModel *>() : nullptr;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
    }
    void init() { m_scene = std::make_unique<ShellScene>(); }
    void cleanup() { m_scene.reset(); }

    // No id: the deleted page under the top bar, and no load is out.
    void previewWithoutAnIdShowsTheDeletedPage()
    {
        QQuickItem *root = m_scene->show(QStringLiteral("EventPreview"), {{QStringLiteral("eventId"), 0}});
        QVERIFY(root);
        EventPreviewScreenModel *screen = previewScreen(root);
        QVERIFY(screen);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("eventDeleted")));
        QVERIFY(m_scene->shown(QStringLiteral("eventTopBar")));
        QVERIFY(!screen->preview()->isLoading());
    }

    void previewBodyAndButton_data()
    {
        QTest::addColumn<QByteArray>("can");
        QTest::addColumn<bool>("registered");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("titleKey");
        QTest::addColumn<QString>("toast");
        QTest::newRow("open") << QByteArray(R"({"register": true})") << false << "registerButton"
                              << "registerNow"
                              << "";
        QTest::newRow("closed") << QByteArray(R"({"register": "ERR_REGISTRATION_CLOSED"})") << false
                                << "registerButton"
                                << "registerNow"
                                << "closedToast";
        QTest::newRow("unavailable") << QByteArray(R"({"register": "ERR_EVENT_UNAVAILABLE"})") << false
                                     << "registerButton"
                                     << "registerNow"
                                     << "unavailableToast";
        QTest::newRow("registered, closed")
            << QByteArray(R"({"register": "ERR_REGISTRATION_CLOSED"})") << true << "unregisterButton"
            << "unregister"
            << "closedToast";
        QTest::newRow("registered") << QByteArray(R"({"register": "REGISTERED_USER"})") << true
                                    << "unregisterButton"
                                    << "unregister"
                                    << "";
    }
    void previewBodyAndButton()
    {
        QFETCH(QByteArray, can);
        QFETCH(bool, registered);
        QFETCH(QString, button);
        QFETCH(QString, titleKey);
        QFETCH(QString, toast);
        QQuickItem *root = m_scene->show(QStringLiteral("EventPreview"), {{QStringLiteral("eventId"), 0}});
        QVERIFY(root);
        EventPreviewScreenModel *screen = previewScreen(root);
        screen->preview()->handleResult(previewEvent(can, true));
        screen->preview()->setIsRegisterd(registered);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("eventPreviewDetailView")));
        QCOMPARE(shownText(m_scene->find(QStringLiteral("eventName"))),
                 QStringLiteral("Harbour safety walk"));
        QVERIFY(m_scene->shown(QStringLiteral("mandatoryRow")));
        QVERIFY(m_scene->shown(QStringLiteral("tag1")));
        QQuickItem *shownButton = m_scene->find(button);
        QVERIFY(shownButton && shownButton->isVisible());
        QCOMPARE(shownButton->property("title").toString(), localized(titleKey));
        if (toast.isEmpty())
            return;
        // A closed or unavailable event answers the tap with its notice and sends nothing.
        QMetaObject::invokeMethod(shownButton, "action");
        QTRY_VERIFY(m_scene->shown(toast));
        QVERIFY(!screen->preview()->isLoading());
    }

    // Without a mandatory flag the fourth row stays away.
    void previewHidesTheMandatoryRow()
    {
        QQuickItem *root = m_scene->show(QStringLiteral("EventPreview"), {{QStringLiteral("eventId"), 0}});
        EventPreviewScreenModel *screen = previewScreen(root);
        screen->preview()->handleResult(previewEvent(QByteArray(), false));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("eventPreviewDetailView")));
        QVERIFY(!m_scene->shown(QStringLiteral("mandatoryRow")));
        QVERIFY(m_scene->shown(QStringLiteral("typeRow")));
    }

    // The refusal toast shows the server's words.
    void previewShowsARefusal()
    {
        QQuickItem *root = m_scene->show(QStringLiteral("EventPreview"), {{QStringLiteral("eventId"), 0}});
        EventPreviewScreenModel *screen = previewScreen(root);
        screen->preview()->handleResult(previewEvent(R"({"register": true})"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("eventPreviewDetailView")));
        screen->preview()->setActionFailureMessage(QStringLiteral("Registration closed yesterday"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("refusalToast")));
        QQuickItem *toast = m_scene->find(QStringLiteral("refusalToast"));
        QCOMPARE(shownText(ShellScene::find(toast, QStringLiteral("toastText"))),
                 QStringLiteral("Registration closed yesterday"));
    }

    // After a successful action the event is asked for once: putting the flag back asks nothing.
    void oneReloadPerAction()
    {
        EventPreviewScreenModel screen;
        screen.setEventIdValue(0);
        int reloads = 0;
        connect(screen.preview(), &EventPreviewViewmodel::viewStateChanged, this, [&] { ++reloads; });
        screen.preview()->setIsActionDone(true);
        QCOMPARE(reloads, 1);
        QVERIFY(!screen.preview()->isActionDone());
    }

    void escapeGoesBack()
    {
        QQuickItem *root = m_scene->show(QStringLiteral("EventPreview"), {{QStringLiteral("eventId"), 0}});
        QSignalSpy dismissed(root, SIGNAL(dismissRequested()));
        root->forceActiveFocus();
        QTRY_VERIFY(root->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QCOMPARE(dismissed.size(), 1);
    }

    // The description is on the Tab path both ways: Tab reaches the page, each link in it in turn,
    // then the tag chips; Shift+Tab comes back through the links to the top bar. While the page or a
    // link in it has the keys the view wears the focus ring, since the page's own outline may not show
    // (and a page without links has none).
    void descriptionOnTheTabPath_data()
    {
        QTest::addColumn<QString>("description");
        // The page's focused link at each stop; empty: the page itself.
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("text only") << QStringLiteral("<p>Bring boots and the map.</p>")
                                   << QStringList{QString()};
        QTest::newRow("two links") << QStringLiteral(
                                          "<p>Bring <a href=\"https://learn.example/boots\">boots</a> and "
                                          "<a href=\"https://learn.example/map\">the map</a>.</p>")
                                   << QStringList{QStringLiteral("boots"), QStringLiteral("the map")};
    }
    void descriptionOnTheTabPath()
    {
        QFETCH(QString, description);
        QFETCH(QStringList, stops);
        QQuickItem *root = m_scene->show(QStringLiteral("EventPreview"), {{QStringLiteral("eventId"), 0}});
        EventPreviewData event = previewEvent(R"({"register": true})");
        event.description = description;
        previewScreen(root)->preview()->handleResult(event);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("eventDescription")));
        QQuickItem *page = m_scene->find(QStringLiteral("eventDescription"));
        QTRY_VERIFY_WITH_TIMEOUT(
            !page->property("measuring").toBool() && !page->property("resizing").toBool(), 20000);
        QQuickItem *ring = ShellScene::find(page, QStringLiteral("fragmentFocusRing"));
        QVERIFY(ring);
        QQuickWindow &window = m_scene->window();
        const auto focusedName = [&window] {
            return window.activeFocusItem() ? window.activeFocusItem()->objectName() : QString();
        };
        const auto focusedLink = [page] {
            return evaluateInPage(
                       page,
                       QStringLiteral("document.activeElement && document.activeElement.tagName === 'A'"
                                      " ? document.activeElement.textContent : ''"),
                       appScriptWorld)
                .toString();
        };
        const auto atStop = [&](const QString &link) {
            return QTest::qWaitFor([&] { return page->hasActiveFocus() && focusedLink() == link; }, 10000);
        };
        QTest::keyClick(&window, Qt::Key_Tab);
        QTRY_COMPARE(focusedName(), QStringLiteral("backButton"));
        QVERIFY(!ring->isVisible());
        for (const QString &link : std::as_const(stops)) {
            QTest::keyClick(&window, Qt::Key_Tab);
            QVERIFY2(atStop(link), qPrintable(link));
            QVERIFY(ring->isVisible());
        }
        QTest::keyClick(&window, Qt::Key_Tab);
        QTRY_COMPARE(focusedName(), QStringLiteral("tag0"));
        QVERIFY(!ring->isVisible());
        // A keyboard's Shift+Tab comes as Backtab with Shift held.
        for (auto link = stops.crbegin(); link != stops.crend(); ++link) {
            QTest::keyClick(&window, Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY2(atStop(*link), qPrintable(*link));
            QVERIFY(ring->isVisible());
        }
        QTest::keyClick(&window, Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_COMPARE(focusedName(), QStringLiteral("backButton"));
        QVERIFY(!ring->isVisible());
    }

    void cardShowsItsEventAndOpensIt()
    {
        EventData event;
        event.id = 502;
        UserCan can;
        can.assignAsTodo = true;
        event.can = can;
        HostState host(844);
        QQuickItem *card = m_scene->show(QStringLiteral("EventCardView"),
                                         {{QStringLiteral("event"), QVariant::fromValue(event)},
                                          {QStringLiteral("eventId"), 502},
                                          {QStringLiteral("name"), QStringLiteral("Forklift briefing")},
                                          {QStringLiteral("isRegistered"), true},
                                          {QStringLiteral("eventDate"), QStringLiteral("05 Mar 2026")},
                                          {QStringLiteral("eventStartTime"), QStringLiteral("02:30 PM")},
                                          {QStringLiteral("eventEndTime"), QStringLiteral("04:00 PM")},
                                          {QStringLiteral("hostState"), QVariant::fromValue(&host)}});
        QVERIFY(card);
        QCOMPARE(shownText(m_scene->find(QStringLiteral("eventName"))), QStringLiteral("Forklift briefing"));
        QVERIFY(m_scene->shown(QStringLiteral("registeredBadge")));
        QCOMPARE(shownText(m_scene->find(QStringLiteral("eventTime"))),
                 QStringLiteral("02:30 PM - 04:00 PM"));
        QVERIFY(m_scene->shown(QStringLiteral("thumbPlaceholder")));
        QVERIFY(ShellScene::pastTheEdge(card, 390).isEmpty());

        QSignalSpy opened(card, SIGNAL(openRequested(int, QVariant)));
        card->forceActiveFocus();
        QTRY_VERIFY(card->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.at(0).at(0).toInt(), int(ScreenKind::eventPreview));
        QCOMPARE(opened.at(0).at(1).toMap().value(QStringLiteral("eventId")).toLongLong(), 502);
        // The arrow opens it too, on Space as on Enter and Return.
        QQuickItem *arrow = m_scene->find(QStringLiteral("forwardButton"));
        arrow->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(arrow->hasActiveFocus());
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Enter, Qt::Key_Return})
            QTest::keyClick(&m_scene->window(), key);
        QCOMPARE(opened.size(), 4);

        QMetaObject::invokeMethod(card, "showOptions");
        QVERIFY(host.showOptions());
        QCOMPARE(host.snipID(), 502);
        QCOMPARE(host.type(), QStringLiteral("event"));
        QVERIFY(host.hideReport());
        QVERIFY(!host.hideAssignAsTodo());
        QVERIFY(host.isEvent());
    }

    void cardWithoutBadge()
    {
        QQuickItem *card = m_scene->show(QStringLiteral("EventCardView"),
                                         {{QStringLiteral("name"), QStringLiteral("Open day")}});
        QVERIFY(card);
        QVERIFY(!m_scene->shown(QStringLiteral("registeredBadge")));
    }

    void feedCardHeading_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("subscribed");
        QTest::newRow("modified") << QByteArray(
                                         R"({"type": "update_event_publish", "data": {"event_id": 504}})")
                                  << localized(QStringLiteral("modifiedEvent")) << false;
        QTest::newRow("new") << QByteArray(R"({"type": "new_event_publish", "data": {"event_id": 501}})")
                             << localized(QStringLiteral("newEvent")) << false;
        QTest::newRow("subscribed")
            << QByteArray(
                   R"({"type": "new_event_publish", "is_subscribed": true, "data": {"event_id": 501}})")
            << localized(QStringLiteral("newEventSubscription")) << true;
    }
    void feedCardHeading()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, title);
        QFETCH(bool, subscribed);
        QQuickItem *card =
            m_scene->show(QStringLiteral("EventView"),
                          {{QStringLiteral("feedEvent"), QVariant::fromValue(screenFeedItem(json))}});
        QVERIFY(card);
        if (subscribed) {
            QVERIFY(m_scene->shown(QStringLiteral("hashTagView")));
            QCOMPARE(shownText(m_scene->find(QStringLiteral("subscriptionText"))), title);
        } else {
            QCOMPARE(shownText(m_scene->find(QStringLiteral("feedTitle"))), title);
        }
        QVERIFY(ShellScene::pastTheEdge(card, 390).isEmpty());
    }

    void feedCardPlaceholderAndNoEvent()
    {
        QQuickItem *card =
            m_scene->show(QStringLiteral("EventView"),
                          {{QStringLiteral("feedEvent"),
                            QVariant::fromValue(screenFeedItem(
                                R"({"type": "update_event_publish", "data": {"image_url": ""}})"))}});
        QVERIFY(card);
        QVERIFY(m_scene->shown(QStringLiteral("imagePlaceholder")));
        // An event without a day or times leaves its line empty, not a stray ", -".
        QCOMPARE(shownText(m_scene->find(QStringLiteral("eventWhen"))), QString());
        // No event id: the deleted page, never a stand-in event.
        QMetaObject::invokeMethod(card, "open");
        QTRY_VERIFY(m_scene->shown(QStringLiteral("eventDeleted")));
        QVERIFY(!m_scene->find(QStringLiteral("eventPreview")));
    }

    void eventsPageShowsTheList()
    {
        EventViewmodel events;
        events.setPageSource([](bool, int, EventViewmodel::PageReply reply) {
            reply(Result<EventResult, ServiceError>::success(screenPageOf(3)), 200);
        });
        QQuickItem *page = m_scene->show(QStringLiteral("EventMainView"),
                                         {{QStringLiteral("eventVM"), QVariant::fromValue(&events)}});
        QVERIFY(page);
        page->setHeight(844);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("eventCard0")));
        QVERIFY(m_scene->shown(QStringLiteral("eventCard2")));
        QVERIFY(!m_scene->shown(QStringLiteral("eventsLoading")));
    }

    void eventsPageEmptyAndError_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << true << "eventsEmpty";
        QTest::newRow("error") << false << "eventsError";
    }
    void eventsPageEmptyAndError()
    {
        QFETCH(bool, empty);
        QFETCH(QString, shown);
        EventViewmodel events;
        events.setPageSource([empty](bool, int, EventViewmodel::PageReply reply) {
            if (empty)
                reply(Result<EventResult, ServiceError>::success(screenPageOf(0)), 200);
            else
                reply(Result<EventResult, ServiceError>::failure(
                          ServiceError::noInternetConnection(AnyError(), QString())),
                      std::nullopt);
        });
        QQuickItem *page = m_scene->show(QStringLiteral("EventMainView"),
                                         {{QStringLiteral("eventVM"), QVariant::fromValue(&events)}});
        QVERIFY(page);
        page->setHeight(844);
        QTRY_VERIFY(m_scene->shown(shown));
    }
};

VELMORA_TEST_WEB_MAIN(tst_EventScreens)
#include "tst_EventScreens.moc"
