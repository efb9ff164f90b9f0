#include "server/course/CourseArea.h"

#include "server/app/Database.h"
#include "server/app/ListRows.h"
#include "server/course/CourseMedia.h"
#include "server/course/CourseRows.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>

#include <algorithm>

// What the course area reads for a reply: the learner, the course as the learner sees it, its units
// and their items with the learner's part, and the instructors and locations they name.

using namespace CourseRows;

namespace {

// Ids each once, in order.
QList<qint64> distinct(QList<qint64> ids)
{
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// Beyond this many ids of one kind, the learner's statement walks them as a JSON array.
constexpr qsizetype maxBoundIdsPerKind = 48;

} // namespace

CourseArea::Viewer CourseArea::viewerOf(const ServerRequest &request) const
{
    Viewer viewer;
    viewer.userId = *request.userId;
    viewer.departmentId = m_departments.get(
        QByteArray::number(viewer.userId),
        [&] {
            return m_database.scalar(text("SELECT department_id FROM users WHERE id = ?"), {viewer.userId});
        },
        [](const QVariant &) { return true; });
    viewer.origin = request.origin();
    return viewer;
}

CourseArea::LearnerCountsRef CourseArea::learnerCounts(qint64 userId) const
{
    const auto make = [&]() -> LearnerCountsRef {
        auto counts = std::make_shared<LearnerCounts>();
        std::optional<Database::Rows> done = m_database.run(
            text("SELECT course_id, COUNT(*) AS done FROM course_item_progress WHERE user_id = ?"
                 " GROUP BY course_id"),
            {userId});
        if (!done)
            return nullptr;
        while (done->next())
            counts->done.insert(done->value(QStringLiteral("course_id")).toLongLong(),
                                done->value(QStringLiteral("done")).toLongLong());
        // As courseColumns' prerequisites_open.
        std::optional<Database::Rows> open = m_database.run(
            text("SELECT DISTINCT r.course_id AS course_id FROM course_prerequisites r JOIN courses pc ON "
                 "pc.id = "
                 "r.prerequisite_id WHERE r.is_mandatory = 1 AND (SELECT COUNT(*) FROM course_item_progress q"
                 " WHERE q.user_id = ? AND q.course_id = pc.id) < pc.item_count"),
            {userId});
        if (!open)
            return nullptr;
        while (open->next())
            counts->prerequisitesOpen.insert(open->value(QStringLiteral("course_id")).toLongLong());
        return counts;
    };
    return m_learnerCounts.get(QByteArray::number(userId), make,
                               [](const LearnerCountsRef &counts) { return counts != nullptr; });
}

std::optional<CourseArea::CourseRow> CourseArea::requestedCourse(const ServerRequest &request,
                                                                 const Viewer &viewer) const
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    if (!id)
        return std::nullopt;
    return visibleCourse(*id, viewer);
}

qint64 CourseArea::countCourses(const QString &where, const QVariantList &values) const
{
    return m_database
        .scalar(QStringLiteral("SELECT COUNT(*) FROM (%1) AS v WHERE %2").arg(courseColumns, where), values)
        .toLongLong();
}

QString CourseArea::coursePage(const QString &where, const QString &order, const QString &columns)
{
    // The inner statement names only the columns that select and sort, so that the sub-queries of
    // the others run for the rows of the page alone rather than for every course before the cut.
    // The outer statement names only the columns the reply sends (all of them unless told).
    return QStringLiteral("SELECT %4 FROM (%1) AS v WHERE v.id IN (SELECT v.id FROM (%1) AS v WHERE %2"
                          " ORDER BY %3 LIMIT ? OFFSET ?) ORDER BY %3")
        .arg(courseColumns, where, order, columns);
}

QVariantList CourseArea::pageValues(const Viewer &viewer, const QVariantList &values)
{
    return viewer.columnValues() + values;
}

std::optional<CourseArea::CourseRow> CourseArea::visibleCourse(qint64 courseId, const Viewer &viewer,
                                                               bool withEnrolment) const
{
    const CoursePartsRef parts = courseParts(courseId);
    if (!parts || !parts->visibleTo(viewer.departmentId))
        return std::nullopt;
    const LearnerCountsRef counts = learnerCounts(viewer.userId);
    if (!counts)
        return std::nullopt;
    CourseRow row = parts->row;
    if (withEnrolment) {
        std::optional<Database::Rows> enrolment = m_database.run(
            text("SELECT enrollment_type AS a, last_visited_at AS b, last_unit_id AS c, last_item_id AS d,"
                 " feedback_submitted AS e, overdue AS f, has_many_todos AS g"
                 " FROM course_enrolments WHERE user_id = ? AND course_id = ?"),
            {viewer.userId, courseId});
        if (!enrolment)
            return std::nullopt;
        static constexpr const char *names[] = {"a", "b", "c", "d", "e", "f", "g"};
        const auto at = enrolment->columns(names);
        if (enrolment->next())
            row.setEnrolment([&](std::size_t column) { return enrolment->value(at[column]); });
    }
    row.done = counts->done.value(row.id);
    row.prerequisitesOpen = counts->prerequisitesOpen.contains(row.id);
    return row;
}

CourseArea::CoursePartsRef CourseArea::courseParts(qint64 courseId) const
{
    return m_courses.get(
        QByteArray::number(courseId), [&] { return makeCourseParts(courseId); },
        [](const CoursePartsRef &parts) { return parts != nullptr; });
}

CourseArea::CoursePartsRef CourseArea::makeCourseParts(qint64 courseId) const
{
    // The course's own columns of courseColumns, under the same names; the learner's are left out.
    std::optional<Database::Rows> rows = m_database.run(
        text("SELECT c.id AS id, c.name AS name, c.type AS type, c.created_at AS created_at,"
             " c.updated_at AS updated_at, c.published_on AS published_on, c.category_id AS category_id,"
             " cat.name AS category_name, c.level_id AS level_id, lvl.name AS level_name, c.image AS image,"
             " c.has_cover AS has_cover, c.access_right AS access_right, c.new_status AS new_status,"
             " c.is_archived AS is_archived, c.sort_order AS sort_order, c.credit_score AS credit_score,"
             " c.locked AS locked, c.item_count AS item_count, c.dripping AS dripping, c.available AS "
             "available,"
             " c.description AS description, c.start_date AS start_date, c.end_date AS end_date,"
             " c.contributors AS contributors, c.subcategory AS subcategory,"
             " c.prerequisite_description AS prerequisite_description, c.feedback_id AS feedback_id,"
             " c.has_feedback AS has_feedback, c.location AS location, c.attendee_limit AS attendee_limit,"
             " c.registration_closed AS registration_closed, c.listed_open AS listed_open,"
             " (SELECT COUNT(*) FROM course_enrolments x WHERE x.course_id = c.id) AS enrolment_count,"
             " c.is_published AS is_published, c.department_id AS department_id"
             " FROM courses c JOIN course_categories cat ON cat.id = c.category_id"
             " JOIN course_levels lvl ON lvl.id = c.level_id WHERE c.id = ?"),
        {courseId});
    if (!rows)
        return nullptr;
    auto parts = std::make_shared<CourseParts>();
    if (!rows->next())
        return parts;
    parts->found = true;
    parts->row = CourseRow::read(*rows);
    parts->published = rows->value(QStringLiteral("is_published")).toLongLong() == 1;
    parts->departmentId = rows->value(QStringLiteral("department_id"));

    std::optional<Database::Rows> prerequisites = m_database.run(
        text("SELECT r.id, r.prerequisite_id, r.is_mandatory, r.is_published, r.status, pc.name,"
             " pc.has_cover, pc.access_right, pc.item_count"
             " FROM course_prerequisites r JOIN courses pc ON pc.id = r.prerequisite_id"
             " WHERE r.course_id = ? ORDER BY r.id"),
        {courseId});
    if (!prerequisites)
        return nullptr;
    QList<qint64> keys;
    static constexpr const char *names[] = {"id",           "prerequisite_id", "is_mandatory",
                                            "is_published", "status",          "name",
                                            "has_cover",    "access_right",    "item_count"};
    const auto at = prerequisites->columns(names);
    while (prerequisites->next()) {
        CourseParts::Prerequisite prerequisite;
        prerequisite.id = prerequisites->value(at[0]).toLongLong();
        prerequisite.courseId = prerequisites->value(at[1]).toLongLong();
        prerequisite.mandatory = prerequisites->value(at[2]).toBool();
        prerequisite.published = prerequisites->value(at[3]).toBool();
        prerequisite.status = prerequisites->value(at[4]);
        prerequisite.name = prerequisites->value(at[5]).toString();
        prerequisite.hasCover = prerequisites->value(at[6]).toBool();
        prerequisite.accessRight = prerequisites->value(at[7]).toString();
        prerequisite.itemCount = prerequisites->value(at[8]).toLongLong();
        keys.append(prerequisite.courseId);
        parts->prerequisites.push_back(std::move(prerequisite));
    }
    parts->prerequisiteIds = distinct(keys);
    parts->prerequisiteKeys = ListRows::keysValue(parts->prerequisiteIds);
    return parts;
}

QJsonObject CourseArea::instructor(qint64 id, const QString &origin) const
{
    std::optional<Database::Rows> rows = m_database.run(
        text("SELECT id, name, image, description FROM course_instructors WHERE id = ?"), {id});
    if (!rows || !rows->next())
        return {};
    QJsonObject object{{QStringLiteral("id"), rows->value(QStringLiteral("id")).toLongLong()},
                       {QStringLiteral("name"), rows->value(QStringLiteral("name")).toString()}};
    if (!rows->value(QStringLiteral("image")).isNull())
        object.insert(QStringLiteral("image"), origin + rows->value(QStringLiteral("image")).toString());
    insertIfSet(object, QStringLiteral("description"), rows->value(QStringLiteral("description")));
    return object;
}

QJsonObject CourseArea::location(qint64 id) const
{
    std::optional<Database::Rows> rows = m_database.run(
        text("SELECT id, location, address, \"order\", status FROM course_locations WHERE id = ?"), {id});
    if (!rows || !rows->next())
        return {};
    QJsonObject object{{QStringLiteral("id"), rows->value(QStringLiteral("id")).toLongLong()},
                       {QStringLiteral("location"), rows->value(QStringLiteral("location")).toString()},
                       {QStringLiteral("order"), rows->value(QStringLiteral("order")).toLongLong()},
                       {QStringLiteral("status"), rows->value(QStringLiteral("status")).toString()}};
    insertIfSet(object, QStringLiteral("address"), rows->value(QStringLiteral("address")));
    return object;
}

// --- A course's outline: its units, items and sessions encoded once, the learner's values per request ---

namespace {

QByteArray encodedBoolean(bool value)
{
    return value ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
}

QByteArray encodedString(const QString &text)
{
    return JsonWriter().string(text).take();
}

} // namespace

// A mark's text in the tree before it is encoded: the index of the mark between two control
// characters, which no stored text holds.
QString CourseArea::Outline::markText(qsizetype index)
{
    return QStringLiteral("\u0001mark %1\u0001").arg(index);
}

CourseArea::Outline::Encoded CourseArea::Outline::cutAtMarks(const QByteArray &encoded)
{
    // A mark's text as JsonWriter writes it: "\u0001mark N\u0001", quotes included.
    static const QByteArray start = QByteArrayLiteral("\"\\u0001mark ");
    static const QByteArray end = QByteArrayLiteral("\\u0001\"");
    Encoded cut;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = encoded.indexOf(start, from);
        const qsizetype close = at < 0 ? -1 : encoded.indexOf(end, at + start.size());
        if (close < 0)
            break;
        cut.pieces.append(encoded.mid(from, at - from));
        cut.marks.append(encoded.mid(at + start.size(), close - at - start.size()).toInt());
        from = close + end.size();
    }
    cut.pieces.append(encoded.mid(from));
    return cut;
}

QString CourseArea::Outline::placeholder(const char *name)
{
    return QStringLiteral("\u0001%1\u0001").arg(QLatin1StringView(name));
}

void CourseArea::Outline::fill(QByteArray &encoded, const char *name, const QByteArray &bytes)
{
    encoded.replace(encodedString(placeholder(name)), bytes);
}

void CourseArea::Outline::write(QByteArray &out, const Encoded &encoded, const Progress &progress) const
{
    for (qsizetype i = 0; i < encoded.marks.size(); ++i) {
        out += encoded.pieces.at(i);
        writeMark(out, progress, encoded.marks.at(i));
    }
    out += encoded.pieces.constLast();
}

// What a mark holds for this learner.
void CourseArea::Outline::writeMark(QByteArray &out, const Progress &progress, int index) const
{
    const Mark &mark = marks.at(std::size_t(index));
    const std::size_t at = std::size_t(mark.at);
    switch (mark.hole) {
    case Hole::itemCompleted:
        out += encodedBoolean(progress.done.at(at));
        return;
    case Hole::itemOpen:
        out += encodedBoolean(!progress.locked && (!progress.dripping || progress.done.at(at) ||
                                                   progress.firstOpen == items.at(at).id));
        return;
    case Hole::maxWatched:
    case Hole::recentWatched: {
        const auto seen = progress.watched.constFind(mark.materialId);
        const bool found = seen != progress.watched.cend();
        const bool maximum = mark.hole == Hole::maxWatched;
        out += encodedString(found ? (maximum ? seen->first : seen->second) : QStringLiteral("0:00:00"));
        return;
    }
    case Hole::attempts:
        out += progress.attempts.value(items.at(at).testId, QByteArrayLiteral("[]"));
        return;
    case Hole::attemptsLeft:
        out += QByteArray::number(
            std::max<qint64>(0, items.at(at).attemptCount - progress.submitted.value(items.at(at).testId)));
        return;
    case Hole::submissions:
        out += progress.submissions.value(items.at(at).assignmentId, QByteArrayLiteral("[]"));
        return;
    case Hole::unitAvailable:
        out += encodedBoolean(progress.unitAvailable.at(at));
        return;
    case Hole::unitCompleted:
        out += encodedBoolean(progress.unitComplete.at(at));
        return;
    case Hole::unitExpanded:
        out += encodedBoolean(progress.expandedUnit == units.at(at).id);
        return;
    case Hole::unitItems:
        write(out, units.at(at).items, progress);
        return;
    }
}

QByteArray CourseArea::Outline::unitItems(int unit, const Progress &progress) const
{
    QByteArray out;
    write(out, units.at(std::size_t(unit)).items, progress);
    return out;
}

QByteArray CourseArea::Outline::unitList(const Progress &progress) const
{
    QByteArray out;
    out.reserve(16384);
    out += '[';
    for (std::size_t unit = 0; unit < units.size(); ++unit) {
        if (unit > 0)
            out += ',';
        write(out, units.at(unit).object, progress);
    }
    out += ']';
    return out;
}

QByteArray CourseArea::Outline::sessionList(const Progress &progress) const
{
    QByteArray out;
    write(out, sessions, progress);
    return out;
}

CourseArea::OutlineRef CourseArea::outline(qint64 courseId, const QString &origin) const
{
    const QByteArray key = QByteArray::number(courseId) + '\n' + origin.toUtf8() + '\n' +
                           QByteArray::number(m_mediaHostPort ? m_mediaHostPort() : 0);
    return m_outlines.get(
        key, [&] { return makeOutline(courseId, origin); },
        [](const OutlineRef &made) { return made != nullptr; });
}

CourseArea::OutlineRef CourseArea::makeOutline(qint64 courseId, const QString &origin) const
{
    auto made = std::make_shared<Outline>();
    const quint16 mediaHostPort = m_mediaHostPort ? m_mediaHostPort() : 0;
    const auto mark = [&](Outline::Hole hole, int at, qint64 materialId = 0) {
        made->marks.push_back({hole, at, materialId});
        return QJsonValue(Outline::markText(qsizetype(made->marks.size()) - 1));
    };

    std::optional<Database::Rows> links = m_database.run(
        text("SELECT instructor_id FROM course_instructor_links WHERE course_id = ? ORDER BY position"),
        {courseId});
    if (!links)
        return nullptr;
    while (links->next())
        made->instructors.append(
            instructor(links->value(QStringLiteral("instructor_id")).toLongLong(), origin));

    std::optional<Database::Rows> tagRows =
        m_database.run(text("SELECT name FROM course_tags WHERE course_id = ? ORDER BY rowid"), {courseId});
    if (!tagRows)
        return nullptr;
    while (tagRows->next())
        made->tags.append(tagRows->value(QStringLiteral("name")).toString());

    std::optional<Database::Rows> pathRows =
        m_database.run(text("SELECT learning_path_id, name, is_prerequisite FROM course_learning_paths WHERE "
                            "course_id = ? ORDER BY rowid"),
                       {courseId});
    if (!pathRows)
        return nullptr;
    while (pathRows->next()) {
        const qint64 pathId = pathRows->value(QStringLiteral("learning_path_id")).toLongLong();
        const QString pathName = pathRows->value(QStringLiteral("name")).toString();
        if (pathRows->value(QStringLiteral("is_prerequisite")).toBool())
            made->pathPrerequisites.append(QJsonObject{{QStringLiteral("learning_path_id"), pathId},
                                                       {QStringLiteral("learning_path_name"), pathName}});
        else
            made->paths.append(
                QJsonObject{{QStringLiteral("id"), pathId}, {QStringLiteral("name"), pathName}});
    }

    // The units in their order (as their index keeps them), and every unit's items in one read.
    std::optional<Database::Rows> unitRows =
        m_database.run(text("SELECT id, position, name, description FROM course_units WHERE course_id = ?"
                            " ORDER BY position, id"),
                       {courseId});
    if (!unitRows)
        return nullptr;
    struct UnitRow {
        qint64 id;
        qint64 position;
        QString name;
        QVariant description;
    };
    QList<UnitRow> unitList;
    while (unitRows->next())
        unitList.append({unitRows->value(QStringLiteral("id")).toLongLong(),
                         unitRows->value(QStringLiteral("position")).toLongLong(),
                         unitRows->value(QStringLiteral("name")).toString(),
                         unitRows->value(QStringLiteral("description"))});
    std::optional<Database::Rows> itemRows =
        m_database.run(text("SELECT i.unit_id AS unit_id, i.id AS id, i.position AS position, i.type AS type,"
                            " i.payload AS payload FROM course_units u"
                            " JOIN course_items i ON i.unit_id = u.id WHERE u.course_id = ?"
                            " ORDER BY i.unit_id, i.position, i.id"),
                       {courseId});
    if (!itemRows)
        return nullptr;
    struct ItemRow {
        qint64 id;
        qint64 position;
        QString type;
        QVariant payload;
    };
    QHash<qint64, QList<ItemRow>> itemsByUnit;
    while (itemRows->next())
        itemsByUnit[itemRows->value(QStringLiteral("unit_id")).toLongLong()].append(
            {itemRows->value(QStringLiteral("id")).toLongLong(),
             itemRows->value(QStringLiteral("position")).toLongLong(),
             itemRows->value(QStringLiteral("type")).toString(), itemRows->value(QStringLiteral("payload"))});

    QJsonArray sessions;
    QJsonArray summary;
    for (const UnitRow &unitRow : std::as_const(unitList)) {
        const int unitAt = int(made->units.size());
        Outline::Unit unit;
        unit.id = unitRow.id;
        unit.name = unitRow.name;
        unit.firstItem = int(made->items.size());
        QJsonArray items;
        for (const ItemRow &row : itemsByUnit.value(unitRow.id)) {
            const int itemAt = int(made->items.size());
            Outline::Item item;
            item.id = row.id;
            QJsonObject payload = withOrigin(parseObject(row.payload), origin);
            payload.insert(QStringLiteral("is_completed"), mark(Outline::Hole::itemCompleted, itemAt));
            payload.insert(QStringLiteral("is_open"), mark(Outline::Hole::itemOpen, itemAt));
            if (row.type == QLatin1String("content")) {
                QJsonArray materials;
                for (const QJsonValue &value : payload.value(QLatin1String("materials")).toArray()) {
                    QJsonObject material = value.toObject();
                    CourseMedia::fillSize(material, origin);
                    withMediaHost(material, origin, mediaHostPort);
                    if (material.value(QLatin1String("type")).toString() == QLatin1String("video")) {
                        made->hasVideo = true;
                        const qint64 materialId = material.value(QLatin1String("id")).toInteger();
                        material.insert(QStringLiteral("max_watched_time"),
                                        mark(Outline::Hole::maxWatched, itemAt, materialId));
                        material.insert(QStringLiteral("recent_watched_time"),
                                        mark(Outline::Hole::recentWatched, itemAt, materialId));
                    }
                    materials.append(material);
                }
                payload.insert(QStringLiteral("materials"), materials);
            } else if (row.type == QLatin1String("test")) {
                item.testId = payload.value(QLatin1String("test_id")).toInteger();
                item.attemptCount = payload.value(QLatin1String("attempt_count")).toInteger();
                made->testIds.append(item.testId);
                payload.insert(QStringLiteral("attempts"), mark(Outline::Hole::attempts, itemAt));
                payload.insert(QStringLiteral("attempt_remaining"),
                               mark(Outline::Hole::attemptsLeft, itemAt));
            } else if (row.type == QLatin1String("assignment")) {
                item.assignmentId = payload.value(QLatin1String("assignment_id")).toInteger();
                made->assignmentIds.append(item.assignmentId);
                payload.insert(QStringLiteral("mentee_assignments"),
                               mark(Outline::Hole::submissions, itemAt));
            } else if (row.type == QLatin1String("section")) {
                payload.insert(QStringLiteral("location"),
                               location(payload.take(QLatin1String("location_id")).toInteger()));
                QJsonArray instructors;
                for (const QJsonValue &id : payload.take(QLatin1String("instructor_ids")).toArray())
                    instructors.append(instructor(id.toInteger(), origin));
                payload.insert(QStringLiteral("instructors"), instructors);
                // Every dated session of the course, as items and as the batch summary, in the
                // units' order.
                if (!payload.isEmpty()) {
                    sessions.append(payload);
                    QJsonObject brief;
                    for (const char *key : {"name", "date", "start_time", "end_time", "description", "url",
                                            "instructors", "active"}) {
                        if (payload.contains(QLatin1String(key)))
                            brief.insert(QLatin1String(key), payload.value(QLatin1String(key)));
                    }
                    brief.insert(
                        QStringLiteral("location"),
                        payload.value(QLatin1String("location")).toObject().value(QLatin1String("location")));
                    summary.append(brief);
                }
            }
            items.append(QJsonObject{{QStringLiteral("structure_secondary_id"), row.id},
                                     {QStringLiteral("order"), row.position},
                                     {QStringLiteral("type"), row.type},
                                     {row.type, payload}});
            made->items.push_back(item);
        }
        unit.itemCount = int(items.size());
        QJsonObject object{{QStringLiteral("id"), unitRow.id},
                           {QStringLiteral("order"), unitRow.position},
                           {QStringLiteral("secondary_count"), qint64(items.size())},
                           {QStringLiteral("is_available"), mark(Outline::Hole::unitAvailable, unitAt)},
                           {QStringLiteral("is_expanded"), mark(Outline::Hole::unitExpanded, unitAt)},
                           {QStringLiteral("name"), unitRow.name},
                           {QStringLiteral("is_completed"), mark(Outline::Hole::unitCompleted, unitAt)},
                           {QStringLiteral("secondary"), mark(Outline::Hole::unitItems, unitAt)}};
        insertIfSet(object, QStringLiteral("description"), unitRow.description);
        unit.object = Outline::cutAtMarks(JsonWriter::of(object));
        unit.items = Outline::cutAtMarks(JsonWriter::of(items));
        made->units.push_back(std::move(unit));
    }
    made->sessions = Outline::cutAtMarks(JsonWriter::of(sessions));
    made->summary = JsonWriter::of(summary);
    made->encodedInstructors = JsonWriter::of(made->instructors);
    made->encodedTags = JsonWriter::of(made->tags);
    made->encodedPaths = JsonWriter::of(made->paths);
    made->encodedPathPrerequisites = JsonWriter::of(made->pathPrerequisites);
    made->testIdsDistinct = distinct(made->testIds);
    made->assignmentIdsDistinct = distinct(made->assignmentIds);
    made->testKeys = ListRows::keysValue(made->testIdsDistinct);
    made->assignmentKeys = ListRows::keysValue(made->assignmentIdsDistinct);
    return made;
}

QByteArray CourseArea::storedPayload(const QVariant &payload, const QString &origin) const
{
    // Kept by its text and origin: the same stored object is the same bytes until the tables change.
    const QByteArray text = payload.toByteArray();
    QByteArray key;
    key.reserve(origin.size() + text.size() + 1);
    key += origin.toUtf8();
    key += '\n';
    key += text;
    return m_payloads.get(
        key,
        [&] {
            const QJsonObject object = parseObject(payload);
            return JsonWriter::of(origin.isEmpty() ? object : withOrigin(object, origin));
        },
        [](const QByteArray &) { return true; });
}

CourseArea::Progress CourseArea::progress(const CourseRow &course, const Outline &outline,
                                          const Viewer &viewer, const CourseParts *parts,
                                          CourseRow *enrolment) const
{
    Progress progress;
    progress.locked = course.isLocked();
    progress.dripping = course.dripping;
    progress.done.assign(outline.items.size(), false);
    // Every value of the learner's in one statement, by kind: 0 an enrolment in a prerequisite
    // course (its last visit), 1 a completed item, 2 a video's watched times, 3 a test attempt, 4 an
    // assignment submission, 5 an achievement in the course, 6 the learner's enrolment in the course
    // itself (asked for with `enrolment`, which gets it). The attempts, submissions and
    // achievements go in the order they were made ("ord"), sorted here: an ORDER BY would have SQLite
    // build a sorter's table for every request.
    // Each id of the prerequisites, tests and assignments (distinct, kept with the outline) is a
    // bound value of an arm of its own that looks it up by the learner's index: an IN over the ids
    // would have SQLite fill a table of them for every request, and a JSON array of them would be
    // parsed for every request. A kind with very many ids walks its kept JSON array instead, so
    // that the statement stays within SQLite's limit of arms. The completed items are the
    // learner's in the course, by its index (every completion is stored with its item's course, as
    // the course counts read them); the watched times are the learner's few, read whole when the
    // course has a video (?3).
    QString learnerValues;
    learnerValues.reserve(2048);
    learnerValues += QLatin1StringView(
        "SELECT 1 AS kind, item_id AS key, 0 AS ord, NULL AS a, NULL AS b, NULL AS c, NULL AS d, NULL AS e,"
        " NULL AS f, NULL AS g FROM course_item_progress WHERE user_id = ?1 AND course_id = ?2"
        " UNION ALL SELECT 2, material_id, 0, max_watched_time, recent_watched_time, NULL, NULL, NULL, NULL,"
        " NULL FROM course_material_progress WHERE user_id = ?1 AND ?3"
        " UNION ALL SELECT 5, 0, rowid, payload, NULL, NULL, NULL, NULL, NULL, NULL FROM course_achievements"
        " WHERE user_id = ?1 AND course_id = ?4"
        " UNION ALL SELECT 6, course_id, 0, enrollment_type, last_visited_at, last_unit_id, last_item_id,"
        " feedback_submitted, overdue, has_many_todos FROM course_enrolments WHERE user_id = ?1 AND"
        " course_id = ?5");
    QVariantList values{viewer.userId, course.id, outline.hasVideo, parts ? QVariant(course.id) : QVariant(),
                        enrolment ? QVariant(course.id) : QVariant()};
    // One kind's rows: `columns` selected from `table` (aliased "x") where the learner's `keyColumn`
    // is each of `ids`. Appended piece by piece: this runs for every request.
    const auto byIds = [&](QLatin1StringView columns, QLatin1StringView table, QLatin1StringView keyColumn,
                           const QList<qint64> &ids, const QString &idsJson) {
        if (ids.isEmpty())
            return;
        if (ids.size() > maxBoundIdsPerKind) {
            values.append(idsJson);
            learnerValues += QLatin1StringView(" UNION ALL SELECT ") + columns +
                             QLatin1StringView(" FROM json_each(?") + QString::number(values.size()) +
                             QLatin1StringView(") j JOIN ") + table +
                             QLatin1StringView(" x ON x.user_id = ?1 AND x.") + keyColumn +
                             QLatin1StringView(" = j.value");
            return;
        }
        for (const qint64 id : ids) {
            values.append(id);
            learnerValues += QLatin1StringView(" UNION ALL SELECT ");
            learnerValues += columns;
            learnerValues += QLatin1StringView(" FROM ");
            learnerValues += table;
            learnerValues += QLatin1StringView(" x WHERE x.user_id = ?1 AND x.");
            learnerValues += keyColumn;
            learnerValues += QLatin1StringView(" = ?");
            learnerValues += QString::number(values.size());
        }
    };
    if (parts)
        byIds(QLatin1StringView("0, x.course_id, 0, x.last_visited_at, NULL, NULL, NULL, NULL, NULL, NULL"),
              QLatin1StringView("course_enrolments"), QLatin1StringView("course_id"), parts->prerequisiteIds,
              parts->prerequisiteKeys);
    byIds(QLatin1StringView("3, x.test_id, x.id, x.payload, x.is_submitted, NULL, NULL, NULL, NULL, NULL"),
          QLatin1StringView("course_test_attempts"), QLatin1StringView("test_id"), outline.testIdsDistinct,
          outline.testKeys);
    byIds(QLatin1StringView("4, x.assignment_id, x.id, x.payload, NULL, NULL, NULL, NULL, NULL, NULL"),
          QLatin1StringView("course_submissions"), QLatin1StringView("assignment_id"),
          outline.assignmentIdsDistinct, outline.assignmentKeys);
    std::optional<Database::Rows> rows = m_database.run(learnerValues, values);
    progress.failed = !rows;
    QHash<qint64, int> places;
    if (!outline.items.empty()) {
        places.reserve(qsizetype(outline.items.size()));
        for (std::size_t i = 0; i < outline.items.size(); ++i)
            places.insert(outline.items[i].id, int(i));
    }
    // The rows of one kind that go in order: by the order they were made, their key and payload.
    struct Ordered {
        qint64 ord = 0;
        qint64 key = 0;
        QVariant payload;
        bool submitted = false;
    };
    std::vector<Ordered> attempts;
    std::vector<Ordered> submissions;
    std::vector<Ordered> achievements;
    static constexpr const char *names[] = {"kind", "key", "ord", "a", "b", "c", "d", "e", "f", "g"};
    const auto at = rows ? rows->columns(names) : std::array<int, 10>{};
    while (rows && rows->next()) {
        const qint64 key = rows->value(at[1]).toLongLong();
        switch (rows->value(at[0]).toInt()) {
        case 0:
            progress.prerequisiteVisits.insert(key, rows->value(at[3]));
            break;
        case 1: {
            const auto place = places.constFind(key);
            if (place != places.cend())
                progress.done[std::size_t(*place)] = true;
            break;
        }
        case 2:
            progress.watched.insert(key, {rows->value(at[3]).toString(), rows->value(at[4]).toString()});
            break;
        case 3:
            attempts.push_back(
                {rows->value(at[2]).toLongLong(), key, rows->value(at[3]), rows->value(at[4]).toBool()});
            break;
        case 4:
            submissions.push_back({rows->value(at[2]).toLongLong(), key, rows->value(at[3])});
            break;
        case 5:
            achievements.push_back({rows->value(at[2]).toLongLong(), key, rows->value(at[3])});
            break;
        case 6:
            enrolment->setEnrolment([&](std::size_t column) { return rows->value(at[3 + column]); });
            break;
        }
    }
    const auto inOrder = [](std::vector<Ordered> &kind) {
        std::sort(kind.begin(), kind.end(), [](const Ordered &a, const Ordered &b) { return a.ord < b.ord; });
    };
    inOrder(attempts);
    inOrder(submissions);
    inOrder(achievements);
    // Arrays of the stored payloads in their wire form, by key: the learner's attempts (as stored) and
    // submissions (their files served like the item's own) by test and by assignment.
    const auto arrays = [&](const std::vector<Ordered> &kind, bool withOrigin,
                            QHash<qint64, QByteArray> *into) {
        for (const Ordered &row : kind) {
            QByteArray &array = (*into)[row.key];
            array += array.isEmpty() ? '[' : ',';
            array += storedPayload(row.payload, withOrigin ? viewer.origin : QString());
        }
        for (QByteArray &array : *into)
            array += ']';
    };
    arrays(attempts, false, &progress.attempts);
    for (const Ordered &attempt : attempts)
        progress.submitted[attempt.key] += attempt.submitted ? 1 : 0;
    arrays(submissions, true, &progress.submissions);
    QHash<qint64, QByteArray> earned;
    arrays(achievements, true, &earned);
    progress.achievements = earned.value(0, QByteArrayLiteral("[]"));

    // In a course whose items open one after another, the first item not yet completed is the one
    // open beside the completed ones; its units open once every earlier unit is done.
    if (course.dripping) {
        for (std::size_t i = 0; i < outline.items.size(); ++i) {
            if (!progress.done[i]) {
                progress.firstOpen = outline.items[i].id;
                break;
            }
        }
    }
    bool earlierComplete = true;
    for (const Outline::Unit &unit : outline.units) {
        bool complete = unit.itemCount > 0;
        for (int i = unit.firstItem; complete && i < unit.firstItem + unit.itemCount; ++i)
            complete = progress.done[std::size_t(i)];
        progress.unitAvailable.push_back(!course.isLocked() && (!course.dripping || earlierComplete));
        progress.unitComplete.push_back(complete);
        earlierComplete = earlierComplete && complete;
    }
    return progress;
}
