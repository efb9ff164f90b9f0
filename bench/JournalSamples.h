#pragma once

// The journal entries the journal's benches send: a page of the server's snake-case records, each
// entry with an author, a short HTML text, two tags and a to-do count (every fifth confidential).

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace bench {

inline QJsonObject entryRecord(qint64 id)
{
    return QJsonObject{
        {"id", id},
        {"user_id", 1},
        {"created_by", 1},
        {"description",
         QStringLiteral("<p>Shadowed a senior on the phones: <b>three</b> calls, one complaint, "
                        "and a follow-up for entry %1.</p>")
             .arg(id)},
        {"updated_at", "2026-03-05T09:30:00.000Z"},
        {"created_user",
         QJsonObject{{"name", "Ana Lindqvist"}, {"image", "https://cdn.example.com/u/1.png"}}},
        {"is_created", true},
        {"is_confidential", id % 5 == 0},
        {"tags",
         QJsonArray{QJsonObject{{"type", "course"}, {"type_id", 102}, {"type_name", "Handling complaints"}},
                    QJsonObject{{"type", "topic"}, {"type_id", 7}, {"type_name", "Customer care"}}}},
        {"todo", QJsonObject{{"total", 5}, {"completed", 2}}}};
}

inline QJsonObject pageObject(const QList<qint64> &ids, qint64 total)
{
    QJsonArray data;
    for (qint64 id : ids)
        data.append(entryRecord(id));
    return QJsonObject{{"current_page", 1},
                       {"data", data},
                       {"from", 1},
                       {"path", "https://mobile.example.com/api/mobile/learning-journal"},
                       {"per_page", ids.size()},
                       {"to", ids.size()},
                       {"total", total},
                       {"can", QJsonObject{{"add", true}}}};
}

} // namespace bench
