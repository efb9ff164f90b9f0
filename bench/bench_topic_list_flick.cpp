// Flicking a topic page's snippet list through its own list view, offscreen: 400 text cards beside 20,
// each flicked frame by frame up and down over the same distance, in interleaved rounds. Prints the
// median frame of each, the per-round ratios and the verdict of the large over the small against its
// bound, 1.5 (exits 1 past it); and checks that the page's header flag was written only when it
// changed: once on leaving the top and once on coming back, per sweep (exits 3 if not).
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

std::unique_ptr<TopicLandingSnippetViewModel> filledList(int rows)
{
    auto list = std::make_unique<TopicLandingSnippetViewModel>();
    list->setTagName(QStringLiteral("cold chain"));
    list->setPageSource([rows](bool, int number, TopicLandingSnippetViewModel::PageReply reply) {
        SnippetLandingData page;
        QList<SharedTopicSnippet> posts;
        for (int i = (number - 1) * 16; i < std::min(rows, number * 16); ++i) {
            auto post = std::make_shared<topic::Snippet>();
            post->id = 1000 + i;
            post->createdUserName = QStringLiteral("Colleague %1").arg(i + 1);
            post->createdAt = QStringLiteral("2026-01-12 09:00:00");
            post->description =
                QStringLiteral("<p>Tip %1: check the seal before the next load.</p>").arg(i + 1);
            post->likesCount = i % 7;
            post->tags = QList<QString>{QStringLiteral("cold chain")};
            posts.append(post);
        }
        page.data = posts;
        page.total = rows;
        reply(Result<SnippetLandingData, ServiceError>::success(page), 200);
    });
    list->refreshStraight();
    while (list->snippetData().size() < rows) {
        const qsizetype before = list->snippetData().size();
        list->fetchMore();
        if (!bench::waitFor([&] { return list->snippetData().size() > before && !list->isLoading(); }))
            return nullptr;
    }
    return list;
}

struct Flick {
    double medianMs = -1;
    int writes = 0;
};

Flick flick(bench::PhoneWindow &phone, TopicLandingSnippetViewModel *list)
{
    TopicLandingMainContentModel page;
    const std::unique_ptr<QQuickItem> view =
        phone.place(QStringLiteral("TopicLandingSnippetScrollView.qml"),
                    {{QStringLiteral("snippetVm"), QVariant::fromValue(list)},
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

    const std::unique_ptr<TopicLandingSnippetViewModel> small = filledList(20);
    const std::unique_ptr<TopicLandingSnippetViewModel> large = filledList(400);
    if (!small || !large) {
        std::fprintf(stderr, "the lists did not fill\n");
        return 2;
    }
    bool writtenOnChange = true;
    const auto measured = [&](TopicLandingSnippetViewModel *list) {
        const Flick result = flick(phone, list);
        if (result.writes != 2 * sweeps) {
            std::fprintf(stderr, "the header flag was written %d times over %d sweeps\n", result.writes,
                         sweeps);
            writtenOnChange = false;
        }
        return result.medianMs;
    };
    const std::optional<bench::SmallAndLarge> medians = bench::interleavedPair(
        rounds, [&] { return measured(small.get()); }, [&] { return measured(large.get()); });
    if (!medians)
        return 2;
    std::printf("400 snippet cards, median frame while flicking: %8.2f ms (median of %d)\n", medians->large,
                rounds);
    std::printf("20 snippet cards, median frame while flicking:  %8.2f ms (median of %d)\n", medians->small,
                rounds);
    medians->printRoundRatios("400 over 20");
    std::printf("header flag writes per list: %d (%d sweeps, written only on change: %s)\n", 2 * sweeps,
                sweeps, writtenOnChange ? "yes" : "no");
    if (!writtenOnChange)
        return 3;
    return bench::verdict("400 snippet cards over 20, median frame while flicking", medians->ratio(), 1.5)
               ? 0
               : 1;
}
