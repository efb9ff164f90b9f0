#pragma once

#include "kit/JSONCoding.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

// The leaderboard's records. Every field may be absent (a missing key or a null); a value of another
// JSON type fails the whole reply: a credit score must come as text, never as a number.

// One page link of a board.
struct LeaderBoardLink {
    std::optional<QString> url;
    std::optional<QString> label;
    std::optional<bool> active;

    bool operator==(const LeaderBoardLink &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("url", &LeaderBoardLink::url),
                          JSONField("label", &LeaderBoardLink::label),
                          JSONField("active", &LeaderBoardLink::active)};
    }
};

// A group (or the organisation) and the learner's rank in it.
struct LeaderBoardGroup {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<qint64> rank;

    bool operator==(const LeaderBoardGroup &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &LeaderBoardGroup::id), JSONField("name", &LeaderBoardGroup::name),
                          JSONField("rank", &LeaderBoardGroup::rank)};
    }
};

// The signed-in learner's own standing in their group and their organisation.
struct LeaderBoardRankModel {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<QString> imageUrl;
    std::optional<QString> imageUrlSmall;
    std::optional<QString> creditScore;
    std::optional<LeaderBoardGroup> organization;
    std::optional<LeaderBoardGroup> group;

    bool operator==(const LeaderBoardRankModel &) const = default;

    // A stand-in for the profile's previews.
    static const LeaderBoardRankModel &sample();

    static constexpr auto jsonFields()
    {
        using M = LeaderBoardRankModel;
        return std::tuple{JSONField("id", &M::id),
                          JSONField("name", &M::name),
                          JSONField("imageUrl", &M::imageUrl),
                          JSONField("imageUrlSmall", &M::imageUrlSmall),
                          JSONField("creditScore", &M::creditScore),
                          JSONField("organization", &M::organization),
                          JSONField("group", &M::group)};
    }
};

// One ranked learner of a board.
struct LeaderBoardData {
    std::optional<qint64> rank;
    std::optional<QString> name;
    std::optional<qint64> userId;
    std::optional<QString> email;
    std::optional<QString> reportingTo;
    std::optional<QString> creditScore;
    std::optional<QString> image;
    std::optional<QString> imageUrlSmall;
    std::optional<bool> isLoggedinUser;
    std::optional<QString> belongsTo;

    // The user id, or 0 without one (such rows share the identity 0).
    qint64 id() const { return userId.value_or(0); }
    // The credits as shown: a whole number without decimals ("12"), any other number with two
    // ("12.50"), in the C locale; text that is no number as it came; absent without a score. A whole
    // value beyond 64 bits is shown with two decimals instead of failing.
    std::optional<QString> formattedCreditScore() const;

    // The learner's own row for the organisation board (`fromParent`) or the group board.
    static LeaderBoardData fromRank(const LeaderBoardRankModel &model, bool fromParent);

    bool operator==(const LeaderBoardData &) const = default;

    static constexpr auto jsonFields()
    {
        using D = LeaderBoardData;
        return std::tuple{JSONField("rank", &D::rank),
                          JSONField("name", &D::name),
                          JSONField("userId", &D::userId),
                          JSONField("email", &D::email),
                          JSONField("reportingTo", &D::reportingTo),
                          JSONField("creditScore", &D::creditScore),
                          JSONField("image", &D::image),
                          JSONField("imageUrlSmall", &D::imageUrlSmall),
                          JSONField("isLoggedinUser", &D::isLoggedinUser),
                          JSONField("belongsTo", &D::belongsTo)};
    }
};

// One page of a board.
struct LeaderBoardModel {
    std::optional<qint64> currentPage;
    std::optional<QList<LeaderBoardData>> data;
    std::optional<QString> firstPageUrl;
    std::optional<qint64> from;
    std::optional<qint64> lastPage;
    std::optional<QString> lastPageUrl;
    std::optional<QList<LeaderBoardLink>> links;
    std::optional<QString> nextPageUrl;
    std::optional<QString> path;
    std::optional<qint64> perPage;
    std::optional<QString> prevPageUrl;
    std::optional<qint64> to;
    std::optional<qint64> total;

    bool operator==(const LeaderBoardModel &) const = default;

    static constexpr auto jsonFields()
    {
        using M = LeaderBoardModel;
        return std::tuple{JSONField("currentPage", &M::currentPage),
                          JSONField("data", &M::data),
                          JSONField("firstPageUrl", &M::firstPageUrl),
                          JSONField("from", &M::from),
                          JSONField("lastPage", &M::lastPage),
                          JSONField("lastPageUrl", &M::lastPageUrl),
                          JSONField("links", &M::links),
                          JSONField("nextPageUrl", &M::nextPageUrl),
                          JSONField("path", &M::path),
                          JSONField("perPage", &M::perPage),
                          JSONField("prevPageUrl", &M::prevPageUrl),
                          JSONField("to", &M::to),
                          JSONField("total", &M::total)};
    }
};

// The period a board covers.
enum class LeaderboardFilter { thisMonth, lastMonth, thisQuarter, thisYear, lifetime };

namespace LeaderboardFilters {
// Every period, in this order.
QList<LeaderboardFilter> allCases();
// "This month", "Last month", "This quarter", "This year", "Lifetime": also the period's id.
QString rawValue(LeaderboardFilter filter);
inline QString id(LeaderboardFilter filter)
{
    return rawValue(filter);
}
// Exactly one of the raw values, as written; anything else is no period.
std::optional<LeaderboardFilter> fromRawValue(const QString &text);
// Sent as "timeline": "month", "lastmonth", "quarter", "year", "lifetime".
QString apiKey(LeaderboardFilter filter);
// The key of the period's title and the title in the app's language.
const char *titleKey(LeaderboardFilter filter);
QString localizedTitle(LeaderboardFilter filter);
} // namespace LeaderboardFilters

// One badge the learner earned recently (the profile's card).
struct RecentAchievements {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<QString> image;
    std::optional<QString> code;
    std::optional<qint64> order;
    std::optional<bool> available;
    std::optional<qint64> count;
    std::optional<QString> imageUrl;
    // "yyyy-MM-dd".
    std::optional<QString> earnedOn;

    // "N/A" without a day; a "yyyy-MM-dd" day as "dd MMM yyyy" (a calendar day, in the app's
    // language); any other text as it came.
    QString formattedearnedOn() const;

    bool operator==(const RecentAchievements &) const = default;

    static const RecentAchievements &sampleItem();
    static const QList<RecentAchievements> &sample();

    static constexpr auto jsonFields()
    {
        using R = RecentAchievements;
        return std::tuple{JSONField("id", &R::id),
                          JSONField("name", &R::name),
                          JSONField("image", &R::image),
                          JSONField("code", &R::code),
                          JSONField("order", &R::order),
                          JSONField("available", &R::available),
                          JSONField("count", &R::count),
                          JSONField("imageUrl", &R::imageUrl),
                          JSONField("earnedOn", &R::earnedOn)};
    }
};

size_t qHash(const LeaderBoardLink &link, size_t seed = 0) noexcept;
size_t qHash(const LeaderBoardData &row, size_t seed = 0) noexcept;
size_t qHash(const LeaderBoardModel &page, size_t seed = 0) noexcept;
