#include "profile/ProfileInfo.h"

#include "achievements/AchievementRecords.h"
#include "course/RecordTexts.h"

#include <QStringList>

VELMORA_JSON_CODING_DEFINED(ProfileInfo)

namespace {

template <class T> size_t hashList(const QList<T> &list, size_t seed = 0)
{
    return qHashRange(list.begin(), list.end(), qHashMulti(seed, list.size()));
}

} // namespace

Department &Department::sample()
{
    static Department tag = Department::make(1, QStringLiteral("Php"));
    return tag;
}

Team &Team::sample()
{
    static Team team{1, QStringLiteral("Team name"), QString()};
    return team;
}

Mentor &Mentor::sample()
{
    static Mentor mentor{1, QStringLiteral("Mentor name"), QString(), QStringLiteral("Mentor email")};
    return mentor;
}

ProfileInfo &ProfileInfo::sample()
{
    static ProfileInfo profile = [] {
        ProfileInfo made;
        made.id = 1;
        made.name = QStringLiteral("Username");
        made.email = QStringLiteral("Useremail");
        made.description = QStringLiteral("User description");
        made.creditScore = QString();
        made.belongsToGroup = QList<Department>{Department::sample()};
        made.team = {Team::sample()};
        made.jobTitle = {JobTitle::sample()};
        made.reportingManager = {Mentor::sample()};
        made.mentors = {Mentor::sample()};
        made.expertiseTags = QList<Department>(2, Department::sample());
        made.expertiseTagsAll = QList<Department>(5, Department::sample());
        return made;
    }();
    return profile;
}

QString ProfileInfo::mentorsString() const
{
    QStringList names;
    for (const Mentor &mentor : mentors)
        names.append(mentor.name);
    return names.join(QStringLiteral(", "));
}

float ProfileInfo::convertCreditScoreToFloat() const
{
    return RecordTexts::creditScoreValue(creditScore ? creditScore : QStringLiteral("0"));
}

size_t qHash(const Department &department, size_t seed) noexcept
{
    return qHashMulti(seed, department.id, department.name, qHashOptional(department.isSelected),
                      qHashOptional(department.rating));
}

size_t qHash(const Team &team, size_t seed) noexcept
{
    return qHashMulti(seed, team.id, team.name, qHashOptional(team.image));
}

size_t qHash(const JobTitle &title, size_t seed) noexcept
{
    return qHashMulti(seed, title.id, title.name, qHashOptional(title.startDate),
                      qHashOptional(title.endDate));
}

size_t qHash(const Mentor &mentor, size_t seed) noexcept
{
    return qHashMulti(seed, mentor.id, mentor.name, qHashOptional(mentor.image), mentor.email);
}

size_t qHash(const ProfileInfo &p, size_t seed) noexcept
{
    const size_t groups = p.belongsToGroup ? hashList(*p.belongsToGroup, 1) : 0;
    return qHashMulti(seed, p.id, p.name, p.email, p.imageUrl, qHashOptional(p.description),
                      qHashOptional(p.creditScore), groups, hashList(p.team), hashList(p.jobTitle),
                      hashList(p.reportingManager), hashList(p.mentors), hashList(p.expertiseTags),
                      hashList(p.expertiseTagsAll), qHashOptional(p.kekaEnabled));
}
