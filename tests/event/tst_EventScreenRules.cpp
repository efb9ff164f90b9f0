// The rules of the event screens: the preview's button over taking part × registration state ×
// past event, its confirmation text and its pages by view state; the events page's appearance (the
// stored applied flag, the other lists' choices removed in order, its own kept), its re-tap and its
// paging trigger; the back control by push × copied link; the option sheet's values of both cards and
// what the feed card opens and says.

#include "CountingRebuilder.h"
#include "TestMain.h"

#include "base/RootRebuilder.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "event/EventPages.h"
#include "event/EventRoutes.h"
#include "event/EventScreenRules.h"
#include "event/EventViewmodel.h"
#include "filter/FilterKeys.h"
#include "kit/JSONCoding.h"
#include "state/AppState.h"

#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(std::optional<EventPreviewData>)
Q_DECLARE_METATYPE(EventPreviewButton)
Q_DECLARE_METATYPE(std::optional<EventData>)

namespace {

using Action = EventPreviewButton::Action;

std::optional<EventPreviewData> previewWith(std::optional<RegistrationStatus> status, bool withCan = true,
                                            std::optional<bool> timeStatus = std::nullopt)
{
    EventPreviewData event;
    event.id = 7;
    event.timeStatus = timeStatus;
    if (withCan) {
        UserCan can;
        can.register_ = status;
        event.can = can;
    }
    return event;
}

RegistrationStatus status(RegistrationStatus::Case value)
{
    return RegistrationStatus(value);
}

FeedData feedItem(std::optional<bool> subscribed, std::optional<HomeFeedCatagory> kind,
                  std::optional<qint64> eventId = 9)
{
    FeedData item;
    item.isSubscribed = subscribed;
    item.type = kind;
    DataClass data;
    data.eventId = eventId;
    item.data = std::make_shared<DataClass>(data);
    return item;
}

} // namespace

class tst_EventScreenRules : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    void buttonTable_data()
    {
        using C = RegistrationStatus::Case;
        QTest::addColumn<bool>("isRegisterd");
        QTest::addColumn<std::optional<EventPreviewData>>("event");
        QTest::addColumn<EventPreviewButton>("expected");
        const QString reg = QStringLiteral("registerNow");
        const QString unreg = QStringLiteral("unregister");
        QTest::newRow("registered, open")
            << true << previewWith(status(C::available))
            << EventPreviewButton{true, unreg, "primary", "neutralsBase1", "", Action::unregistration};
        QTest::newRow("registered, no record")
            << true << std::optional<EventPreviewData>()
            << EventPreviewButton{true, unreg, "primary", "neutralsBase1", "", Action::unregistration};
        QTest::newRow("registered, past event")
            << true << previewWith(status(C::available), true, false)
            << EventPreviewButton{
                   true, unreg, "primary", "neutralsBase1", "neutrals200", Action::unregistration};
        QTest::newRow("registered, closed")
            << true << previewWith(status(C::registrationClosed), true, true)
            << EventPreviewButton{true, unreg, "neutrals200", "neutrals500", "", Action::showClosed};
        QTest::newRow("available") << false << previewWith(status(C::available))
                                   << EventPreviewButton{false,   reg, "primary",
                                                         "base0", "",  Action::registration};
        QTest::newRow("closed") << false << previewWith(status(C::registrationClosed))
                                << EventPreviewButton{false,           reg, "primary200",
                                                      "neutralsBase0", "",  Action::showClosed};
        QTest::newRow("no record") << false << std::optional<EventPreviewData>()
                                   << EventPreviewButton{false,           reg, "primary",
                                                         "neutralsBase0", "",  Action::registration};
        QTest::newRow("no can") << false << previewWith(std::nullopt, false)
                                << EventPreviewButton{false,           reg, "primary",
                                                      "neutralsBase0", "",  Action::registration};
        QTest::newRow("no status") << false << previewWith(std::nullopt, true)
                                   << EventPreviewButton{false,           reg, "primary",
                                                         "neutralsBase0", "",  Action::registration};
        QTest::newRow("unavailable") << false << previewWith(status(C::eventUnavailable))
                                     << EventPreviewButton{false,           reg, "primary",
                                                           "neutralsBase0", "",  Action::showUnavailable};
        QTest::newRow("registered user code")
            << false << previewWith(status(C::registeredUser))
            << EventPreviewButton{false, reg, "primary", "neutralsBase0", "", Action::showUnavailable};
        QTest::newRow("false") << false << previewWith(RegistrationStatus::unknown(QStringLiteral("false")))
                               << EventPreviewButton{false,           reg, "primary",
                                                     "neutralsBase0", "",  Action::showUnavailable};
    }
    void buttonTable()
    {
        QFETCH(bool, isRegisterd);
        QFETCH(std::optional<EventPreviewData>, event);
        QFETCH(EventPreviewButton, expected);
        const EventPreviewButton button = EventPreviewRules::buttonFor(isRegisterd, event);
        QCOMPARE(button.outlined, expected.outlined);
        QCOMPARE(button.titleKey, expected.titleKey);
        QCOMPARE(button.color, expected.color);
        QCOMPARE(button.titleColor, expected.titleColor);
        QCOMPARE(button.background, expected.background);
        QCOMPARE(int(button.action), int(expected.action));
    }

    void confirmationByTakingPart()
    {
        QCOMPARE(EventPreviewRules::confirmationKey(true), QStringLiteral("eventRegisterd"));
        QCOMPARE(EventPreviewRules::confirmationKey(false), QStringLiteral("eventUnregisterd"));
    }

    void pageByState_data()
    {
        using P = EventPreviewRules::Page;
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("page");
        QTest::newRow("loading") << int(ViewStateCase::loading) << 0 << int(P::loading);
        QTest::newRow("success") << int(ViewStateCase::success) << 0 << int(P::body);
        QTest::newRow("loading more") << int(ViewStateCase::loadingMore) << 0 << int(P::body);
        QTest::newRow("failure") << int(ViewStateCase::failure) << 0 << int(P::failure);
        QTest::newRow("no data") << int(ViewStateCase::noData) << 0 << int(P::empty);
        QTest::newRow("404") << int(ViewStateCase::failureWithStatusCode) << 404 << int(P::deleted);
        QTest::newRow("400") << int(ViewStateCase::failureWithStatusCode) << 400 << int(P::deleted);
        QTest::newRow("422") << int(ViewStateCase::failureWithStatusCode) << 422 << int(P::deleted);
        // Never a blank area.
        QTest::newRow("500") << int(ViewStateCase::failureWithStatusCode) << 500 << int(P::failure);
    }
    void pageByState()
    {
        QFETCH(int, state);
        QFETCH(int, code);
        QFETCH(int, page);
        QCOMPARE(int(EventPreviewRules::pageFor(ViewStateCase::Case(state), code)), page);
    }

    // A later page that fails keeps the cards on the events page, with the page's retry below the
    // last; a failed first page is the error page.
    void aLaterPageFailureKeepsTheCards()
    {
        EventViewmodel events;
        EventResult first;
        for (qint64 id = 1; id <= 16; ++id)
            first.data.append(EventData{id});
        first.total = 40;
        bool failing = true;
        events.setPageSource([&](bool, int page, const EventViewmodel::PageReply &reply) {
            if (page == 1 && !failing)
                reply(Result<EventResult, ServiceError>::success(first), 200);
            else
                reply(Result<EventResult, ServiceError>::failure(
                          ServiceError::serverError(AnyError(), QStringLiteral("down"))),
                      500);
        });
        events.fetchEvents();
        QCOMPARE(events.listPage(), QStringLiteral("error"));
        failing = false;
        events.retry();
        QCOMPARE(events.listPage(), QStringLiteral("list"));
        events.fetchMoreEvents();
        QCOMPARE(events.viewStateCase(), ViewStateCase::failure);
        QVERIFY(events.pageFailed());
        QCOMPARE(events.listPage(), QStringLiteral("list"));
        QCOMPARE(events.eventData().size(), 16);
    }

    void appearance_data()
    {
        QTest::addColumn<QVariant>("flag");
        QTest::addColumn<bool>("filtered");
        QTest::newRow("true") << QVariant(true) << true;
        QTest::newRow("false") << QVariant(false) << false;
        QTest::newRow("absent") << QVariant() << false;
    }
    void appearance()
    {
        QFETCH(QVariant, flag);
        QFETCH(bool, filtered);
        SettingsStore store(m_folder.filePath(QStringLiteral("appear.json")));
        store.setValue(FilterKeys::isBrowseEventFilterApplied(), flag);
        const QStringList others = EventMainRules::otherListKeys();
        for (const QString &key : others)
            store.setValue(key, QStringList{QStringLiteral("x")});
        const QStringList own{FilterKeys::selectedEventTags(), FilterKeys::selectedEventType()};
        for (const QString &key : own)
            store.setValue(key, QStringList{QStringLiteral("kept")});

        EventViewmodel events(nullptr, &store);
        QList<bool> asked;
        events.setPageSource(
            [&](bool isFiltered, int, EventViewmodel::PageReply) { asked.append(isFiltered); });
        EventMainRules::appear(events, &store);

        QCOMPARE(events.isfilter(), filtered);
        QCOMPARE(events.fromMainView(), filtered);
        QCOMPARE(asked, QList<bool>{filtered});
        for (const QString &key : others)
            QVERIFY2(!store.value(key).isValid(), qPrintable(key));
        for (const QString &key : own)
            QVERIFY2(store.value(key).isValid(), qPrintable(key));
        QCOMPARE(store.value(FilterKeys::isBrowseEventFilterApplied()), flag);
    }

    void fourteenKeysInOrder()
    {
        const QStringList expected{
            "selectedLPlevel",           "selectedLPTags",        "selectedLPCategory",
            "selectedBooklevel",         "selectedBookTags",      "selectedBookCategory",
            "selectedCourselevel",       "selectedCourseTags",    "selectedCourseCategory",
            "selectedILTCourseCategory", "selectedILTCourseTags", "selectedILTCourselevel",
            "selectedSnippetFilterUser", "selectedSnippetTags"};
        QCOMPARE(EventMainRules::otherListKeys(), expected);
    }

    void reTapLoadsUnfilteredAndKeepsTheFlag()
    {
        SettingsStore store(m_folder.filePath(QStringLiteral("retap.json")));
        store.setValue(FilterKeys::isBrowseEventFilterApplied(), true);
        EventViewmodel events(nullptr, &store);
        QList<bool> asked;
        events.setPageSource(
            [&](bool isFiltered, int, EventViewmodel::PageReply) { asked.append(isFiltered); });
        EventMainRules::appear(events, &store);
        EventMainRules::reTapped(events);
        QCOMPARE(asked, (QList<bool>{true, false}));
        QVERIFY(!events.isfilter());
        QCOMPARE(store.value(FilterKeys::isBrowseEventFilterApplied()), QVariant(true));
    }

    void pagingTrigger_data()
    {
        using M = EventMainRules::More;
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("isfilter");
        QTest::addColumn<int>("more");
        QTest::newRow("not last") << 2 << int(ViewStateCase::success) << false << int(M::none);
        QTest::newRow("last, plain") << 4 << int(ViewStateCase::success) << false << int(M::plain);
        QTest::newRow("last, filtered") << 4 << int(ViewStateCase::success) << true << int(M::filtered);
        QTest::newRow("last, loading more")
            << 4 << int(ViewStateCase::loadingMore) << true << int(M::filtered);
        QTest::newRow("last, loading") << 4 << int(ViewStateCase::loading) << false << int(M::none);
        QTest::newRow("last, loading, filtered") << 4 << int(ViewStateCase::loading) << true << int(M::none);
        QTest::newRow("last, failure") << 4 << int(ViewStateCase::failure) << false << int(M::plain);
    }
    void pagingTrigger()
    {
        QFETCH(int, index);
        QFETCH(int, state);
        QFETCH(bool, isfilter);
        QFETCH(int, more);
        QCOMPARE(int(EventMainRules::moreFor(index, 5, ViewStateCase::Case(state), isfilter)), more);
    }

    void backRule_data()
    {
        QTest::addColumn<QVariant>("fromPush");
        QTest::addColumn<bool>("fromCopyLink");
        QTest::addColumn<bool>("rebuilt");
        QTest::newRow("from a card") << QVariant() << false << false;
        QTest::newRow("course assigned") << QVariant(QStringLiteral("course_assigned")) << false << true;
        QTest::newRow("other push") << QVariant(QStringLiteral("event_assigned")) << false << false;
        QTest::newRow("copied link") << QVariant() << true << true;
        QTest::newRow("both") << QVariant(QStringLiteral("course_assigned")) << true << true;
    }
    void backRule()
    {
        QFETCH(QVariant, fromPush);
        QFETCH(bool, fromCopyLink);
        QFETCH(bool, rebuilt);
        SettingsStore store(m_folder.filePath(QStringLiteral("back.json")));
        store.remove(StoredKeys::disableSplash());
        store.remove(StoredKeys::disableCourseListReload());
        CountingRebuilder rebuilder;
        RootRebuilder::setShared(&rebuilder);
        AppState state;
        if (fromPush.isValid())
            state.setFromPush(fromPush.toString());
        state.setFromCopyLink(fromCopyLink);

        QCOMPARE(EventBack::goBack(state, &store) == BackRule::Outcome::rebuildRoot, rebuilt);
        RootRebuilder::setShared(nullptr);
        QCOMPARE(rebuilder.rebuilds, rebuilt ? 1 : 0);
        QCOMPARE(store.value(StoredKeys::disableCourseListReload()), QVariant(true));
        QCOMPARE(store.value(StoredKeys::disableSplash()).toBool(), rebuilt);
        // A copied link is spent once the root is rebuilt, so a later back does not rebuild again.
        QVERIFY(!state.fromCopyLink() || !rebuilt);
        if (rebuilt)
            QVERIFY(!state.fromPush());
    }

    void cardOptions_data()
    {
        QTest::addColumn<QVariant>("assignAsTodo");
        QTest::addColumn<bool>("withCan");
        QTest::addColumn<bool>("hideAssignAsTodo");
        QTest::newRow("true") << QVariant(true) << true << false;
        QTest::newRow("false") << QVariant(false) << true << true;
        QTest::newRow("absent") << QVariant() << true << true;
        QTest::newRow("no can") << QVariant() << false << true;
    }
    void cardOptions()
    {
        QFETCH(QVariant, assignAsTodo);
        QFETCH(bool, withCan);
        QFETCH(bool, hideAssignAsTodo);
        EventData event;
        event.id = 42;
        if (withCan) {
            UserCan can;
            if (assignAsTodo.isValid())
                can.assignAsTodo = assignAsTodo.toBool();
            event.can = can;
        }
        const QVariantMap values = EventPages::cardOptionValues(event);
        QCOMPARE(values.value("snipID").toLongLong(), 42);
        QCOMPARE(values.value("type").toString(), QStringLiteral("event"));
        QCOMPARE(values.value("hideReport").toBool(), true);
        QCOMPARE(values.value("hideAssignAsTodo").toBool(), hideAssignAsTodo);
        QCOMPARE(values.value("isEvent").toBool(), true);
        QCOMPARE(values.value("isCourse").toBool(), false);
        QCOMPARE(values.value("isSnippet").toBool(), false);
    }

    void noEventGivesIdZeroAndHidesAssign()
    {
        const QVariantMap values = EventPages::cardOptionValues(std::nullopt);
        QCOMPARE(values.value("snipID").toLongLong(), 0);
        QCOMPARE(values.value("hideAssignAsTodo").toBool(), true);
    }

    void feedHeading_data()
    {
        using K = HomeFeedCatagory;
        QTest::addColumn<QVariant>("subscribed");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::newRow("subscribed, modified")
            << QVariant(true) << int(K::update_event_publish) << "newEventSubscription";
        QTest::newRow("subscribed, new")
            << QVariant(true) << int(K::new_event_publish) << "newEventSubscription";
        QTest::newRow("not, modified") << QVariant(false) << int(K::update_event_publish) << "modifiedEvent";
        QTest::newRow("not, new") << QVariant(false) << int(K::new_event_publish) << "newEvent";
        QTest::newRow("absent, modified") << QVariant() << int(K::update_event_publish) << "modifiedEvent";
        QTest::newRow("absent, new") << QVariant() << int(K::new_event_publish) << "newEvent";
        QTest::newRow("other kind") << QVariant(false) << int(K::new_course_publish) << "";
    }
    void feedHeading()
    {
        QFETCH(QVariant, subscribed);
        QFETCH(int, kind);
        QFETCH(QString, key);
        const std::optional<bool> isSubscribed =
            subscribed.isValid() ? std::optional<bool>(subscribed.toBool()) : std::nullopt;
        QCOMPARE(EventPages::feedHeadingKey(feedItem(isSubscribed, HomeFeedCatagory(kind))), key);
    }

    void whenLineLeavesOutWhatIsMissing_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("line");
        QTest::newRow("all") << "3rd Mar 2027"
                             << "09:00 AM"
                             << "10:30 AM"
                             << "3rd Mar 2027, 09:00 AM - 10:30 AM";
        QTest::newRow("nothing") << ""
                                 << ""
                                 << ""
                                 << "";
        QTest::newRow("day only") << "3rd Mar 2027"
                                  << ""
                                  << ""
                                  << "3rd Mar 2027";
        QTest::newRow("times only") << ""
                                    << "09:00 AM"
                                    << "10:30 AM"
                                    << "09:00 AM - 10:30 AM";
        QTest::newRow("no end") << "3rd Mar 2027"
                                << "09:00 AM"
                                << ""
                                << "3rd Mar 2027, 09:00 AM";
        QTest::newRow("no start") << "3rd Mar 2027"
                                  << ""
                                  << "10:30 AM"
                                  << "3rd Mar 2027, 10:30 AM";
    }
    void whenLineLeavesOutWhatIsMissing()
    {
        QFETCH(QString, day);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, line);
        QCOMPARE(EventPages::whenLine(day, start, end), line);
    }

    void feedOpensItsEventOrNothing()
    {
        const std::optional<ScreenOpen> open =
            EventRoutes::feedOpen(feedItem(false, HomeFeedCatagory::new_event_publish, 503));
        QVERIFY(open);
        QCOMPARE(open->kind, ScreenKind::eventPreview);
        QCOMPARE(open->arguments.value("eventId").toLongLong(), 503);
        // Never a stand-in event: without an id the card opens the deleted page.
        QVERIFY(!EventRoutes::feedOpen(feedItem(false, HomeFeedCatagory::new_event_publish, std::nullopt)));
        FeedData withoutData;
        withoutData.type = HomeFeedCatagory::new_event_publish;
        QVERIFY(!EventRoutes::feedOpen(withoutData));
        QCOMPARE(EventPages::feedOptionValues(withoutData).value("snipID").toLongLong(), 0);
        QCOMPARE(EventPages::feedOptionValues(withoutData).value("hideAssignAsTodo").toBool(), false);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_EventScreenRules)
#include "tst_EventScreenRules.moc"
