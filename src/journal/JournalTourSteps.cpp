#include "app/MainViewModel.h"
#include "app/StandardTour.h"
#include "journal/JournalRecords.h"
#include "journal/JournalViewmodel.h"
#include "kit/JSONCoding.h"
#include "shell/HostState.h"

#include <QDateTime>

namespace {

// The tour's entries, as the server writes them (snake-case keys).
const char *const entriesJson = R"([
  {"id": 1, "user_id": 1, "updated_at": "2026-03-05T09:30:00.000Z",
   "description": "<p>Shadowed Ravi on the phones: <b>three</b> calls.</p>",
   "created_user": {"name": "Ana Lindqvist", "image": ""},
   "tags": [{"type": "course", "type_id": 102, "type_name": "Handling complaints"},
            {"type": "topic", "type_id": 7, "type_name": "Customer care"}],
   "todo": {"total": 5, "completed": 2}},
  {"id": 2, "user_id": 1, "updated_at": "2026-03-05T08:00:00.000Z", "is_confidential": true,
   "description": "<p>Talked with my manager about the night shifts. We agreed to look again in April.</p>",
   "created_user": {"name": "Ravi Menon", "image": ""}, "tags": [], "todo": {"total": 0, "completed": 0}},
  {"id": 3, "user_id": 1, "updated_at": "2026-03-04T16:45:00.000Z",
   "description": "<p>Notes from the depot walk.</p><ul><li>Forklift lane markings are fading near bay 4.</li><li>The first-aid kit by the loading dock was missing gloves.</li><li>The fire door on the east side was propped open again.</li><li>Ask the safety officer about the new evacuation map.</li></ul><p>Follow up next week with <a href=\"https://example.com/safety\">the safety checklist</a>.</p>",
   "tags": [{"type_name": "Safety"}, {"type_name": "Depot"}, {"type_name": "Forklift"},
            {"type_name": "First aid"}, {"type_name": "Fire doors"}]},
  {"id": 4, "user_id": 1, "updated_at": "2026-03-03T10:00:00.000Z", "performance_review_id": 9,
   "description": "<p>Review notes</p>"}
])";

QList<JournalData> entries()
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    const Result<QList<JournalData>, AnyError> result =
        decoder.decode<QList<JournalData>>(QByteArray(entriesJson));
    return result.isSuccess() ? result.value() : QList<JournalData>();
}

JournalResult pageOf(const QList<JournalData> &rows, qint64 total)
{
    JournalResult page;
    page.data = rows;
    page.currentPage = 1;
    page.total = total;
    return page;
}

enum class ListState { loading, list, empty, error, pageFailed };

TourStep::Prepare journalTab(ListState state)
{
    return [state](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *journal = new JournalViewmodel(scene.owner());
        journal->setPageSource([state](bool, int page, JournalViewmodel::PageReply reply) {
            const auto failure = [&reply] {
                reply(Result<JournalResult, ServiceError>::failure(
                          ServiceError::noInternetConnection(AnyError(), QString())),
                      std::nullopt);
            };
            switch (state) {
            case ListState::loading:
                return;
            case ListState::list:
                reply(Result<JournalResult, ServiceError>::success(pageOf(entries(), 4)), 200);
                return;
            case ListState::empty:
                reply(Result<JournalResult, ServiceError>::success(pageOf({}, 0)), 200);
                return;
            case ListState::error:
                failure();
                return;
            case ListState::pageFailed:
                if (page == 1)
                    reply(Result<JournalResult, ServiceError>::success(pageOf(entries().mid(0, 2), 8)), 200);
                else
                    failure();
                return;
            }
        });
        journal->getJournalDetails();
        if (state == ListState::pageFailed)
            journal->fetchMoreJounals();
        // The top bar as the journal tab shows it: its title.
        auto *main = new MainViewModel(scene.owner());
        main->setSelectedMainTabBarItem(MainTabBarItem::myJournal);
        scene.properties = {
            {QStringLiteral("journalVm"), QVariant::fromValue(journal)},
            {QStringLiteral("hostState"), QVariant::fromValue(new HostState(844, scene.owner()))},
            {QStringLiteral("mainViewModel"), QVariant::fromValue(main)},
            {QStringLiteral("loadsOnAppear"), false}};
        ready(QString());
    };
}

// One card alone, as the timeline's row roles give it; `expanded` after read more.
TourStep::Prepare card(int index, bool expanded = false)
{
    return [index, expanded](TourScene &scene, std::function<void(const QString &)> ready) {
        const QList<JournalData> all = entries();
        if (index >= all.size()) {
            ready(QStringLiteral("the tour's entry does not decode"));
            return;
        }
        JournalData entry = all.at(index);
        if (index == 0 && expanded)
            entry.createdUser.reset();
        scene.properties = {
            {QStringLiteral("entry"), JournalListKind::rowMap(entry)},
            {QStringLiteral("startsExpanded"), expanded},
            {QStringLiteral("hostState"), QVariant::fromValue(new HostState(844, scene.owner()))}};
        ready(QString());
    };
}

QList<JournalTodoData> linkedTodos()
{
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const QByteArray json = R"([
      {"id": 1001, "type": "todo_learning_activity", "title": "<p>Shadow a senior on the <b>phones</b></p>",
       "due_date": "2026-03-02", "priority": 2, "is_mandatory": true, "is_completed": false, "is_overdue": true},
      {"id": 1003, "type": "todo_learning_activity", "title": "Walk the depot with the safety officer",
       "due_date": ")" + today.toLatin1() +
                            R"(", "priority": 0, "is_completed": true},
      {"id": 1004, "type": "todo_course", "type_id": 102, "title": "Finish Handling complaints",
       "due_date": "2026-04-20", "priority": 1, "course_progress": 40, "is_completed": false},
      {"id": 1005, "type": "todo_course", "type_id": 107, "title": "Take Fire warden duties",
       "priority": 2, "is_mandatory": true, "course_progress": 0, "is_completed": false},
      {"id": 1050, "type": "todo_course", "type_id": 111, "title": "Attend the Negotiation workshop",
       "priority": 3, "course_progress": 100, "is_completed": true}
    ])";
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    const Result<QList<JournalTodoData>, AnyError> result = decoder.decode<QList<JournalTodoData>>(json);
    return result.isSuccess() ? result.value() : QList<JournalTodoData>();
}

enum class PanelState { loading, list, empty, error, deleted };

TourStep::Prepare panel(PanelState state)
{
    return [state](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *journal = new JournalViewmodel(scene.owner());
        journal->setTodoSource([state](qint64, JournalViewmodel::TodoReply reply) {
            switch (state) {
            case PanelState::loading:
                return;
            case PanelState::list:
                reply(Result<QList<JournalTodoData>, ServiceError>::success(linkedTodos()), 200);
                return;
            case PanelState::empty:
                reply(Result<QList<JournalTodoData>, ServiceError>::success({}), 200);
                return;
            case PanelState::error:
                reply(Result<QList<JournalTodoData>, ServiceError>::failure(
                          ServiceError::noInternetConnection(AnyError(), QString())),
                      std::nullopt);
                return;
            case PanelState::deleted:
                reply(Result<QList<JournalTodoData>, ServiceError>::failure(
                          ServiceError::serverError(AnyError(), QStringLiteral("Not found"))),
                      404);
                return;
            }
        });
        journal->getJournalTodo(1);
        scene.properties = {
            {QStringLiteral("journalVm"), QVariant::fromValue(journal)},
            {QStringLiteral("journalId"), 1.0},
            {QStringLiteral("hostState"), QVariant::fromValue(new HostState(844, scene.owner()))},
            {QStringLiteral("loadsOnAppear"), false}};
        ready(QString());
    };
}

} // namespace

void addJournalTourSteps(TourRegistry &registry)
{
    const auto add = [&](const char *file, const char *component, const char *title,
                         TourStep::Prepare prepare, QStringList names = {}) {
        registry.add({QString::fromLatin1(file), QString::fromLatin1(component), QString::fromLatin1(title),
                      QStringLiteral("screens"), std::move(prepare)},
                     names);
    };
    const QStringList authors{QStringLiteral("Ana Lindqvist"), QStringLiteral("Ravi Menon")};
    const QStringList tags{QStringLiteral("Handling complaints"),
                           QStringLiteral("Customer care"),
                           QStringLiteral("Safety"),
                           QStringLiteral("Depot"),
                           QStringLiteral("Forklift"),
                           QStringLiteral("First aid"),
                           QStringLiteral("Fire doors")};
    add("journal-loading.png", "JournalMainView", "The journal tab while its first page loads",
        journalTab(ListState::loading));
    add("journal-list.png", "JournalMainView",
        "The journal tab: entries with their days, authors, notes, tags and to-do footers",
        journalTab(ListState::list), authors + tags);
    add("journal-empty.png", "JournalMainView", "The journal tab without entries",
        journalTab(ListState::empty));
    add("journal-error.png", "JournalMainView", "The journal tab after a failed load, with retry",
        journalTab(ListState::error));
    add("journal-page-failed.png", "JournalMainView",
        "The journal tab whose next page failed: its cards, with the page's retry",
        journalTab(ListState::pageFailed), authors + tags);

    add("journal-card-short.png", "JournalCardView", "A short entry with two tags and its to-do count",
        card(0), authors + tags);
    add("journal-card-confidential.png", "JournalCardView",
        "A confidential entry whose to-dos count 0: no footer", card(1), authors);
    add("journal-card-long.png", "JournalCardView",
        "A long entry cut to its first lines, five tags behind read more, a footer without count", card(2),
        tags);
    add("journal-card-expanded.png", "JournalCardView", "The long entry after read more: all of it, its tags",
        card(2, true), tags);
    add("journal-card-no-author.png", "JournalCardView", "An entry without an author, expanded",
        card(0, true), tags);

    const QStringList titles{QStringLiteral("Shadow a senior on the phones"),
                             QStringLiteral("Walk the depot with the safety officer"),
                             QStringLiteral("Finish Handling complaints"),
                             QStringLiteral("Take Fire warden duties"),
                             QStringLiteral("Attend the Negotiation workshop")};
    add("journal-todos-loading.png", "JournalTodoListingMainView", "The linked to-dos panel while it loads",
        panel(PanelState::loading));
    add("journal-todos-list.png", "JournalTodoListingMainView",
        "The linked to-dos: rings by priority, icons by kind, course status, due dates, mandatory tags",
        panel(PanelState::list), titles);
    add("journal-todos-empty.png", "JournalTodoListingMainView", "An entry without linked to-dos",
        panel(PanelState::empty));
    add("journal-todos-error.png", "JournalTodoListingMainView", "The linked to-dos after a failed load",
        panel(PanelState::error));
    add("journal-todos-deleted.png", "JournalTodoListingMainView",
        "The linked to-dos of an entry that is gone", panel(PanelState::deleted));
}
