// The global search's snippet card laid out offscreen: from the card's making to its first frame with
// the text shown at its measured height, for a 4,000-character HTML body with eight searched words in
// bold, beside a 200-character body with the same words. The long one stays within 10 times the short
// one. Prints the medians, the per-round ratios and the verdict.
//
//   bench_search_snippet_card [--rounds N]     N rounds after one warm-up round (default 15, at most 200)

#include "BenchFigures.h"
#include "ScreenBench.h"
#include "search/GlobalSearchRecords.h"

#include <QElapsedTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

const QString searchText = QStringLiteral("harbour crane shift safety lamp tower radio night");

// An HTML body of `characters` characters: the eight searched words spread over its paragraphs, the
// rest plain sentences.
QString body(int characters)
{
    const QStringList words = searchText.split(QLatin1Char(' '));
    const QString filler = QStringLiteral("The keepers write the log before the watch changes. ");
    // One paragraph per searched word, the filler shared out between them.
    const int shell = int(QStringLiteral("<p></p>").size()) * int(words.size());
    int room = characters - shell;
    for (const QString &word : words)
        room -= int(word.size()) + 1;
    QString text;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const int share = int(room / (words.size() - i));
        room -= share;
        text += QStringLiteral("<p>") + filler.repeated(share / filler.size() + 1).left(share) +
                QLatin1Char(' ') + words.at(i) + QStringLiteral("</p>");
    }
    return text;
}

// Milliseconds from making the card to the frame that shows its text at the height it reported; -1
// when no such frame comes.
double cardFrame(bench::PhoneWindow &phone, QQmlComponent &component, const QString &html)
{
    auto hit = std::make_shared<SnippetDatas>();
    hit->id = 7;
    hit->createdUser = QStringLiteral("Priya Raman");
    hit->updatedAt = QStringLiteral("2026-03-05T07:15:00.000Z");
    hit->likesCount = 3;
    hit->description = html;
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QQuickItem> card =
        phone.place(component, {{QStringLiteral("globalSnippet"), QVariant::fromValue(hit)},
                                {QStringLiteral("searchText"), searchText}});
    if (!card)
        return -1;
    QQuickItem *text = bench::findItem(card.get(), QStringLiteral("snippetText"));
    const double elapsed = bench::frameWhen(phone.window, clock, [&] {
        return text && text->height() > 0 && card->property("height_").toDouble() > 0 &&
               qAbs(text->height() - card->property("height_").toDouble()) < 1;
    });
    card.reset();
    bench::disposeReleased();
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = bench::roundsOption(argc, argv, 15);
    bench::OffscreenRun run(argc, argv, bench::OffscreenRun::Web::engine);
    bench::PhoneWindow phone;
    QQmlComponent component(&phone.engine, QUrl(QStringLiteral("qrc:/Velmora/GlobalSearchSnippetView.qml")));
    const QString longBody = body(4000);
    const QString shortBody = body(200);
    const std::optional<bench::SmallAndLarge> figures = bench::interleavedPair(
        rounds, [&] { return cardFrame(phone, component, shortBody); },
        [&] { return cardFrame(phone, component, longBody); });
    if (!figures)
        return 1;
    std::printf(
        "Search snippet card, %lld and %lld characters, eight bold words: median %.2f ms and %.2f ms\n",
        qlonglong(shortBody.size()), qlonglong(longBody.size()), figures->small, figures->large);
    figures->printRoundRatios("Search snippet card");
    bench::verdict("Search snippet card, long over short", figures->ratio(), 10.0);
    return 0;
}
