// The five topic cards offscreen, in each state their rows give: the snippet's author, text (19 points
// in), pictures and players, chips and helpful count; the event's badge, day and times; the course's
// credit badge, archived mark and status; the learning path's count row and status; the book's marks;
// the no-permission toast and a second tap hiding it; the keys (the card, options and open button as
// Tab stops, Enter pressing each, rings and names).

#include "../shell/ShellScene.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "TestHttpsServer.h"
#include "TestMain.h"
#include "TopicLists.h"

#include "api/ApiEndpoint.h"
#include "base/Auth.h"
#include "base/LocalizationManager.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "kit/JSONCoding.h"
#include "media/WebEngineStart.h"
#include "state/AppState.h"
#include "topic/TopicCards.h"
#include "topic/TopicLandingViewModels.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

template <class Row> QVariant cardRecord(const QByteArray &json)
{
    return QVariant::fromValue(topicRow<Row>(json));
}

QString cardText(QQuickItem *item)
{
    return item ? item->property("text").toString() : QStringLiteral("<missing>");
}

bool cardShown(QQuickItem *item)
{
    for (QQuickItem *at = item; at; at = at->parentItem())
        if (!at->isVisible())
            return false;
    return item != nullptr;
}

} // namespace

class tst_TopicCardScreens : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    MemorySecureStore m_secrets;
    TestHttpsServer m_server;
    QByteArray m_page;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<TopicLandingSnippetViewModel> m_snippets;
    std::unique_ptr<TopicOptionState> m_options;

    QQuickItem *show(const QString &component, const QVariantMap &properties)
    {
        m_scene = std::make_unique<ShellScene>();
        m_options = std::make_unique<TopicOptionState>();
        QVariantMap all = properties;
        all.insert(QStringLiteral("optionState"), QVariant::fromValue(m_options.get()));
        return m_scene->show(component, all);
    }
    QQuickItem *find(const QString &name) const { return m_scene->find(name); }

    // A snippet card over row 0 of a list whose page holds `row`.
    QQuickItem *showSnippet(const QByteArray &row)
    {
        m_page = R"({"success": true, "data": {"total": 1, "data": [)" + row + "]}}";
        m_snippets = std::make_unique<TopicLandingSnippetViewModel>();
        m_snippets->setTagName(QStringLiteral("field notes"));
        m_snippets->refreshStraight();
        if (!waitUntil([&] { return !m_snippets->isLoading() && !m_snippets->snippetData().isEmpty(); },
                       5000))
            return nullptr;
        PagedListModel *model = m_snippets->rowsModel();
        const auto role = [&](const char *name) {
            return model->data(model->index(0), model->roleNames().key(name));
        };
        return show(QStringLiteral("TopicLandingSnippetCardView"),
                    {{QStringLiteral("snippet"), role("snippet")},
                     {QStringLiteral("row"), 0},
                     {QStringLiteral("liked"), role("isLiked")},
                     {QStringLiteral("helpfulText"), role("helpfulText")},
                     {QStringLiteral("snippetVm"), QVariant::fromValue(m_snippets.get())},
                     {QStringLiteral("selectedTag"), QStringLiteral("field notes")}});
    }

private slots:
    void initTestCase()
    {
        SettingsStore::standard().setFolder(m_settings.path());
        SecureStore::setShared(&m_secrets);
        m_secrets.load();
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        QString error;
        QVERIFY2(TestHttpsServer::trustTestCa(&error), qPrintable(error));
        QVERIFY2(m_server.start(&error), qPrintable(error));
        AppState::shared().setBaseURL(m_server.host());
        AppState::shared().setApiPort(m_server.port());
        m_server.setHandler([this](const RecordedRequest &, const Responder &responder) {
            responder.respond(TestResponse::json(200, m_page));
        });
        User user;
        user.token = QStringLiteral("tok-1");
        Auth::setUser(user);
        ApiEndpoint::shared().adoptAsSessionServer();
    }
    void cleanup()
    {
        m_scene.reset();
        m_snippets.reset();
    }

    // A post with text, pictures and a video: the author row, the text 19 points in, the strip over
    // every entry and one player, a chip per tag, and the count.
    void aSnippetWithEverything()
    {
        QQuickItem *card = showSnippet(
            R"({"id": 3, "created_user_name": "Priya Raman", "created_at": "2024-03-05 10:00:00",)"
            R"( "description": "<p>Ask <b>before</b> you lift.</p>", "likes_count": 5,)"
            R"( "is_current_user_liked_the_post": false, "tags": ["field notes", "Safety"], "materials": [)"
            R"({"material_type": "image", "material_url": "/p.png"}, {"material_type": "video",)"
            R"( "material_url": "/v.mp4", "material_details": {"source": "upload"}}]})");
        QVERIFY(card);
        QCOMPARE(cardText(find(QStringLiteral("authorName"))), QStringLiteral("Priya Raman"));
        QCOMPARE(cardText(find(QStringLiteral("postedDate"))), QStringLiteral("05 Mar 2024"));
        QQuickItem *text = find(QStringLiteral("snippetText"));
        QTRY_VERIFY(cardShown(text));
        QVERIFY(text->property("styledText").toString().contains(QStringLiteral("before")));
        QCOMPARE(text->mapToItem(card, QPointF(0, 0)).x(), 19.0);
        QCOMPARE(text->width(), card->width() - 38);
        QVERIFY(cardShown(find(QStringLiteral("snippetPictures"))));
        QVERIFY(find(QStringLiteral("snippetPlayer0")));
        QVERIFY(!find(QStringLiteral("snippetPlayer1")));
        QVERIFY(cardShown(find(QStringLiteral("tag-field notes"))));
        QVERIFY(cardShown(find(QStringLiteral("tag-Safety"))));
        QCOMPARE(cardText(find(QStringLiteral("helpfulCount"))), QStringLiteral("5 helpful"));
        QVERIFY(find(QStringLiteral("thumb")));
        QCOMPARE(m_snippets->descriptionParses(), 1);
    }

    // A post with nothing but its id: no text, media, chips or count.
    void aBareSnippet()
    {
        QVERIFY(showSnippet(R"({"id": 4})"));
        QVERIFY(!cardShown(find(QStringLiteral("snippetText"))));
        QVERIFY(!cardShown(find(QStringLiteral("snippetPictures"))));
        QVERIFY(!find(QStringLiteral("snippetPlayer0")));
        QVERIFY(!cardShown(find(QStringLiteral("snippetTags"))));
        QVERIFY(!cardShown(find(QStringLiteral("helpfulCount"))));
    }

    void eventCard_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<bool>("badge");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("start");
        QTest::newRow("registered")
            << QByteArray(R"({"id": 1, "name": "Depot open day", "is_registered": true,)"
                          R"( "date": "2024-03-05", "start_time": "14:30", "end_time": "16:00"})")
            << true << "05 Mar 2024"
            << "02:30 PM";
        QTest::newRow("not registered")
            << QByteArray(R"({"id": 1, "name": "Depot open day", "date": "05/03/2024"})") << false << ""
            << "";
    }
    void eventCard()
    {
        QFETCH(QByteArray, row);
        QFETCH(bool, badge);
        QFETCH(QString, day);
        QFETCH(QString, start);
        QVERIFY(show(QStringLiteral("TopicLandingEventCardView"),
                     {{QStringLiteral("event"), cardRecord<topic::Event>(row)}}));
        QCOMPARE(cardText(find(QStringLiteral("cardName"))), QStringLiteral("Depot open day"));
        QCOMPARE(cardShown(find(QStringLiteral("registeredBadge"))), badge);
        QCOMPARE(cardText(find(QStringLiteral("eventDate"))), day);
        QCOMPARE(cardText(find(QStringLiteral("startTime"))), start);
    }

    void courseCard_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<bool>("credit");
        QTest::addColumn<bool>("archived");
        QTest::addColumn<bool>("newMark");
        QTest::addColumn<QString>("status");
        QTest::newRow("credit, ongoing")
            << QByteArray(R"({"id": 1, "name": "Forklifts", "credit_score": "2.50",)"
                          R"( "progress": 1, "course_category": "Safety"})")
            << true << false << false << "Ongoing";
        QTest::newRow("abc, archived, new")
            << QByteArray(R"({"id": 1, "name": "Forklifts", "credit_score": "abc",)"
                          R"( "is_archived": true, "new_status": true, "progress": 2})")
            << false << true << true << "";
        QTest::newRow("0, completed")
            << QByteArray(R"({"id": 1, "name": "Forklifts", "credit_score": "0", "progress": 2})") << false
            << false << false << "Completed";
    }
    void courseCard()
    {
        QFETCH(QByteArray, row);
        QFETCH(bool, credit);
        QFETCH(bool, archived);
        QFETCH(bool, newMark);
        QFETCH(QString, status);
        QVERIFY(show(QStringLiteral("TopicLandingCourseCardView"),
                     {{QStringLiteral("course"), cardRecord<CourseLanding>(row)}}));
        QCOMPARE(cardShown(find(QStringLiteral("creditBadge"))), credit);
        QCOMPARE(cardShown(find(QStringLiteral("archivedMark"))), archived);
        QCOMPARE(cardShown(find(QStringLiteral("newMark"))), newMark);
        QQuickItem *chip = find(QStringLiteral("statusChip"));
        QCOMPARE(cardShown(chip), !status.isEmpty());
        if (!status.isEmpty())
            QCOMPARE(chip->property("text").toString(), status);
    }

    // The count row, and an unavailable path's toast from every tap, a second tap hiding it.
    void learningPathCard()
    {
        QVERIFY(show(
            QStringLiteral("TopicLandingLearningPathCardView"),
            {{QStringLiteral("learningPath"),
              cardRecord<topic::LearningPath>(R"({"id": 59, "name": "Sales path", "is_available": false,)"
                                              R"( "items_count": {"course": 2, "activity": 1}})")}}));
        QCOMPARE(cardText(find(QStringLiteral("courseCount"))), QStringLiteral("2 Courses"));
        QCOMPARE(cardText(find(QStringLiteral("activityCount"))), QStringLiteral("& 1 Activity"));
        QQuickItem *toast = find(QStringLiteral("noPermissionToast"));
        QVERIFY(!toast->property("shown").toBool());
        QQuickItem *options = find(QStringLiteral("optionsButton"));
        options->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY(toast->property("shown").toBool());
        QCOMPARE(cardText(toast), qtTrId("noPermissionMessage"));
        QVERIFY(!m_options->showOptions());
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY(!toast->property("shown").toBool());
    }

    // A book's marks; its options are offered though it cannot be opened.
    void bookCard()
    {
        QVERIFY(show(QStringLiteral("TopicLandingBooksCardView"),
                     {{QStringLiteral("book"),
                       cardRecord<TopicBookData>(
                           R"({"id": 2, "name": "A book still being written", "is_available": false,)"
                           R"( "is_archived": true, "new_status": true, "category_name": "Customer care",)"
                           R"( "book_level": {"id": 1, "name": "Beginner"}})")}}));
        QVERIFY(cardShown(find(QStringLiteral("archivedMark"))));
        QVERIFY(cardShown(find(QStringLiteral("newMark"))));
        QCOMPARE(cardText(find(QStringLiteral("bookCategory"))), QStringLiteral("Customer care"));
        QCOMPARE(find(QStringLiteral("levelChip"))->property("text").toString(), QStringLiteral("Beginner"));
        QQuickItem *options = find(QStringLiteral("optionsButton"));
        options->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QVERIFY(m_options->showOptions());
        QCOMPARE(m_options->type(), QStringLiteral("books"));
        QVERIFY(m_options->hideAssignAsTodo());
        QVERIFY(!find(QStringLiteral("noPermissionToast"))->property("shown").toBool());
    }

    // The card, its options and its open button are Tab stops in that order, each with its ring and a
    // name.
    void theKeysReachEveryControl()
    {
        QQuickItem *card = show(
            QStringLiteral("TopicLandingCourseCardView"),
            {{QStringLiteral("course"), cardRecord<CourseLanding>(R"({"id": 1, "name": "Forklifts"})")}});
        QVERIFY(card);
        card->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(card->hasActiveFocus());
        QVERIFY(ShellScene::ringShown(card));
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QQuickItem *options = find(QStringLiteral("optionsButton"));
        QVERIFY(options->hasActiveFocus());
        QVERIFY(ShellScene::ringShown(options));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(options);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Course options"));
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QVERIFY(find(QStringLiteral("openButton"))->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_Backtab);
        QTest::keyClick(&m_scene->window(), Qt::Key_Enter);
        QVERIFY(m_options->showOptions());
        QCOMPARE(m_options->type(), QStringLiteral("course"));
        QCOMPARE(m_options->courseName(), QStringLiteral("Forklifts"));
    }
};

VELMORA_TEST_WEB_MAIN(tst_TopicCardScreens)
#include "tst_TopicCardScreens.moc"
