// Flicking a topic page's snippet list and its book list through their list views, offscreen: 400 cards
// beside 20 of each, each flicked frame by frame up and down over the same distance, in interleaved
// rounds. Prints the median frame of each, the per-round ratios and the verdict of the large over the
// small against its bound, 1.5, for both lists (exits 1 past either); and checks that the page's header
// flag was written only when it changed: once on leaving the top and once on coming back, per sweep
// (exits 3 if not).
//
//   bench_topic_list_flick [--rounds N]     N rounds after one warm-up round (default 5, at most 200)

#include "BenchFigures.h"
#include "ScreenBench.h"
#include "topic/TopicLandingMainContentModel.h"
#include "topic/TopicLandingViewModels.h"

#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

// Each frame moves the list this far; the same frames for both lists, a sweep down and back per 60.
constexpr qreal stepPoints = 40;
constexpr int sweepFrames = 60;
constexpr int sweeps = 3;

QList<SharedTopicSnippet> snippetRows(int from, int to)
{
    QList<SharedTopicSnippet> posts;
    for (int i = from; i < to; ++i) {
        auto post = std::make_shared<topic::Snippet>();
        post->id = 1000 + i;
        post->createdUserName = QStringLiteral("Colleague %1").arg(i + 1);
        post->createdAt = QStringLiteral("2026-01-12 09:00:00");
        post->description = QStringLiteral("<p>Tip %1: check the seal before the next load.</p>").arg(i + 1);
        post->likesCount = i % 7;
        post->tags = QList<QString>{QStringLiteral("cold chain")};
        posts.append(post);
    }
    return posts;
}

QList<TopicBookData> bookRows(int from, int to)
{
    QList<TopicBookData> books;
    for (int i = from; i < to; ++i) {
        TopicBookData book;
        book.id = 5000 + i;
        book.name = QStringLiteral("Cold chain book %1").arg(i + 1);
        book.categoryName = QStringLiteral("Logistics");
        book.isAvailable = true;
        books.append(book);
    }
    return books;
}

// A list of `rows` made by `made` (the rows of one page from and to an index), loaded to its end.
template <class List, class Rows>
std::unique_ptr<List> filledList(int rows, Rows made, int (*loaded)(const List &))
{
    auto list = std::make_unique<List>();
    list->setTagName(QStringLiteral("cold chain"));
    list->setPageSource([rows, made](bool, int number, typename List::PageReply reply) {
        typename List::Page page;
        page.data = made((number - 1) * 16, std::min(rows, number * 16));
        page.total = rows;
        reply(Result<typename List::Page, ServiceError>::success(page), 200);
    });
    list->refreshStraight();
    while (loaded(*list) < rows) {
        const int before = loaded(*list);
        list->fetchMore();
        if (!bench::waitFor([&] { return loaded(*list) > before && !list->isLoading(); }))
            return nullptr;
    }
    return list;
}

struct Flick {
    double medianMs = -1;
    int writes = 0;
};

// The list's view (`screen`, given the list as `vmProperty`) flicked through its sweeps.
Flick flick(bench::PhoneWindow &phone, const QString &screen, const QString &vmProperty, QObject *list)
{
    TopicLandingMainContentModel page;
    const std::unique_ptr<QQuickItem> view =
        phone.place(screen, {{vmProperty, QVariant::fromValue(list)},
                             {QStringLiteral("tagName"), QStringLiteral("cold chain")},
                             {QStringLiteral("topicPage"), QVariant::fromValue(&page)}});
    if (!view || !phone.nextFrame())
        return {};
    auto *rows = view->property("view").value<QQuickItem *>();
    QObject *hiding = view->property("headerHiding").value<QObject *>();
    if (!rows || !hiding)
        return {};
    const qreal top = rows->property("originY").toReal() - rows->property("topMargin").toReal();
    std::vector<double> times;
    QElapsedTimer clock;
    for (int sweep = 0; sweep < sweeps; ++sweep) {
        for (int frame = 1; frame <= sweepFrames; ++frame) {
            const int half = sweepFrames / 2;
            const int distance = frame <= half ? frame : sweepFrames - frame;
            clock.restart();
            rows->setProperty("contentY", top + distance * stepPoints);
            if (!phone.nextFrame())
                return {};
            times.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
    }
    return {bench::median(times), hiding->property("writes").toInt()};
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = bench::roundsOption(argc, argv, 5);
    setvbuf(stdout, nullptr, _IONBF, 0);
    const bench::OffscreenRun run(argc, argv, bench::OffscreenRun::Web::engine);
    bench::PhoneWindow phone;

    const auto snippetsLoaded = [](const TopicLandingSnippetViewModel &list) {
        return int(list.snippetData().size());
    };
    const auto booksLoaded = [](const TopicLandingBooksViewModel &list) {
        return int(list.bookdata().size());
    };
    const auto smallSnippets = filledList<TopicLandingSnippetViewModel>(20, snippetRows, +snippetsLoaded);
    const auto largeSnippets = filledList<TopicLandingSnippetViewModel>(400, snippetRows, +snippetsLoaded);
    const auto smallBooks = filledList<TopicLandingBooksViewModel>(20, bookRows, +booksLoaded);
    const auto largeBooks = filledList<TopicLandingBooksViewModel>(400, bookRows, +booksLoaded);
    if (!smallSnippets || !largeSnippets || !smallBooks || !largeBooks) {
        std::fprintf(stderr, "the lists did not fill\n");
        return 2;
    }
    bool writtenOnChange = true;
    const auto measured = [&](const QString &screen, const QString &vmProperty, QObject *list) {
        const Flick result = flick(phone, screen, vmProperty, list);
        if (result.writes != 2 * sweeps) {
            std::fprintf(stderr, "the header flag was written %d times over %d sweeps\n", result.writes,
                         sweeps);
            writtenOnChange = false;
        }
        return result.medianMs;
    };
    struct Measured {
        const char *name;
        QString screen;
        QString vmProperty;
        QObject *small;
        QObject *large;
    };
    bool within = true;
    for (const Measured &form :
         {Measured{"snippet", QStringLiteral("TopicLandingSnippetScrollView.qml"),
                   QStringLiteral("snippetVm"), smallSnippets.get(), largeSnippets.get()},
          Measured{"book", QStringLiteral("TopicLandingBooksScrollView.qml"),
                   QStringLiteral("topicLandingBookVm"), smallBooks.get(), largeBooks.get()}}) {
        const std::optional<bench::SmallAndLarge> medians = bench::interleavedPair(
            rounds, [&] { return measured(form.screen, form.vmProperty, form.small); },
            [&] { return measured(form.screen, form.vmProperty, form.large); });
        if (!medians)
            return 2;
        std::printf("400 %s cards, median frame while flicking: %8.2f ms (median of %d)\n", form.name,
                    medians->large, rounds);
        std::printf("20 %s cards, median frame while flicking:  %8.2f ms (median of %d)\n", form.name,
                    medians->small, rounds);
        medians->printRoundRatios("400 over 20");
        const QByteArray title =
            QByteArray("400 ") + form.name + " cards over 20, median frame while flicking";
        within = bench::verdict(title.constData(), medians->ratio(), 1.5) && within;
    }
    std::printf("header flag writes per list: %d (%d sweeps, written only on change: %s)\n", 2 * sweeps,
                sweeps, writtenOnChange ? "yes" : "no");
    if (!writtenOnChange)
        return 3;
    return within ? 0 : 1;
}
