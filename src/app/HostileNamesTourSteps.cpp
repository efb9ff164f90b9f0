#include "app/HostileNames.h"
#include "app/StandardTour.h"
#include "course/Course.h"
#include "course/Session.h"
#include "event/EventRecords.h"
#include "event/EventTexts.h"
#include "home/HomeFeedRecords.h"
#include "ilt/ILTCourses.h"
#include "ilt/SessionCard.h"
#include "kit/JSONCoding.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

FeedData hostileFeedItem(const QJsonObject &object)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    const Result<FeedData, AnyError> result =
        decoder.decode<FeedData>(QJsonDocument(object).toJson(QJsonDocument::Compact));
    return result.isSuccess() ? result.value() : FeedData();
}

} // namespace

namespace HostileNames {

QString picture()
{
    return QStringLiteral("<img src=\"http://203.0.113.9/pixel.png\"> Forklift safety");
}

QString unquotedPicture()
{
    return QStringLiteral("<img src=http://203.0.113.9/pixel.png>Kwame Asante");
}

QString font()
{
    return QStringLiteral("<font size=7>Town hall</font>");
}

QVariantMap sceneProperties()
{
    Course course;
    course.id = 131;
    course.name = picture();
    course.category = font();
    course.level = QStringLiteral("Beginner");
    course.type = CourseType::selfPaced;

    EventData event;
    event.id = 531;
    event.name = font();
    event.date = QStringLiteral("2026-03-05");
    event.startTime = QStringLiteral("14:30");
    event.endTime = QStringLiteral("16:00");

    ILTCourses iltCourse = ILTCourses::placeholder(151);
    iltCourse.name = picture();
    iltCourse.creditScore = QStringLiteral("0.5");
    iltCourse.courseStartDate = QStringLiteral("2027-08-10");
    iltCourse.courseEndDate = QStringLiteral("2027-08-17");
    iltCourse.location = font();
    iltCourse.instructors = QStringList{unquotedPicture()};

    Location venue;
    venue.location = font();
    const SecondarySession session = SecondarySession::make(
        picture(), QStringLiteral("2027-08-10"), QStringLiteral("08:00"), QStringLiteral("09:30"), venue, {});

    return {
        {QStringLiteral("feedCourse"),
         QVariant::fromValue(hostileFeedItem(
             {{QStringLiteral("_id"), QStringLiteral("h1")},
              {QStringLiteral("type"), QStringLiteral("new_course_publish")},
              {QStringLiteral("updated_at"), QStringLiteral("2026-03-05T09:30:00.000Z")},
              {QStringLiteral("data"), QJsonObject{{QStringLiteral("course_id"), 131},
                                                   {QStringLiteral("course_name"), picture()},
                                                   {QStringLiteral("course_category"), font()}}}}))},
        {QStringLiteral("course"), QVariant::fromValue(course)},
        {QStringLiteral("event"), QVariant::fromValue(event)},
        {QStringLiteral("eventId"), double(event.id)},
        {QStringLiteral("eventName"), event.name.value_or(QString())},
        {QStringLiteral("eventDate"), EventTexts::eventDate(event)},
        {QStringLiteral("eventStartTime"), EventTexts::eventStartTimeUpdated(event)},
        {QStringLiteral("eventEndTime"), EventTexts::eventEndTimeUpdated(event)},
        {QStringLiteral("feedEvent"),
         QVariant::fromValue(hostileFeedItem(
             {{QStringLiteral("_id"), QStringLiteral("h2")},
              {QStringLiteral("type"), QStringLiteral("new_event_publish")},
              {QStringLiteral("updated_at"), QStringLiteral("2026-03-05T09:30:00.000Z")},
              {QStringLiteral("data"),
               QJsonObject{{QStringLiteral("event_id"), 532},
                           {QStringLiteral("name"), picture()},
                           {QStringLiteral("date"), QStringLiteral("2026-03-22")},
                           {QStringLiteral("start_time"), QStringLiteral("2026-03-22 15:00:00")},
                           {QStringLiteral("end_time"), QStringLiteral("2026-03-22 16:30:00")}}}}))},
        {QStringLiteral("iltCourse"), QVariant::fromValue(iltCourse)},
        {QStringLiteral("session"), SessionCard::fields(session)},
    };
}

} // namespace HostileNames

void addHostileNamesTourSteps(TourRegistry &registry)
{
    const auto add = [&registry](const char *file, const char *title, int part) {
        registry.add({QString::fromLatin1(file), QStringLiteral("HostileNamesPreview"),
                      QString::fromLatin1(title), QStringLiteral("screens"),
                      [part](TourScene &scene, std::function<void(const QString &)> ready) {
                          scene.properties = HostileNames::sceneProperties();
                          scene.properties.insert(QStringLiteral("part"), part);
                          ready(QString());
                      }},
                     {HostileNames::picture(), HostileNames::unquotedPicture(), HostileNames::font(),
                      QStringLiteral("Beginner")});
    };
    add("hostile-names-courses.png",
        "Course and event names that look like markup on a feed course, a catalogue course and an "
        "events-list "
        "row: the tags show as written, and nothing is fetched",
        1);
    add("hostile-names-classes.png",
        "Event, class, instructor, venue and session names that look like markup on a feed event, a class "
        "and a "
        "session card: the tags show as written, and nothing is fetched",
        2);
}
