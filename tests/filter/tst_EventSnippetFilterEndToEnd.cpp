// The Browse hosts and the event and snippet sheets through the real QML against the demo server, opened
// as the registry's kinds for real lists: in Spanish, the Browse events filtered by "offline" and the tag
// "team + partners" send the code and the tag whole and list only such events; the Browse snippets
// filtered by a poster found through the search (from the keyboard) list only that poster's posts; a
// host whose tag route answers 500 shows the error view and its retry builds the sheet; the topic page's
// events filtered by mandatory list only mandatory events; opening and cancelling a topic page's
// snippet sheet leaves the Browse snippet filter in place.

#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "FilterChipsInScene.h"
#include "SceneInput.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "auth/KeychainViewModel.h"
#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "event/EventViewmodel.h"
#include "filter/EventFilterSheet.h"
#include "filter/FilterKeys.h"
#include "filter/FilterPages.h"
#include "filter/SnippetFilterSheet.h"
#include "kit/Console.h"
#include "shell/ScreenRegistry.h"
#include "snippet/SnippetViewModel.h"
#include "topic/TopicLandingViewModels.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace EventSnippetFilterEndToEndTest {

QString sentValue(const LoggedRequest &request, const QString &name)
{
    for (const auto &[itemName, value] : QUrlQuery(request.query).queryItems(QUrl::FullyDecoded))
        if (itemName == name)
            return value;
    return QString();
}

bool listSettled(const PagedListBase &list)
{
    return waitUntil(
        [&] {
            return !list.isLoading() && list.viewStateCase() != ViewStateCase::loading &&
                   list.viewStateCase() != ViewStateCase::loadingMore;
        },
        replyTimeoutMs);
}

} // namespace EventSnippetFilterEndToEndTest

using namespace EventSnippetFilterEndToEndTest;

class tst_EventSnippetFilterEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<ShellScene> m_scene;

    QQuickItem *open(const ScreenOpen &screen)
    {
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *loader =
            m_scene->show(QStringLiteral("ScreenLoader"), {{QStringLiteral("kind"), int(screen.kind)},
                                                           {QStringLiteral("arguments"), screen.arguments}});
        if (!loader || !loader->property("registered").toBool())
            return nullptr;
        loader->setHeight(844);
        return loader;
    }

    bool drawn()
    {
        QSignalSpy swapped(&m_scene->window(), &QQuickWindow::frameSwapped);
        m_scene->window().update();
        return swapped.wait(5000);
    }

    template <class Sheet> Sheet *sheetIn(const QString &view) const
    {
        QQuickItem *item = m_scene ? m_scene->find(view) : nullptr;
        return item ? item->property("sheet").value<Sheet *>() : nullptr;
    }

    void click(QQuickItem *item)
    {
        QVERIFY(item && item->isVisible());
        SceneInput::tapCentre(&m_scene->window(), item);
        QVERIFY(drawn());
    }

    // The shown item named `objectName` whose label or title is `text`.
    QQuickItem *named(const QString &objectName, const QString &text, QQuickItem *under = nullptr)
    {
        if (!under)
            under = m_scene->window().contentItem();
        if (under->objectName().startsWith(objectName) && under->isVisible() &&
            (under->property("label").toString() == text || under->property("title").toString() == text))
            return under;
        for (QQuickItem *child : under->childItems())
            if (QQuickItem *found = named(objectName, text, child))
                return found;
        return nullptr;
    }

    void press(Qt::Key key) { QTest::keyClick(&m_scene->window(), key); }

    bool tabTo(const QString &name)
    {
        for (int i = 0; i < 60; ++i) {
            press(Qt::Key_Tab);
            for (QQuickItem *at = m_scene->window().activeFocusItem(); at; at = at->parentItem())
                if (at->objectName() == name)
                    return true;
        }
        return false;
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
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_server.clearRequests());
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        FilterPages::registerCourseFilter(*m_registry);
        FilterPages::registerEventAndSnippetFilters(*m_registry);
        FilterPages::registerFilterHosts(*m_registry);
    }

    void cleanup()
    {
        m_scene.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        for (const FilterKeys::Key &key : FilterKeys::all())
            SettingsStore::standard().remove(key.name);
        m_server.clearFaults();
        m_app.endTest();
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }

    void spanishBrowseEventsByOfflineAndATag()
    {
        LocalizationManager::shared().setLanguage(SelectedLanguage::spanish);
        EventViewmodel list;
        QVERIFY(open(FilterPages::openEventFilterMain(&list)));
        QVERIFY(waitUntil([&] { return sheetIn<EventFilterSheet>(QStringLiteral("eventFilterView")); },
                          replyTimeoutMs));
        QVERIFY(drawn());
        click(named(QStringLiteral("typeRow"), qtTrId("offline")));
        QVERIFY(FilterChipsInScene::find(m_scene->window().contentItem(), QStringLiteral("team + partners")));
        FilterChipsInScene::tap(
            &m_scene->window(),
            FilterChipsInScene::find(m_scene->window().contentItem(), QStringLiteral("team + partners")));
        QVERIFY(drawn());
        EventFilterSheet *sheet = sheetIn<EventFilterSheet>(QStringLiteral("eventFilterView"));
        QCOMPARE(sheet->noOfFilter(), 2);
        QVERIFY(m_server.clearRequests());
        click(m_scene->find(QStringLiteral("applyButton")));
        QVERIFY(listSettled(list));
        const QList<LoggedRequest> sent = m_server.requestsTo(QStringLiteral("events"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sentValue(sent.at(0), QStringLiteral("filters[type][0]")), QStringLiteral("offline"));
        QCOMPARE(sentValue(sent.at(0), QStringLiteral("filters[tags][0]")),
                 QStringLiteral("team + partners"));
        QVERIFY2(sent.at(0).query.contains(QStringLiteral("team%20%2B%20partners")),
                 qPrintable(sent.at(0).query));
        QVERIFY(!list.eventData().isEmpty());
        for (const EventData &event : list.eventData()) {
            QCOMPARE(event.type.value_or(QString()), QStringLiteral("offline"));
            QVERIFY(event.tags.value_or(QStringList()).contains(QStringLiteral("team + partners")));
        }
        QCOMPARE(list.noOfEventFilters(), 2);
        QCOMPARE(FilterSelections::texts(FilterKeys::selectedEventType()),
                 QStringList{QStringLiteral("offline")});
        QCOMPARE(SettingsStore::standard().value(FilterKeys::isBrowseEventFilterApplied()), QVariant(true));
    }

    // From the keyboard: Tab to the search, type, Return, Tab to the poster, Space, Tab to Apply, Return.
    void browseSnippetsByAPosterFoundThroughTheSearch()
    {
        SnippetViewModel list;
        QVERIFY(open(FilterPages::openSnippetFilterMain(&list)));
        QVERIFY(waitUntil(
            [&] {
                SnippetFilterSheet *sheet = sheetIn<SnippetFilterSheet>(QStringLiteral("snippetFilterView"));
                return sheet && sheet->usersPage() == QLatin1String("list");
            },
            replyTimeoutMs));
        QVERIFY(drawn());
        SnippetFilterSheet *sheet = sheetIn<SnippetFilterSheet>(QStringLiteral("snippetFilterView"));
        QVERIFY(tabTo(QStringLiteral("userSearchField")));
        for (const char letter : {'r', 'a', 'v'})
            QTest::keyClick(&m_scene->window(), letter);
        press(Qt::Key_Return);
        QCOMPARE(sheet->filteredUserCount(), 1);
        QVERIFY(drawn());
        QVERIFY(tabTo(QStringLiteral("userRow0")));
        press(Qt::Key_Space);
        QCOMPARE(sheet->noOfFilter(), 1);
        QVERIFY(tabTo(QStringLiteral("applyButton")));
        QVERIFY(m_server.clearRequests());
        press(Qt::Key_Return);
        QVERIFY(listSettled(list));
        const QList<LoggedRequest> sent = m_server.requestsTo(QStringLiteral("browseSnippet"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sentValue(sent.at(0), QStringLiteral("filters[created_by][0]")), QStringLiteral("2"));
        QVERIFY(!list.snippets().isEmpty());
        for (const SharedSnippet &snippet : list.snippets())
            QCOMPARE(snippet->createdUser.value_or(QString()), QStringLiteral("Ravi Menon"));
        QCOMPARE(FilterSelections::ids(FilterKeys::selectedSnippetFilterUser()), QList<qint64>{2});
    }

    void aHostWhoseTagsFailRetries()
    {
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("getEventTags"), 500)));
        EventViewmodel list;
        QVERIFY(open(FilterPages::openEventFilterMain(&list)));
        QQuickItem *error = m_scene->find(QStringLiteral("hostError"));
        QVERIFY(waitUntil([&] { return error->isVisible(); }, replyTimeoutMs));
        QVERIFY(!m_scene->find(QStringLiteral("hostSheet"))->property("active").toBool());
        QVERIFY(m_server.clearFaults());
        QVERIFY(drawn());
        // The retry is the error view's button.
        QVERIFY(QMetaObject::invokeMethod(error, "action"));
        QVERIFY(waitUntil([&] { return sheetIn<EventFilterSheet>(QStringLiteral("eventFilterView")); },
                          replyTimeoutMs));
        QCOMPARE(m_server.requestsTo(QStringLiteral("getEventTags")).size(), 2);
        QVERIFY(drawn());
        QVERIFY(m_scene->find(QStringLiteral("topicsSection"))->isVisible());
    }

    void topicEventsByMandatory()
    {
        TopicLandingEventViewModel list;
        list.setTagName(QStringLiteral("safety"));
        list.refreshStraight();
        QVERIFY(listSettled(list));
        bool someOptional = false;
        for (const topic::Event &event : list.eventData())
            someOptional = someOptional || !event.isMandatory.value_or(false);
        QVERIFY(someOptional);
        QVERIFY(open(FilterPages::openEventFilter(&list, true)));
        QVERIFY(drawn());
        QVERIFY(!m_scene->find(QStringLiteral("topicsSection"))->isVisible());
        click(m_scene->find(QStringLiteral("mandatoryRow")));
        click(m_scene->find(QStringLiteral("applyButton")));
        QVERIFY(listSettled(list));
        QVERIFY(!list.eventData().isEmpty());
        for (const topic::Event &event : list.eventData())
            QVERIFY(event.isMandatory.value_or(false));
        QCOMPARE(list.noOfTopicEventFilters(), 1);
        QCOMPARE(SettingsStore::standard().value(FilterKeys::selectedTopicsLandingEventIsMadatory()),
                 QVariant(true));
        QVERIFY(!SettingsStore::standard().value(FilterKeys::selectedEventIsMadatory()).isValid());
    }

    void cancellingATopicSnippetSheetKeepsTheBrowseFilter()
    {
        FilterSelections::storeIds(FilterKeys::selectedSnippetFilterUser(), {2});
        SettingsStore::standard().setValue(FilterKeys::isBrowseSnippetFilterApplied(), true);
        TopicLandingSnippetViewModel list;
        list.setTagName(QStringLiteral("safety"));
        QVERIFY(open(FilterPages::openSnippetFilter(&list, true)));
        QVERIFY(waitUntil(
            [&] {
                SnippetFilterSheet *sheet = sheetIn<SnippetFilterSheet>(QStringLiteral("snippetFilterView"));
                return sheet && sheet->usersPage() == QLatin1String("list");
            },
            replyTimeoutMs));
        QVERIFY(drawn());
        QSignalSpy closed(m_scene->item(), SIGNAL(dismissRequested()));
        m_scene->find(QStringLiteral("snippetFilterView"))->forceActiveFocus();
        press(Qt::Key_Escape);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(FilterSelections::ids(FilterKeys::selectedSnippetFilterUser()), QList<qint64>{2});
        QCOMPARE(SettingsStore::standard().value(FilterKeys::isBrowseSnippetFilterApplied()), QVariant(true));
        QVERIFY(!list.isfilter());
    }
};

VELMORA_TEST_MAIN(tst_EventSnippetFilterEndToEnd)
#include "tst_EventSnippetFilterEndToEnd.moc"
