#include "app/StandardTour.h"
#include "event/TodoEventDetailModel.h"
#include "kit/JSONCoding.h"
#include "media/FakeMediaPlayer.h"
#include "snippet/UniversalSnippetViewModel.h"
#include "state/AppState.h"
#include "todo/TodoAddActivityViewmodel.h"
#include "todo/TodoDetailsViewModel.h"
#include "todo/TodoEditEntry.h"
#include "todo/TodoSnippetDetailModel.h"
#include "viewers/VideoPlayerCustomViewModel.h"

#include <QUrl>

namespace {

template <typename T> std::optional<T> tourRecord(const QByteArray &json, bool snake)
{
    JSONDecoder decoder;
    if (snake)
        decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    const Result<T, AnyError> result = decoder.decode<T>(json);
    return result.isSuccess() ? std::optional<T>(result.value()) : std::nullopt;
}

// An address on the demo server's API host: the pictures load when a server runs, and show their
// placeholder otherwise; nothing leaves the machine.
QByteArray tourAddress(const char *path)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(AppState::shared().baseURL());
    if (const std::optional<int> port = AppState::shared().apiPort())
        url.setPort(*port);
    url.setPath(QString::fromLatin1(path));
    return url.toString().toUtf8();
}

TodoData tourEventTodo(std::optional<qint64> eventId)
{
    TodoData todo;
    todo.id = 1011;
    todo.eventId = eventId;
    todo.type = ToDoTypes::event;
    todo.title = QStringLiteral("Customer care roleplay");
    return todo;
}

// The event screen over a model that holds the to-do's details and the event in `can`'s state.
TourStep::Prepare eventPage(const QByteArray &can, bool registered, bool timeStatus = true)
{
    return [can, registered, timeStatus](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *screen = new TodoEventDetailModel(scene.owner());
        screen->setTodoData(tourEventTodo(509));
        const auto details = tourRecord<TodoDetailsData>(
            R"({"id": 1011, "title": "Customer care roleplay", "priority": 2,
                "description": "<p>Please join the <b>roleplay</b> before the summer peak.</p>",
                "assignedBy": ["Priya Raman", "Self"]})",
            false);
        const auto event = tourRecord<EventPreviewData>(
            R"({"id": 509, "name": "Customer care roleplay", "type": "offline", "date": "2026-03-22",
                "startTime": "14:00", "endTime": "15:30", "isMandatory": true,
                "description": "<p>Practise the three hardest calls of the week, in pairs.</p>",
                "tags": ["customer care", "classroom"], "timeStatus": )" +
                QByteArray(timeStatus ? "true" : "false") + ", \"can\": " + can + "}",
            false);
        if (!details || !event) {
            ready(QStringLiteral("the tour's event does not decode"));
            return;
        }
        screen->todoDetailVm()->handleResult(*details);
        screen->preview()->handleResult(*event);
        screen->preview()->setIsRegisterd(registered);
        scene.properties = {{QStringLiteral("screen"), QVariant::fromValue(screen)},
                            {QStringLiteral("loadsOnAppear"), false}};
        ready(QString());
    };
}

// The snippet to-do over a model holding the snippet and the to-do's details; the players play nothing.
TourStep::Prepare snippetPage(const QByteArray &snippet)
{
    return [snippet](TourScene &scene, std::function<void(const QString &)> ready) {
        MediaPlayer::setFactory([] { return std::make_unique<FakeMediaPlayer>(12000); });
        VideoPlayerCustomViewModel::setSignInCheck([] { return true; });
        QObject::connect(scene.owner(), &QObject::destroyed, [] {
            MediaPlayer::setFactory({});
            VideoPlayerCustomViewModel::setSignInCheck({});
        });
        auto *screen = new TodoSnippetDetailModel(scene.owner());
        const auto record = tourRecord<UniversalSnippetData>(snippet, true);
        const auto details = tourRecord<TodoDetailsData>(
            R"({"id": 1027, "title": "Watch: two hand-over clips", "snippetId": 163, "priority": 1,
                "dueDate": "2026-12-20", "assignedBy": "Priya Raman", "isCompleted": false})",
            false);
        if (!record || !details) {
            ready(QStringLiteral("the tour's snippet does not decode"));
            return;
        }
        screen->snippetLoader()->handleResult(std::make_shared<UniversalSnippetData>(*record));
        screen->todoDetailVm()->handleResult(*details);
        scene.properties = {{QStringLiteral("screen"), QVariant::fromValue(screen)},
                            {QStringLiteral("loadsOnAppear"), false},
                            {QStringLiteral("todoAddActivityVM"),
                             QVariant::fromValue<QObject *>(new TodoAddActivityViewmodel(scene.owner()))}};
        ready(QString());
    };
}

QByteArray tourSnippet(bool withMedia)
{
    QByteArray json = R"({"id": 163, "created_at": "2026-03-04T09:30:00.000Z", "created_by": "Priya Raman",
        "description": "<p>Two short clips of a good hand-over: the <b>before</b> and the <b>after</b>.</p>",
        "likes_count": 4, "is_current_user_liked_the_post": false)";
    if (withMedia)
        json += R"(, "tags": ["Customer care", "Logistics"], "materials": [
            {"order": 1, "material_type": "image", "material_url": ")" +
                tourAddress("/media/pictures/strip-1.png") + R"("},
            {"order": 2, "material_type": "video", "material_url": ")" +
                tourAddress("/storage/course-media/clip.mp4") +
                R"(", "material_details": {"source": "upload", "file_name": "before.mp4",
                "duration": {"hours": 0, "minutes": 0, "seconds": 12}}},
            {"order": 3, "material_type": "image", "material_url": ")" +
                tourAddress("/media/pictures/strip-2.png") + R"("},
            {"order": 4, "material_type": "video", "material_url": ")" +
                tourAddress("/storage/course-media/clip.mp4") +
                R"(", "material_details": {"source": "upload", "file_name": "after.mp4",
                "duration": {"hours": 0, "minutes": 0, "seconds": 12}}}])";
    return json + "}";
}

// A screen as its opener leaves it: loading, or with an id that names nothing.
TourStep::Prepare opened(QVariantMap properties)
{
    return [properties](TourScene &scene, std::function<void(const QString &)> ready) {
        scene.properties = properties;
        ready(QString());
    };
}

// The tour's to-dos', events' and snippets' own texts.
QStringList eventSnippetNames()
{
    return {QStringLiteral("Customer care roleplay"),
            QStringLiteral("<p>Please join the <b>roleplay</b> before the summer peak.</p>"),
            QStringLiteral("Please join the roleplay before the summer peak."),
            QStringLiteral("<p>Practise the three hardest calls of the week, in pairs.</p>"),
            QStringLiteral("Practise the three hardest calls of the week, in pairs."),
            QStringLiteral("customer care"),
            QStringLiteral("classroom"),
            QStringLiteral("Priya Raman"),
            QStringLiteral("Priya Raman, Self"),
            QStringLiteral("Watch: two hand-over clips"),
            QStringLiteral("Two short clips of a good hand-over: the before and the after."),
            QStringLiteral("Customer care"),
            QStringLiteral("Logistics")};
}

} // namespace

void addTodoEventSnippetTourSteps(TourRegistry &registry)
{
    const QStringList names = eventSnippetNames();
    const auto add = [&](const char *file, const char *component, const char *title,
                         TourStep::Prepare prepare) {
        registry.add({QString::fromLatin1(file), QString::fromLatin1(component), QString::fromLatin1(title),
                      QStringLiteral("screens"), std::move(prepare)},
                     names);
    };
    const char *event = "TodoEventDetailMainView";
    add("todo-event-unregistered.png", event, "An event to-do: the event, its to-do, Register now",
        eventPage(R"({"register": true})", false));
    add("todo-event-registered.png", event, "An event to-do the learner registered for: Unregister",
        eventPage(R"({"register": "REGISTERED_USER"})", true));
    add("todo-event-past.png", event, "A past event to-do: the button under its veil",
        eventPage(R"({"register": true})", false, false));
    add("todo-event-closed.png", event, "A closed event to-do: the notice in the button's place",
        eventPage(R"({"register": "ERR_REGISTRATION_CLOSED"})", false));
    add("todo-event-deleted.png", event, "An event to-do without its event: the deleted page",
        opened({{QStringLiteral("todoData"), QVariant::fromValue(tourEventTodo(std::nullopt))}}));
    add("todo-event-loading.png", event, "An event to-do while its event loads",
        opened({{QStringLiteral("todoData"), QVariant::fromValue(tourEventTodo(509))},
                {QStringLiteral("loadsOnAppear"), false}}));
    const char *snippet = "TodoSnippetDetailMainView";
    add("todo-snippet-media.png", snippet,
        "A snippet to-do: pictures, two videos, tags, helpful, mark as done", snippetPage(tourSnippet(true)));
    add("todo-snippet-text.png", snippet, "A snippet to-do with text alone", snippetPage(tourSnippet(false)));
    TodoData noId;
    noId.type = ToDoTypes::snippet;
    add("todo-snippet-deleted.png", snippet, "A snippet to-do without an id: the deleted page",
        opened({{QStringLiteral("todoSnippetDetail"), QVariant::fromValue(noId)}}));
    add("todo-snippet-loading.png", snippet, "A snippet to-do while it loads",
        opened({{QStringLiteral("loadsOnAppear"), false}}));
    add("todo-edit-activity-empty.png", "TodoEidtActivityView",
        "The activity edit sheet for an id that names no to-do",
        opened({{QStringLiteral("idForTodoCourse"), 0}}));
    add("todo-edit-course-loading.png", "TodoEidtCourseView", "The course edit sheet while its to-do loads",
        opened({{QStringLiteral("idForTodoCourse"), 1004}, {QStringLiteral("loadsOnAppear"), false}}));
}
