#include "server/course/CourseArea.h"

#include "server/app/Database.h"
#include "server/app/ListRows.h"
#include "server/app/PageRepeat.h"
#include "server/course/CourseMedia.h"
#include "server/course/CourseRows.h"
#include "server/kit/FormData.h"
#include "server/kit/JsonWriter.h"
#include "server/kit/ListFilters.h"
#include "server/kit/Router.h"
#include "server/media/MediaArea.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

// The course area's routes and what each answers.

using namespace CourseRows;
using namespace ListRows;

QByteArray CourseArea::replyKey(const ServerRequest &request) const
{
    // Everything a reply depends on besides the tables: who asks, the address they asked at (the
    // reply's links), the media host's port, the test switch for repeated rows, and the path and
    // query as sent.
    // Written in place: the server's own thread makes this key for every request it answers from
    // the kept replies. The origin is named by the Host it is made from.
    const QByteArray host = request.header("Host");
    QByteArray key;
    key.reserve(request.routeName.size() + host.size() + request.encodedPath.size() +
                request.rawQuery.size() + 64);
    key += request.routeName.toLatin1();
    key += '\n';
    key += QByteArray::number(request.userId.value_or(0));
    key += '\n';
    key += host;
    key += '\n';
    key += QByteArray::number(m_mediaHostPort ? m_mediaHostPort() : 0);
    key += '\n';
    key += QByteArray::number(m_repeat.rowsFor(request.routeName));
    key += '\n';
    key += request.encodedPath.toUtf8();
    key += '?';
    key += request.rawQuery.toUtf8();
    return key;
}

template <typename Make> ServerReply CourseArea::keptReply(const ServerRequest &request, Make &&make) const
{
    return m_replies.get(replyKey(request), std::forward<Make>(make),
                         [](const ServerReply &reply) { return reply.status == 200 && !reply.bodySource; });
}

Router::Route CourseArea::keptRoute(QString name, QString pattern,
                                    ServerReply (CourseArea::*read)(const ServerRequest &) const)
{
    Router::Route route{std::move(name),
                        "GET",
                        std::move(pattern),
                        Router::Access::signedIn,
                        [this, read](const ServerRequest &request) {
                            return keptReply(request, [&] { return (this->*read)(request); });
                        },
                        true};
    route.kept = [this](const ServerRequest &request) { return m_replies.find(replyKey(request)); };
    return route;
}

void CourseArea::addRoutes(Router &router)
{
    // The reads of courses run on the server's worker threads: they only read the tables, and lock
    // the payloads and media they keep. The lists, details and units keep their replies by request
    // while the tables are unchanged.
    router.add(keptRoute(QStringLiteral("getCourses"), Router::mobile(QStringLiteral("/courses")),
                         &CourseArea::courses));
    router.add(keptRoute(QStringLiteral("getCourseDetail"), Router::mobile(QStringLiteral("/courses/{id}")),
                         &CourseArea::courseDetail));
    router.add(keptRoute(QStringLiteral("getCoursePrimary"),
                         Router::mobile(QStringLiteral("/courses/{courseId}/primaries/{primaryId}")),
                         &CourseArea::coursePrimary));
    router.add({QStringLiteral("getILTCourses"), "GET", Router::mobile(QStringLiteral("/browse-training")),
                Router::Access::signedIn, [this](const ServerRequest &request) { return trainings(request); },
                true});
    // Media go out without a token, as downloads fetch them.
    router.add({QStringLiteral("courseMedia"), "GET", QStringLiteral("/storage/course-media/{file}"),
                Router::Access::open, [this](const ServerRequest &request) { return media(request); }});
    addEnrolmentRoutes(router);
    addLearnRoutes(router);
}

namespace {

struct ListFilter {
    QString status;
    QString search;
    QList<qint64> categories;
    QList<qint64> levels;
    QStringList tags;
};

// The filter items "filters[category][i]", "filters[level][i]" and "filters[tags][i]".
bool readFilters(const ServerRequest &request, ListFilter *filter, QString *error)
{
    const std::optional<ListFilters> filters = ListFilters::read(
        request, {}, {QStringLiteral("category"), QStringLiteral("level"), QStringLiteral("tags")}, error);
    if (!filters || !filters->ids(QStringLiteral("category"), &filter->categories, error) ||
        !filters->ids(QStringLiteral("level"), &filter->levels, error))
        return false;
    filter->tags = filters->values(QStringLiteral("tags"));
    return true;
}

// The category, level and tag items of a list request narrow its rows; each value is a bound one.
void narrowByFilters(const ListFilter &filter, QString *where, QVariantList *values)
{
    if (!filter.categories.isEmpty()) {
        *where += QStringLiteral(" AND v.category_id IN (%1)").arg(placeholders(filter.categories.size()));
        for (qint64 id : std::as_const(filter.categories))
            values->append(id);
    }
    if (!filter.levels.isEmpty()) {
        *where += QStringLiteral(" AND v.level_id IN (%1)").arg(placeholders(filter.levels.size()));
        for (qint64 id : std::as_const(filter.levels))
            values->append(id);
    }
    if (!filter.tags.isEmpty()) {
        *where += QStringLiteral(
                      " AND EXISTS (SELECT 1 FROM course_tags t WHERE t.course_id = v.id AND t.name IN (%1))")
                      .arg(placeholders(filter.tags.size()));
        for (const QString &tag : std::as_const(filter.tags))
            values->append(tag);
    }
}

} // namespace

ServerReply CourseArea::courses(const ServerRequest &request) const
{
    QString error;
    const std::optional<Paging> paging = readPaging(request, 16, 100, &error);
    if (!paging)
        return Envelope::validation(error);
    ListFilter filter;
    filter.status = request.query.hasQueryItem(QStringLiteral("status"))
                        ? request.query.queryItemValue(QStringLiteral("status"), QUrl::FullyDecoded)
                        : QStringLiteral("all");
    filter.search = request.query.queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded).trimmed();
    if (!readFilters(request, &filter, &error))
        return Envelope::validation(error);

    // Fixed texts by status; what the request chose is only ever a bound value.
    static const QHash<QString, QPair<QString, QString>> statuses{
        {QStringLiteral("all"), {text("v.is_archived = 0"), text("v.name COLLATE NOCASE, v.id")}},
        {QStringLiteral("recent"), {text("v.is_archived = 0"), text("v.published_on DESC, v.id DESC")}},
        {QStringLiteral("yetToStart"),
         {text("v.enrolled = 1 AND v.done = 0 AND v.last_visited_at IS NULL"),
          text("v.name COLLATE NOCASE, v.id")}},
        {QStringLiteral("ongoing"),
         {text("v.enrolled = 1 AND NOT (v.item_count > 0 AND v.done >= v.item_count)"
               " AND (v.done > 0 OR v.last_visited_at IS NOT NULL)"),
          text("v.last_visited_at DESC, v.id")}},
        {QStringLiteral("completed"),
         {text("v.enrolled = 1 AND v.item_count > 0 AND v.done >= v.item_count"),
          text("v.name COLLATE NOCASE, v.id")}},
    };
    const auto status = statuses.constFind(filter.status);
    if (status == statuses.cend())
        return Envelope::validation(QStringLiteral("The selected status is invalid."));

    const Viewer viewer = viewerOf(request);

    QString where = status->first;
    QVariantList values = viewer.columnValues();
    if (!filter.search.isEmpty()) {
        where += text(" AND v.name LIKE ? ESCAPE '\\'");
        values.append(likePattern(filter.search));
    }
    narrowByFilters(filter, &where, &values);
    // The learner's courses in the list's order, read once; a page reads its own courses alone.
    // Named by what selects and sorts (the rest of the statement is the same for every list).
    const QString selection = where + QLatin1Char('\n') + status->second;
    const QString order = listOrder(selection, where, status->second);
    // The page's courses as every learner gets them (kept) with the learner's counts (kept) and
    // enrolments (read for the page's courses alone).
    const LearnerCountsRef counts = learnerCounts(viewer.userId);
    const ListRows::KeptOrders::Keys keys =
        m_listOrders.keys(ListRows::selectionKey(selection, values), order, values);
    if (!counts || !keys)
        return Envelope::failed(500, QStringLiteral("Server error"));
    const QList<qint64> ids =
        ListRows::withRepeatedRows(m_repeat, request.routeName, *paging, [&](qint64 number) {
            const qint64 first = (number - 1) * paging->perPage;
            return first >= keys->size() ? QList<qint64>() : keys->mid(first, paging->perPage);
        });
    struct Enrolment {
        QVariant lastVisitedAt;
        bool overdue = false;
    };
    QHash<qint64, Enrolment> enrolments;
    if (!ids.isEmpty()) {
        // Each of the page's courses looked up by the learner's key, a bound id in an arm of its own
        // (an IN over them would have SQLite fill a table of them first, and a JSON array of them
        // would be parsed for every page). A page holds at most 100 courses, well within SQLite's
        // limit of arms.
        QString statement;
        statement.reserve(ids.size() * 120 + 64);
        QVariantList bound{viewer.userId};
        for (const qint64 id : ids) {
            bound.append(id);
            statement += bound.size() == 2
                             ? QLatin1StringView("SELECT course_id AS course_id, last_visited_at AS"
                                                 " last_visited_at, overdue AS overdue")
                             : QLatin1StringView(" UNION ALL SELECT course_id, last_visited_at, overdue");
            statement += QLatin1StringView(" FROM course_enrolments WHERE user_id = ?1 AND course_id = ?");
            statement += QString::number(bound.size());
        }
        std::optional<Database::Rows> enrolled = m_database.run(statement, bound);
        if (!enrolled)
            return Envelope::failed(500, QStringLiteral("Server error"));
        static constexpr const char *names[] = {"course_id", "last_visited_at", "overdue"};
        const auto at = enrolled->columns(names);
        while (enrolled->next())
            enrolments.insert(enrolled->value(at[0]).toLongLong(),
                              {enrolled->value(at[1]), enrolled->value(at[2]).toBool()});
    }
    // The page's courses written one after another into one buffer, as the list's array holds them.
    QByteArray courses;
    courses.reserve(qsizetype(ids.size()) * 1024);
    qint64 count = 0;
    for (const qint64 id : ids) {
        const std::optional<ListedCourse> listed = listedCourse(id, viewer.origin);
        if (!listed)
            continue;
        CourseRow row;
        row.id = id;
        row.itemCount = listed->itemCount;
        row.lockedByAdmin = listed->lockedByAdmin;
        row.done = counts->done.value(id);
        row.prerequisitesOpen = counts->prerequisitesOpen.contains(id);
        const auto enrolment = enrolments.constFind(id);
        row.enrolled = enrolment != enrolments.cend();
        if (row.enrolled) {
            row.lastVisitedAt = enrolment->lastVisitedAt;
            row.overdue = enrolment->overdue;
        }
        // Between the kept members, in their sorted order, the learner's.
        if (count++ > 0)
            courses += ',';
        courses += listed->head;
        courses += ",\"is_completed\":";
        courses += row.isCompleted() ? "true" : "false";
        courses += ",\"is_locked_course\":";
        courses += row.isLocked() ? "true" : "false";
        courses += ",\"is_overdue_course\":";
        courses += row.enrolled && row.overdue ? "true" : "false";
        courses += ',';
        courses += listed->middle;
        if (row.enrolled) {
            courses += ",\"progress\":";
            courses += QByteArray::number(row.progress());
            courses += ",\"status\":";
            courses += QByteArray::number(int(row.state()));
        }
        courses += ',';
        courses += listed->tail;
        courses += '}';
    }
    const qint64 total = keys->size();
    const auto writeCourses = [&](JsonWriter &out) {
        // The courses, separated as the array's elements, as one piece.
        if (count > 0)
            out.encoded(courses);
    };
    return Envelope::ok([&](JsonWriter &out) {
        writePage(out, count, total, *paging, viewer.origin + request.path(), writeCourses);
    });
}

QString CourseArea::listOrder(const QString &selection, const QString &where, const QString &order) const
{
    const QMutexLocker locker(&m_orderLock);
    const auto kept = m_orderStatements.constFind(selection);
    if (kept != m_orderStatements.cend())
        return kept.value();
    // The filters make the few shapes a statement takes; a request naming very many of them starts
    // the collection again.
    if (m_orderStatements.size() >= 256)
        m_orderStatements.clear();
    const QString statement =
        QStringLiteral("SELECT v.id FROM (%1) AS v WHERE %2 ORDER BY %3").arg(courseColumns, where, order);
    m_orderStatements.insert(selection, statement);
    return statement;
}

std::optional<CourseArea::ListedCourse> CourseArea::listedCourse(qint64 id, const QString &origin) const
{
    const auto make = [&]() -> std::optional<ListedCourse> {
        std::optional<Database::Rows> rows = m_database.run(
            text("SELECT c.id AS id, c.name AS name, c.type AS type, c.created_at AS created_at,"
                 " cat.name AS category_name, lvl.name AS level_name, c.image AS image, c.has_cover AS "
                 "has_cover,"
                 " c.access_right AS access_right, c.new_status AS new_status, c.is_archived AS is_archived,"
                 " c.sort_order AS sort_order, c.credit_score AS credit_score, c.locked AS locked,"
                 " c.item_count AS item_count FROM courses c JOIN course_categories cat ON cat.id = "
                 "c.category_id"
                 " JOIN course_levels lvl ON lvl.id = c.level_id WHERE c.id = ?"),
            {id});
        if (!rows || !rows->next())
            return std::nullopt;
        const CourseRow row = CourseRow::read(*rows);
        ListedCourse listed;
        listed.itemCount = row.itemCount;
        listed.lockedByAdmin = row.lockedByAdmin;
        // Written member by member, in the sorted order a QJsonObject of the same members keeps:
        // those before "is_completed", those from "is_published" to "order", and "type".
        JsonWriter head;
        head.beginObject();
        head.key(QLatin1StringView("access_right")).string(row.accessRight);
        head.key(QLatin1StringView("category")).string(row.categoryName);
        head.key(QLatin1StringView("created_at")).string(row.createdAt);
        head.key(QLatin1StringView("credit_score")).value(row.creditScore);
        head.key(QLatin1StringView("id")).integer(row.id);
        head.key(QLatin1StringView("image")).value(row.image);
        head.key(QLatin1StringView("image_url")).value(row.imageUrl(origin, false));
        head.key(QLatin1StringView("image_url_small")).value(row.imageUrl(origin, true));
        head.key(QLatin1StringView("is_archived")).boolean(row.archived);
        listed.head = head.take();
        const auto members = [](JsonWriter &out) {
            // An object's members alone, without its braces.
            QByteArray bytes = out.endObject().take();
            return bytes.mid(1, bytes.size() - 2);
        };
        JsonWriter middle;
        middle.beginObject();
        middle.key(QLatin1StringView("is_published")).boolean(true);
        middle.key(QLatin1StringView("level")).string(row.levelName);
        middle.key(QLatin1StringView("name")).string(row.name);
        middle.key(QLatin1StringView("new_status")).boolean(row.newStatus);
        middle.key(QLatin1StringView("order")).integer(row.sortOrder);
        listed.middle = members(middle);
        JsonWriter tail;
        tail.beginObject();
        tail.key(QLatin1StringView("type")).string(row.type);
        listed.tail = members(tail);
        return listed;
    };
    return m_listed.get(QByteArray::number(id) + '\n' + origin.toUtf8(), make,
                        [](const std::optional<ListedCourse> &listed) { return listed.has_value(); });
}

ServerReply CourseArea::trainings(const ServerRequest &request) const
{
    QString error;
    const std::optional<Paging> paging = readPaging(request, 10, 100, &error);
    if (!paging)
        return Envelope::validation(error);
    const QString search =
        request.query.queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded).trimmed();

    const Viewer viewer = viewerOf(request);

    QString where = text("v.type = 'instructor_led' AND v.is_archived = 0");
    QVariantList values = viewer.columnValues();
    if (!search.isEmpty()) {
        where += text(" AND v.name LIKE ? ESCAPE '\\'");
        values.append(likePattern(search));
    }
    // The filtered list of the browse tab sends its choices as "filters[…][i]", read after
    // percent-decoding.
    ListFilter filter;
    if (!readFilters(request, &filter, &error))
        return Envelope::validation(error);
    narrowByFilters(filter, &where, &values);
    const qint64 total = countCourses(where, values);
    CourseRow::Reader reader;
    const QList<CourseRow> rows = ListRows::pageRows<CourseRow>(
        m_database, m_repeat, request.routeName, coursePage(where, text("v.start_date, v.id")),
        pageValues(viewer, values), *paging, [&reader](auto &row) { return reader(row); });

    QJsonArray data;
    for (const CourseRow &row : std::as_const(rows)) {
        QJsonArray instructorNames;
        std::optional<Database::Rows> names = m_database.run(
            text("SELECT i.name AS name FROM course_instructor_links l JOIN course_instructors i"
                 " ON i.id = l.instructor_id WHERE l.course_id = ? ORDER BY l.position"),
            {row.id});
        while (names && names->next())
            instructorNames.append(names->value(QStringLiteral("name")).toString());
        QJsonObject course{
            {QStringLiteral("id"), row.id},
            {QStringLiteral("name"), row.name},
            {QStringLiteral("description"), row.description},
            {QStringLiteral("image"), orNull(row.image)},
            {QStringLiteral("created_at"), row.createdAt},
            {QStringLiteral("updated_at"), orNull(row.updatedAt)},
            {QStringLiteral("course_type"), row.type},
            {QStringLiteral("is_published"), true},
            {QStringLiteral("is_archived"), row.archived},
            {QStringLiteral("is_completed"), row.isCompleted()},
            {QStringLiteral("credit_score"), orNull(row.creditScore)},
            {QStringLiteral("published_on"), orNull(row.publishedOn)},
            {QStringLiteral("access_right"), row.accessRight},
            {QStringLiteral("is_available"), row.available && !row.registrationClosed},
            {QStringLiteral("is_locked_course"), row.isLocked()},
            {QStringLiteral("new_status"), row.newStatus},
            {QStringLiteral("course_level"),
             QJsonObject{{QStringLiteral("id"), row.levelId}, {QStringLiteral("name"), row.levelName}}},
            {QStringLiteral("category_name"), row.categoryName},
            {QStringLiteral("is_enrolled"), row.enrolled},
            {QStringLiteral("progress"), row.progress()},
            {QStringLiteral("image_url"), row.imageUrl(viewer.origin, false)},
            {QStringLiteral("image_url_small"), row.imageUrl(viewer.origin, true)},
            {QStringLiteral("course_start_date"), orNull(row.startDate)},
            {QStringLiteral("course_end_date"), orNull(row.endDate)},
            {QStringLiteral("enrollments"), row.enrolmentCount},
            {QStringLiteral("is_attendee_limit_exceeded"), row.isFull()},
            {QStringLiteral("location"), orNull(row.location)},
            {QStringLiteral("instructors"), instructorNames}};
        insertIfSet(course, QStringLiteral("enrollment_type"), row.enrollmentType);
        insertIfSet(course, QStringLiteral("enrollment_confirmation"), row.enrollmentConfirmation());
        data.append(course);
    }
    return Envelope::ok(pageObject(data, total, *paging, viewer.origin + request.path()));
}

ServerReply CourseArea::courseDetail(const ServerRequest &request) const
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    if (!id)
        return Envelope::notFound();
    std::optional<qint64> expandedUnit;
    if (request.query.hasQueryItem(QStringLiteral("primary_id"))) {
        bool ok = false;
        const qint64 unit = request.query.queryItemValue(QStringLiteral("primary_id")).toLongLong(&ok);
        if (!ok)
            return Envelope::validation(QStringLiteral("The primary id must be a whole number."));
        expandedUnit = unit;
    }
    const Viewer viewer = viewerOf(request);
    // The learner's enrolment is read below with their other values.
    std::optional<CourseRow> course = visibleCourse(*id, viewer, false);
    if (!course)
        return Envelope::notFound();
    if (course->archived)
        return Envelope::failed(400, QStringLiteral("This course has been archived."));

    // The units, items, sessions, instructors, tags and paths as every learner gets them; the
    // learner's own values go into them below.
    const OutlineRef outline = this->outline(course->id, viewer.origin);
    if (!outline)
        return Envelope::failed(500, QStringLiteral("Server error"));
    // The course's prerequisites as every learner gets them, with the learner's state in each.
    const CoursePartsRef parts = courseParts(course->id);
    const LearnerCountsRef counts = learnerCounts(viewer.userId);
    if (!parts || !counts)
        return Envelope::failed(500, QStringLiteral("Server error"));
    Progress learner = progress(*course, *outline, viewer, parts.get(), &*course);
    if (learner.failed)
        return Envelope::failed(500, QStringLiteral("Server error"));
    learner.expandedUnit = expandedUnit;

    // Written member by member in the sorted order of their keys.
    const auto writePrerequisites = [&](JsonWriter &out) {
        out.beginArray();
        for (const CourseParts::Prerequisite &prerequisite : parts->prerequisites) {
            const qint64 count = prerequisite.itemCount;
            const qint64 done = counts->done.value(prerequisite.courseId);
            const QString state =
                !prerequisite.status.isNull() ? prerequisite.status.toString()
                : count > 0 && done >= count  ? QStringLiteral("Completed")
                : done > 0 || !learner.prerequisiteVisits.value(prerequisite.courseId).isNull()
                    ? QStringLiteral("In Progress")
                    : QStringLiteral("Yet to start");
            out.beginObject();
            out.key(QLatin1StringView("access_right")).string(prerequisite.accessRight);
            out.key(QLatin1StringView("id")).integer(prerequisite.id);
            out.key(QLatin1StringView("is_mandatory")).boolean(prerequisite.mandatory);
            out.key(QLatin1StringView("is_published")).boolean(prerequisite.published);
            out.key(QLatin1StringView("prerequisite_id")).integer(prerequisite.courseId);
            out.key(QLatin1StringView("prerequisite_image"))
                .string(prerequisite.hasCover ? QStringLiteral("%1/storage/course-media/cover-%2.png")
                                                    .arg(viewer.origin)
                                                    .arg(prerequisite.courseId)
                                              : QString());
            out.key(QLatin1StringView("prerequisite_name")).string(prerequisite.name);
            out.key(QLatin1StringView("status")).string(state);
            out.endObject();
        }
        out.endArray();
    };

    // Written member by member, in the sorted order a QJsonObject of the same members keeps; a
    // member the tables hold no value for is left out, not null.
    const auto ifSet = [](JsonWriter &out, const char *key, const QVariant &value) {
        if (!value.isNull())
            out.key(QLatin1StringView(key)).value(value);
    };
    const QByteArray sessions = outline->sessionList(learner);
    const QByteArray unitList = outline->unitList(learner);
    return Envelope::ok([&](JsonWriter &out) {
        out.beginObject();
        out.key(QLatin1StringView("access_right")).string(course->accessRight);
        out.key(QLatin1StringView("achievements")).encoded(learner.achievements);
        out.key(QLatin1StringView("batch_session_summary")).encoded(outline->summary);
        out.key(QLatin1StringView("category_name")).string(course->categoryName);
        ifSet(out, "contributors", course->contributors);
        ifSet(out, "credit_score", course->creditScore);
        out.key(QLatin1StringView("description")).string(course->description);
        ifSet(out, "end_date", course->endDate);
        out.key(QLatin1StringView("enrolled_students")).integer(course->enrolmentCount);
        ifSet(out, "enrollment_confirmation", course->enrollmentConfirmation());
        if (course->enrolled)
            ifSet(out, "enrollment_type", course->enrollmentType);
        ifSet(out, "feedback_id", course->feedbackId);
        out.key(QLatin1StringView("has_feedback")).boolean(course->hasFeedback);
        out.key(QLatin1StringView("has_feedback_been_submitted"))
            .boolean(course->enrolled && course->feedbackSubmitted);
        out.key(QLatin1StringView("has_learning_path_prerequisite"))
            .boolean(!outline->pathPrerequisites.isEmpty());
        out.key(QLatin1StringView("has_many_todos")).boolean(course->enrolled && course->hasManyTodos);
        out.key(QLatin1StringView("has_prerequisites")).boolean(!parts->prerequisites.empty());
        out.key(QLatin1StringView("id")).integer(course->id);
        ifSet(out, "image", course->image);
        out.key(QLatin1StringView("image_url")).value(course->imageUrl(viewer.origin, false));
        out.key(QLatin1StringView("instructors")).encoded(outline->encodedInstructors);
        out.key(QLatin1StringView("is_archived")).boolean(course->archived);
        out.key(QLatin1StringView("is_available"))
            .boolean(course->available && (!course->registrationClosed || course->listedOpen) &&
                     (course->enrolled || !course->isFull()));
        out.key(QLatin1StringView("is_course_completed")).boolean(course->isCompleted());
        out.key(QLatin1StringView("is_enable_content_dripping")).boolean(course->dripping);
        out.key(QLatin1StringView("is_enrolled")).boolean(course->enrolled);
        out.key(QLatin1StringView("is_learning_path_course")).boolean(!outline->paths.isEmpty());
        out.key(QLatin1StringView("is_locked_course")).boolean(course->isLocked());
        out.key(QLatin1StringView("is_overdue_course")).boolean(course->enrolled && course->overdue);
        out.key(QLatin1StringView("is_published")).boolean(true);
        out.key(QLatin1StringView("is_student_enrolled")).boolean(course->enrolled);
        if (course->enrolled && !course->lastUnitId.isNull()) {
            out.key(QLatin1StringView("last_visited_unit")).beginObject();
            out.key(QLatin1StringView("last_visited_structure_primary_id"))
                .integer(course->lastUnitId.toLongLong());
            ifSet(out, "last_visited_structure_secondary_id", course->lastItemId);
            out.endObject();
        }
        if (!outline->paths.isEmpty())
            out.key(QLatin1StringView("learning_path")).encoded(outline->encodedPaths);
        if (!outline->pathPrerequisites.isEmpty())
            out.key(QLatin1StringView("learning_path_prerequisite"))
                .encoded(outline->encodedPathPrerequisites);
        out.key(QLatin1StringView("level_name")).string(course->levelName);
        out.key(QLatin1StringView("name")).string(course->name);
        ifSet(out, "prerequisite_description", course->prerequisiteDescription);
        if (!parts->prerequisites.empty()) {
            out.key(QLatin1StringView("prerequisites"));
            writePrerequisites(out);
        }
        out.key(QLatin1StringView("session")).encoded(sessions);
        ifSet(out, "start_date", course->startDate);
        if (course->enrolled)
            out.key(QLatin1StringView("status")).integer(int(course->state()));
        out.key(QLatin1StringView("structure_primary_list")).encoded(unitList);
        ifSet(out, "subcategory", course->subcategory);
        out.key(QLatin1StringView("tags")).encoded(outline->encodedTags);
        out.key(QLatin1StringView("type")).string(course->type);
        out.endObject();
    });
}

ServerReply CourseArea::coursePrimary(const ServerRequest &request) const
{
    const std::optional<qint64> courseId = request.integerParameter(QStringLiteral("courseId"));
    const std::optional<qint64> primaryId = request.integerParameter(QStringLiteral("primaryId"));
    if (!courseId || !primaryId)
        return Envelope::notFound();
    const Viewer viewer = viewerOf(request);
    const std::optional<CourseRow> course = visibleCourse(*courseId, viewer);
    if (!course)
        return Envelope::notFound();
    if (course->archived)
        return Envelope::failed(400, QStringLiteral("This course has been archived."));
    // The unit's own row, with whether it is open, as the detail's unit list has it.
    const OutlineRef outline = this->outline(course->id, viewer.origin);
    if (!outline)
        return Envelope::failed(500, QStringLiteral("Server error"));
    for (std::size_t at = 0; at < outline->units.size(); ++at) {
        const Outline::Unit &unit = outline->units[at];
        if (unit.id != *primaryId)
            continue;
        const Progress learner = progress(*course, *outline, viewer);
        ServerReply reply =
            Envelope::ok(QJsonObject{{QStringLiteral("is_course_completed"), course->isCompleted()},
                                     {QStringLiteral("structure_primary_id"), *primaryId},
                                     {QStringLiteral("name"), unit.name},
                                     {QStringLiteral("is_available"), bool(learner.unitAvailable[at])},
                                     {QStringLiteral("secondaries"), Outline::placeholder("items")}});
        Outline::fill(reply.body, "items", outline->unitItems(int(at), learner));
        return reply;
    }
    return Envelope::notFound();
}

ServerReply CourseArea::media(const ServerRequest &request) const
{
    const std::optional<CourseMedia::File> file =
        CourseMedia::file(request.parameter(QStringLiteral("file")));
    if (!file)
        return ServerReply::json(404, Envelope::failure(QStringLiteral("Not found")));
    // Whole, or the one byte range a media player asks for (players seek in a video this way).
    const QByteArray whole = file->bytes;
    return MediaArea::ranged(request, whole.size(), file->contentType,
                             [whole](qint64 offset, qint64 size) { return whole.mid(offset, size); });
}

// Self-enrolment and leaving a course. The detail follows the enrolment table, so a detail asked for
// after either reflects it.

void CourseArea::addEnrolmentRoutes(Router &router)
{
    router.add({QStringLiteral("selfEnroll"), "PATCH",
                Router::mobile(QStringLiteral("/mentee-self-enrollment/course/{id}")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return selfEnrol(request); }});
    router.add({QStringLiteral("unEnroll"), "PATCH",
                Router::mobile(QStringLiteral("/mentee-self-unenrollment/course/{id}")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return selfUnenrol(request); }});
}

ServerReply CourseArea::selfEnrol(const ServerRequest &request)
{
    const Viewer viewer = viewerOf(request);
    const std::optional<CourseRow> course = requestedCourse(request, viewer);
    if (!course)
        return Envelope::notFound();
    if (course->archived)
        return Envelope::failed(400, QStringLiteral("This course has been archived."));
    // Enrolling again changes nothing.
    if (course->enrolled)
        return Envelope::ok(true, QStringLiteral("You are already enrolled in this course."));
    if (course->registrationClosed)
        return Envelope::failed(422, QStringLiteral("Registration for this course is closed."));
    if (course->isFull())
        return Envelope::failed(422, QStringLiteral("This course has no places left."));
    if (!course->available || course->isLocked())
        return Envelope::failed(422, QStringLiteral("This course is not open for enrolment."));
    if (!m_database.run(text("INSERT INTO course_enrolments (user_id, course_id, enrollment_type)"
                             " VALUES (?, ?, 'self')"),
                        {viewer.userId, course->id}))
        return Envelope::failed(500, QStringLiteral("The enrolment could not be saved."));
    return Envelope::ok(true, QStringLiteral("Enrolled successfully."));
}

ServerReply CourseArea::selfUnenrol(const ServerRequest &request)
{
    const Viewer viewer = viewerOf(request);
    const std::optional<CourseRow> course = requestedCourse(request, viewer);
    if (!course)
        return Envelope::notFound();
    if (!course->enrolled)
        return Envelope::failed(422, QStringLiteral("You are not enrolled in this course."));
    if (course->enrollmentType.toString() != QLatin1String("self"))
        return Envelope::failed(422, QStringLiteral("An assigned course cannot be left."));
    // Leaving a course is the learner's own right: the app asks first, the server decides.
    const QJsonArray permissions =
        QJsonDocument::fromJson(
            m_database
                .scalar(text("SELECT r.permissions FROM users u JOIN roles r ON r.name = u.role"
                             " WHERE u.id = ?"),
                        {viewer.userId})
                .toString()
                .toUtf8())
            .array();
    if (!permissions.contains(QJsonValue(QStringLiteral("self_enroll_courses"))))
        return Envelope::failed(403, QStringLiteral("You may not leave this course yourself."));
    if (!m_database.run(text("DELETE FROM course_enrolments WHERE user_id = ? AND course_id = ?"),
                        {viewer.userId, course->id}))
        return Envelope::failed(500, QStringLiteral("The enrolment could not be removed."));
    return Envelope::ok(true, QStringLiteral("Unenrolled successfully."));
}

// --- Learn items: watched times, LinkedIn sharing, the generated large file ---

namespace {

// "H:MM:SS" as the app writes watched times: hours as digits, minutes and seconds two digits each.
bool isClockText(const QString &text)
{
    static const QRegularExpression clock(QStringLiteral("^[0-9]{1,6}:[0-5][0-9]:[0-5][0-9]$"));
    return clock.match(text).hasMatch();
}

// The codes the demo LinkedIn accepts; any other code is refused as LinkedIn refuses a stale token.
bool isDemoLinkedInCode(const QString &code)
{
    return code.startsWith(QLatin1String("demo-linkedin-"));
}

} // namespace

void CourseArea::addLearnRoutes(Router &router)
{
    router.add({QStringLiteral("videoSeekTime"), "POST",
                Router::mobile(QStringLiteral("/content-material/{id}/visit")), Router::Access::signedIn,
                [this](const ServerRequest &request) { return materialVisit(request); }});
    router.add({QStringLiteral("linkedInShare"), "POST", Router::mobile(QStringLiteral("/linkedin-share")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return linkedInShare(request); }});
    // A large file made on the fly, for download measurements; no token, like the course media.
    router.add({QStringLiteral("generatedFile"), "GET", QStringLiteral("/storage/generated/{file}"),
                Router::Access::open,
                [this](const ServerRequest &request) { return generatedFile(request); }});
}

ServerReply CourseArea::materialVisit(const ServerRequest &request) const
{
    const std::optional<qint64> materialId = request.integerParameter(QStringLiteral("id"));
    if (!materialId || *materialId <= 0)
        return Envelope::notFound();
    // The app sends the two times as query items of a body-less POST; a form body is read too.
    QString maxWatched = request.query.queryItemValue(QStringLiteral("max_watched_time"), QUrl::FullyDecoded);
    QString recentWatched =
        request.query.queryItemValue(QStringLiteral("recent_watched_time"), QUrl::FullyDecoded);
    if (maxWatched.isEmpty() || recentWatched.isEmpty()) {
        const FormOutcome form = FormData::parse(request);
        if (!form.isValid())
            return Envelope::failed(form.status, form.error);
        if (maxWatched.isEmpty())
            maxWatched = form.form.value(QStringLiteral("max_watched_time"));
        if (recentWatched.isEmpty())
            recentWatched = form.form.value(QStringLiteral("recent_watched_time"));
    }
    if (!isClockText(maxWatched) || !isClockText(recentWatched))
        return Envelope::validation(QStringLiteral("Watched times must be written H:MM:SS."));
    if (!m_database.run(text("INSERT OR REPLACE INTO course_material_progress (user_id, material_id, "
                             "max_watched_time, recent_watched_time) VALUES (?, ?, ?, ?)"),
                        {*request.userId, *materialId, maxWatched, recentWatched}))
        return Envelope::failed(500, QStringLiteral("The watched time was not stored."));
    return Envelope::ok(true);
}

ServerReply CourseArea::linkedInShare(const ServerRequest &request) const
{
    const FormOutcome form = FormData::parseJson(request.body, FormData::Limits());
    if (!form.isValid())
        return Envelope::failed(form.status, form.error);
    const QString code = form.form.value(QStringLiteral("code"));
    bool numeric = false;
    form.form.value(QStringLiteral("certificate")).toLongLong(&numeric);
    if (form.form.value(QStringLiteral("access_type")) != QLatin1String("access_token") || !numeric ||
        form.form.value(QStringLiteral("text")).isEmpty())
        return Envelope::validation(
            QStringLiteral("A share needs a code, its access type, a certificate and a text."));
    if (!isDemoLinkedInCode(code))
        return Envelope::failed(400, QStringLiteral("LinkedIn refused the access token."));
    // This code is acknowledged without a payload, as some platform versions answer.
    if (code == QLatin1String("demo-linkedin-acknowledge"))
        return ServerReply::json(200, QJsonObject{{QStringLiteral("success"), true},
                                                  {QStringLiteral("message"), QStringLiteral("Shared")}});
    return Envelope::ok(QJsonObject{{QStringLiteral("access_token"), code}});
}

ServerReply CourseArea::generatedFile(const ServerRequest &request) const
{
    // "large-<megabytes>.bin", at most 256 MB: bytes of a fixed pattern.
    static const QRegularExpression name(QStringLiteral("^large-([0-9]{1,3})\\.bin$"));
    const QRegularExpressionMatch match = name.match(request.parameter(QStringLiteral("file")));
    if (!match.hasMatch())
        return Envelope::notFound();
    const qint64 megabytes = match.captured(1).toLongLong();
    if (megabytes < 1 || megabytes > 256)
        return Envelope::notFound();
    QByteArray body(megabytes * 1024 * 1024, Qt::Uninitialized);
    for (qint64 i = 0; i < body.size(); ++i)
        body[i] = char('a' + i % 26);
    return ServerReply::bytes(200, body, "application/octet-stream");
}
