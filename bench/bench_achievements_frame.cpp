// From the arrival of an achievements reply to the first frame of every achievement, in one process,
// offscreen: the reply's bytes are decoded, the view model builds its tiles, and the screen is built
// and drawn with its first tile. 200 badge kinds run side by side with 10 (the floor), interleaved; the
// large reply should stay within three times the small one. Prints the medians and their ratio.
//
//   bench_achievements_frame [--rounds N]     N rounds after one warm-up round (default 15, at most 200)

#include "ScreenBench.h"

#include "achievements/AchievementViewModel.h"
#include "kit/JSONCoding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

// The reply payload of `kinds` badge kinds and a certificate summary.
QByteArray achievementsReply(int kinds)
{
    QJsonArray badges;
    for (int i = 0; i < kinds; ++i)
        badges.append(QJsonObject{{"id", i + 1},
                                  {"name", QStringLiteral("Badge %1").arg(i + 1)},
                                  {"image", "badge.png"},
                                  {"order", i + 1},
                                  {"available", true},
                                  {"count", i % 7},
                                  {"created_at", "2026-03-14"},
                                  {"code", "code"}});
    const QJsonObject reply{{"badges", badges},
                            {"certificates", QJsonObject{{"count", 3}, {"last_earned_on", "2026-06-21"}}}};
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

// Milliseconds from the reply's bytes to the first frame showing the first tile; negative on failure.
double replyToFrame(bench::PhoneWindow &phone, const QByteArray &reply)
{
    QElapsedTimer clock;
    clock.start();
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    Result<AllAchievements, AnyError> achievements = decoder.decode<AllAchievements>(reply);
    if (achievements.isFailure())
        return -1;
    AchievementViewModel viewModel;
    viewModel.showAchievements(achievements.value());
    const std::unique_ptr<QQuickItem> item =
        phone.place(QStringLiteral("AllAchievementsView.qml"),
                    {{QStringLiteral("achievementsVM"), QVariant::fromValue(&viewModel)}});
    if (!item)
        return -1;
    return bench::frameWhen(phone.window, clock, [&] {
        return bench::findItem(item.get(), QStringLiteral("achievementTile0")) != nullptr;
    });
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = bench::roundsOption(argc, argv, 15);
    setvbuf(stdout, nullptr, _IONBF, 0);
    const bench::OffscreenRun run(argc, argv, bench::OffscreenRun::Web::engine);
    bench::PhoneWindow phone;

    const QByteArray large = achievementsReply(200);
    const QByteArray small = achievementsReply(10);
    std::vector<double> largeTimes;
    std::vector<double> smallTimes;
    for (int round = 0; round <= rounds; ++round) {
        const double smallMs = replyToFrame(phone, small);
        const double largeMs = replyToFrame(phone, large);
        if (smallMs < 0 || largeMs < 0) {
            std::fprintf(stderr, "no frame in round %d\n", round);
            return 2;
        }
        std::printf("round %d: small %.1f ms, large %.1f ms\n", round, smallMs, largeMs);
        if (round == 0)
            continue; // warm-up
        largeTimes.push_back(largeMs);
        smallTimes.push_back(smallMs);
    }
    const double largeMedian = bench::median(largeTimes);
    const double smallMedian = bench::median(smallTimes);
    const double ratio = smallMedian > 0 ? largeMedian / smallMedian : 0.0;
    std::printf("200 badge kinds, reply to first frame: %8.2f ms (median of %d)\n", largeMedian, rounds);
    std::printf("10 badge kinds, reply to first frame:  %8.2f ms (median of %d)\n", smallMedian, rounds);
    const bool within = bench::verdict("200 badge kinds over 10", ratio, 3.0);
    std::fflush(stdout);
    std::_Exit(within ? 0 : 1);
}
