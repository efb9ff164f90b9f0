#include "achievements/LeaderBoardRecords.h"

#include "achievements/AchievementRecords.h"
#include "course/RecordTexts.h"

#include <QDate>

#include <cmath>

namespace {

// 2^63: whole values from here on no longer fit a 64-bit integer.
constexpr double int64Limit = 9223372036854775808.0;

} // namespace

std::optional<QString> LeaderBoardData::formattedCreditScore() const
{
    if (!creditScore)
        return std::nullopt;
    const std::optional<double> number = RecordTexts::creditScoreNumber(*creditScore);
    if (!number || !std::isfinite(*number))
        return *creditScore;
    if (std::trunc(*number) == *number && std::fabs(*number) < int64Limit)
        return QString::number(qint64(*number));
    return QString::asprintf("%.2f", *number);
}

LeaderBoardData LeaderBoardData::fromRank(const LeaderBoardRankModel &model, bool fromParent)
{
    const std::optional<LeaderBoardGroup> &group = fromParent ? model.organization : model.group;
    LeaderBoardData row;
    row.rank = group ? group->rank : std::nullopt;
    row.name = model.name;
    row.userId = model.id;
    row.email = QString();
    row.reportingTo = QString();
    row.creditScore = model.creditScore;
    row.image = model.imageUrl;
    row.imageUrlSmall = model.imageUrlSmall;
    row.isLoggedinUser = true;
    row.belongsTo = QString();
    return row;
}

const LeaderBoardRankModel &LeaderBoardRankModel::sample()
{
    static const LeaderBoardRankModel model{
        10,
        QStringLiteral("Super Admin"),
        QStringLiteral("/storage/profile/sample-avatar.png"),
        QStringLiteral("/storage/profile/sample-avatar-small.png"),
        QStringLiteral("0"),
        LeaderBoardGroup{2, QStringLiteral("Project Management Office"), 0},
        LeaderBoardGroup{2, QStringLiteral("Project Management Office"), 0}};
    return model;
}

QList<LeaderboardFilter> LeaderboardFilters::allCases()
{
    return {LeaderboardFilter::thisMonth, LeaderboardFilter::lastMonth, LeaderboardFilter::thisQuarter,
            LeaderboardFilter::thisYear, LeaderboardFilter::lifetime};
}

QString LeaderboardFilters::rawValue(LeaderboardFilter filter)
{
    switch (filter) {
    case LeaderboardFilter::thisMonth:
        return QStringLiteral("This month");
    case LeaderboardFilter::lastMonth:
        return QStringLiteral("Last month");
    case LeaderboardFilter::thisQuarter:
        return QStringLiteral("This quarter");
    case LeaderboardFilter::thisYear:
        return QStringLiteral("This year");
    case LeaderboardFilter::lifetime:
        break;
    }
    return QStringLiteral("Lifetime");
}

std::optional<LeaderboardFilter> LeaderboardFilters::fromRawValue(const QString &text)
{
    for (const LeaderboardFilter filter : allCases())
        if (rawValue(filter) == text)
            return filter;
    return std::nullopt;
}

QString LeaderboardFilters::apiKey(LeaderboardFilter filter)
{
    switch (filter) {
    case LeaderboardFilter::thisMonth:
        return QStringLiteral("month");
    case LeaderboardFilter::lastMonth:
        return QStringLiteral("lastmonth");
    case LeaderboardFilter::thisQuarter:
        return QStringLiteral("quarter");
    case LeaderboardFilter::thisYear:
        return QStringLiteral("year");
    case LeaderboardFilter::lifetime:
        break;
    }
    return QStringLiteral("lifetime");
}

const char *LeaderboardFilters::titleKey(LeaderboardFilter filter)
{
    switch (filter) {
    case LeaderboardFilter::thisMonth:
        //% "This month"
        return QT_TRID_NOOP("thisMonth");
    case LeaderboardFilter::lastMonth:
        //% "Last month"
        return QT_TRID_NOOP("lastMonth");
    case LeaderboardFilter::thisQuarter:
        //% "This quarter"
        return QT_TRID_NOOP("thisquarter");
    case LeaderboardFilter::thisYear:
        //% "This year"
        return QT_TRID_NOOP("thisyear");
    case LeaderboardFilter::lifetime:
        break;
    }
    //% "Lifetime"
    return QT_TRID_NOOP("lifeTime");
}

QString LeaderboardFilters::localizedTitle(LeaderboardFilter filter)
{
    return qtTrId(titleKey(filter));
}

QString RecentAchievements::formattedearnedOn() const
{
    if (!earnedOn)
        return QStringLiteral("N/A");
    const QString day = RecordTexts::calendarDay(*earnedOn);
    return day.isEmpty() ? *earnedOn : day;
}

const RecentAchievements &RecentAchievements::sampleItem()
{
    static const RecentAchievements item{1,    QString(), QString(), QString(), 0,
                                         true, 0,         QString(), QString()};
    return item;
}

const QList<RecentAchievements> &RecentAchievements::sample()
{
    static const QList<RecentAchievements> list{sampleItem()};
    return list;
}

size_t qHash(const LeaderBoardLink &link, size_t seed) noexcept
{
    return qHashMulti(seed, qHashOptional(link.url), qHashOptional(link.label), qHashOptional(link.active));
}

size_t qHash(const LeaderBoardData &r, size_t seed) noexcept
{
    return qHashMulti(seed, qHashOptional(r.rank), qHashOptional(r.name), qHashOptional(r.userId),
                      qHashOptional(r.email), qHashOptional(r.reportingTo), qHashOptional(r.creditScore),
                      qHashOptional(r.image), qHashOptional(r.imageUrlSmall), qHashOptional(r.isLoggedinUser),
                      qHashOptional(r.belongsTo));
}

size_t qHash(const LeaderBoardModel &p, size_t seed) noexcept
{
    size_t rows = 0;
    if (p.data)
        for (const LeaderBoardData &row : *p.data)
            rows = qHashMulti(rows, row);
    size_t links = 0;
    if (p.links)
        for (const LeaderBoardLink &link : *p.links)
            links = qHashMulti(links, link);
    return qHashMulti(seed, qHashOptional(p.currentPage), p.data.has_value(), rows,
                      qHashOptional(p.firstPageUrl), qHashOptional(p.from), qHashOptional(p.lastPage),
                      qHashOptional(p.lastPageUrl), p.links.has_value(), links, qHashOptional(p.nextPageUrl),
                      qHashOptional(p.path), qHashOptional(p.perPage), qHashOptional(p.prevPageUrl),
                      qHashOptional(p.to), qHashOptional(p.total));
}
