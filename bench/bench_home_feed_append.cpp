// Appending the home feed's pages through its view model: 200 pages of 10 items of every kind, each
// page handed to the view model as its reply arrives, with a listener on rowsInserted as the feed's
// list would be. The time to append page 200 is compared with the time to append page 2 (medians of
// interleaved rounds): an append that grew with the items already held (a copy of the list, a scan of
// earlier items) shows as a ratio far above 1. The bound is 2.

#include "BenchFigures.h"
#include "home/HomeFeedViewModal.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int pageCount = 200;
constexpr int perPage = 10;

HomeFeedCatagory kindAt(int i)
{
    // The 19 kinds the feed shows, in turn.
    return HomeFeedCatagory(i % 19);
}

std::vector<HomeData> feedPages()
{
    std::vector<HomeData> pages;
    for (int page = 0; page < pageCount; ++page) {
        HomeData made;
        made.total = pageCount * perPage;
        made.to = (page + 1) * perPage;
        QList<FeedData> items;
        for (int i = 0; i < perPage; ++i) {
            const int n = page * perPage + i;
            auto data = std::make_shared<DataClass>();
            data->courseId = n;
            data->courseName = QStringLiteral("Course %1 on handling calls").arg(n);
            data->description = QStringLiteral("<p>Today I learned to listen first.</p>");
            data->badgeId = UserBadgeTypeFeed(n % 8);
            items.append(FeedData(QStringLiteral("feed-%1").arg(n), 1, kindAt(n), n,
                                  QStringLiteral("2026-03-05"), data,
                                  QStringLiteral("2026-03-05T23:30:00.000Z"),
                                  QStringLiteral("2026-03-05T23:30:00.000Z"), std::nullopt, std::nullopt));
        }
        made.data = ItemwiseList<FeedData>(items);
        pages.push_back(made);
    }
    return pages;
}

// One round: the whole feed appended; the times of the appends of pages 2 and 200, in microseconds.
std::pair<double, double> round(const std::vector<HomeData> &pages)
{
    std::optional<PageRequest> sent;
    HomeFeedViewModal feed([&](const PageRequest &request) { sent = request; });
    qsizetype inserted = 0;
    QObject::connect(feed.homeFeedModel(), &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex &, int first, int last) { inserted += last - first + 1; });
    feed.refresh([] {});
    double second = 0;
    double last = 0;
    for (int page = 0; page < pageCount; ++page) {
        if (!sent)
            break;
        const PageRequest request = *sent;
        sent.reset();
        const auto start = std::chrono::steady_clock::now();
        feed.handleResult(request, pages[size_t(page)]);
        const double took =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        if (page == 1)
            second = took;
        if (page == pageCount - 1)
            last = took;
        feed.fetchMoreFeed();
    }
    if (inserted != pageCount * perPage)
        std::fprintf(stderr, "only %lld items appended\n", static_cast<long long>(inserted));
    return {second, last};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const std::vector<HomeData> pages = feedPages();
    std::vector<double> seconds;
    std::vector<double> lasts;
    for (int i = 0; i < 31; ++i) {
        const auto [second, last] = round(pages);
        seconds.push_back(second);
        lasts.push_back(last);
    }
    const double secondMedian = bench::median(seconds);
    const double lastMedian = bench::median(lasts);
    std::printf("Home feed, %d pages of %d through the view model, median of %zu rounds: append of page 2 "
                "%.1f us, of page %d %.1f us, ratio %.2f (bound 2.00, %s)\n",
                pageCount, perPage, seconds.size(), secondMedian, pageCount, lastMedian,
                lastMedian / secondMedian, lastMedian / secondMedian <= 2.0 ? "within" : "above");
    return 0;
}
