#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// Dates in the seed files are written relative to the day the demo data is made, so that what each
// seeded state needs (an event still to come or long past, a session running, a to-do overdue or
// due soon) holds on whatever day the server is started: "{day}" is that day, "{day+12}" and
// "{day-30}" twelve days after and thirty before it, as "yyyy-MM-dd" (a timestamp is written
// "{day-3}T09:30:00.000Z"). Everything else in a seed is taken as written.
namespace SeedDates {

// The day the demo data is made from: today in UTC, the zone the seed's session times are in, or
// the day "VELMORA_SEED_DAY" names ("yyyy-MM-dd"), so that a run can be held on the day a set of
// kept replies was made.
QDate today();
// The server's clock: now in UTC, moved by as many days as `today()` is from the real day, so that
// what the seed's days are compared with moves with them.
QDateTime now();

// `text` with each relative date replaced by the day it names from `day`.
QString resolved(const QString &text, const QDate &day);
// The same through every string of a seed (keys are left as they are).
QJsonValue resolved(const QJsonValue &value, const QDate &day);
QJsonObject resolved(const QJsonObject &seed, const QDate &day);

} // namespace SeedDates
