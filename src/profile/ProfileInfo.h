#pragma once

#include "course/Instructor.h"
#include "profile/Department.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

// The signed-in learner's own profile as the server keeps it, with its member records. Decoding is
// all or nothing: a required field that is missing, null or of another JSON type fails the whole
// reply; an optional one that is missing or null is absent, of another type it fails too.

// A team the learner is in.
struct Team {
    qint64 id = 0;
    QString name;
    // A picture address, as the server sent it.
    std::optional<QString> image;

    // id 1, "Team name", the empty picture. Changeable, like every record's placeholder.
    static Team &sample();

    bool operator==(const Team &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &Team::id), JSONField("name", &Team::name),
                          JSONField("image", &Team::image)};
    }
};

// A person the learner reports to, or a mentor.
struct Mentor {
    qint64 id = 0;
    QString name;
    std::optional<QString> image;
    QString email;

    static Mentor &sample();

    bool operator==(const Mentor &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &Mentor::id), JSONField("name", &Mentor::name),
                          JSONField("image", &Mentor::image), JSONField("email", &Mentor::email)};
    }
};

struct ProfileInfo {
    qint64 id = 0;
    QString name;
    QString email;
    // The photo's address as the server sent it (it may be no address at all).
    QString imageUrl;
    // The learner's own summary; the editor changes it.
    std::optional<QString> description;
    // The learning credits, a decimal number as text.
    std::optional<QString> creditScore;
    std::optional<QList<Department>> belongsToGroup;
    QList<Team> team;
    QList<JobTitle> jobTitle;
    QList<Mentor> reportingManager;
    QList<Mentor> mentors;
    QList<Department> expertiseTags;
    // Every expertise tag the organisation offers, beside the learner's own.
    QList<Department> expertiseTagsAll;
    std::optional<bool> kekaEnabled;

    // The mentors' names in order, joined with ", "; empty without mentors.
    QString mentorsString() const;
    // The credits as a number: absent reads as 0, and so does text that is no number.
    float convertCreditScoreToFloat() const;

    // The placeholder shown before a profile has loaded: built once, on first use, from the member
    // records' placeholders as they are then.
    static ProfileInfo &sample();

    bool operator==(const ProfileInfo &) const = default;

    static constexpr auto jsonFields()
    {
        using P = ProfileInfo;
        return std::tuple{JSONField("id", &P::id),
                          JSONField("name", &P::name),
                          JSONField("email", &P::email),
                          JSONField("imageUrl", &P::imageUrl),
                          JSONField("description", &P::description),
                          JSONField("creditScore", &P::creditScore),
                          JSONField("belongsToGroup", &P::belongsToGroup),
                          JSONField("team", &P::team),
                          JSONField("jobTitle", &P::jobTitle),
                          JSONField("reportingManager", &P::reportingManager),
                          JSONField("mentors", &P::mentors),
                          JSONField("expertiseTags", &P::expertiseTags),
                          JSONField("expertiseTagsAll", &P::expertiseTagsAll),
                          JSONField("kekaEnabled", &P::kekaEnabled)};
    }
};
VELMORA_JSON_CODING_DECLARED(ProfileInfo);

size_t qHash(const Team &team, size_t seed = 0) noexcept;
size_t qHash(const JobTitle &title, size_t seed = 0) noexcept;
size_t qHash(const Mentor &mentor, size_t seed = 0) noexcept;
size_t qHash(const ProfileInfo &profile, size_t seed = 0) noexcept;
