#include "server/course/CourseArea.h"

#include "server/app/Database.h"
#include "server/app/ListRows.h"
#include "server/app/PageRepeat.h"
#include "server/course/CourseMedia.h"
#include "server/kit/FormData.h"
#include "server/kit/ListFilters.h"
#include "server/kit/Router.h"

#include <QHash>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <map>

using namespace ListRows;

namespace {

QString text(const char *literal)
{
    return QString::fromLatin1(literal);
}

// Puts a value under a key only when the table holds one (absent, not null, on the wire).
void insertIfSet(QJsonObject &object, const QString &key, const QVariant &value)
{
    if (!value.isNull())
        object.insert(key, QJsonValue::fromVariant(value));
}

QJsonObject parseObject(const QVariant &value)
{
    return QJsonDocument::fromJson(value.toByteArray()).object();
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The seed writes the addresses of its media as paths on this server; replies carry them whole.
QJsonValue withOrigin(const QJsonValue &value, const QString &origin)
{
    if (value.isString()) {
        const QString path = value.toString();
        // The course media, and the media and web pages the viewers play.
        const bool served = path.startsWith(QLatin1String("/storage/")) ||
                            path.startsWith(QLatin1String("/media/")) ||
                            path.startsWith(QLatin1String("/web/"));
        return served ? QJsonValue(origin + path) : value;
    }
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue &element : value.toArray())
            array.append(withOrigin(element, origin));
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = withOrigin(it.value(), origin);
        return object;
    }
    return value;
}

QJsonObject withOrigin(const QJsonObject &object, const QString &origin)
{
    return withOrigin(QJsonValue(object), origin).toObject();
}

// A video's file link under "/media-host/" names the media host: the same host on its own port.
void withMediaHost(QJsonObject &material, const QString &origin, quint16 port)
{
    QJsonObject details = material.value(QLatin1String("details")).toObject();
    const QString link = details.value(QLatin1String("vimeo_file_link")).toString();
    const QLatin1String prefix("/media-host/");
    if (!link.startsWith(prefix) || port == 0)
        return;
    QUrl host(origin);
    host.setPort(port);
    details.insert(QStringLiteral("vimeo_file_link"),
                   host.toString() + QLatin1Char('/') + link.mid(prefix.size()));
    material.insert(QStringLiteral("details"), details);
}

// The columns of one course as a learner sees it. The placeholders are, in order: the learner (for
// the completed items), the learner (for the prerequisites' completion), the learner (enrolment) and
// the learner's team.
const QString courseColumns = QStringLiteral(
    "SELECT c.id AS id, c.name AS name, c.type AS type, c.created_at AS created_at,"
    " c.updated_at AS updated_at, c.published_on AS published_on, c.category_id AS category_id,"
    " cat.name AS category_name, c.level_id AS level_id, lvl.name AS level_name, c.image AS image,"
    " c.has_cover AS has_cover, c.access_right AS access_right, c.new_status AS new_status,"
    " c.is_archived AS is_archived, c.sort_order AS sort_order, c.credit_score AS credit_score,"
    " c.locked AS locked, c.item_count AS item_count, c.dripping AS dripping, c.available AS available,"
    " c.description AS description, c.start_date AS start_date, c.end_date AS end_date,"
    " c.contributors AS contributors, c.subcategory AS subcategory,"
    " c.prerequisite_description AS prerequisite_description, c.feedback_id AS feedback_id,"
    " c.has_feedback AS has_feedback, c.location AS location, c.attendee_limit AS attendee_limit,"
    " c.registration_closed AS registration_closed,"
    " e.user_id IS NOT NULL AS enrolled, e.enrollment_type AS enrollment_type,"
    " e.last_visited_at AS last_visited_at, e.last_unit_id AS last_unit_id, e.last_item_id AS last_item_id,"
    " e.feedback_submitted AS feedback_submitted, e.overdue AS overdue, e.has_many_todos AS has_many_todos,"
    " (SELECT COUNT(*) FROM course_item_progress p WHERE p.user_id = ? AND p.course_id = c.id) AS done,"
    " (SELECT COUNT(*) FROM course_enrolments x WHERE x.course_id = c.id) AS enrolment_count,"
    " EXISTS (SELECT 1 FROM course_prerequisites r JOIN courses pc ON pc.id = r.prerequisite_id"
    "  WHERE r.course_id = c.id AND r.is_mandatory = 1 AND (SELECT COUNT(*) FROM course_item_progress q"
    "  WHERE q.user_id = ? AND q.course_id = pc.id) < pc.item_count) AS prerequisites_open"
    " FROM courses c JOIN course_categories cat ON cat.id = c.category_id"
    " JOIN course_levels lvl ON lvl.id = c.level_id"
    " LEFT JOIN course_enrolments e ON e.course_id = c.id AND e.user_id = ?"
    " WHERE c.is_published = 1 AND (c.department_id IS NULL OR c.department_id = ?)");

// The learner's state in a course, as the lists and the detail count it.
enum LearnerState : int { yetToStart = 0, ongoing = 1, completed = 2 };

} // namespace

struct CourseArea::Viewer {
    qint64 userId = 0;
    QVariant departmentId;
    QString origin;

    QVariantList columnValues() const { return {userId, userId, userId, departmentId}; }
};

struct CourseArea::CourseRow {
    qint64 id = 0;
    QString name;
    QString type;
    QString createdAt;
    QVariant updatedAt;
    QVariant publishedOn;
    qint64 categoryId = 0;
    QString categoryName;
    qint64 levelId = 0;
    QString levelName;
    QVariant image;
    bool hasCover = false;
    QString accessRight;
    bool newStatus = false;
    bool archived = false;
    qint64 sortOrder = 0;
    QVariant creditScore;
    bool lockedByAdmin = false;
    qint64 itemCount = 0;
    bool dripping = false;
    bool available = true;
    QString description;
    QVariant startDate;
    QVariant endDate;
    QVariant contributors;
    QVariant subcategory;
    QVariant prerequisiteDescription;
    QVariant feedbackId;
    bool hasFeedback = false;
    QVariant location;
    QVariant attendeeLimit;
    bool registrationClosed = false;
    bool enrolled = false;
    QVariant enrollmentType;
    QVariant lastVisitedAt;
    QVariant lastUnitId;
    QVariant lastItemId;
    bool feedbackSubmitted = false;
    bool overdue = false;
    bool hasManyTodos = false;
    qint64 done = 0;
    qint64 enrolmentCount = 0;
    bool prerequisitesOpen = false;

    static CourseRow read(const Database::Rows &rows)
    {
        CourseRow row;
        int column = 0;
        const auto next = [&] { return rows.value(column++); };
        row.id = next().toLongLong();
        row.name = next().toString();
        row.type = next().toString();
        row.createdAt = next().toString();
        row.updatedAt = next();
        row.publishedOn = next();
        row.categoryId = next().toLongLong();
        row.categoryName = next().toString();
        row.levelId = next().toLongLong();
        row.levelName = next().toString();
        row.image = next();
        row.hasCover = next().toBool();
        row.accessRight = next().toString();
        row.newStatus = next().toBool();
        row.archived = next().toBool();
        row.sortOrder = next().toLongLong();
        row.creditScore = next();
        row.lockedByAdmin = next().toBool();
        row.itemCount = next().toLongLong();
        row.dripping = next().toBool();
        row.available = next().toBool();
        row.description = next().toString();
        row.startDate = next();
        row.endDate = next();
        row.contributors = next();
        row.subcategory = next();
        row.prerequisiteDescription = next();
        row.feedbackId = next();
        row.hasFeedback = next().toBool();
        row.location = next();
        row.attendeeLimit = next();
        row.registrationClosed = next().toBool();
        row.enrolled = next().toBool();
        row.enrollmentType = next();
        row.lastVisitedAt = next();
        row.lastUnitId = next();
        row.lastItemId = next();
        row.feedbackSubmitted = next().toBool();
        row.overdue = next().toBool();
        row.hasManyTodos = next().toBool();
        row.done = next().toLongLong();
        row.enrolmentCount = next().toLongLong();
        row.prerequisitesOpen = next().toBool();
        return row;
    }

    bool isCompleted() const { return enrolled && itemCount > 0 && done >= itemCount; }
    bool isLocked() const { return lockedByAdmin || prerequisitesOpen; }
    int progress() const { return itemCount > 0 ? int(std::min(done, itemCount) * 100 / itemCount) : 0; }
    LearnerState state() const
    {
        if (isCompleted())
            return completed;
        return done > 0 || !lastVisitedAt.isNull() ? ongoing : yetToStart;
    }
    QJsonValue imageUrl(const QString &origin, bool small) const
    {
        // A course without a cover picture carries an empty address, as the platform sends it.
        if (!hasCover)
            return QString();
        return QStringLiteral("%1/storage/course-media/cover-%2%3.png")
            .arg(origin)
            .arg(id)
            .arg(small ? QStringLiteral("-small") : QString());
    }
    bool isFull() const { return !attendeeLimit.isNull() && enrolmentCount >= attendeeLimit.toLongLong(); }
    QVariant enrollmentConfirmation() const
    {
        if (registrationClosed)
            return QStringLiteral("REGISTRATION_CLOSE");
        if (isFull() && !enrolled)
            return QStringLiteral("ATTENDEE_LIMIT");
        return {};
    }
};

QStringList CourseArea::schema() const
{
    return {
        text("CREATE TABLE course_categories (id INTEGER PRIMARY KEY, name TEXT NOT NULL)"),
        text("CREATE TABLE course_levels (id INTEGER PRIMARY KEY, name TEXT NOT NULL)"),
        text("CREATE TABLE course_instructors (id INTEGER PRIMARY KEY, name TEXT NOT NULL, image TEXT,"
             " description TEXT)"),
        text("CREATE TABLE course_locations (id INTEGER PRIMARY KEY, location TEXT NOT NULL, address TEXT,"
             " \"order\" INTEGER NOT NULL, status TEXT NOT NULL)"),
        // A course seen only by one team has its department; the others are everyone's.
        text("CREATE TABLE courses ("
             " id INTEGER PRIMARY KEY, name TEXT NOT NULL, type TEXT NOT NULL,"
             " category_id INTEGER NOT NULL REFERENCES course_categories(id),"
             " level_id INTEGER NOT NULL REFERENCES course_levels(id),"
             " access_right TEXT NOT NULL, created_at TEXT NOT NULL, updated_at TEXT, published_on TEXT,"
             " description TEXT NOT NULL, credit_score TEXT, new_status INTEGER NOT NULL,"
             " department_id INTEGER, is_published INTEGER NOT NULL, is_archived INTEGER NOT NULL,"
             " locked INTEGER NOT NULL, dripping INTEGER NOT NULL, available INTEGER NOT NULL,"
             " image TEXT, has_cover INTEGER NOT NULL, contributors TEXT, subcategory TEXT,"
             " start_date TEXT, end_date TEXT, prerequisite_description TEXT, feedback_id INTEGER,"
             " has_feedback INTEGER NOT NULL, location TEXT, attendee_limit INTEGER,"
             " registration_closed INTEGER NOT NULL, sort_order INTEGER NOT NULL,"
             " item_count INTEGER NOT NULL DEFAULT 0)"),
        text("CREATE TABLE course_tags (course_id INTEGER NOT NULL REFERENCES courses(id),"
             " name TEXT NOT NULL COLLATE NOCASE, UNIQUE (course_id, name))"),
        text("CREATE INDEX course_tags_by_name ON course_tags (name)"),
        text("CREATE TABLE course_instructor_links (course_id INTEGER NOT NULL REFERENCES courses(id),"
             " instructor_id INTEGER NOT NULL REFERENCES course_instructors(id), position INTEGER NOT NULL)"),
        text("CREATE TABLE course_prerequisites (id INTEGER PRIMARY KEY AUTOINCREMENT,"
             " course_id INTEGER NOT NULL REFERENCES courses(id),"
             " prerequisite_id INTEGER NOT NULL REFERENCES courses(id), is_mandatory INTEGER NOT NULL)"),
        text("CREATE TABLE course_learning_paths (course_id INTEGER NOT NULL REFERENCES courses(id),"
             " learning_path_id INTEGER NOT NULL, name TEXT NOT NULL, is_prerequisite INTEGER NOT NULL)"),
        text("CREATE TABLE course_units (id INTEGER PRIMARY KEY, course_id INTEGER NOT NULL REFERENCES "
             "courses(id),"
             " position INTEGER NOT NULL, name TEXT NOT NULL, description TEXT)"),
        text("CREATE INDEX course_units_by_course ON course_units (course_id, position)"),
        // The fixed part of a learn item's payload, in its wire form; the learner's part is added
        // when it is served.
        text("CREATE TABLE course_items (id INTEGER PRIMARY KEY, course_id INTEGER NOT NULL REFERENCES "
             "courses(id),"
             " unit_id INTEGER NOT NULL REFERENCES course_units(id), position INTEGER NOT NULL,"
             " type TEXT NOT NULL, payload TEXT NOT NULL, test_id INTEGER, assignment_id INTEGER)"),
        text("CREATE INDEX course_items_by_unit ON course_items (unit_id, position)"),
        text("CREATE TABLE course_enrolments (user_id INTEGER NOT NULL REFERENCES users(id),"
             " course_id INTEGER NOT NULL REFERENCES courses(id), enrollment_type TEXT NOT NULL,"
             " last_visited_at TEXT, last_unit_id INTEGER, last_item_id INTEGER,"
             " feedback_submitted INTEGER NOT NULL DEFAULT 0, overdue INTEGER NOT NULL DEFAULT 0,"
             " has_many_todos INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (user_id, course_id))"),
        text("CREATE INDEX course_enrolments_by_course ON course_enrolments (course_id)"),
        text("CREATE TABLE course_item_progress (user_id INTEGER NOT NULL REFERENCES users(id),"
             " item_id INTEGER NOT NULL REFERENCES course_items(id), course_id INTEGER NOT NULL,"
             " PRIMARY KEY (user_id, item_id))"),
        text("CREATE INDEX course_item_progress_by_course ON course_item_progress (user_id, course_id)"),
        text("CREATE TABLE course_material_progress (user_id INTEGER NOT NULL, material_id INTEGER NOT NULL,"
             " max_watched_time TEXT, recent_watched_time TEXT, PRIMARY KEY (user_id, material_id))"),
        text("CREATE TABLE course_test_attempts (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL,"
             " test_id INTEGER NOT NULL, is_submitted INTEGER NOT NULL, payload TEXT NOT NULL)"),
        text("CREATE INDEX course_test_attempts_by_test ON course_test_attempts (user_id, test_id)"),
        text("CREATE TABLE course_submissions (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL,"
             " assignment_id INTEGER NOT NULL, payload TEXT NOT NULL)"),
        text("CREATE INDEX course_submissions_by_assignment ON course_submissions (user_id, assignment_id)"),
        text("CREATE TABLE course_achievements (user_id INTEGER NOT NULL, course_id INTEGER NOT NULL,"
             " payload TEXT NOT NULL)"),
    };
}

bool CourseArea::seed(Database &database, const QJsonObject &seed, QString *error)
{
    const auto array = [&](const char *key) { return seed.value(QLatin1String(key)).toArray(); };
    const auto insert = [&](const QString &sql, const QVariantList &values) {
        return database.run(sql, values, error).has_value();
    };
    const auto field = [](const QJsonObject &object, const char *key) {
        const QJsonValue value = object.value(QLatin1String(key));
        return value.isUndefined() || value.isNull() ? QVariant() : value.toVariant();
    };
    const auto flag = [](const QJsonObject &object, const char *key, bool fallback = false) {
        return object.value(QLatin1String(key)).toBool(fallback);
    };

    for (const QJsonValue &value : array("categories")) {
        const QJsonObject row = value.toObject();
        if (!insert(text("INSERT INTO course_categories (id, name) VALUES (?, ?)"),
                    {field(row, "id"), field(row, "name")}))
            return false;
    }
    for (const QJsonValue &value : array("levels")) {
        const QJsonObject row = value.toObject();
        if (!insert(text("INSERT INTO course_levels (id, name) VALUES (?, ?)"),
                    {field(row, "id"), field(row, "name")}))
            return false;
    }
    for (const QJsonValue &value : array("instructors")) {
        const QJsonObject row = value.toObject();
        if (!insert(text("INSERT INTO course_instructors (id, name, image, description) VALUES (?, ?, ?, ?)"),
                    {field(row, "id"), field(row, "name"), field(row, "image"), field(row, "description")}))
            return false;
    }
    for (const QJsonValue &value : array("locations")) {
        const QJsonObject row = value.toObject();
        if (!insert(text("INSERT INTO course_locations (id, location, address, \"order\", status) "
                         "VALUES (?, ?, ?, ?, ?)"),
                    {field(row, "id"), field(row, "location"), field(row, "address"), field(row, "order"),
                     field(row, "status")}))
            return false;
    }

    qint64 sortOrder = 0;
    const QJsonArray courses = array("courses");
    for (const QJsonValue &value : courses) {
        const QJsonObject course = value.toObject();
        const QVariant id = field(course, "id");
        const bool hasCover = !flag(course, "no_cover");
        if (!insert(
                text("INSERT INTO courses (id, name, type, category_id, level_id, access_right, created_at,"
                     " updated_at, published_on, description, credit_score, new_status, department_id,"
                     " is_published, is_archived, locked, dripping, available, image, has_cover,"
                     " contributors, subcategory, start_date, end_date, prerequisite_description,"
                     " feedback_id, has_feedback, location, attendee_limit, registration_closed, sort_order)"
                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                     " ?, ?, ?, ?, ?)"),
                {id,
                 field(course, "name"),
                 field(course, "type"),
                 field(course, "category_id"),
                 field(course, "level_id"),
                 field(course, "access_right"),
                 field(course, "created_at"),
                 field(course, "updated_at").isNull() ? field(course, "created_at")
                                                      : field(course, "updated_at"),
                 field(course, "published_on"),
                 field(course, "description"),
                 field(course, "credit_score"),
                 flag(course, "new"),
                 field(course, "department_id"),
                 flag(course, "published", true),
                 flag(course, "archived"),
                 flag(course, "locked"),
                 flag(course, "dripping"),
                 flag(course, "available", true),
                 hasCover ? QVariant(QStringLiteral("cover-%1.png").arg(id.toLongLong())) : QVariant(),
                 hasCover,
                 field(course, "contributors"),
                 field(course, "subcategory"),
                 field(course, "start_date"),
                 field(course, "end_date"),
                 field(course, "prerequisite_description"),
                 field(course, "feedback_id"),
                 flag(course, "has_feedback"),
                 field(course, "location"),
                 field(course, "attendee_limit"),
                 flag(course, "registration_closed"),
                 ++sortOrder}))
            return false;
        for (const QJsonValue &tag : course.value(QLatin1String("tags")).toArray()) {
            if (!insert(text("INSERT INTO course_tags (course_id, name) VALUES (?, ?)"),
                        {id, tag.toString()}))
                return false;
        }
        int position = 0;
        for (const QJsonValue &instructor : course.value(QLatin1String("instructor_ids")).toArray()) {
            if (!insert(text("INSERT INTO course_instructor_links (course_id, instructor_id, position) "
                             "VALUES (?, ?, ?)"),
                        {id, instructor.toInteger(), ++position}))
                return false;
        }
        for (const auto &[key, isPrerequisite] :
             {std::pair{"learning_paths", false}, std::pair{"learning_path_prerequisites", true}}) {
            for (const QJsonValue &path : course.value(QLatin1String(key)).toArray()) {
                const QJsonObject row = path.toObject();
                if (!insert(text("INSERT INTO course_learning_paths (course_id, learning_path_id, name, "
                                 "is_prerequisite) VALUES (?, ?, ?, ?)"),
                            {id, field(row, "id"), field(row, "name"), isPrerequisite}))
                    return false;
            }
        }
        int unitPosition = 0;
        qint64 itemCount = 0;
        for (const QJsonValue &unitValue : course.value(QLatin1String("units")).toArray()) {
            const QJsonObject unit = unitValue.toObject();
            if (!insert(
                    text("INSERT INTO course_units (id, course_id, position, name, description) "
                         "VALUES (?, ?, ?, ?, ?)"),
                    {field(unit, "id"), id, ++unitPosition, field(unit, "name"), field(unit, "description")}))
                return false;
            int itemPosition = 0;
            for (const QJsonValue &itemValue : unit.value(QLatin1String("items")).toArray()) {
                const QJsonObject item = itemValue.toObject();
                const QString type = item.value(QLatin1String("type")).toString();
                const QJsonObject payload = item.value(type).toObject();
                if (!insert(text("INSERT INTO course_items (id, course_id, unit_id, position, type, payload, "
                                 "test_id, assignment_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                            {field(item, "id"), id, field(unit, "id"), ++itemPosition, type, compact(payload),
                             field(payload, "test_id"), field(payload, "assignment_id")}))
                    return false;
                ++itemCount;
            }
        }
        if (!insert(text("UPDATE courses SET item_count = ? WHERE id = ?"), {itemCount, id}))
            return false;
    }

    // Prerequisites name courses that may come later in the list.
    for (const QJsonValue &value : courses) {
        const QJsonObject course = value.toObject();
        const QVariant id = field(course, "id");
        for (const QJsonValue &prerequisite : course.value(QLatin1String("prerequisites")).toArray()) {
            const QJsonObject row = prerequisite.toObject();
            if (!insert(text("INSERT INTO course_prerequisites (course_id, prerequisite_id, is_mandatory) "
                             "VALUES (?, ?, ?)"),
                        {id, field(row, "course_id"), flag(row, "mandatory")}))
                return false;
        }
    }

    for (const QJsonValue &value : array("enrolments")) {
        const QJsonObject row = value.toObject();
        const QVariant user = field(row, "user_id");
        const QVariant course = field(row, "course_id");
        if (!insert(
                text("INSERT INTO course_enrolments (user_id, course_id, enrollment_type, last_visited_at,"
                     " last_unit_id, last_item_id, feedback_submitted, overdue, has_many_todos)"
                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {user, course, field(row, "enrollment_type"), field(row, "last_visited_at"),
                 field(row, "last_visited_unit"), field(row, "last_visited_item"),
                 flag(row, "feedback_submitted"), flag(row, "overdue"), flag(row, "has_many_todos")}))
            return false;
        for (const QJsonValue &item : row.value(QLatin1String("completed_items")).toArray()) {
            if (!insert(
                    text("INSERT INTO course_item_progress (user_id, item_id, course_id) VALUES (?, ?, ?)"),
                    {user, item.toInteger(), course}))
                return false;
        }
    }
    for (const QJsonValue &value : array("material_progress")) {
        const QJsonObject row = value.toObject();
        if (!insert(text("INSERT INTO course_material_progress (user_id, material_id, max_watched_time, "
                         "recent_watched_time) VALUES (?, ?, ?, ?)"),
                    {field(row, "user_id"), field(row, "material_id"), field(row, "max_watched_time"),
                     field(row, "recent_watched_time")}))
            return false;
    }
    for (const QJsonValue &value : array("attempts")) {
        QJsonObject row = value.toObject();
        const QVariant user = field(row, "user_id");
        row.remove(QLatin1String("user_id"));
        row.insert(QStringLiteral("mentee_id"), user.toLongLong());
        if (!insert(text("INSERT INTO course_test_attempts (id, user_id, test_id, is_submitted, payload) "
                         "VALUES (?, ?, ?, ?, ?)"),
                    {field(row, "id"), user, field(row, "test_id"), flag(row, "is_submitted"), compact(row)}))
            return false;
    }
    for (const QJsonValue &value : array("submissions")) {
        QJsonObject row = value.toObject();
        const QVariant user = field(row, "user_id");
        row.remove(QLatin1String("user_id"));
        row.insert(QStringLiteral("mentee_id"), user.toLongLong());
        if (!insert(text("INSERT INTO course_submissions (id, user_id, assignment_id, payload) VALUES (?, ?, "
                         "?, ?)"),
                    {field(row, "id"), user, field(row, "assignment_id"), compact(row)}))
            return false;
    }
    for (const QJsonValue &value : array("achievements")) {
        const QJsonObject row = value.toObject();
        if (!insert(text("INSERT INTO course_achievements (user_id, course_id, payload) VALUES (?, ?, ?)"),
                    {field(row, "user_id"), field(row, "course_id"),
                     compact(row.value(QLatin1String("achievement")).toObject())}))
            return false;
    }
    return true;
}

void CourseArea::addRoutes(Router &router)
{
    router.add({QStringLiteral("getCourses"), "GET", Router::mobile(QStringLiteral("/courses")),
                Router::Access::signedIn, [this](const ServerRequest &request) { return courses(request); }});
    router.add({QStringLiteral("getCourseDetail"), "GET", Router::mobile(QStringLiteral("/courses/{id}")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return courseDetail(request); }});
    router.add({QStringLiteral("getCoursePrimary"), "GET",
                Router::mobile(QStringLiteral("/courses/{courseId}/primaries/{primaryId}")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return coursePrimary(request); }});
    router.add({QStringLiteral("getILTCourses"), "GET", Router::mobile(QStringLiteral("/browse-training")),
                Router::Access::signedIn,
                [this](const ServerRequest &request) { return trainings(request); }});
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

    Viewer viewer;
    viewer.userId = *request.userId;
    viewer.departmentId =
        m_database.scalar(text("SELECT department_id FROM users WHERE id = ?"), {viewer.userId});
    viewer.origin = request.origin();

    QString where = status->first;
    QVariantList values = viewer.columnValues();
    if (!filter.search.isEmpty()) {
        where += text(" AND v.name LIKE ? ESCAPE '\\'");
        values.append(likePattern(filter.search));
    }
    if (!filter.categories.isEmpty()) {
        where += QStringLiteral(" AND v.category_id IN (%1)").arg(placeholders(filter.categories.size()));
        for (qint64 id : std::as_const(filter.categories))
            values.append(id);
    }
    if (!filter.levels.isEmpty()) {
        where += QStringLiteral(" AND v.level_id IN (%1)").arg(placeholders(filter.levels.size()));
        for (qint64 id : std::as_const(filter.levels))
            values.append(id);
    }
    if (!filter.tags.isEmpty()) {
        where += QStringLiteral(
                     " AND EXISTS (SELECT 1 FROM course_tags t WHERE t.course_id = v.id AND t.name IN (%1))")
                     .arg(placeholders(filter.tags.size()));
        for (const QString &tag : std::as_const(filter.tags))
            values.append(tag);
    }
    const QString from = QStringLiteral(" FROM (%1) AS v WHERE %2").arg(courseColumns, where);
    const qint64 total = m_database.scalar(QStringLiteral("SELECT COUNT(*)") + from, values).toLongLong();
    const QString select = QStringLiteral("SELECT *") + from + QStringLiteral(" ORDER BY ") + status->second +
                           QStringLiteral(" LIMIT ? OFFSET ?");

    const QList<CourseRow> rows =
        ListRows::pageRows<CourseRow>(m_database, m_repeat, request.routeName, select, values, *paging,
                                      [](auto &row) { return CourseRow::read(row); });

    QJsonArray data;
    for (const CourseRow &row : std::as_const(rows)) {
        QJsonObject course{{QStringLiteral("id"), row.id},
                           {QStringLiteral("name"), row.name},
                           {QStringLiteral("created_at"), row.createdAt},
                           {QStringLiteral("category"), row.categoryName},
                           {QStringLiteral("level"), row.levelName},
                           {QStringLiteral("image"), orNull(row.image)},
                           {QStringLiteral("access_right"), row.accessRight},
                           {QStringLiteral("is_published"), true},
                           {QStringLiteral("new_status"), row.newStatus},
                           {QStringLiteral("is_archived"), row.archived},
                           {QStringLiteral("is_completed"), row.isCompleted()},
                           {QStringLiteral("image_url"), row.imageUrl(viewer.origin, false)},
                           {QStringLiteral("image_url_small"), row.imageUrl(viewer.origin, true)},
                           {QStringLiteral("order"), row.sortOrder},
                           {QStringLiteral("type"), row.type},
                           {QStringLiteral("is_locked_course"), row.isLocked()},
                           {QStringLiteral("is_overdue_course"), row.enrolled && row.overdue},
                           {QStringLiteral("credit_score"), orNull(row.creditScore)}};
        if (row.enrolled) {
            course.insert(QStringLiteral("status"), int(row.state()));
            course.insert(QStringLiteral("progress"), row.progress());
        }
        data.append(course);
    }
    return Envelope::ok(pageObject(data, total, *paging, viewer.origin + request.path()));
}

ServerReply CourseArea::trainings(const ServerRequest &request) const
{
    QString error;
    const std::optional<Paging> paging = readPaging(request, 10, 100, &error);
    if (!paging)
        return Envelope::validation(error);
    const QString search =
        request.query.queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded).trimmed();

    Viewer viewer;
    viewer.userId = *request.userId;
    viewer.departmentId =
        m_database.scalar(text("SELECT department_id FROM users WHERE id = ?"), {viewer.userId});
    viewer.origin = request.origin();

    QString where = text("v.type = 'instructor_led' AND v.is_archived = 0");
    QVariantList values = viewer.columnValues();
    if (!search.isEmpty()) {
        where += text(" AND v.name LIKE ? ESCAPE '\\'");
        values.append(likePattern(search));
    }
    const QString from = QStringLiteral(" FROM (%1) AS v WHERE %2").arg(courseColumns, where);
    const qint64 total = m_database.scalar(QStringLiteral("SELECT COUNT(*)") + from, values).toLongLong();
    const QString select =
        QStringLiteral("SELECT *") + from + QStringLiteral(" ORDER BY v.start_date, v.id LIMIT ? OFFSET ?");
    const QList<CourseRow> rows =
        ListRows::pageRows<CourseRow>(m_database, m_repeat, request.routeName, select, values, *paging,
                                      [](auto &row) { return CourseRow::read(row); });

    QJsonArray data;
    for (const CourseRow &row : std::as_const(rows)) {
        QJsonArray instructorNames;
        std::optional<Database::Rows> names =
            m_database.run(text("SELECT i.name FROM course_instructor_links l JOIN course_instructors i"
                                " ON i.id = l.instructor_id WHERE l.course_id = ? ORDER BY l.position"),
                           {row.id});
        while (names && names->next())
            instructorNames.append(names->value(0).toString());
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

std::optional<CourseArea::CourseRow> CourseArea::visibleCourse(qint64 courseId, const Viewer &viewer) const
{
    QVariantList values = viewer.columnValues();
    values.append(courseId);
    std::optional<Database::Rows> rows = m_database.run(courseColumns + text(" AND c.id = ?"), values);
    if (!rows || !rows->next())
        return std::nullopt;
    return CourseRow::read(*rows);
}

QJsonObject CourseArea::instructor(qint64 id, const QString &origin) const
{
    std::optional<Database::Rows> rows = m_database.run(
        text("SELECT id, name, image, description FROM course_instructors WHERE id = ?"), {id});
    if (!rows || !rows->next())
        return {};
    QJsonObject object{{QStringLiteral("id"), rows->value(0).toLongLong()},
                       {QStringLiteral("name"), rows->value(1).toString()}};
    if (!rows->value(2).isNull())
        object.insert(QStringLiteral("image"), origin + rows->value(2).toString());
    insertIfSet(object, QStringLiteral("description"), rows->value(3));
    return object;
}

QJsonObject CourseArea::location(qint64 id) const
{
    std::optional<Database::Rows> rows = m_database.run(
        text("SELECT id, location, address, \"order\", status FROM course_locations WHERE id = ?"), {id});
    if (!rows || !rows->next())
        return {};
    QJsonObject object{{QStringLiteral("id"), rows->value(0).toLongLong()},
                       {QStringLiteral("location"), rows->value(1).toString()},
                       {QStringLiteral("order"), rows->value(3).toLongLong()},
                       {QStringLiteral("status"), rows->value(4).toString()}};
    insertIfSet(object, QStringLiteral("address"), rows->value(2));
    return object;
}

QVariant CourseArea::firstOpenItem(const CourseRow &course, const Viewer &viewer) const
{
    // In a course whose items open one after another, the first item not yet completed is the one
    // open beside the completed ones.
    if (!course.dripping)
        return QVariant();
    return m_database.scalar(
        text("SELECT i.id FROM course_items i JOIN course_units u ON u.id = i.unit_id"
             " LEFT JOIN course_item_progress p ON p.item_id = i.id AND p.user_id = ?"
             " WHERE i.course_id = ? AND p.item_id IS NULL ORDER BY u.position, i.position LIMIT 1"),
        {viewer.userId, course.id});
}

QJsonArray CourseArea::unitItems(const CourseRow &course, qint64 unitId, const Viewer &viewer,
                                 const QVariant &firstOpen) const
{
    QJsonArray items;
    std::optional<Database::Rows> rows = m_database.run(
        text("SELECT i.id, i.position, i.type, i.payload, p.item_id IS NOT NULL FROM course_items i"
             " LEFT JOIN course_item_progress p ON p.item_id = i.id AND p.user_id = ?"
             " WHERE i.unit_id = ? ORDER BY i.position"),
        {viewer.userId, unitId});
    while (rows && rows->next()) {
        const qint64 itemId = rows->value(0).toLongLong();
        const QString type = rows->value(2).toString();
        QJsonObject payload = withOrigin(parseObject(rows->value(3)), viewer.origin);
        const bool done = rows->value(4).toBool();
        const bool open =
            !course.isLocked() && (!course.dripping || done || firstOpen.toLongLong() == itemId);
        payload.insert(QStringLiteral("is_completed"), done);
        payload.insert(QStringLiteral("is_open"), open);

        if (type == QLatin1String("content")) {
            QJsonArray materials;
            for (const QJsonValue &value : payload.value(QLatin1String("materials")).toArray()) {
                QJsonObject material = value.toObject();
                CourseMedia::fillSize(material, viewer.origin);
                withMediaHost(material, viewer.origin, m_mediaHostPort ? m_mediaHostPort() : 0);
                if (material.value(QLatin1String("type")).toString() == QLatin1String("video")) {
                    std::optional<Database::Rows> watched = m_database.run(
                        text("SELECT max_watched_time, recent_watched_time FROM course_material_progress"
                             " WHERE user_id = ? AND material_id = ?"),
                        {viewer.userId, material.value(QLatin1String("id")).toInteger()});
                    const bool seen = watched && watched->next();
                    material.insert(QStringLiteral("max_watched_time"),
                                    seen ? watched->value(0).toString() : QStringLiteral("0:00:00"));
                    material.insert(QStringLiteral("recent_watched_time"),
                                    seen ? watched->value(1).toString() : QStringLiteral("0:00:00"));
                }
                materials.append(material);
            }
            payload.insert(QStringLiteral("materials"), materials);
        } else if (type == QLatin1String("test")) {
            QJsonArray attempts;
            qint64 submitted = 0;
            std::optional<Database::Rows> attemptRows =
                m_database.run(text("SELECT payload, is_submitted FROM course_test_attempts"
                                    " WHERE user_id = ? AND test_id = ? ORDER BY id"),
                               {viewer.userId, payload.value(QLatin1String("test_id")).toInteger()});
            while (attemptRows && attemptRows->next()) {
                attempts.append(parseObject(attemptRows->value(0)));
                submitted += attemptRows->value(1).toBool() ? 1 : 0;
            }
            payload.insert(QStringLiteral("attempts"), attempts);
            payload.insert(
                QStringLiteral("attempt_remaining"),
                std::max<qint64>(0, payload.value(QLatin1String("attempt_count")).toInteger() - submitted));
        } else if (type == QLatin1String("assignment")) {
            QJsonArray submissions;
            std::optional<Database::Rows> submissionRows = m_database.run(
                text("SELECT payload FROM course_submissions WHERE user_id = ? AND assignment_id = ?"
                     " ORDER BY id"),
                {viewer.userId, payload.value(QLatin1String("assignment_id")).toInteger()});
            while (submissionRows && submissionRows->next())
                submissions.append(parseObject(submissionRows->value(0)));
            payload.insert(QStringLiteral("mentee_assignments"), submissions);
        } else if (type == QLatin1String("section")) {
            payload.insert(QStringLiteral("location"),
                           location(payload.take(QLatin1String("location_id")).toInteger()));
            QJsonArray instructors;
            for (const QJsonValue &id : payload.take(QLatin1String("instructor_ids")).toArray())
                instructors.append(instructor(id.toInteger(), viewer.origin));
            payload.insert(QStringLiteral("instructors"), instructors);
        }
        items.append(QJsonObject{{QStringLiteral("structure_secondary_id"), itemId},
                                 {QStringLiteral("order"), rows->value(1).toLongLong()},
                                 {QStringLiteral("type"), type},
                                 {type, payload}});
    }
    return items;
}

QJsonArray CourseArea::units(const CourseRow &course, const Viewer &viewer,
                             std::optional<qint64> expandedUnit) const
{
    QJsonArray list;
    std::optional<Database::Rows> rows =
        m_database.run(text("SELECT u.id, u.position, u.name, u.description,"
                            " (SELECT COUNT(*) FROM course_items i WHERE i.unit_id = u.id),"
                            " (SELECT COUNT(*) FROM course_items i JOIN course_item_progress p ON p.item_id "
                            "= i.id AND p.user_id = ?"
                            "  WHERE i.unit_id = u.id)"
                            " FROM course_units u WHERE u.course_id = ? ORDER BY u.position"),
                       {viewer.userId, course.id});
    const QVariant firstOpen = firstOpenItem(course, viewer);
    bool earlierComplete = true;
    while (rows && rows->next()) {
        const qint64 id = rows->value(0).toLongLong();
        const qint64 count = rows->value(4).toLongLong();
        const bool complete = count > 0 && rows->value(5).toLongLong() >= count;
        // Units of a course that opens its items one by one open once every earlier unit is done.
        const bool available = !course.isLocked() && (!course.dripping || earlierComplete);
        earlierComplete = earlierComplete && complete;
        QJsonObject unit{{QStringLiteral("id"), id},
                         {QStringLiteral("order"), rows->value(1).toLongLong()},
                         {QStringLiteral("secondary_count"), count},
                         {QStringLiteral("is_available"), available},
                         {QStringLiteral("is_expanded"), expandedUnit == id},
                         {QStringLiteral("name"), rows->value(2).toString()},
                         {QStringLiteral("is_completed"), complete}};
        insertIfSet(unit, QStringLiteral("description"), rows->value(3));
        // Every unit carries its items with their open and completed flags, as the platform sends
        // them: the course's screens read whether an item is open from this copy.
        unit.insert(QStringLiteral("secondary"), unitItems(course, id, viewer, firstOpen));
        list.append(unit);
    }
    return list;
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
    Viewer viewer;
    viewer.userId = *request.userId;
    viewer.departmentId =
        m_database.scalar(text("SELECT department_id FROM users WHERE id = ?"), {viewer.userId});
    viewer.origin = request.origin();
    const std::optional<CourseRow> course = visibleCourse(*id, viewer);
    if (!course)
        return Envelope::notFound();
    if (course->archived)
        return Envelope::failed(400, QStringLiteral("This course has been archived."));

    QJsonArray instructors;
    std::optional<Database::Rows> links = m_database.run(
        text("SELECT instructor_id FROM course_instructor_links WHERE course_id = ? ORDER BY position"),
        {course->id});
    while (links && links->next())
        instructors.append(instructor(links->value(0).toLongLong(), viewer.origin));

    QJsonArray tags;
    std::optional<Database::Rows> tagRows =
        m_database.run(text("SELECT name FROM course_tags WHERE course_id = ? ORDER BY rowid"), {course->id});
    while (tagRows && tagRows->next())
        tags.append(tagRows->value(0).toString());

    // Every dated session of the course, as items and as the batch summary.
    QJsonArray sessions;
    QJsonArray summary;
    std::optional<Database::Rows> unitRows = m_database.run(
        text("SELECT DISTINCT u.id, u.position FROM course_units u JOIN course_items i ON i.unit_id = u.id"
             " WHERE u.course_id = ? AND i.type = 'section' ORDER BY u.position"),
        {course->id});
    QList<qint64> sessionUnits;
    while (unitRows && unitRows->next())
        sessionUnits.append(unitRows->value(0).toLongLong());
    const QVariant firstOpen = firstOpenItem(*course, viewer);
    for (qint64 unit : std::as_const(sessionUnits)) {
        for (const QJsonValue &item : unitItems(*course, unit, viewer, firstOpen)) {
            const QJsonObject session = item.toObject().value(QLatin1String("section")).toObject();
            if (session.isEmpty())
                continue;
            sessions.append(session);
            QJsonObject brief;
            for (const char *key :
                 {"name", "date", "start_time", "end_time", "description", "url", "instructors", "active"}) {
                if (session.contains(QLatin1String(key)))
                    brief.insert(QLatin1String(key), session.value(QLatin1String(key)));
            }
            brief.insert(
                QStringLiteral("location"),
                session.value(QLatin1String("location")).toObject().value(QLatin1String("location")));
            summary.append(brief);
        }
    }

    QJsonArray achievements;
    std::optional<Database::Rows> achievementRows = m_database.run(
        text("SELECT payload FROM course_achievements WHERE user_id = ? AND course_id = ? ORDER BY rowid"),
        {viewer.userId, course->id});
    while (achievementRows && achievementRows->next())
        achievements.append(withOrigin(parseObject(achievementRows->value(0)), viewer.origin));

    QJsonArray prerequisites;
    std::optional<Database::Rows> prerequisiteRows = m_database.run(
        text("SELECT r.id, r.prerequisite_id, r.is_mandatory, pc.name, pc.has_cover, pc.access_right, "
             "pc.item_count,"
             " (SELECT COUNT(*) FROM course_item_progress p WHERE p.user_id = ? AND p.course_id = pc.id),"
             " (SELECT last_visited_at FROM course_enrolments e WHERE e.user_id = ? AND e.course_id = pc.id)"
             " FROM course_prerequisites r JOIN courses pc ON pc.id = r.prerequisite_id"
             " WHERE r.course_id = ? ORDER BY r.id"),
        {viewer.userId, viewer.userId, course->id});
    while (prerequisiteRows && prerequisiteRows->next()) {
        const qint64 prerequisiteId = prerequisiteRows->value(1).toLongLong();
        const qint64 count = prerequisiteRows->value(6).toLongLong();
        const qint64 done = prerequisiteRows->value(7).toLongLong();
        const QString state = count > 0 && done >= count ? QStringLiteral("Completed")
                              : done > 0 || !prerequisiteRows->value(8).isNull()
                                  ? QStringLiteral("In Progress")
                                  : QStringLiteral("Yet to start");
        prerequisites.append(QJsonObject{
            {QStringLiteral("id"), prerequisiteRows->value(0).toLongLong()},
            {QStringLiteral("prerequisite_id"), prerequisiteId},
            {QStringLiteral("is_mandatory"), prerequisiteRows->value(2).toBool()},
            {QStringLiteral("prerequisite_name"), prerequisiteRows->value(3).toString()},
            {QStringLiteral("prerequisite_image"),
             prerequisiteRows->value(4).toBool() ? QStringLiteral("%1/storage/course-media/cover-%2.png")
                                                       .arg(viewer.origin)
                                                       .arg(prerequisiteId)
                                                 : QString()},
            {QStringLiteral("is_published"), true},
            {QStringLiteral("status"), state},
            {QStringLiteral("access_right"), prerequisiteRows->value(5).toString()}});
    }

    QJsonArray paths;
    QJsonArray pathPrerequisites;
    std::optional<Database::Rows> pathRows =
        m_database.run(text("SELECT learning_path_id, name, is_prerequisite FROM course_learning_paths WHERE "
                            "course_id = ? ORDER BY rowid"),
                       {course->id});
    while (pathRows && pathRows->next()) {
        if (pathRows->value(2).toBool())
            pathPrerequisites.append(
                QJsonObject{{QStringLiteral("learning_path_id"), pathRows->value(0).toLongLong()},
                            {QStringLiteral("learning_path_name"), pathRows->value(1).toString()}});
        else
            paths.append(QJsonObject{{QStringLiteral("id"), pathRows->value(0).toLongLong()},
                                     {QStringLiteral("name"), pathRows->value(1).toString()}});
    }

    QJsonObject detail;
    if (course->enrolled) {
        detail.insert(QStringLiteral("status"), int(course->state()));
        insertIfSet(detail, QStringLiteral("enrollment_type"), course->enrollmentType);
    }
    detail.insert(QStringLiteral("id"), course->id);
    detail.insert(QStringLiteral("enrolled_students"), course->enrolmentCount);
    detail.insert(QStringLiteral("name"), course->name);
    detail.insert(QStringLiteral("image_url"), course->imageUrl(viewer.origin, false));
    detail.insert(QStringLiteral("category_name"), course->categoryName);
    detail.insert(QStringLiteral("description"), course->description);
    detail.insert(QStringLiteral("level_name"), course->levelName);
    insertIfSet(detail, QStringLiteral("image"), course->image);
    insertIfSet(detail, QStringLiteral("start_date"), course->startDate);
    insertIfSet(detail, QStringLiteral("end_date"), course->endDate);
    insertIfSet(detail, QStringLiteral("contributors"), course->contributors);
    insertIfSet(detail, QStringLiteral("subcategory"), course->subcategory);
    detail.insert(QStringLiteral("access_right"), course->accessRight);
    detail.insert(QStringLiteral("structure_primary_list"), units(*course, viewer, expandedUnit));
    detail.insert(QStringLiteral("type"), course->type);
    detail.insert(QStringLiteral("is_published"), true);
    detail.insert(QStringLiteral("instructors"), instructors);
    detail.insert(QStringLiteral("tags"), tags);
    detail.insert(QStringLiteral("session"), sessions);
    detail.insert(QStringLiteral("batch_session_summary"), summary);
    detail.insert(QStringLiteral("is_course_completed"), course->isCompleted());
    detail.insert(QStringLiteral("achievements"), achievements);
    detail.insert(QStringLiteral("is_locked_course"), course->isLocked());
    detail.insert(QStringLiteral("is_overdue_course"), course->enrolled && course->overdue);
    detail.insert(QStringLiteral("is_archived"), course->archived);
    detail.insert(QStringLiteral("has_many_todos"), course->enrolled && course->hasManyTodos);
    detail.insert(QStringLiteral("has_prerequisites"), !prerequisites.isEmpty());
    if (!prerequisites.isEmpty())
        detail.insert(QStringLiteral("prerequisites"), prerequisites);
    insertIfSet(detail, QStringLiteral("prerequisite_description"), course->prerequisiteDescription);
    detail.insert(QStringLiteral("has_learning_path_prerequisite"), !pathPrerequisites.isEmpty());
    detail.insert(QStringLiteral("is_learning_path_course"), !paths.isEmpty());
    if (!pathPrerequisites.isEmpty())
        detail.insert(QStringLiteral("learning_path_prerequisite"), pathPrerequisites);
    if (!paths.isEmpty())
        detail.insert(QStringLiteral("learning_path"), paths);
    if (course->enrolled && !course->lastUnitId.isNull()) {
        QJsonObject lastVisit{
            {QStringLiteral("last_visited_structure_primary_id"), course->lastUnitId.toLongLong()}};
        insertIfSet(lastVisit, QStringLiteral("last_visited_structure_secondary_id"), course->lastItemId);
        detail.insert(QStringLiteral("last_visited_unit"), lastVisit);
    }
    insertIfSet(detail, QStringLiteral("credit_score"), course->creditScore);
    detail.insert(QStringLiteral("is_student_enrolled"), course->enrolled);
    detail.insert(QStringLiteral("is_enrolled"), course->enrolled);
    insertIfSet(detail, QStringLiteral("enrollment_confirmation"), course->enrollmentConfirmation());
    insertIfSet(detail, QStringLiteral("feedback_id"), course->feedbackId);
    detail.insert(QStringLiteral("has_feedback"), course->hasFeedback);
    detail.insert(QStringLiteral("has_feedback_been_submitted"),
                  course->enrolled && course->feedbackSubmitted);
    detail.insert(QStringLiteral("is_enable_content_dripping"), course->dripping);
    detail.insert(QStringLiteral("is_available"), course->available && !course->registrationClosed &&
                                                      (course->enrolled || !course->isFull()));
    return Envelope::ok(detail);
}

ServerReply CourseArea::coursePrimary(const ServerRequest &request) const
{
    const std::optional<qint64> courseId = request.integerParameter(QStringLiteral("courseId"));
    const std::optional<qint64> primaryId = request.integerParameter(QStringLiteral("primaryId"));
    if (!courseId || !primaryId)
        return Envelope::notFound();
    Viewer viewer;
    viewer.userId = *request.userId;
    viewer.departmentId =
        m_database.scalar(text("SELECT department_id FROM users WHERE id = ?"), {viewer.userId});
    viewer.origin = request.origin();
    const std::optional<CourseRow> course = visibleCourse(*courseId, viewer);
    if (!course)
        return Envelope::notFound();
    if (course->archived)
        return Envelope::failed(400, QStringLiteral("This course has been archived."));
    // The unit's own row, with whether it is open, as the detail's unit list has it.
    for (const QJsonValue &value : units(*course, viewer, std::nullopt)) {
        const QJsonObject unit = value.toObject();
        if (unit.value(QLatin1String("id")).toInteger() != *primaryId)
            continue;
        return Envelope::ok(
            QJsonObject{{QStringLiteral("is_course_completed"), course->isCompleted()},
                        {QStringLiteral("structure_primary_id"), *primaryId},
                        {QStringLiteral("name"), unit.value(QLatin1String("name"))},
                        {QStringLiteral("is_available"), unit.value(QLatin1String("is_available"))},
                        {QStringLiteral("secondaries"), unit.value(QLatin1String("secondary"))}});
    }
    return Envelope::notFound();
}

ServerReply CourseArea::media(const ServerRequest &request) const
{
    const std::optional<CourseMedia::File> file =
        CourseMedia::file(request.parameter(QStringLiteral("file")));
    if (!file)
        return ServerReply::json(404, Envelope::failure(QStringLiteral("Not found")));
    return ServerReply::bytes(200, file->bytes, file->contentType);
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

CourseArea::Viewer CourseArea::viewerOf(const ServerRequest &request) const
{
    Viewer viewer;
    viewer.userId = *request.userId;
    viewer.departmentId =
        m_database.scalar(text("SELECT department_id FROM users WHERE id = ?"), {viewer.userId});
    viewer.origin = request.origin();
    return viewer;
}

ServerReply CourseArea::selfEnrol(const ServerRequest &request)
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    if (!id)
        return Envelope::notFound();
    const Viewer viewer = viewerOf(request);
    const std::optional<CourseRow> course = visibleCourse(*id, viewer);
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
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    if (!id)
        return Envelope::notFound();
    const Viewer viewer = viewerOf(request);
    const std::optional<CourseRow> course = visibleCourse(*id, viewer);
    if (!course)
        return Envelope::notFound();
    if (!course->enrolled)
        return Envelope::failed(422, QStringLiteral("You are not enrolled in this course."));
    if (course->enrollmentType.toString() != QLatin1String("self"))
        return Envelope::failed(422, QStringLiteral("An assigned course cannot be left."));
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
