// The learner's profile, in one process, offscreen, each pair interleaved:
// - decoding a profile reply of 500 expertise tags and 200 mentors into its record, against parsing
//   the same bytes as JSON (the floor); bound 3, set before measuring;
// - from the combined load's last reply to the profile screen's first frame: the three replies decoded,
//   published together and the screen built and drawn with its cards, the identity card's details open
//   (the full profile's managers, groups, mentors and rated tags) against closed; bound 2.
//
//   bench_profile [--rounds N]     N rounds after one warm-up round (default 15, at most 200)

#include "ScreenBench.h"

#include "kit/JSONCoding.h"
#include "profile/ProfileViewmodel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

QJsonObject person(int id)
{
    return {{"id", id},
            {"name", QStringLiteral("Person %1").arg(id)},
            {"email", QStringLiteral("p%1@x.test").arg(id)}};
}

// A profile's payload with `tags` expertise tags (and as many in the organisation's list) and
// `mentors` mentors.
QByteArray profileReply(int tags, int mentors)
{
    QJsonArray own;
    QJsonArray all;
    for (int i = 0; i < tags; ++i) {
        own.append(
            QJsonObject{{"id", i + 1}, {"name", QStringLiteral("Tag %1").arg(i + 1)}, {"rating", i % 6}});
        all.append(QJsonObject{{"id", i + 1}, {"name", QStringLiteral("Tag %1").arg(i + 1)}});
    }
    QJsonArray people;
    for (int i = 0; i < mentors; ++i)
        people.append(person(i + 1));
    const QJsonObject profile{
        {"id", 1},
        {"name", "Ana Lindqvist"},
        {"email", "ana@x.test"},
        {"image_url", ""},
        {"description", "Helps new customers settle in."},
        {"credit_score", "12.5"},
        {"belongs_to_group", QJsonArray{QJsonObject{{"id", 1}, {"name", "Customer Success"}}}},
        {"team", QJsonArray()},
        {"job_title", QJsonArray{QJsonObject{{"id", 1}, {"name", "Specialist"}}}},
        {"reporting_manager", QJsonArray{person(900)}},
        {"mentors", people},
        {"expertise_tags", own},
        {"expertise_tags_all", all},
        {"keka_enabled", true}};
    return QJsonDocument(profile).toJson(QJsonDocument::Compact);
}

QByteArray rankReply()
{
    return QJsonDocument(
               QJsonObject{{"organization", QJsonObject{{"id", 1}, {"name", "Fjordline"}, {"rank", 3}}},
                           {"group", QJsonObject{{"id", 2}, {"name", "Customer Success"}, {"rank", 1}}}})
        .toJson(QJsonDocument::Compact);
}

QByteArray badgesReply()
{
    QJsonArray badges;
    for (int i = 0; i < 3; ++i)
        badges.append(QJsonObject{
            {"id", i + 1}, {"name", QStringLiteral("Badge %1").arg(i + 1)}, {"earned_on", "2026-03-05"}});
    return QJsonDocument(badges).toJson(QJsonDocument::Compact);
}

JSONDecoder replyDecoder()
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    return decoder;
}

double timed(const std::function<bool()> &work)
{
    QElapsedTimer clock;
    clock.start();
    return work() ? clock.nsecsElapsed() / 1e6 : -1;
}

// Milliseconds from the last reply's bytes to the first frame with the identity card (and, when
// `expanded`, its details); negative on failure.
double lastReplyToFrame(bench::PhoneWindow &phone, const QByteArray &profile, const QByteArray &rank,
                        const QByteArray &badges, bool expanded)
{
    QElapsedTimer clock;
    clock.start();
    const JSONDecoder decoder = replyDecoder();
    Result<ProfileInfo, AnyError> decodedProfile = decoder.decode<ProfileInfo>(profile);
    Result<LeaderBoardRankModel, AnyError> decodedRank = decoder.decode<LeaderBoardRankModel>(rank);
    Result<QList<RecentAchievements>, AnyError> decodedBadges =
        decoder.decode<QList<RecentAchievements>>(badges);
    if (decodedProfile.isFailure() || decodedRank.isFailure() || decodedBadges.isFailure())
        return -1;
    ProfileViewmodel viewModel;
    viewModel.showLoaded(decodedProfile.value(), decodedRank.value(), decodedBadges.value());
    const std::unique_ptr<QQuickItem> item =
        phone.place(QStringLiteral("ProfileContentView.qml"),
                    {{QStringLiteral("profileViewmodel"), QVariant::fromValue(&viewModel)},
                     {QStringLiteral("loadsOnAppearing"), false},
                     {QStringLiteral("detailsExpandedAtStart"), expanded}});
    if (!item)
        return -1;
    const QString shown = expanded ? QStringLiteral("profileDetailView") : QStringLiteral("userProfileCard");
    return bench::frameWhen(phone.window, clock,
                            [&] { return bench::findItem(item.get(), shown) != nullptr; });
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = bench::roundsOption(argc, argv, 15);
    setvbuf(stdout, nullptr, _IONBF, 0);
    const bench::OffscreenRun run(argc, argv, bench::OffscreenRun::Web::engine);
    bench::PhoneWindow phone;

    const QByteArray large = profileReply(500, 200);
    const JSONDecoder decoder = replyDecoder();
    const std::optional<bench::SmallAndLarge> decoding = bench::interleavedPair(
        rounds, [&] { return timed([&] { return !QJsonDocument::fromJson(large).isNull(); }); },
        [&] { return timed([&] { return decoder.decode<ProfileInfo>(large).isSuccess(); }); });
    const QByteArray full = profileReply(12, 5);
    const QByteArray rank = rankReply();
    const QByteArray badges = badgesReply();
    const std::optional<bench::SmallAndLarge> frames = bench::interleavedPair(
        rounds, [&] { return lastReplyToFrame(phone, full, rank, badges, false); },
        [&] { return lastReplyToFrame(phone, full, rank, badges, true); });
    if (!decoding || !frames)
        return 2;
    std::printf("parsing a profile of 500 tags and 200 mentors: %8.3f ms (median of %d)\n", decoding->small,
                rounds);
    std::printf("decoding it into its record:                 %8.3f ms\n", decoding->large);
    decoding->printRoundRatios("decoding over parsing");
    bench::verdict("decoding over parsing", decoding->ratio(), 3);
    std::printf("last reply to first frame, details closed: %8.2f ms (median of %d)\n", frames->small,
                rounds);
    std::printf("last reply to first frame, details open:   %8.2f ms\n", frames->large);
    frames->printRoundRatios("open over closed");
    bench::verdict("open over closed", frames->ratio(), 2);
    std::fflush(stdout);
    std::_Exit(0);
}
