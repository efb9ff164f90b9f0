// The profile editor's tag suggestions while the learner types a tag's name one character at a time:
// each keystroke's work (the chip input's check for an exact name and the suggestions found for the
// text), timed keystroke by keystroke over a catalogue of 5,000 tags and over one of 50, rounds
// interleaved. The median keystroke of the large catalogue stays within 20 times the small one's
// (bound set before measuring): a text that extends the last one narrows the last suggestions instead
// of walking the catalogue again, and the exact-name check is a look-up.
//
//   bench_profile_suggestions [--rounds N]     N rounds after one warm-up round (default 15)

#include "BenchFigures.h"

#include "profile/ProfileEditor.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>
#include <vector>

namespace {

// A catalogue of `count` tags with distinct names of two made-up words, as an organisation's own list
// reads (no name repeated with a number after it); the first 50 of every catalogue are the same.
ProfileInfo catalogueOf(int count)
{
    const QStringList syllables{
        QStringLiteral("ka"),  QStringLiteral("lo"),  QStringLiteral("mer"), QStringLiteral("dun"),
        QStringLiteral("si"),  QStringLiteral("tra"), QStringLiteral("vel"), QStringLiteral("no"),
        QStringLiteral("pia"), QStringLiteral("rum"), QStringLiteral("gel"), QStringLiteral("ost"),
        QStringLiteral("fa"),  QStringLiteral("bri"), QStringLiteral("chu"), QStringLiteral("hen"),
        QStringLiteral("jo"),  QStringLiteral("wex"), QStringLiteral("yar"), QStringLiteral("zi")};
    ProfileInfo profile;
    for (int i = 0; i < count; ++i) {
        // A different mix of three syllables for each tag.
        const int mix = int((qint64(i) * 7919) % 8000);
        QString name = syllables.at(mix % 20) + syllables.at((mix / 20) % 20) + QLatin1Char(' ') +
                       syllables.at((mix / 400) % 20) + QStringLiteral("ing");
        name[0] = name.at(0).toUpper();
        profile.expertiseTagsAll.append(Department{i + 1, name, std::nullopt, std::nullopt});
    }
    return profile;
}

// Types `word` into a fresh editor over `profile`, adding each keystroke's time (ns) to `times`.
void typeInto(const ProfileInfo &profile, const QString &word, std::vector<double> &times)
{
    ExpertiseTagEditor editor;
    editor.setProfile(profile);
    QElapsedTimer clock;
    for (qsizetype length = 1; length <= word.size(); ++length) {
        clock.start();
        editor.chips()->userTyped(word.left(length));
        const QStringList shown = editor.suggestionNames();
        benchmark::DoNotOptimize(shown);
        times.push_back(double(clock.nsecsElapsed()));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int rounds = bench::roundsOption(argc, argv, 15);
    const ProfileInfo small = catalogueOf(50);
    const ProfileInfo large = catalogueOf(5000);
    // The name of a tag both catalogues hold, typed to the end (the last keystroke adds it).
    const QString word = small.expertiseTagsAll.at(37).name;
    std::vector<double> smallTimes;
    std::vector<double> largeTimes;
    for (int round = 0; round <= rounds; ++round) {
        std::vector<double> a;
        std::vector<double> b;
        if (round % 2 == 0) {
            typeInto(small, word, a);
            typeInto(large, word, b);
        } else {
            typeInto(large, word, b);
            typeInto(small, word, a);
        }
        // The first round warms up.
        if (round == 0)
            continue;
        smallTimes.insert(smallTimes.end(), a.begin(), a.end());
        largeTimes.insert(largeTimes.end(), b.begin(), b.end());
    }
    const double smallMedian = bench::median(smallTimes);
    const double largeMedian = bench::median(largeTimes);
    std::printf("Median keystroke over %d rounds of %lld keystrokes: 50 tags %.1f us, 5,000 tags %.1f us\n",
                rounds, static_cast<long long>(word.size()), smallMedian / 1000.0, largeMedian / 1000.0);
    bench::printSpreadHeading("Keystrokes (us)", rounds);
    bench::printSpread("50 tags", smallTimes, "us", 1000.0);
    bench::printSpread("5,000 tags", largeTimes, "us", 1000.0);
    bench::verdict("Suggestions per keystroke, 5,000 tags against 50", largeMedian / smallMedian, 20.0);
    return 0;
}
