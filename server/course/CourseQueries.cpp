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

std::optional<CourseArea::CourseRow> CourseArea::visibleCourse(qint64 courseId, const Viewer &viewer) const
{
    // Every column but the learner's counts, which are kept (no sub-query runs for a column the
    // outer statement does not name).
    static const QString select =
        QStringLiteral(
            "SELECT v.id, v.name, v.type, v.created_at, v.updated_at, v.published_on, v.category_id,"
            " v.category_name, v.level_id, v.level_name, v.image, v.has_cover, v.access_right,"
            " v.new_status, v.is_archived, v.sort_order, v.credit_score, v.locked, v.item_count,"
            " v.dripping, v.available, v.description, v.start_date, v.end_date, v.contributors,"
            " v.subcategory, v.prerequisite_description, v.feedback_id, v.has_feedback, v.location,"
            " v.attendee_limit, v.registration_closed, v.listed_open, v.enrolled, v.enrollment_type,"
            " v.last_visited_at, v.last_unit_id, v.last_item_id, v.feedback_submitted, v.overdue,"
            " v.has_many_todos, v.enrolment_count FROM (%1 AND c.id = ?) AS v")
            .arg(courseColumns);
    const LearnerCountsRef counts = learnerCounts(viewer.userId);
    if (!counts)
        return std::nullopt;
    QVariantList values = viewer.columnValues();
    values.append(courseId);
    std::optional<Database::Rows> rows = m_database.run(select, values);
    if (!rows || !rows->next())
        return std::nullopt;
    CourseRow row = CourseRow::read(*rows);
    row.done = counts->done.value(row.id);
    row.prerequisitesOpen = counts->prerequisitesOpen.contains(row.id);
    return row;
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
    return made;
}

CourseArea::Progress CourseArea::progress(const CourseRow &course, const Outline &outline,
                                          const Viewer &viewer) const
{
    Progress progress;
    progress.locked = course.isLocked();
    progress.dripping = course.dripping;
    progress.done.assign(outline.items.size(), false);
    if (!outline.items.empty()) {
        QList<qint64> ids;
        ids.reserve(qsizetype(outline.items.size()));
        QHash<qint64, int> places;
        for (std::size_t i = 0; i < outline.items.size(); ++i) {
            ids.append(outline.items[i].id);
            places.insert(outline.items[i].id, int(i));
        }
        std::optional<Database::Rows> rows =
            m_database.run(text("SELECT item_id FROM course_item_progress WHERE user_id = ?"
                                " AND item_id IN (SELECT value FROM json_each(?))"),
                           {viewer.userId, ListRows::keysValue(ids)});
        while (rows && rows->next()) {
            const auto place = places.constFind(rows->value(QStringLiteral("item_id")).toLongLong());
            if (place != places.cend())
                progress.done[std::size_t(*place)] = true;
        }
    }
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

    if (outline.hasVideo) {
        std::optional<Database::Rows> times =
            m_database.run(text("SELECT material_id, max_watched_time, recent_watched_time"
                                " FROM course_material_progress WHERE user_id = ?"),
                           {viewer.userId});
        while (times && times->next())
            progress.watched.insert(times->value(QStringLiteral("material_id")).toLongLong(),
                                    {times->value(QStringLiteral("max_watched_time")).toString(),
                                     times->value(QStringLiteral("recent_watched_time")).toString()});
    }
    if (!outline.testIds.isEmpty()) {
        QHash<qint64, QJsonArray> attempts;
        std::optional<Database::Rows> rows = m_database.run(
            text("SELECT test_id, payload, is_submitted FROM course_test_attempts WHERE user_id = ?"
                 " AND test_id IN (SELECT value FROM json_each(?)) ORDER BY id"),
            {viewer.userId, ListRows::keysValue(outline.testIds)});
        while (rows && rows->next()) {
            const qint64 testId = rows->value(QStringLiteral("test_id")).toLongLong();
            attempts[testId].append(parseObject(rows->value(QStringLiteral("payload"))));
            progress.submitted[testId] += rows->value(QStringLiteral("is_submitted")).toBool() ? 1 : 0;
        }
        for (auto it = attempts.cbegin(); it != attempts.cend(); ++it)
            progress.attempts.insert(it.key(), JsonWriter::of(it.value()));
    }
    if (!outline.assignmentIds.isEmpty()) {
        QHash<qint64, QJsonArray> submissions;
        std::optional<Database::Rows> rows =
            m_database.run(text("SELECT assignment_id, payload FROM course_submissions WHERE user_id = ?"
                                " AND assignment_id IN (SELECT value FROM json_each(?)) ORDER BY id"),
                           {viewer.userId, ListRows::keysValue(outline.assignmentIds)});
        while (rows && rows->next())
            // A submission's files are served like the item's own.
            submissions[rows->value(QStringLiteral("assignment_id")).toLongLong()].append(
                withOrigin(parseObject(rows->value(QStringLiteral("payload"))), viewer.origin));
        for (auto it = submissions.cbegin(); it != submissions.cend(); ++it)
            progress.submissions.insert(it.key(), JsonWriter::of(it.value()));
    }
    return progress;
}
