#include "server/course/CourseArea.h"

#include "server/app/Database.h"
#include "server/course/CourseRows.h"

#include <QJsonArray>
#include <QJsonObject>

#include <utility>

// The course area's tables and the seed's rows in them.

using namespace CourseRows;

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
             " registration_closed INTEGER NOT NULL, listed_open INTEGER NOT NULL DEFAULT 0,"
             " sort_order INTEGER NOT NULL,"
             " item_count INTEGER NOT NULL DEFAULT 0)"),
        text("CREATE TABLE course_tags (course_id INTEGER NOT NULL REFERENCES courses(id),"
             " name TEXT NOT NULL COLLATE NOCASE, UNIQUE (course_id, name))"),
        text("CREATE INDEX course_tags_by_name ON course_tags (name)"),
        // The course list's orders: by name, and the most recently published first.
        text("CREATE INDEX courses_by_name ON courses (name COLLATE NOCASE, id)"),
        text("CREATE INDEX courses_by_publishing ON courses (published_on DESC, id DESC)"),
        text("CREATE TABLE course_instructor_links (course_id INTEGER NOT NULL REFERENCES courses(id),"
             " instructor_id INTEGER NOT NULL REFERENCES course_instructors(id), position INTEGER NOT NULL)"),
        text("CREATE TABLE course_prerequisites (id INTEGER PRIMARY KEY AUTOINCREMENT,"
             " course_id INTEGER NOT NULL REFERENCES courses(id),"
             " prerequisite_id INTEGER NOT NULL REFERENCES courses(id), is_mandatory INTEGER NOT NULL,"
             " is_published INTEGER NOT NULL DEFAULT 1, status TEXT)"),
        // A course's prerequisites, as every course row asks whether its mandatory ones are done.
        text("CREATE INDEX course_prerequisites_by_course ON course_prerequisites (course_id, id)"),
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
        // A course detail reads the learner's achievements in the course.
        text("CREATE INDEX course_achievements_by_course ON course_achievements (user_id, course_id)"),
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
                     " feedback_id, has_feedback, location, attendee_limit, registration_closed, listed_open,"
                     " sort_order) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                     "?,"
                     " ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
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
                 flag(course, "listed_open"),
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
            // A row may be unpublished, and may carry the status as the platform spelt it.
            if (!insert(text("INSERT INTO course_prerequisites (course_id, prerequisite_id, is_mandatory,"
                             " is_published, status) VALUES (?, ?, ?, ?, ?)"),
                        {id, field(row, "course_id"), flag(row, "mandatory"), flag(row, "published", true),
                         field(row, "status")}))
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
