// The Home tab and its rows offscreen: each feed state's page (loading, the list with its cards, the
// empty page's own text, the error page with its retry), the add-post button only for a learner who
// may post, the toasts' texts; and the chooser's rows: each kind's card, a registered kind placed
// through the registry with its item, an unregistered kind's compact row naming it with the date, and
// an empty row for no kind and for `unknown`.

#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "auth/Perm.h"
#include "base/Auth.h"
#include "base/LocalizationManager.h"
#include "event/EventPages.h"
#include "home/HomeFeedViewModal.h"
#include "home/HomeMainRules.h"
#include "kit/Console.h"
#include "kit/JSONCoding.h"
#include "shell/HostState.h"
#include "shell/ScreenRegistry.h"

#include <QQuickItem>
#include <QtTest>

namespace {

FeedData screenItem(const QByteArray &json)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    const Result<FeedData, AnyError> result = decoder.decode<FeedData>(json);
    if (!result.isSuccess())
        qFatal("fixture does not decode: %s", json.constData());
    return result.value();
}

HomeData screenPage(const QList<FeedData> &items, qint64 total)
{
    HomeData page;
    page.total = total;
    page.to = items.size();
    page.data = ItemwiseList<FeedData>(items);
    return page;
}

const QByteArray homeCourseJson =
    R"({"_id": "c1", "type": "new_course_publish", "updated_at": "2026-03-05T09:30:00.000Z",
    "data": {"course_id": 101, "course_name": "Handling complaints", "course_category": "Customer Service"}})";

} // namespace

class tst_HomeScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    HostState m_host{844};
    MainViewModel m_main;
    QList<PageRequest> m_sent;

    HomeMainRules *makeRules(bool mayPost)
    {
        User user;
        user.permissions = mayPost ? QStringList{QStringLiteral("create_snippets")} : QStringList{};
        Auth::setUser(user);
        Perm::setPermission(std::nullopt);
        auto *rules = new HomeMainRules([this](const PageRequest &request) { m_sent.append(request); });
        Auth::setUser(std::nullopt);
        return rules;
    }

    QQuickItem *showTab(HomeMainRules *rules)
    {
        QQuickItem *tab = m_scene->show(QStringLiteral("HomeMainView"),
                                        {{QStringLiteral("rules"), QVariant::fromValue(rules)},
                                         {QStringLiteral("hostState"), QVariant::fromValue(&m_host)},
                                         {QStringLiteral("mainViewModel"), QVariant::fromValue(&m_main)},
                                         {QStringLiteral("loadsOnAppear"), false}});
        if (tab) {
            tab->setHeight(844);
            rules->setParent(tab);
        }
        return tab;
    }

    bool shown(const char *name) const
    {
        QQuickItem *item = m_scene->find(QString::fromLatin1(name));
        return item && item->isVisible();
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }
    void init()
    {
        m_sent.clear();
        m_scene = std::make_unique<ShellScene>();
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        EventPages::registerEventScreens(*m_registry);
    }
    void cleanup()
    {
        m_scene.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        Auth::setUser(std::nullopt);
    }

    void eachStatesPage()
    {
        HomeMainRules *rules = makeRules(true);
        QVERIFY(showTab(rules));
        rules->feed()->refreshStraight();
        QTRY_VERIFY(shown("homeLoading"));
        QVERIFY(!shown("homeFeedList") && !shown("homeEmpty") && !shown("homeFailure"));

        rules->feed()->handleResult(m_sent.last(), screenPage({screenItem(homeCourseJson)}, 1));
        QTRY_VERIFY(shown("homeFeedList"));
        QTRY_VERIFY(shown("feedCourseView"));
        QVERIFY(!shown("homeLoading"));

        rules->reload();
        rules->feed()->handleFailure(m_sent.last(), ServiceError::noInternetConnection(AnyError(), QString()),
                                     std::nullopt);
        QTRY_VERIFY(shown("homeFailure"));
        QVERIFY(!shown("homeFeedList"));
        QCOMPARE(ShellScene::find(m_scene->find(QStringLiteral("homeFailure")), QStringLiteral("message"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("Please try again later."));

        rules->reload();
        rules->feed()->handleResult(m_sent.last(), screenPage({}, 0));
        QTRY_VERIFY(shown("homeEmpty"));
        QCOMPARE(m_scene->find(QStringLiteral("homeEmpty"))->property("heading").toString(),
                 QStringLiteral("No posts in your feed yet"));
        // The add-post button, for a learner who may post.
        QVERIFY(shown("homePlusButton"));
    }

    void noButtonForALearnerWhoMayNotPost()
    {
        HomeMainRules *rules = makeRules(false);
        QVERIFY(showTab(rules));
        QVERIFY(!shown("homePlusButton"));
    }

    void theToastsTexts()
    {
        HomeMainRules *rules = makeRules(true);
        QVERIFY(showTab(rules));
        rules->unEnrolled(true);
        QTRY_VERIFY(shown("showToast"));
        QCOMPARE(m_scene->find(QStringLiteral("showToast"))->property("text").toString(),
                 qtTrId("learningPathUnEnrollMessage"));
        m_host.setShowCopyToast(true);
        QTRY_VERIFY(shown("showCopyToast"));
        QCOMPARE(m_scene->find(QStringLiteral("showCopyToast"))->property("text").toString(),
                 QStringLiteral("Link copied to clipboard"));
        m_host.setShowCopyToast(false);
        // A refused helpful mark is told, in the learner's language.
        emit rules->feed()->helpfulFailed(QString());
        QTRY_VERIFY(shown("helpfulFailedToast"));
        QCOMPARE(m_scene->find(QStringLiteral("helpfulFailedToast"))->property("text").toString(),
                 qtTrId("somethingWentWrong"));
    }

    void chooserRows_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("card");
        QTest::newRow("course") << homeCourseJson << QStringLiteral("feedCourseView");
        QTest::newRow("journal") << QByteArray(R"({"_id": "j", "type": "new_learning_journal",
            "data": {"created_user_name": "Ana", "description": "<p>Listen first.</p>"}})")
                                 << QStringLiteral("feedJournal");
        QTest::newRow("badge") << QByteArray(R"({"_id": "b", "type": "user_badge", "data": {"badge_id": 1}})")
                               << QStringLiteral("userBadgeView");
        QTest::newRow("knowledge area")
            << QByteArray(R"({"_id": "k", "type": "knowledge_area_level_update", "data": {}})")
            << QStringLiteral("knowledgeAreaBadge");
        QTest::newRow("snippet") << QByteArray(R"({"_id": "s", "type": "new_snippet_publish",
            "data": {"id": 5, "description": "<p>A tip</p>"}})")
                                 << QStringLiteral("homeSnippetView");
        QTest::newRow("recommended snippet") << QByteArray(R"({"_id": "r", "type": "snippet_recommendation",
            "data": {"id": 6, "description": "<p>A tip</p>"}})")
                                             << QStringLiteral("snippetRecommendationView");
        QTest::newRow("event, a registered kind") << QByteArray(R"({"_id": "e", "type": "new_event_publish",
            "data": {"event_id": 501, "name": "Harbour safety walk"}})")
                                                  << QStringLiteral("feedCardKind");
        QTest::newRow("announcement, unregistered")
            << QByteArray(
                   R"({"_id": "a", "type": "new_announcement_publish", "updated_at": "2026-03-05T09:30:00.000Z",
            "data": {"title": "Depot closed"}})")
            << QStringLiteral("unregisteredFeedCard");
        QTest::newRow("no kind") << QByteArray(R"({"_id": "n", "data": {}})") << QString();
        QTest::newRow("unknown") << QByteArray(R"({"_id": "u", "type": "some_new_kind", "data": {}})")
                                 << QString();
    }
    void chooserRows()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, card);
        HomeFeedViewModal feed([](const PageRequest &) {});
        QQuickItem *row =
            m_scene->show(QStringLiteral("HomeFeedDetailsView"),
                          {{QStringLiteral("feedItem"), QVariant::fromValue(screenItem(json))},
                           {QStringLiteral("feed"), QVariant::fromValue(&feed)},
                           {QStringLiteral("hostState"), QVariant::fromValue(&m_host)},
                           {QStringLiteral("mainViewModel"), QVariant::fromValue(&m_main)},
                           {QStringLiteral("lent"),
                            QVariantMap{{QStringLiteral("hostState"), QVariant::fromValue(&m_host)}}}});
        QVERIFY(row);
        if (card.isEmpty()) {
            QCOMPARE(row->property("cardItem").value<QQuickItem *>(), nullptr);
            QCOMPARE(row->implicitHeight(), 0.0);
            return;
        }
        QQuickItem *shownCard = nullptr;
        QTRY_VERIFY((shownCard = m_scene->find(card)) != nullptr);
        QTRY_VERIFY(row->implicitHeight() > 0);
        if (card == QLatin1String("feedCardKind")) {
            QTRY_VERIFY(m_scene->find(QStringLiteral("eventView")) != nullptr);
            QCOMPARE(m_scene->find(QStringLiteral("eventView"))->property("feedEvent").value<FeedData>()._id,
                     std::optional<QString>(QStringLiteral("e")));
        }
        if (card == QLatin1String("unregisteredFeedCard")) {
            QCOMPARE(m_scene->find(QStringLiteral("unregisteredKind"))->property("text").toString(),
                     QStringLiteral("announcementHomeCard"));
            QCOMPARE(m_scene->find(QStringLiteral("feedDate"))->property("text").toString(),
                     QStringLiteral("05 Mar 2026"));
        }
    }
};

VELMORA_TEST_MAIN(tst_HomeScreens)
#include "tst_HomeScreens.moc"
