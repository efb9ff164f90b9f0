#include "server/course/CourseArea.h"

#include "server/app/Database.h"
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

QJsonObject CourseArea::fixedPayload(qint64 itemId, const QVariant &stored, const QString &origin) const
{
    // The items are written by the seed alone: what was read for one database holds until the next.
    // The course routes run on several threads.
    const QMutexLocker locker(&m_payloadLock);
    if (m_payloadGeneration != m_database.generation() || m_payloadOrigin != origin) {
        m_payloads.clear();
        m_payloadGeneration = m_database.generation();
        m_payloadOrigin = origin;
    }
    const auto kept = m_payloads.constFind(itemId);
    if (kept != m_payloads.cend())
        return *kept;
    const QJsonObject payload = withOrigin(parseObject(stored), origin);
    m_payloads.insert(itemId, payload);
    return payload;
}

QJsonArray CourseArea::unitItems(const CourseRow &course, qint64 unitId, const Viewer &viewer,
                                 const QVariant &firstOpen, WatchedTimes &watched) const
{
    QJsonArray items;
    std::optional<Database::Rows> rows =
        m_database.run(text("SELECT i.id AS id, i.position AS position, i.type AS type, i.payload AS payload,"
                            " p.item_id IS NOT NULL AS done FROM course_items i"
                            " LEFT JOIN course_item_progress p ON p.item_id = i.id AND p.user_id = ?"
                            " WHERE i.unit_id = ? ORDER BY i.position"),
                       {viewer.userId, unitId});
    while (rows && rows->next()) {
        const qint64 itemId = rows->value(QStringLiteral("id")).toLongLong();
        const QString type = rows->value(QStringLiteral("type")).toString();
        QJsonObject payload = fixedPayload(itemId, rows->value(QStringLiteral("payload")), viewer.origin);
        const bool done = rows->value(QStringLiteral("done")).toBool();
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
                    if (!watched) {
                        watched.emplace();
                        std::optional<Database::Rows> times =
                            m_database.run(text("SELECT material_id, max_watched_time, recent_watched_time"
                                                " FROM course_material_progress WHERE user_id = ?"),
                                           {viewer.userId});
                        while (times && times->next())
                            watched->insert(times->value(QStringLiteral("material_id")).toLongLong(),
                                            {times->value(QStringLiteral("max_watched_time")).toString(),
                                             times->value(QStringLiteral("recent_watched_time")).toString()});
                    }
                    const auto seen = watched->constFind(material.value(QLatin1String("id")).toInteger());
                    const bool found = seen != watched->cend();
                    material.insert(QStringLiteral("max_watched_time"),
                                    found ? seen->first : QStringLiteral("0:00:00"));
                    material.insert(QStringLiteral("recent_watched_time"),
                                    found ? seen->second : QStringLiteral("0:00:00"));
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
                attempts.append(parseObject(attemptRows->value(QStringLiteral("payload"))));
                submitted += attemptRows->value(QStringLiteral("is_submitted")).toBool() ? 1 : 0;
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
                // A submission's files are served like the item's own.
                submissions.append(
                    withOrigin(parseObject(submissionRows->value(QStringLiteral("payload"))), viewer.origin));
            payload.insert(QStringLiteral("mentee_assignments"), submissions);
        } else if (type == QLatin1String("section")) {
            payload.insert(QStringLiteral("location"),
                           location(payload.take(QLatin1String("location_id")).toInteger()));
            QJsonArray instructors;
            for (const QJsonValue &id : payload.take(QLatin1String("instructor_ids")).toArray())
                instructors.append(instructor(id.toInteger(), viewer.origin));
            payload.insert(QStringLiteral("instructors"), instructors);
        }
        items.append(
            QJsonObject{{QStringLiteral("structure_secondary_id"), itemId},
                        {QStringLiteral("order"), rows->value(QStringLiteral("position")).toLongLong()},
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
        m_database.run(text("SELECT u.id AS id, u.position AS position, u.name AS name,"
                            " u.description AS description,"
                            " (SELECT COUNT(*) FROM course_items i WHERE i.unit_id = u.id) AS item_count,"
                            " (SELECT COUNT(*) FROM course_items i JOIN course_item_progress p ON p.item_id "
                            "= i.id AND p.user_id = ?"
                            "  WHERE i.unit_id = u.id) AS done_count"
                            " FROM course_units u WHERE u.course_id = ? ORDER BY u.position"),
                       {viewer.userId, course.id});
    const QVariant firstOpen = firstOpenItem(course, viewer);
    WatchedTimes watched;
    bool earlierComplete = true;
    while (rows && rows->next()) {
        const qint64 id = rows->value(QStringLiteral("id")).toLongLong();
        const qint64 count = rows->value(QStringLiteral("item_count")).toLongLong();
        const bool complete = count > 0 && rows->value(QStringLiteral("done_count")).toLongLong() >= count;
        // Units of a course that opens its items one by one open once every earlier unit is done.
        const bool available = !course.isLocked() && (!course.dripping || earlierComplete);
        earlierComplete = earlierComplete && complete;
        QJsonObject unit{{QStringLiteral("id"), id},
                         {QStringLiteral("order"), rows->value(QStringLiteral("position")).toLongLong()},
                         {QStringLiteral("secondary_count"), count},
                         {QStringLiteral("is_available"), available},
                         {QStringLiteral("is_expanded"), expandedUnit == id},
                         {QStringLiteral("name"), rows->value(QStringLiteral("name")).toString()},
                         {QStringLiteral("is_completed"), complete}};
        insertIfSet(unit, QStringLiteral("description"), rows->value(QStringLiteral("description")));
        // Every unit carries its items with their open and completed flags, as the platform sends
        // them: the course's screens read whether an item is open from this copy.
        unit.insert(QStringLiteral("secondary"), unitItems(course, id, viewer, firstOpen, watched));
        list.append(unit);
    }
    return list;
}
