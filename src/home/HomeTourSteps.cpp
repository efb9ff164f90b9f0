#include "app/MainViewModel.h"
#include "app/StandardTour.h"
#include "auth/Perm.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "home/HomeFeedRecords.h"
#include "home/HomeFeedViewModal.h"
#include "home/HomeMainRules.h"
#include "kit/JSONCoding.h"
#include "shell/HostState.h"
#include "snippet/ShareExtensionResponse.h"

#include <memory>

namespace {

// Feed items in the shapes the server sends: every variant of the four cards the feed owns.
FeedData item(const char *json)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    const Result<FeedData, AnyError> result = decoder.decode<FeedData>(QByteArray(json));
    return result.isSuccess() ? result.value() : FeedData();
}

TourStep::Prepare card(const char *property, const char *json, QVariantMap extra = {})
{
    const QString name = QString::fromLatin1(property);
    const QByteArray text(json);
    return [name, text, extra](TourScene &scene, std::function<void(const QString &)> ready) {
        scene.properties = extra;
        scene.properties.insert(name, QVariant::fromValue(item(text.constData())));
        ready(QString());
    };
}

const char newCourse[] =
    R"({"_id": "t1", "type": "new_course_publish", "updated_at": "2026-03-05T09:30:00.000Z",
  "data": {"course_id": 101, "course_name": "Welcome to Fjordline customer care", "course_category": "Customer Service",
  "image_url": "not a picture address", "credit_score": "2.5", "is_mandatory": true}})";
const char subscribed[] =
    R"({"_id": "t2", "type": "new_course_publish_with_description", "is_subscribed": true,
  "updated_at": "2026-03-06T09:30:00.000Z", "data": {"course_id": 102, "course_name": "Handling complaints",
  "course_category": "Customer Service", "recommendation_subtype": "personalized_recommendations"}})";
const char recommended[] =
    R"({"_id": "t3", "type": "recommendation", "updated_at": "2026-03-07T09:30:00.000Z",
  "data": {"course_id": 103, "course_name": "Forklift safety", "course_category": "Warehouse",
  "recommendation_subtype": "course_wise", "credit_score": "1"}})";
const char deadline[] =
    R"({"_id": "t4", "type": "course_deadline_reminder", "updated_at": "2026-03-08T09:30:00.000Z",
  "data": {"course_id": 104, "course_name": "Data protection basics", "course_category": "Data protection",
  "due_date": "2026-03-31", "is_mandatory": true}})";
const char enrolled[] =
    R"({"_id": "t5", "type": "course_enrollment_with_description", "updated_at": "2026-03-09T09:30:00.000Z",
  "data": {"course_id": 105, "course_name": "Leading a team meeting", "course_category": "Team leads",
  "recommendation_subtype": "unknown"}})";
const char journal[] =
    R"({"_id": "t6", "type": "new_learning_journal", "updated_at": "2026-03-10T09:30:00.000Z",
  "data": {"created_user_name": "Ana Lucía Ortega", "description": "<p>Today I learned to <b>listen first</b> and answer second. The caller was upset about a late delivery; I let her finish, repeated what she needed and only then offered a new date. Next time I will write the order number down before I start, so I do not have to ask twice.</p>",
  "knowledge_area_tags": ["Listening", "Customer care", "Complaints"]}})";
const char knowledge[] =
    R"({"_id": "t7", "type": "knowledge_area_level_update", "updated_at": "2026-03-11T09:30:00.000Z",
  "data": {"prev_knowledge_area_level_name": "Beginner", "new_knowledge_area_level_name": "Intermediate",
  "knowledge_area_name": "Customer care & complaints"}})";

QByteArray badge(int id, bool withLabel)
{
    return QStringLiteral(R"({"_id": "b%1", "type": "user_badge", "updated_at": "2026-03-12T09:30:00.000Z",
      "data": {"badge_id": %1, "name": "Badge %1", %2 "type_name": "Welcome to Fjordline customer care"}})")
        .arg(id)
        .arg(withLabel ? QStringLiteral(R"("type_label": "Course",)") : QString())
        .toUtf8();
}

// The Home tab's feed in the tour: one item of each kind the chooser places, the announcement's
// kind unregistered (its compact row).
const char *const tabItems[] = {
    R"({"_id": "h1", "type": "new_course_publish", "updated_at": "2026-03-05T09:30:00.000Z",
      "data": {"course_id": 101, "course_name": "Welcome to Fjordline customer care",
      "course_category": "Customer Service", "credit_score": "2.5", "is_mandatory": true}})",
    R"({"_id": "h2", "type": "new_snippet_publish", "updated_at": "2026-03-06T09:30:00.000Z",
      "data": {"id": 302, "created_user_name": "Ana Lindqvist", "created_at": "2026-03-05T09:30:00.000Z",
      "description": "<p>Seal numbers, temperature log, open exceptions.</p>", "likes_count": 3,
      "is_current_user_liked_the_post": false, "tags": ["Logistics"], "materials": []}})",
    R"({"_id": "h3", "type": "new_event_publish", "updated_at": "2026-03-07T09:30:00.000Z",
      "data": {"event_id": 501, "name": "Harbour safety walk", "date": "2026-03-22",
      "start_time": "2026-03-22 15:00:00", "end_time": "2026-03-22 16:30:00"}})",
    R"({"_id": "h4", "type": "new_course_publish", "updated_at": "2026-03-08T09:30:00.000Z",
      "data": {"course_id": 151, "course_name": "Safety leadership class", "course_type": "instructor_led",
      "location": "Oslo Training Centre", "start_date": "2027-08-10", "end_date": "2027-08-17"}})",
    R"({"_id": "h5", "type": "knowledge_area_level_update", "updated_at": "2026-03-09T09:30:00.000Z",
      "data": {"prev_knowledge_area_level_name": "Beginner", "new_knowledge_area_level_name": "Intermediate",
      "knowledge_area_name": "Customer care & complaints"}})",
    R"({"_id": "h6", "type": "new_learning_path_publish", "updated_at": "2026-03-10T09:30:00.000Z",
      "data": {"learning_path_id": 51, "learning_path_name": "New starter path", "course_count": 3}})",
    R"({"_id": "h7", "type": "new_book_publish", "updated_at": "2026-03-11T09:30:00.000Z",
      "data": {"book_id": 16, "book_name": "Customer care handbook"}})",
    R"({"_id": "h8", "type": "new_announcement_publish", "updated_at": "2026-03-12T09:30:00.000Z",
      "data": {"id": 4, "name": "Depot closed on Friday", "created_user_name": "Hanne Solberg",
               "description": "<p>The depot is closed on Friday.</p>"}})",
    R"({"_id": "h9", "type": "snippet_recommendation", "updated_at": "2026-03-13T09:30:00.000Z",
      "data": {"id": 303, "recommendation_subtype": "tag_weightage_wise", "created_user_name": "Ana Lindqvist",
      "description": "<p>Seal numbers, temperature log, open exceptions.</p>", "likes_count": 0, "tags": []}})",
    R"({"_id": "h10", "type": "user_badge", "updated_at": "2026-03-14T09:30:00.000Z",
      "data": {"badge_id": 1, "name": "Badge 1", "type_label": "Course",
      "type_name": "Welcome to Fjordline customer care"}})",
    R"({"_id": "h11", "type": "new_learning_journal", "updated_at": "2026-03-15T09:30:00.000Z",
      "data": {"created_user_name": "Ana Lucía Ortega", "description": "<p>Listen first, answer second.</p>",
      "knowledge_area_tags": ["Listening"]}})",
};

const QStringList tabTexts{QStringLiteral("Welcome to Fjordline customer care"),
                           QStringLiteral("Depot closed on Friday"),
                           QStringLiteral("Hanne Solberg"),
                           QStringLiteral("The depot is closed on Friday."),
                           QStringLiteral("Customer Service"),
                           QStringLiteral("Ana Lindqvist"),
                           QStringLiteral("Seal numbers, temperature log, open exceptions."),
                           QStringLiteral("Logistics"),
                           QStringLiteral("Harbour safety walk"),
                           QStringLiteral("Safety leadership class"),
                           QStringLiteral("Oslo Training Centre"),
                           QStringLiteral("Beginner"),
                           QStringLiteral("Intermediate"),
                           QStringLiteral("Customer care & complaints"),
                           QStringLiteral("New starter path"),
                           QStringLiteral("Customer care handbook"),
                           QStringLiteral("Badge 1"),
                           QStringLiteral("Course"),
                           QStringLiteral("Ana Lucía Ortega"),
                           QStringLiteral("Listen first, answer second."),
                           QStringLiteral("Listening")};

enum class TabState { loading, filled, loadingMore, empty, failed };
enum class TabToast { none, unEnrolled, saved, noPermission, copied };

HomeData tabPage(qint64 total)
{
    HomeData page;
    page.total = total;
    QList<FeedData> items;
    if (total > 0)
        for (const char *json : tabItems)
            items.append(item(json));
    page.to = items.size();
    page.data = ItemwiseList<FeedData>(items);
    return page;
}

// The Home tab over a feed whose pages the tour hands in; `mayPost` whether the learner may post (the
// add-post button); `toast` the toast raised.
TourStep::Prepare homeTab(TabState state, bool mayPost, TabToast toast = TabToast::none)
{
    return [=](TourScene &scene, std::function<void(const QString &)> ready) {
        auto sent = std::make_shared<QList<PageRequest>>();
        // The rules read who may post as they are made: the learner's list is the step's for that moment.
        const std::optional<User> learner = Auth::user();
        const std::optional<Permissions> stored = Perm::permission();
        User user = learner.value_or(User());
        user.permissions = mayPost ? QStringList{QStringLiteral("create_snippets")} : QStringList{};
        Auth::setUser(user);
        Perm::setPermission(std::nullopt);
        auto *rules =
            new HomeMainRules([sent](const PageRequest &request) { sent->append(request); }, scene.owner());
        HomeFeedViewModal *feed = rules->feed();
        feed->refreshStraight();
        switch (state) {
        case TabState::loading:
            break;
        case TabState::filled:
            feed->handleResult(sent->last(), tabPage(qint64(std::size(tabItems))));
            break;
        case TabState::loadingMore:
            feed->handleResult(sent->last(), tabPage(40));
            feed->fetchMoreFeed();
            break;
        case TabState::empty:
            feed->handleResult(sent->last(), tabPage(0));
            break;
        case TabState::failed:
            feed->handleFailure(sent->last(), ServiceError::noInternetConnection(AnyError(), QString()),
                                std::nullopt);
            break;
        }
        auto *hostState = new HostState(844, scene.owner());
        switch (toast) {
        case TabToast::none:
            break;
        case TabToast::unEnrolled:
            rules->unEnrolled(true);
            break;
        case TabToast::saved: {
            // The toast comes a second after the post; the tour moves a clock of its own on.
            ManualClock clock;
            Clock *previous = &Clock::shared();
            Clock::setShared(&clock);
            rules->posted();
            clock.advance(HomeMainRules::saveToastDelay);
            Clock::setShared(previous == &Clock::system() ? nullptr : previous);
            feed->handleResult(sent->last(), tabPage(qint64(std::size(tabItems))));
            break;
        }
        case TabToast::noPermission: {
            auto *share = new ShareExtensionResponse(scene.owner());
            share->setAddSnippetSheetToggle(true);
            rules->setShareExtension(share);
            break;
        }
        case TabToast::copied:
            hostState->setShowCopyToast(true);
            break;
        }
        Auth::setUser(learner);
        Perm::setPermission(stored);
        auto *main = new MainViewModel(scene.owner());
        scene.properties = {{QStringLiteral("rules"), QVariant::fromValue(rules)},
                            {QStringLiteral("hostState"), QVariant::fromValue(hostState)},
                            {QStringLiteral("mainViewModel"), QVariant::fromValue(main)},
                            {QStringLiteral("loadsOnAppear"), false},
                            {QStringLiteral("startsAtEnd"), state == TabState::loadingMore}};
        ready(QString());
    };
}

} // namespace

void addHomeTourSteps(TourRegistry &registry)
{
    const auto tab = [&](const char *file, const char *title, TourStep::Prepare prepare,
                         QStringList names = {}) {
        registry.add({QString::fromLatin1(file), QStringLiteral("HomeMainView"), QString::fromLatin1(title),
                      QStringLiteral("screens"), std::move(prepare)},
                     names);
    };
    tab("home-loading.png", "The Home tab while its first page loads", homeTab(TabState::loading, true));
    tab("home-feed.png", "The Home tab with a card of every kind and the add-post button",
        homeTab(TabState::filled, true), tabTexts);
    tab("home-feed-no-post.png", "The Home tab of a learner who may not post: no add-post button",
        homeTab(TabState::filled, false), tabTexts);
    tab("home-loading-more.png", "The Home tab while its next page loads",
        homeTab(TabState::loadingMore, true), tabTexts);
    tab("home-empty.png", "The Home tab of an empty feed", homeTab(TabState::empty, true));
    tab("home-failed.png", "The Home tab after a failed load, with retry", homeTab(TabState::failed, true));
    tab("home-toast-unenrolled.png", "The Home tab after the learner left a learning path",
        homeTab(TabState::filled, true, TabToast::unEnrolled), tabTexts);
    tab("home-toast-saved.png", "The Home tab a second after a post was saved",
        homeTab(TabState::filled, true, TabToast::saved), tabTexts);
    tab("home-toast-no-permission.png", "A hand-over from another program for a learner who may not post",
        homeTab(TabState::filled, false, TabToast::noPermission), tabTexts);
    tab("home-toast-copied.png", "The Home tab after a link was copied from the option sheet",
        homeTab(TabState::filled, true, TabToast::copied), tabTexts);

    // Each card names its item's course and category, which it shows as they come.
    const auto course = [&](const char *file, const char *title, const char *json, QStringList names) {
        registry.add({QString::fromLatin1(file), QStringLiteral("FeedCourseView"), QString::fromLatin1(title),
                      QStringLiteral("screens"), card("feedCourse", json)},
                     names);
    };
    course("feed-course-new.png",
           "A new course: title, new and mandatory tags, credit badge, placeholder picture", newCourse,
           {QStringLiteral("Welcome to Fjordline customer care"), QStringLiteral("Customer Service")});
    course("feed-course-subscribed.png", "A subscribed course: the hash tag and the subscription title",
           subscribed, {QStringLiteral("Handling complaints"), QStringLiteral("Customer Service")});
    course("feed-course-recommended.png", "A recommended course: the reason as its title", recommended,
           {QStringLiteral("Forklift safety"), QStringLiteral("Warehouse")});
    course("feed-course-deadline.png",
           "A deadline reminder with its due date, no options and no mandatory tag", deadline,
           {QStringLiteral("Data protection basics"), QStringLiteral("Data protection")});
    course("feed-course-enrolled.png", "An enrolment with an unknown reason: no title line", enrolled,
           {QStringLiteral("Leading a team meeting"), QStringLiteral("Team leads")});
    const QStringList journalTexts{
        QStringLiteral("Ana Lucía Ortega"),
        QStringLiteral(
            "<p>Today I learned to <b>listen first</b> and answer second. The caller was upset about a "
            "late delivery; I let her finish, repeated what she needed and only then offered a new date. "
            "Next time I will write the order number down before I start, so I do not have to ask "
            "twice.</p>"),
        QStringLiteral("Listening"), QStringLiteral("Customer care"), QStringLiteral("Complaints")};

    registry.add({QStringLiteral("feed-journal-cut.png"), QStringLiteral("FeedJournal"),
                  QStringLiteral("A journal entry cut to its first lines, with read more"),
                  QStringLiteral("screens"), card("feedJournal", journal)},
                 journalTexts);
    registry.add({QStringLiteral("feed-journal-expanded.png"), QStringLiteral("FeedJournal"),
                  QStringLiteral("A journal entry expanded, with show less"), QStringLiteral("screens"),
                  card("feedJournal", journal, {{QStringLiteral("startExpanded"), true}})},
                 journalTexts);
    for (int id = 1; id <= 8; ++id) {
        const bool withLabel = id != 2;
        const QByteArray json = badge(id, withLabel);
        registry.add({QStringLiteral("feed-badge-%1.png").arg(id), QStringLiteral("UserBadgeView"),
                      QStringLiteral("The badge card of badge id %1").arg(id), QStringLiteral("screens"),
                      [json](TourScene &scene, std::function<void(const QString &)> ready) {
                          scene.properties = {
                              {QStringLiteral("homefeedData"), QVariant::fromValue(item(json.constData()))}};
                          ready(QString());
                      }},
                     {QStringLiteral("Badge %1").arg(id), QStringLiteral("Course"),
                      QStringLiteral("Welcome to Fjordline customer care")});
    }
    registry.add({QStringLiteral("feed-knowledge-area.png"), QStringLiteral("KnowledgeAreaBadge"),
                  QStringLiteral("A knowledge-area level change"), QStringLiteral("screens"),
                  card("knowledgeData", knowledge)},
                 {QStringLiteral("Beginner"), QStringLiteral("Intermediate"),
                  QStringLiteral("Customer care & complaints")});
}
