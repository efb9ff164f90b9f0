#pragma once

#include "course/CourseDetail.h"
#include "course/Session.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// What the cards of an instructor-led course's detail before enrolment show, as texts and named
// resources (colours and pictures), so that the screens only lay them out.
namespace ILTCardTexts {

// A session card: "name"; "day" ("dd MMM yyyy"); "time", the start and end as "hh:mm AM" joined by a
// blank and a hyphen ("09:00 AM -10:30 AM", " -" without either); "location" (empty when absent; the
// server's "Online" mark in the learner's language).
// Day and times follow the session-time rule: a date with an "HH:mm" time is one UTC instant shown in
// local time; a date without a start time is a calendar day.
QVariantMap sessionFields(const ILTSession &session);

// Where a class or session takes place: the venue's name as it comes, but the server's mark of an
// online one, the word "Online" exactly, in the learner's language; empty when absent.
QString place(const std::optional<QString> &location);

// The status chip of a prerequisite, chosen by the exact texts "Yet to start", "In Progress" and
// "Completed" (letter case counts); nothing for any other text or none.
struct StatusChip {
    QString asset;
    QString textKey;
    QString colour;
};
std::optional<StatusChip> statusChip(const std::optional<QString> &status);

// A prerequisite card: "prerequisiteName", "prerequisiteImage", "isMandatory", the requirement chip
// ("requirementText", "requirementColour", "requirementBackground") and the status chip ("hasStatus",
// "statusAsset", "statusText", "statusColour").
QVariantMap prerequisiteFields(const Prerequisite &prerequisite);

// The title card's credit: the whole text read as a decimal number in the POSIX notation, "0.0" in
// place of an absent value; a text that is no number is 0, which shows no badge.
float titleCreditScore(const std::optional<QString> &creditScore);

// The text of a key the screens show in the device's language (the label "Instructor", the date row's
// hyphen "-", the unit count "%lld "), whatever language the app is in: the catalogue of the system
// locale's language when it is one of ours, else English; the key itself when none has it.
QString deviceText(const char *key);
// The unit line's number: "%lld " in the device's language with the count put in.
QString deviceUnitCount(qint64 count);

// The stretching header: its image is 225 tall at rest; pulled down by `top` (the header's top edge
// below the top of the screen) it grows by that much and moves up by it, so it stays at the top.
constexpr qreal headerHeight = 225;
inline qreal headerImageHeight(qreal top)
{
    return top > 0 ? headerHeight + top : headerHeight;
}
inline qreal headerImageOffset(qreal top)
{
    return top > 0 ? -top : 0;
}

} // namespace ILTCardTexts
