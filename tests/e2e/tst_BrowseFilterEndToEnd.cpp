// The Browse tab's filter button through the real host, its sheet host and sheets against the demo
// server: in Spanish, the events filtered by "offline" and the tag "team + partners" send the code and
// the tag whole, list only such events and badge the button with 2; a host whose tag route answers 500
// shows the error view and its retry builds the sheet; the snippets filtered by a poster found through
// the sheet's search send only that poster.

#include "DemoAppFixture.h"
#include "EventWait.h"
#include "FilterChipsInScene.h"
#include "SignedInScene.h"
#include "TestMain.h"

#include "app/ContentViewModel.h"
#include "app/MainViewModel.h"
#include "app/ProgramScreens.h"
#include "auth/KeychainViewModel.h"
#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "browse/BrowseCourseCategorySelecterModel.h"
#include "browse/NewSearchViewRules.h"
#include "event/EventViewmodel.h"
#include "filter/EventFilterSheet.h"
#include "filter/FilterKeys.h"
#include "filter/SnippetFilterSheet.h"
#include "kit/Console.h"
#include "snippet/SnippetViewModel.h"
#include "state/AppState.h"

#include <QQuickItem>
#include <QUrlQuery>
#include <QtTest>

namespace {

void collectFilterItems(QQuickItem *under, const QString &name, QList<QQuickItem *> &found)
{
    if (!under)
        return;
    if (under->objectName() == name)
        found.append(under);
    for (QQuickItem *child : under->childItems())
        collectFilterItems(child, name, found);
}

QString sentValue(const LoggedRequest &request, const QString &name)
{
    for (const auto &[itemName, value] : QUrlQuery(request.query).queryItems(QUrl::FullyDecoded)) {
        if (itemName == name)
            return value;
    }
    return QString();
}

} // namespace

class tst_BrowseFilterEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    QTemporaryDir m_folder;
    SignedInScene m_launched;

    QQuickWindow *window() const { return m_launched.scene()->window(); }
    ContentViewModel *root() const { return m_launched.scene()->root(); }

    // The first shown item of that name, the sheets' layer included; nullptr when none is.
    QQuickItem *shown(const QString &name) const
    {
        QList<QQuickItem *> found;
        collectFilterItems(window()->contentItem(), name, found);
        for (QQuickItem *item : std::as_const(found)) {
            if (item->isVisible())
                return item;
        }
        return nullptr;
    }
    // The shown item whose name starts with `prefix` and whose label or title is `text`.
    QQuickItem *labelled(const QString &prefix, const QString &text, QQuickItem *under = nullptr) const
    {
        if (!under)
            under = window()->contentItem();
        if (under->objectName().startsWith(prefix) && under->isVisible() &&
            (under->property("label").toString() == text || under->property("title").toString() == text))
            return under;
        for (QQuickItem *child : under->childItems()) {
            if (QQuickItem *found = labelled(prefix, text, child))
                return found;
        }
        return nullptr;
    }
    void click(QQuickItem *item) const
    {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window(), Qt::LeftButton, {}, centre.toPoint());
    }
    NewSearchViewRules *header() const
    {
        QQuickItem *tab = shown(QStringLiteral("browseSearchView"));
        return tab ? tab->property("headerRules").value<NewSearchViewRules *>() : nullptr;
    }
    bool openBrowseAt(BrowseCourseCategory category)
    {
        if (!m_app.signInByLogin(DemoServerProcess::demoEmail()) ||
            !m_launched.launch(m_app, {.signIn = false}))
            return false;
        if (!waitUntil([&] { return shown(QStringLiteral("tab_browse")) != nullptr; }, replyTimeoutMs))
            return false;
        root()->mainViewModel()->setSelectedMainTabBarItem(MainTabBarItem::browse);
        if (!waitUntil([&] { return shown(QStringLiteral("browseSearchView")) != nullptr; }, replyTimeoutMs))
            return false;
        auto *strip = shown(QStringLiteral("browseSearchView"))
                          ->property("selecter")
                          .value<BrowseCourseCategorySelecterModel *>();
        if (!strip)
            return false;
        int index = 0;
        for (const CategorySelectorModel::Entry &entry : strip->categories()->entries()) {
            if (entry.id.toString() == rawName(category))
                break;
            ++index;
        }
        strip->select(index);
        return waitUntil([&] { return header() && header()->category() == int(category); }, replyTimeoutMs);
    }
    // The learner presses the header's filter button; the host's sheet of that name comes up.
    template <class Sheet> Sheet *openSheet(const QString &view)
    {
        QQuickItem *button = shown(QStringLiteral("filterButton"));
        if (!button)
            return nullptr;
        click(button);
        Sheet *sheet = nullptr;
        waitUntil(
            [&] {
                QQuickItem *item = shown(view);
                sheet = item ? item->property("sheet").value<Sheet *>() : nullptr;
                return sheet != nullptr;
            },
            replyTimeoutMs);
        return sheet;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QVERIFY(m_folder.isValid());
        QVERIFY(usePrivateRuntimeFolder(m_folder));
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        registerProgramScreens(m_launched.registry);
    }

    void init()
    {
        QString error;
        QVERIFY2(m_server.reset(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        AppState::shared().setSelectedBrowseTab(std::nullopt);
        // No course to resume: the resume page would cover the tabs.
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("lastVisitedCourse"), 404)));
        // No snippet cards: a video card's player would reach past loopback.
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("browseSnippet"), 500)));
    }

    void cleanup()
    {
        m_launched.quit();
        m_server.clearFaults();
        for (const FilterKeys::Key &key : FilterKeys::all())
            SettingsStore::standard().remove(key.name);
        m_app.endTest();
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }

    void spanishEventsByOfflineAndATag()
    {
        LocalizationManager::shared().setLanguage(SelectedLanguage::spanish);
        QVERIFY(openBrowseAt(BrowseCourseCategory::events));
        auto *sheet = openSheet<EventFilterSheet>(QStringLiteral("eventFilterView"));
        QVERIFY(sheet);
        QTRY_VERIFY(labelled(QStringLiteral("typeRow"), qtTrId("offline")));
        click(labelled(QStringLiteral("typeRow"), qtTrId("offline")));
        QTRY_VERIFY(FilterChipsInScene::find(window()->contentItem(), QStringLiteral("team + partners")));
        FilterChipsInScene::tap(
            window(), FilterChipsInScene::find(window()->contentItem(), QStringLiteral("team + partners")));
        QTRY_COMPARE(sheet->noOfFilter(), 2);
        QVERIFY(m_server.clearRequests());
        click(shown(QStringLiteral("applyButton")));
        EventViewmodel *events = root()->eventViewmodel();
        QTRY_VERIFY_WITH_TIMEOUT(!m_server.requestsTo(QStringLiteral("events")).isEmpty() &&
                                     !events->isLoading() && !events->eventData().isEmpty(),
                                 replyTimeoutMs);
        const QList<LoggedRequest> sent = m_server.requestsTo(QStringLiteral("events"));
        QCOMPARE(sentValue(sent.last(), QStringLiteral("filters[type][0]")), QStringLiteral("offline"));
        QCOMPARE(sentValue(sent.last(), QStringLiteral("filters[tags][0]")),
                 QStringLiteral("team + partners"));
        for (const EventData &event : events->eventData()) {
            QCOMPARE(event.type.value_or(QString()), QStringLiteral("offline"));
            QVERIFY(event.tags.value_or(QStringList()).contains(QStringLiteral("team + partners")));
        }
        // The sheet has gone and the header's button carries the count.
        QTRY_VERIFY(!shown(QStringLiteral("eventFilterView")));
        QTRY_COMPARE(header()->filterCount(), 2);
    }

    void aHostWhoseTagsFailRetries()
    {
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("getEventTags"), 500)));
        QVERIFY(openBrowseAt(BrowseCourseCategory::events));
        click(shown(QStringLiteral("filterButton")));
        QQuickItem *error = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((error = shown(QStringLiteral("hostError"))) != nullptr, replyTimeoutMs);
        QVERIFY(!shown(QStringLiteral("eventFilterView")));
        QVERIFY(m_server.clearFaults());
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("browseSnippet"), 500)));
        QVERIFY(QMetaObject::invokeMethod(error, "action"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("eventFilterView")), replyTimeoutMs);
        QCOMPARE(m_server.requestsTo(QStringLiteral("getEventTags")).size(), 2);
    }

    void snippetsByAPosterFoundThroughTheSearch()
    {
        QVERIFY(openBrowseAt(BrowseCourseCategory::snippets));
        auto *sheet = openSheet<SnippetFilterSheet>(QStringLiteral("snippetFilterView"));
        QVERIFY(sheet);
        QTRY_COMPARE_WITH_TIMEOUT(sheet->usersPage(), QStringLiteral("list"), replyTimeoutMs);
        QQuickItem *field = shown(QStringLiteral("userSearchField"));
        QVERIFY(field);
        click(field);
        for (const char letter : {'r', 'a', 'v'})
            QTest::keyClick(window(), letter);
        QTest::keyClick(window(), Qt::Key_Return);
        QTRY_COMPARE(sheet->filteredUserCount(), 1);
        QTRY_VERIFY(shown(QStringLiteral("userRow0")));
        click(shown(QStringLiteral("userRow0")));
        QTRY_COMPARE(sheet->noOfFilter(), 1);
        QVERIFY(m_server.clearRequests());
        click(shown(QStringLiteral("applyButton")));
        QTRY_VERIFY_WITH_TIMEOUT(!m_server.requestsTo(QStringLiteral("browseSnippet")).isEmpty(),
                                 replyTimeoutMs);
        const QList<LoggedRequest> sent = m_server.requestsTo(QStringLiteral("browseSnippet"));
        QCOMPARE(sentValue(sent.last(), QStringLiteral("filters[created_by][0]")), QStringLiteral("2"));
        QVERIFY(sentValue(sent.last(), QStringLiteral("filters[created_by][1]")).isEmpty());
        QCOMPARE(FilterSelections::ids(FilterKeys::selectedSnippetFilterUser()), QList<qint64>{2});
        QTRY_COMPARE(header()->filterCount(), 1);
    }
};

VELMORA_TEST_WEB_MAIN(tst_BrowseFilterEndToEnd)
#include "tst_BrowseFilterEndToEnd.moc"
