#include "app/StandardTour.h"
#include "home/HomeFeedRecords.h"
#include "home/HomeFeedViewModal.h"
#include "kit/JSONCoding.h"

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

} // namespace

void addHomeTourSteps(TourRegistry &registry)
{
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
