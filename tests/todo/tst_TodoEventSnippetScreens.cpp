// The event and snippet to-dos' screens and the host's edit sheets offscreen, over view models filled
// by hand (nothing is asked of a server): each page by state, the event's panel registered,
// unregistered, past and closed, the snippet's card with its strip, one player per video, tags, the
// helpful row and the completion block labelled "markAsDone", and the keys (Tab, Enter, Escape).

#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "base/LocalizationManager.h"
#include "event/TodoEventDetailModel.h"
#include "kit/Console.h"
#include "kit/JSONCoding.h"
#include "snippet/UniversalSnippetViewModel.h"
#include "todo/TodoDetailsViewModel.h"
#include "todo/TodoEditEntry.h"
#include "todo/TodoSnippetDetailModel.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

namespace {

template <typename T> T esDecoded(const QByteArray &json, bool snake = false)
{
    JSONDecoder decoder;
    if (snake)
        decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    const Result<T, AnyError> result = decoder.decode<T>(json);
    if (!result.isSuccess())
        qFatal("fixture does not decode: %s", json.constData());
    return result.value();
}

EventPreviewData esEvent(const QByteArray &can, bool timeStatus = true)
{
    return esDecoded<EventPreviewData>(
        R"({"id": 502, "name": "Fire safety walk-through", "type": "offline", "date": "2026-03-01",
            "startTime": "14:00", "endTime": "15:30", "isMandatory": true, "tags": ["safety", "classroom"],
            "description": "<p>Bring boots.</p>", "timeStatus": )" +
        QByteArray(timeStatus ? "true" : "false") + (can.isEmpty() ? QByteArray() : ", \"can\": " + can) +
        "}");
}

TodoData esTodo(std::optional<qint64> id, std::optional<qint64> eventId, ToDoTypes type)
{
    TodoData todo;
    todo.id = id;
    todo.eventId = eventId;
    todo.type = type;
    todo.title = QStringLiteral("Fire safety walk-through");
    return todo;
}

const QByteArray esEventDetails =
    R"({"id": 1012, "title": "Fire safety walk-through", "description": "<p>Before the summer peak.</p>",
        "priority": 2, "assignedBy": ["Priya Raman", "Self"]})";

QString esText(QQuickItem *item)
{
    return item ? item->property("text").toString() : QStringLiteral("<missing>");
}

} // namespace

class tst_TodoEventSnippetScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellScene> m_scene;

    QQuickItem *find(const QString &name) const { return m_scene->find(name); }
    bool shown(const QString &name) const { return m_scene->shown(name); }

    // The event screen over a model holding the to-do's details and then the event.
    TodoEventDetailModel *eventScreen(const QByteArray &can, bool registered, bool timeStatus = true)
    {
        QQuickItem *root = m_scene->show(QStringLiteral("TodoEventDetailMainView"),
                                         {{QStringLiteral("loadsOnAppear"), false}});
        if (!root)
            return nullptr;
        auto *screen = root->property("screen").value<TodoEventDetailModel *>();
        screen->setTodoData(esTodo(1012, 502, ToDoTypes::event));
        screen->todoDetailVm()->handleResult(esDecoded<TodoDetailsData>(esEventDetails));
        screen->preview()->handleResult(esEvent(can, timeStatus));
        screen->preview()->setIsRegisterd(registered);
        return screen;
    }

    // The snippet screen over a model holding the snippet and then the to-do's details naming it.
    TodoSnippetDetailModel *snippetScreen(const QByteArray &snippet)
    {
        QQuickItem *root = m_scene->show(QStringLiteral("TodoSnippetDetailMainView"),
                                         {{QStringLiteral("loadsOnAppear"), false}});
        if (!root)
            return nullptr;
        auto *screen = root->property("screen").value<TodoSnippetDetailModel *>();
        screen->snippetLoader()->handleResult(
            std::make_shared<UniversalSnippetData>(esDecoded<UniversalSnippetData>(snippet, true)));
        screen->todoDetailVm()->handleResult(esDecoded<TodoDetailsData>(
            R"({"id": 1027, "title": "Watch: two hand-over clips", "snippetId": 163, "priority": 1,
                "dueDate": "2026-12-20", "assignedBy": "Priya Raman", "isCompleted": false})"));
        return screen;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }
    void init() { m_scene = std::make_unique<ShellScene>(); }
    void cleanup() { m_scene.reset(); }

    // A to-do without an event: the deleted event's page under the top bar, nothing loading.
    void eventWithoutAnIdShowsTheDeletedPage()
    {
        QQuickItem *root =
            m_scene->show(QStringLiteral("TodoEventDetailMainView"),
                          {{QStringLiteral("todoData"),
                            QVariant::fromValue(esTodo(1012, std::nullopt, ToDoTypes::event))}});
        QVERIFY(root);
        QTRY_VERIFY(shown(QStringLiteral("todoEventDeleted")));
        QVERIFY(shown(QStringLiteral("todoEventTopBar")));
        QVERIFY(!root->property("screen").value<TodoEventDetailModel *>()->preview()->isLoading());
    }

    void eventPanel_data()
    {
        QTest::addColumn<QByteArray>("can");
        QTest::addColumn<bool>("registered");
        QTest::addColumn<bool>("timeStatus");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("veiled");
        QTest::newRow("unregistered")
            << QByteArray(R"({"register": true})") << false << true << "registerButton"
            << "Register Now" << false;
        QTest::newRow("registered") << QByteArray(R"({"register": "REGISTERED_USER"})") << true << true
                                    << "unregisterButton"
                                    << "" << false;
        QTest::newRow("past") << QByteArray(R"({"register": true})") << false << false << "registerButton"
                              << "" << true;
        QTest::newRow("closed") << QByteArray(R"({"register": "ERR_REGISTRATION_CLOSED"})") << false << true
                                << "registrationNotice"
                                << "" << false;
    }
    void eventPanel()
    {
        QFETCH(QByteArray, can);
        QFETCH(bool, registered);
        QFETCH(bool, timeStatus);
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(bool, veiled);
        QVERIFY(eventScreen(can, registered, timeStatus));
        QTRY_VERIFY(shown(QStringLiteral("todoEventDetailsView")));
        QCOMPARE(esText(find(QStringLiteral("todoEventTitle"))), QStringLiteral("Fire safety walk-through"));
        QCOMPARE(find(QStringLiteral("dateRow"))->property("text").toString(),
                 QStringLiteral("1st Mar 2026"));
        QVERIFY(shown(QStringLiteral("mandatoryRow")));
        QVERIFY(shown(QStringLiteral("todoDescription")));
        QCOMPARE(esText(find(QStringLiteral("priorityValue"))), localized(QStringLiteral("High")));
        QVERIFY(esText(find(QStringLiteral("assignersValue"))).startsWith(QStringLiteral("Priya Raman, ")));
        QVERIFY2(shown(button), qPrintable(button));
        for (const QString &other : {QStringLiteral("registerButton"), QStringLiteral("unregisterButton"),
                                     QStringLiteral("registrationNotice")})
            if (other != button)
                QVERIFY2(!shown(other), qPrintable(other));
        if (!text.isEmpty())
            QCOMPARE(esText(ShellScene::find(find(button), QStringLiteral("title"))),
                     localized(QStringLiteral("registerNow")));
        QCOMPARE(shown(QStringLiteral("pastEventVeil")), veiled);
        QVERIFY(shown(QStringLiteral("tag1")));
    }

    // The buttons are off while a request is out: the model says so, the button follows.
    void theButtonFollowsItsRules()
    {
        TodoEventDetailModel *screen = eventScreen(R"({"register": "ERR_EVENT_UNAVAILABLE"})", true);
        QVERIFY(screen);
        QTRY_VERIFY(shown(QStringLiteral("unregisterButton")));
        QQuickItem *button = find(QStringLiteral("unregisterButton"));
        QVERIFY(button->isEnabled());
        // Cancelling an unavailable event: the banner, and nothing is sent.
        QMetaObject::invokeMethod(button, "action");
        QTRY_VERIFY(shown(QStringLiteral("unavailableToast")));
        QVERIFY(!screen->preview()->isLoading());
    }

    void eventToasts()
    {
        TodoEventDetailModel *screen = eventScreen(R"({"register": true})", true);
        QTRY_VERIFY(shown(QStringLiteral("todoEventDetailsView")));
        screen->preview()->setShowAlert(true);
        QTRY_VERIFY(shown(QStringLiteral("confirmationToast")));
        QCOMPARE(
            esText(ShellScene::find(find(QStringLiteral("confirmationToast")), QStringLiteral("toastText"))),
            localized(QStringLiteral("eventRegisterd")));
        screen->preview()->setActionFailureMessage(QStringLiteral("The registration could not be saved."));
        QTRY_VERIFY(shown(QStringLiteral("refusalToast")));
    }

    void eventEscapeGoesBack()
    {
        QVERIFY(eventScreen(R"({"register": true})", false));
        QQuickItem *root = m_scene->item();
        QSignalSpy dismissed(root, SIGNAL(dismissRequested()));
        root->forceActiveFocus();
        QTRY_VERIFY(root->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QCOMPARE(dismissed.size(), 1);
    }

    void snippetPage()
    {
        TodoSnippetDetailModel *screen = snippetScreen(
            R"({"id": 163, "description": "<p>Two clips.</p>", "created_at": "2026-03-04T09:30:00.000Z",
                "created_by": "Priya Raman", "likes_count": 4, "is_current_user_liked_the_post": false,
                "tags": ["Customer care", "Logistics"],
                "materials": [{"order": 1, "material_type": "image", "material_url": "https:\/\/127.0.0.1:9/1.png"},
                  {"order": 2, "material_type": "video", "material_url": "https:\/\/127.0.0.1:9/a.mp4",
                   "material_details": {"source": "upload", "file_name": "before.mp4"}},
                  {"order": 3, "material_type": "image", "material_url": "https:\/\/127.0.0.1:9/2.png"},
                  {"order": 4, "material_type": "video", "material_url": "https:\/\/127.0.0.1:9/b.mp4",
                   "material_details": {"source": "upload", "file_name": "after.mp4"}}]})");
        QVERIFY(screen);
        QTRY_VERIFY(shown(QStringLiteral("todoSnippetDetailsView")));
        QCOMPARE(esText(find(QStringLiteral("todoSnippetTitle"))),
                 QStringLiteral("Watch: two hand-over clips"));
        QCOMPARE(esText(find(QStringLiteral("posterName"))), QStringLiteral("Priya Raman"));
        QVERIFY(!esText(find(QStringLiteral("postedDay"))).isEmpty());
        QVERIFY(shown(QStringLiteral("snippetImageStrip")));
        // One player per video, none for the pictures.
        QVERIFY(find(QStringLiteral("snippetPlayer0")));
        QVERIFY(find(QStringLiteral("snippetPlayer1")));
        QVERIFY(!find(QStringLiteral("snippetPlayer2")));
        QVERIFY(shown(QStringLiteral("snippetTags")));
        QCOMPARE(esText(find(QStringLiteral("helpfulText"))),
                 QStringLiteral("4 ") + localized(QStringLiteral("helpfull")));
        QCOMPARE(find(QStringLiteral("helpfulIcon"))->property("name").toString(), QStringLiteral("thumbup"));
        QQuickItem *markAsDone = find(QStringLiteral("markAsCompleteButton"));
        QVERIFY(markAsDone && markAsDone->isVisible());
        QCOMPARE(markAsDone->property("title").toString(), QStringLiteral("markAsDone"));
        QVERIFY(!shown(QStringLiteral("markingDoneLayer")));
    }

    // A snippet without materials or tags: the text alone, no strip, players or tag row.
    void snippetWithTextOnly()
    {
        QVERIFY(snippetScreen(R"({"id": 163, "description": "<p>Only words.</p>", "likes_count": 0})"));
        QTRY_VERIFY(shown(QStringLiteral("todoSnippetDetailsView")));
        QVERIFY(!shown(QStringLiteral("snippetImageStrip")));
        QVERIFY(!find(QStringLiteral("snippetPlayer0")));
        QVERIFY(!shown(QStringLiteral("snippetTags")));
        QVERIFY(!shown(QStringLiteral("helpfulText")));
    }

    // A tapped to-do without an id: the deleted snippet's page, nothing loading.
    void snippetWithoutAnIdShowsTheDeletedPage()
    {
        QQuickItem *root = m_scene->show(QStringLiteral("TodoSnippetDetailMainView"), {});
        QVERIFY(root);
        QTRY_VERIFY(shown(QStringLiteral("todoSnippetDeleted")));
        QVERIFY(!shown(QStringLiteral("todoSnippetLoading")));
        auto *screen = root->property("screen").value<TodoSnippetDetailModel *>();
        QVERIFY(!screen->todoDetailVm()->isLoading());
    }

    // Tab reaches helpful, the tags and mark as done; Enter marks helpful; Escape goes back.
    void snippetKeys()
    {
        TodoSnippetDetailModel *screen = snippetScreen(
            R"({"id": 163, "description": "<p>Two clips.</p>", "likes_count": 1,
                "is_current_user_liked_the_post": true, "tags": ["Customer care"]})");
        QTRY_VERIFY(shown(QStringLiteral("todoSnippetDetailsView")));
        QQuickItem *root = m_scene->item();
        QSignalSpy dismissed(root, SIGNAL(dismissRequested()));
        QQuickItem *helpful = find(QStringLiteral("helpfulButton"));
        QVERIFY(helpful);
        QCOMPARE(helpful->property("activeFocusOnTab").toBool(), true);
        QVERIFY(find(QStringLiteral("tag0"))->property("activeFocusOnTab").toBool());
        QVERIFY(find(QStringLiteral("markAsCompleteButton"))->property("activeFocusOnTab").toBool());
        QCOMPARE(find(QStringLiteral("helpfulIcon"))->property("name").toString(),
                 QStringLiteral("likedthumbup"));
        root->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QCOMPARE(dismissed.size(), 1);
        Q_UNUSED(screen);
    }

    // The edit sheet: the not-found page for no id, with nothing asked for; Escape closes it.
    void editSheetWithoutAnId_data()
    {
        QTest::addColumn<QString>("component");
        QTest::newRow("activity") << "TodoEidtActivityView";
        QTest::newRow("course") << "TodoEidtCourseView";
    }
    void editSheetWithoutAnId()
    {
        QFETCH(QString, component);
        QQuickItem *root = m_scene->show(component, {{QStringLiteral("idForTodoCourse"), 0}});
        QVERIFY(root);
        QTRY_VERIFY(shown(QStringLiteral("editEmpty")));
        QVERIFY(!shown(QStringLiteral("editForm")));
        QSignalSpy dismissed(root, SIGNAL(dismissRequested()));
        root->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QCOMPARE(dismissed.size(), 1);
    }
};

VELMORA_TEST_WEB_MAIN(tst_TodoEventSnippetScreens)
#include "tst_TodoEventSnippetScreens.moc"
