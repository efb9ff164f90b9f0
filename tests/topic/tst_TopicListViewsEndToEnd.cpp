// The topic page's snippet, course, learning-path, book and event lists against the demo server, in a
// test host (the tabs that place them come later): each pages to its last page and no further, two quick
// appearances of the last card send one request (a later page failing keeps the cards with a retry); pull to
// refresh reloads page 1 and stops its indicator; the filter control (from the keys) asks for its member's
// sheet with its arguments; an applied course filter shows its badge; scrolling up hides the page's header
// and the top shows it; the snippet list alone is guarded from captures when the learner's setting asks for
// it.

#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "SimulatedCaptureGuard.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "auth/KeychainViewModel.h"
#include "base/SettingsStore.h"
#include "base/StoredProtection.h"
#include "filter/FilterKeys.h"
#include "filter/FilterPages.h"
#include "kit/Console.h"
#include "media/WebEngineStart.h"
#include "shell/ScreenKinds.h"
#include "topic/TopicLandingMainContentModel.h"
#include "topic/TopicLandingMainViewModel.h"
#include "topic/TopicListScreens.h"

#include <QAccessible>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class tst_TopicListViewsEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<TopicLandingMainContentModel> m_page;
    QObject *m_list = nullptr;

    static QString component(const QString &member)
    {
        if (member == QLatin1String("snippets"))
            return QStringLiteral("TopicLandingSnippetScrollView");
        if (member == QLatin1String("courses"))
            return QStringLiteral("TopicLandingCourseScrollView");
        if (member == QLatin1String("books"))
            return QStringLiteral("TopicLandingBooksScrollView");
        if (member == QLatin1String("events"))
            return QStringLiteral("TopicLandingEventScrollview");
        return QStringLiteral("TopicLandingLearningPathScrollView");
    }
    QObject *listOf(const QString &member) const
    {
        if (member == QLatin1String("snippets"))
            return m_page->snippetVm();
        if (member == QLatin1String("courses"))
            return m_page->courseVm();
        if (member == QLatin1String("books"))
            return m_page->booksVm();
        if (member == QLatin1String("events"))
            return m_page->eventVm();
        return m_page->learningPathVm();
    }
    static QString vmProperty(const QString &member)
    {
        if (member == QLatin1String("snippets"))
            return QStringLiteral("snippetVm");
        if (member == QLatin1String("courses"))
            return QStringLiteral("courseVm");
        if (member == QLatin1String("books"))
            return QStringLiteral("topicLandingBookVm");
        if (member == QLatin1String("events"))
            return QStringLiteral("eventVm");
        return QStringLiteral("learningPathVm");
    }
    // The topic of the books and events lists holds 40 of each; the others' is "design".
    static QString tagOf(const QString &member)
    {
        return member == QLatin1String("books") || member == QLatin1String("events")
                   ? QStringLiteral("cold storage")
                   : QStringLiteral("design");
    }
    int listRequests() const
    {
        int sent = 0;
        for (const LoggedRequest &request : m_server.requests())
            if (request.route.startsWith(QLatin1String("topicLanding")) &&
                !request.route.startsWith(QLatin1String("topicLandingTags")))
                ++sent;
        return sent;
    }
    TopicLandingListBase *topicList() const { return qobject_cast<TopicLandingListBase *>(m_list); }
    int rows() const { return topicList()->rowsModel()->rowCount(); }
    bool settled() const
    {
        return waitUntil(
            [&] {
                return !topicList()->isLoading() && topicList()->viewStateCase() != ViewStateCase::loading &&
                       topicList()->viewStateCase() != ViewStateCase::loadingMore;
            },
            replyTimeoutMs);
    }

    // The member's list of the topic, once its first page is shown; `stored` lists it by the topic
    // page's stored filter selections.
    QQuickItem *showList(const QString &member, const QString &topic = QString(), bool stored = false)
    {
        const QString tag = topic.isEmpty() ? tagOf(member) : topic;
        m_page = std::make_unique<TopicLandingMainContentModel>();
        m_list = listOf(member);
        topicList()->setTagName(tag);
        if (stored) {
            topicList()->setIsfilter(true);
            topicList()->setFromMainView(true);
        }
        topicList()->refreshStraight();
        if (!settled())
            return nullptr;
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *view = m_scene->show(
            component(member), {{vmProperty(member), QVariant::fromValue(m_list)},
                                {QStringLiteral("tagName"), tag},
                                {QStringLiteral("topicPage"), QVariant::fromValue(m_page.get())},
                                {QStringLiteral("optionState"), QVariant::fromValue(m_page->optionState())}});
        if (!view || !waitUntil([&] { return m_scene->find(QStringLiteral("topicListCard0")); }, 5000))
            return nullptr;
        return view;
    }
    QQuickItem *rowsView() const { return m_scene->find(QStringLiteral("topicListRows")); }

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
        QVERIFY(m_app.signInByLogin());
        QVERIFY(m_server.clearRequests());
    }
    void cleanup()
    {
        m_scene.reset();
        m_page.reset();
        m_list = nullptr;
        m_server.clearFaults();
        m_app.endTest();
    }

    void eachListPagesToTheEnd_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("pages");
        QTest::newRow("courses") << "courses"
                                 << "design" << 41 << 3;
        QTest::newRow("snippets") << "snippets"
                                  << "design" << 4 << 1;
        QTest::newRow("paths") << "learningPaths"
                               << "design" << 1 << 1;
        QTest::newRow("fleet routing, courses") << "courses"
                                                << "fleet routing" << 40 << 3;
        QTest::newRow("fleet routing, snippets") << "snippets"
                                                 << "fleet routing" << 40 << 3;
        QTest::newRow("fleet routing, paths") << "learningPaths"
                                              << "fleet routing" << 40 << 3;
        QTest::newRow("books") << "books"
                               << "cold storage" << 40 << 3;
        QTest::newRow("events") << "events"
                                << "cold storage" << 40 << 3;
    }
    void eachListPagesToTheEnd()
    {
        QFETCH(QString, member);
        QFETCH(QString, tag);
        QFETCH(int, total);
        QFETCH(int, pages);
        QVERIFY(showList(member, tag));
        QVERIFY(waitUntilRequestsEnd());
        // Short cards may bring a page in as soon as they are laid out; each move to the end brings one.
        for (int page = 2; page <= pages && rows() < total; ++page) {
            const int before = rows();
            QMetaObject::invokeMethod(rowsView(), "positionViewAtEnd");
            QTRY_VERIFY_WITH_TIMEOUT(rows() > before, replyTimeoutMs);
            QVERIFY(settled());
            QVERIFY(waitUntilRequestsEnd());
        }
        QCOMPARE(rows(), total);
        QMetaObject::invokeMethod(rowsView(), "positionViewAtBeginning");
        QMetaObject::invokeMethod(rowsView(), "positionViewAtEnd");
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(listRequests(), pages);
    }

    // Two appearances of the last card in one turn: one request.
    void twoQuickLoadMoresSendOne_data()
    {
        QTest::addColumn<QString>("member");
        QTest::newRow("courses") << "courses";
        QTest::newRow("books") << "books";
        QTest::newRow("events") << "events";
    }
    void twoQuickLoadMoresSendOne()
    {
        QFETCH(QString, member);
        m_page = std::make_unique<TopicLandingMainContentModel>();
        m_list = listOf(member);
        topicList()->setTagName(tagOf(member));
        topicList()->refreshStraight();
        QVERIFY(settled());
        QVERIFY(waitUntilRequestsEnd());
        const int before = listRequests();
        // The tag goes with each ask, whatever the list held.
        topicList()->setTagName(QString());
        TopicListScreens::cardAppeared(m_list, member, rows() - 1, tagOf(member));
        TopicListScreens::cardAppeared(m_list, member, rows() - 1, tagOf(member));
        QCOMPARE(topicList()->tagName(), tagOf(member));
        QVERIFY(settled());
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(listRequests(), before + 1);
        QCOMPARE(rows(), 32);
    }

    // A later page that fails keeps the cards, with a translated retry below the last; the retry asks
    // for that page again.
    void aFailedLaterPageKeepsTheCards()
    {
        DemoFault failing = DemoFault::forcedStatus(QStringLiteral("topicLandingBooks"), 500);
        failing.query = QStringLiteral("page=2");
        QVERIFY(m_server.addFault(failing).has_value());
        QVERIFY(showList(QStringLiteral("books")));
        QMetaObject::invokeMethod(rowsView(), "positionViewAtEnd");
        QQuickItem *retry = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((retry = m_scene->find(QStringLiteral("pageRetry"))) && retry->isVisible(),
                                 replyTimeoutMs);
        QCOMPARE(rows(), 16);
        QVERIFY(rowsView()->isVisible());
        QCOMPARE(ShellScene::find(retry, QStringLiteral("title"))->property("text").toString(),
                 qtTrId("refresh"));
        m_server.clearFaults();
        QMetaObject::invokeMethod(retry, "action");
        QTRY_COMPARE_WITH_TIMEOUT(rows(), 32, replyTimeoutMs);
    }

    void pullToRefreshReloadsPageOne()
    {
        QQuickItem *view = showList(QStringLiteral("courses"));
        QVERIFY(view);
        QMetaObject::invokeMethod(rowsView(), "positionViewAtEnd");
        QTRY_VERIFY_WITH_TIMEOUT(rows() == 32, replyTimeoutMs);
        QVERIFY(settled());
        QVERIFY(m_server.clearRequests());
        QMetaObject::invokeMethod(view, "refresh");
        QVERIFY(view->property("refreshing").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!view->property("refreshing").toBool(), replyTimeoutMs);
        QCOMPARE(rows(), 16);
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(listRequests(), 1);
        QCOMPARE(topicList()->page(), 2);
    }

    void theFilterControlAsksForItsSheet_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("pathFlag");
        QTest::newRow("snippets") << "snippets" << int(ScreenKind::snippetFilter) << false;
        QTest::newRow("courses") << "courses" << int(ScreenKind::courseFilter) << false;
        QTest::newRow("paths") << "learningPaths" << int(ScreenKind::courseFilter) << true;
        QTest::newRow("books") << "books" << int(ScreenKind::courseFilter) << false;
        QTest::newRow("events") << "events" << int(ScreenKind::eventFilter) << false;
    }
    void theFilterControlAsksForItsSheet()
    {
        QFETCH(QString, member);
        QFETCH(int, kind);
        QFETCH(bool, pathFlag);
        QQuickItem *view = showList(member);
        QVERIFY(view);
        QSignalSpy asked(view, SIGNAL(filterRequested(int, QVariant)));
        QQuickItem *button = m_scene->find(QStringLiteral("topicFilterButton"));
        QVERIFY(button);
        button->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(ShellScene::ringShown(button));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), qtTrId("browseFilter"));
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).at(0).toInt(), kind);
        const QVariantMap arguments = asked.at(0).at(1).toMap();
        QCOMPARE(arguments.value(FilterPages::Name::isFromTopicsLanding).toBool(), true);
        if (kind == int(ScreenKind::courseFilter)) {
            QCOMPARE(arguments.value(FilterPages::Name::tagName).toString(), tagOf(member));
            QCOMPARE(arguments.value(FilterPages::Name::isFromTopicLandingLearningPath).toBool(), pathFlag);
            QCOMPARE(arguments.value(FilterPages::Name::isFromTopicLandingBook).toBool(),
                     member == QLatin1String("books"));
        }
        QTRY_VERIFY(view->property("sheetShown").toBool());
        // Dismissed, then a click asks again for the same sheet.
        QObject *cover = view->findChild<QObject *>(QStringLiteral("topicCardCover"));
        QVERIFY(cover);
        QMetaObject::invokeMethod(cover, "dismiss");
        QTRY_VERIFY(!view->property("sheetShown").toBool());
        const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre.toPoint());
        QTRY_COMPARE(asked.size(), 2);
        QCOMPARE(asked.at(1).at(0).toInt(), kind);
        QCOMPARE(asked.at(1).at(1).toMap(), arguments);
    }

    // A count of filters in force shows its badge, and the name says so.
    void anAppliedFilterShowsItsBadge()
    {
        QVERIFY(showList(QStringLiteral("courses")));
        QQuickItem *badge = m_scene->find(QStringLiteral("filterBadge"));
        QVERIFY(badge && !badge->isVisible());
        m_page->courseVm()->setCourseFilterCount(2);
        QTRY_VERIFY(badge->isVisible());
        QCOMPARE(m_scene->find(QStringLiteral("filterBadgeText"))->property("text").toString(),
                 QStringLiteral("2"));
        QCOMPARE(m_scene->find(QStringLiteral("topicFilterLabel"))->property("spacing").toInt(), 5);
        QAccessibleInterface *accessible =
            QAccessible::queryAccessibleInterface(m_scene->find(QStringLiteral("topicFilterButton")));
        QCOMPARE(accessible->text(QAccessible::Name), qtTrId("browseFilterApplied").arg(2));
    }

    // The topic page's stored selections (a category and a level, or a poster) list only the rows that
    // match, over the pages they fill.
    void storedSelectionsFilterTheRows_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<QString>("secondKey");
        QTest::addColumn<QList<qint64>>("secondIds");
        QTest::addColumn<int>("total");
        QTest::newRow("courses, a category and a level")
            << "courses" << FilterKeys::selectedCourseCategoryForTopicsLanding() << QList<qint64>{2}
            << FilterKeys::selectedCourselevelForTopicsLanding() << QList<qint64>{1} << 7;
        QTest::newRow("courses, two categories")
            << "courses" << FilterKeys::selectedCourseCategoryForTopicsLanding() << QList<qint64>{2, 5}
            << QString() << QList<qint64>{} << 27;
        QTest::newRow("paths, a category and a level")
            << "learningPaths" << FilterKeys::selectedLearningPathCategoryForTopicsLanding()
            << QList<qint64>{3} << FilterKeys::selectedLearningPathlevelForTopicsLanding() << QList<qint64>{2}
            << 7;
        QTest::newRow("snippets, a poster")
            << "snippets" << FilterKeys::selectedTopicsLandingSnippetFilterUser() << QList<qint64>{3}
            << QString() << QList<qint64>{} << 10;
    }
    void storedSelectionsFilterTheRows()
    {
        QFETCH(QString, member);
        QFETCH(QString, key);
        QFETCH(QList<qint64>, ids);
        QFETCH(QString, secondKey);
        QFETCH(QList<qint64>, secondIds);
        QFETCH(int, total);
        FilterSelections::storeIds(key, ids);
        if (!secondKey.isEmpty())
            FilterSelections::storeIds(secondKey, secondIds);
        QVERIFY(showList(member, QStringLiteral("fleet routing"), true));
        for (int page = 2; rows() < total && page <= 3; ++page) {
            const int before = rows();
            QMetaObject::invokeMethod(rowsView(), "positionViewAtEnd");
            QTRY_VERIFY_WITH_TIMEOUT(rows() > before, replyTimeoutMs);
            QVERIFY(settled());
        }
        QCOMPARE(rows(), total);
        SettingsStore::standard().remove(key);
        if (!secondKey.isEmpty())
            SettingsStore::standard().remove(secondKey);
    }

    // The summaries of two, three and forty books: a card each up to five, the view-all button from
    // three.
    void theBooksSectionFollowsTheSummary_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("cards");
        QTest::addColumn<bool>("viewAll");
        QTest::newRow("two") << "crane checks" << 2 << false;
        QTest::newRow("three") << "tide tables" << 3 << true;
        QTest::newRow("forty") << "fleet routing" << 5 << true;
    }
    void theBooksSectionFollowsTheSummary()
    {
        QFETCH(QString, tag);
        QFETCH(int, cards);
        QFETCH(bool, viewAll);
        m_page = std::make_unique<TopicLandingMainContentModel>();
        TopicLandingMainViewModel *summary = m_page->topicLandingMainViewModel();
        summary->setTagName(tag);
        summary->retry();
        QTRY_VERIFY_WITH_TIMEOUT(summary->hasTopicLandingData(), replyTimeoutMs);
        m_scene = std::make_unique<ShellScene>();
        QVERIFY(m_scene->show(QStringLiteral("AllLandingBookBodyView"),
                              {{QStringLiteral("topicLandingData"), summary->topicLandingDataValue()},
                               {QStringLiteral("topicPage"), QVariant::fromValue(m_page.get())},
                               {QStringLiteral("optionState"), QVariant::fromValue(m_page->optionState())}}));
        for (int card = 0; card < cards; ++card)
            QTRY_VERIFY(m_scene->find(QStringLiteral("allBookCard%1").arg(card)));
        QVERIFY(!m_scene->find(QStringLiteral("allBookCard%1").arg(cards)));
        QQuickItem *button = m_scene->find(QStringLiteral("booksViewAll"));
        QCOMPARE(button && button->isVisible(), viewAll);
    }

    void scrollingUpHidesTheHeader_data()
    {
        QTest::addColumn<QString>("member");
        QTest::newRow("courses") << "courses";
        QTest::newRow("snippets") << "snippets";
        QTest::newRow("books") << "books";
        QTest::newRow("events") << "events";
    }
    void scrollingUpHidesTheHeader()
    {
        QFETCH(QString, member);
        QVERIFY(showList(member));
        QQuickItem *rows = rowsView();
        QVERIFY(!m_page->ishide());
        rows->setProperty("contentY", rows->property("contentY").toReal() + 200);
        QTRY_VERIFY(m_page->ishide());
        QMetaObject::invokeMethod(rows, "positionViewAtBeginning");
        rows->setProperty("contentY",
                          rows->property("originY").toReal() - rows->property("topMargin").toReal());
        QTRY_VERIFY(!m_page->ishide());
    }

    void theSnippetListAloneIsGuarded_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<bool>("setting");
        QTest::addColumn<bool>("guarded");
        QTest::newRow("snippets, on") << "snippets" << true << true;
        QTest::newRow("snippets, off") << "snippets" << false << false;
        QTest::newRow("courses, on") << "courses" << true << false;
        QTest::newRow("paths, on") << "learningPaths" << true << false;
        QTest::newRow("books, on") << "books" << true << false;
        QTest::newRow("events, on") << "events" << true << false;
    }
    void theSnippetListAloneIsGuarded()
    {
        QFETCH(QString, member);
        QFETCH(bool, setting);
        QFETCH(bool, guarded);
        SimulatedCaptureGuard guard;
        SharedOverride<CaptureGuard> installed(guard);
        SettingsStore::standard().setValue(StoredProtection::preventScreenshotScreenrecordKey(), setting);
        QVERIFY(showList(member));
        QQuickItem *wrapper = m_scene->find(QStringLiteral("topicListGuard"));
        QVERIFY(wrapper);
        QCOMPARE(wrapper->property("monitor").value<QObject *>() != nullptr, guarded);
        // The filter row lies outside the guard.
        QVERIFY(!ShellScene::holds(wrapper, m_scene->find(QStringLiteral("topicFilterRow"))));
        m_scene.reset();
        SettingsStore::standard().setValue(StoredProtection::preventScreenshotScreenrecordKey(), false);
    }
};

VELMORA_TEST_WEB_MAIN(tst_TopicListViewsEndToEnd)
#include "tst_TopicListViewsEndToEnd.moc"
