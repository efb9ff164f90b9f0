#pragma once

// What the course area's seed, queries and handlers share: the learner a reply is for, the course
// row as a learner sees it (read by column name), and the small JSON pieces of its replies.

#include "server/app/Database.h"
#include "server/course/CourseArea.h"
#include "server/kit/JsonWriter.h"
#include "server/kit/Text.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantList>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <vector>

namespace CourseRows {

// Puts a value under a key only when the table holds one (absent, not null, on the wire).
inline void insertIfSet(QJsonObject &object, const QString &key, const QVariant &value)
{
    if (!value.isNull())
        object.insert(key, QJsonValue::fromVariant(value));
}

inline QJsonObject parseObject(const QVariant &value)
{
    return QJsonDocument::fromJson(value.toByteArray()).object();
}

inline QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The seed writes the addresses of its media as paths on this server; replies carry them whole.
inline QJsonValue withOrigin(const QJsonValue &value, const QString &origin)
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

inline QJsonObject withOrigin(const QJsonObject &object, const QString &origin)
{
    return withOrigin(QJsonValue(object), origin).toObject();
}

// Where a body stored with its addresses relative (the seed's paths as withOrigin(…, originMark)
// writes them) has the reply's origin: serving it is a substitution, not a parse.
inline const QString originMark = QStringLiteral("{origin}");

// A body stored so, with this origin in place of each mark: the origin as a JSON string's content.
inline QByteArray withOriginIn(QByteArray stored, const QString &origin)
{
    QByteArray escaped = JsonWriter().string(origin).take();
    escaped = escaped.mid(1, escaped.size() - 2);
    return stored.replace(QByteArrayView("{origin}"), escaped);
}

// A video's file link under "/media-host/" names the media host: the same host on its own port. The
// details lie under "details" in a course material and under "material_details" in a snippet's.
inline void withMediaHost(QJsonObject &material, const QString &origin, quint16 port,
                          QLatin1String detailsKey = QLatin1String("details"))
{
    QJsonObject details = material.value(detailsKey).toObject();
    const QString link = details.value(QLatin1String("vimeo_file_link")).toString();
    const QLatin1String prefix("/media-host/");
    if (!link.startsWith(prefix) || port == 0)
        return;
    QUrl host(origin);
    host.setPort(port);
    details.insert(QStringLiteral("vimeo_file_link"),
                   host.toString() + QLatin1Char('/') + link.mid(prefix.size()));
    material.insert(detailsKey, details);
}

// The same in every media item of a reply (a snippet row's item and its "materials"): each object
// with "material_details".
inline QJsonValue withMediaHostItems(const QJsonValue &value, const QString &origin, quint16 port)
{
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue &element : value.toArray())
            array.append(withMediaHostItems(element, origin, port));
        return array;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        it.value() = withMediaHostItems(it.value(), origin, port);
    if (object.contains(QLatin1String("material_details")))
        withMediaHost(object, origin, port, QLatin1String("material_details"));
    return object;
}

// The columns of one course as a learner sees it. The placeholders are, in order: the learner (for
// the completed items), the learner (for the prerequisites' completion), the learner (enrolment) and
// the learner's team.
inline const QString courseColumns = QStringLiteral(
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
    " c.registration_closed AS registration_closed, c.listed_open AS listed_open,"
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

// What the course list sends of courseColumns, so that its page reads and converts no more; the
// learner's counts (done, prerequisites_open) come from CourseArea::learnerCounts().
inline const QString courseListColumns =
    QStringLiteral("v.id, v.name, v.type, v.created_at, v.category_name, v.level_name, v.image, v.has_cover,"
                   " v.access_right, v.new_status, v.is_archived, v.sort_order, v.credit_score, v.locked,"
                   " v.item_count, v.enrolled, v.last_visited_at, v.overdue");

// The learner's state in a course, as the lists and the detail count it.
enum LearnerState : int { yetToStart = 0, ongoing = 1, completed = 2 };

} // namespace CourseRows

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
    // The platform still lists the course as open although registration has closed: only the
    // enrolment itself is refused.
    bool listedOpen = false;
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

    // Reads rows of courseColumns. Each column is found by its name once, on the first row, rather
    // than once a row: a page of rows then reads each value by its position.
    class Reader {
    public:
        CourseRow operator()(const Database::Rows &rows)
        {
            if (!m_found) {
                m_at = rows.columns(names);
                m_found = true;
            }
            std::size_t next = 0;
            // A statement that names fewer columns leaves the others at their defaults.
            const auto value = [&] {
                const int at = m_at[next++];
                return at < 0 ? QVariant() : rows.value(at);
            };
            CourseRow row;
            // In the order of `names`.
            row.id = value().toLongLong();
            row.name = value().toString();
            row.type = value().toString();
            row.createdAt = value().toString();
            row.updatedAt = value();
            row.publishedOn = value();
            row.categoryId = value().toLongLong();
            row.categoryName = value().toString();
            row.levelId = value().toLongLong();
            row.levelName = value().toString();
            row.image = value();
            row.hasCover = value().toBool();
            row.accessRight = value().toString();
            row.newStatus = value().toBool();
            row.archived = value().toBool();
            row.sortOrder = value().toLongLong();
            row.creditScore = value();
            row.lockedByAdmin = value().toBool();
            row.itemCount = value().toLongLong();
            row.dripping = value().toBool();
            row.available = value().toBool();
            row.description = value().toString();
            row.startDate = value();
            row.endDate = value();
            row.contributors = value();
            row.subcategory = value();
            row.prerequisiteDescription = value();
            row.feedbackId = value();
            row.hasFeedback = value().toBool();
            row.location = value();
            row.attendeeLimit = value();
            row.registrationClosed = value().toBool();
            row.listedOpen = value().toBool();
            row.enrolled = value().toBool();
            row.enrollmentType = value();
            row.lastVisitedAt = value();
            row.lastUnitId = value();
            row.lastItemId = value();
            row.feedbackSubmitted = value().toBool();
            row.overdue = value().toBool();
            row.hasManyTodos = value().toBool();
            row.done = value().toLongLong();
            row.enrolmentCount = value().toLongLong();
            row.prerequisitesOpen = value().toBool();
            return row;
        }

    private:
        static constexpr const char *names[] = {
            "id",
            "name",
            "type",
            "created_at",
            "updated_at",
            "published_on",
            "category_id",
            "category_name",
            "level_id",
            "level_name",
            "image",
            "has_cover",
            "access_right",
            "new_status",
            "is_archived",
            "sort_order",
            "credit_score",
            "locked",
            "item_count",
            "dripping",
            "available",
            "description",
            "start_date",
            "end_date",
            "contributors",
            "subcategory",
            "prerequisite_description",
            "feedback_id",
            "has_feedback",
            "location",
            "attendee_limit",
            "registration_closed",
            "listed_open",
            "enrolled",
            "enrollment_type",
            "last_visited_at",
            "last_unit_id",
            "last_item_id",
            "feedback_submitted",
            "overdue",
            "has_many_todos",
            "done",
            "enrolment_count",
            "prerequisites_open",
        };
        std::array<int, std::size(names)> m_at{};
        bool m_found = false;
    };

    // One row of courseColumns.
    static CourseRow read(const Database::Rows &rows) { return Reader()(rows); }

    // The learner's enrolment: `column(i)` gives, in turn, its enrollment_type, last_visited_at,
    // last_unit_id, last_item_id, feedback_submitted, overdue and has_many_todos.
    template <typename Column> void setEnrolment(Column &&column)
    {
        enrolled = true;
        enrollmentType = column(0);
        lastVisitedAt = column(1);
        lastUnitId = column(2);
        lastItemId = column(3);
        feedbackSubmitted = column(4).toBool();
        overdue = column(5).toBool();
        hasManyTodos = column(6).toBool();
    }

    bool isCompleted() const { return enrolled && itemCount > 0 && done >= itemCount; }
    bool isLocked() const { return lockedByAdmin || prerequisitesOpen; }
    int progress() const { return itemCount > 0 ? int(std::min(done, itemCount) * 100 / itemCount) : 0; }
    CourseRows::LearnerState state() const
    {
        if (isCompleted())
            return CourseRows::completed;
        return done > 0 || !lastVisitedAt.isNull() ? CourseRows::ongoing : CourseRows::yetToStart;
    }
    QJsonValue imageUrl(const QString &origin, bool small) const
    {
        // A course without a cover picture carries an empty address, as the platform sends it.
        if (!hasCover)
            return QString();
        // "ORIGIN/storage/course-media/cover-ID.png", "-small" before ".png" for the small one.
        return origin + QLatin1StringView("/storage/course-media/cover-") + QString::number(id) +
               (small ? QLatin1StringView("-small.png") : QLatin1StringView(".png"));
    }
    bool isFull() const { return !attendeeLimit.isNull() && enrolmentCount >= attendeeLimit.toLongLong(); }
    QVariant enrollmentConfirmation() const
    {
        if (registrationClosed)
            return QStringLiteral("REGISTRATION_CLOSE");
        if (isFull() && !enrolled)
            return QStringLiteral("ATTENDEE_LIMIT");
        // An instructor-led course whose mandatory prerequisites are not done yet.
        if (prerequisitesOpen && !enrolled && type == QLatin1String("instructor_led"))
            return QStringLiteral("PREREQUISITE");
        return {};
    }
};

// A course's units, items and sessions in their wire form, encoded once: the bytes every learner
// gets alike, cut where a learner's own value goes (a mark). The marks are the places of the
// per-request values: an item's completed and open flags, a video's watched times, a test's attempts
// and the attempts left, an assignment's submissions, a unit's available, completed and expanded
// flags, and a unit's item list inside the unit.
struct CourseArea::Outline {
    enum class Hole {
        itemCompleted,
        itemOpen,
        maxWatched,
        recentWatched,
        attempts,
        attemptsLeft,
        submissions,
        unitAvailable,
        unitCompleted,
        unitExpanded,
        unitItems,
    };
    struct Mark {
        Hole hole;
        // The item's or the unit's place in `items` or `units`.
        int at = 0;
        // The material of a watched time.
        qint64 materialId = 0;
    };
    // Bytes with marks between them: pieces.size() is marks.size() + 1.
    struct Encoded {
        QList<QByteArray> pieces;
        QList<int> marks;
    };
    struct Item {
        qint64 id = 0;
        qint64 testId = 0;
        qint64 attemptCount = 0;
        qint64 assignmentId = 0;
    };
    struct Unit {
        qint64 id = 0;
        QString name;
        int firstItem = 0;
        int itemCount = 0;
        // The unit's object, and its item list alone (a unit's own reply sends it).
        Encoded object;
        Encoded items;
    };

    std::vector<Mark> marks;
    std::vector<Item> items;
    std::vector<Unit> units;
    Encoded sessions;
    QByteArray summary;
    bool hasVideo = false;
    QList<qint64> testIds;
    QList<qint64> assignmentIds;
    // The ids the learner's values are read by, distinct and sorted, and as JSON arrays: the tests
    // and the assignments.
    QList<qint64> testIdsDistinct;
    QList<qint64> assignmentIdsDistinct;
    QString testKeys;
    QString assignmentKeys;
    QJsonArray instructors;
    QJsonArray tags;
    QJsonArray paths;
    QJsonArray pathPrerequisites;
    // The four as every reply writes them.
    QByteArray encodedInstructors;
    QByteArray encodedTags;
    QByteArray encodedPaths;
    QByteArray encodedPathPrerequisites;

    // The unit list, one unit's item list and the session list with the learner's values.
    QByteArray unitList(const Progress &progress) const;
    QByteArray unitItems(int unit, const Progress &progress) const;
    QByteArray sessionList(const Progress &progress) const;
    // Where `name`'s bytes go in a reply's tree: a string no stored text holds. Once the tree is
    // encoded, fill() puts the bytes in its place.
    static QString placeholder(const char *name);
    static void fill(QByteArray &encoded, const char *name, const QByteArray &bytes);
    // A tree's encoded bytes cut where its marks' texts (markText()) stand.
    static QString markText(qsizetype index);
    static Encoded cutAtMarks(const QByteArray &encoded);

private:
    void write(QByteArray &out, const Encoded &encoded, const Progress &progress) const;
    void writeMark(QByteArray &out, const Progress &progress, int index) const;
};

struct CourseArea::Progress {
    // By the item's place in the outline.
    std::vector<bool> done;
    std::vector<bool> unitComplete;
    std::vector<bool> unitAvailable;
    // The first item not yet completed of a course whose items open one after another (-1: none).
    qint64 firstOpen = -1;
    bool locked = false;
    bool dripping = false;
    std::optional<qint64> expandedUnit;
    QHash<qint64, QPair<QString, QString>> watched;
    // The learner's values could not be read.
    bool failed = false;
    // Encoded arrays by test and by assignment, and each test's submitted attempts.
    QHash<qint64, QByteArray> attempts;
    QHash<qint64, qint64> submitted;
    QHash<qint64, QByteArray> submissions;
    // Read for the detail alone: the learner's achievements in the course (encoded), and when they last
    // visited each prerequisite course they are enrolled in.
    QByteArray achievements;
    QHash<qint64, QVariant> prerequisiteVisits;
};

// A course's own row (its columns, category, level and enrolment count, without the learner's) and
// its prerequisites as every learner reads them.
struct CourseArea::CourseParts {
    // Whether the course is there at all (with its category and level).
    bool found = false;
    bool published = false;
    QVariant departmentId;
    CourseRow row;
    struct Prerequisite {
        qint64 id = 0;
        qint64 courseId = 0;
        bool mandatory = false;
        bool published = false;
        QVariant status;
        QString name;
        bool hasCover = false;
        QString accessRight;
        qint64 itemCount = 0;
    };
    std::vector<Prerequisite> prerequisites;
    // The prerequisites' course ids, distinct and sorted, and as a JSON array.
    QList<qint64> prerequisiteIds;
    QString prerequisiteKeys;

    // Whether a learner of this team may open the course.
    bool visibleTo(const QVariant &department) const
    {
        return found && published &&
               (departmentId.isNull() ||
                (!department.isNull() && department.toLongLong() == departmentId.toLongLong()));
    }
};
