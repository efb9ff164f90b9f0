// What a page of the demo server's paged lists costs as its table grows: the home feed, the completed
// to-dos, the course list, the search's events, the snippets, the events and a topic's courses, each
// at 1, 10, 100 and 1,000 times the seeded rows (the server's --seed-scale),
// their first page and their last page. Four demo servers run side by side, one per size, and each
// round asks every server for every page in turn, with a number of its own as the last query item
// so that no reply is one the server kept. Each round gives, per size, the first page's time over
// the first page's at the seeded size, and the last page's over the first page's at that size; a
// row prints the minimum, median and maximum of those ratios, and holds when its median is at most
// 2 (each through bench::verdict). The open list, which the app reads whole, is printed beside them:
// it grows with its rows. The first request of each list, before the rounds, reads the list's order
// once (it is kept until the tables change); the rounds measure the pages.

#include "BenchFigures.h"
#include "DemoServerProcess.h"

#include "kit/Console.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int scales[] = {1, 10, 100, 1000};
constexpr int scaleCount = int(std::size(scales));
constexpr double bound = 2.0;

struct List {
    const char *name;
    QString path;
    bool paged;
};
const List lists[] = {
    {"home feed", QStringLiteral("/api/mobile/users/learning-home-feed?pageSize=10"), true},
    {"completed to-dos", QStringLiteral("/api/mobile/todo?filters[status]=completed"), true},
    {"course list", QStringLiteral("/api/mobile/courses?status=all"), true},
    {"search, events", QStringLiteral("/api/mobile/global-search/events?search=design"), true},
    {"snippets", QStringLiteral("/api/mobile/learning-snippets?pageSize=10"), true},
    {"events", QStringLiteral("/api/mobile/browse-events?pageSize=16"), true},
    {"topic, courses", QStringLiteral("/api/mobile/tags/design/landing-courses?pageSize=16"), true},
    {"open to-dos", QStringLiteral("/api/mobile/todo?filters[status]=incomplete"), false},
};
constexpr int listCount = int(std::size(lists));

struct Server {
    std::unique_ptr<DemoServerProcess> process;
    QByteArray token;
    // By list: the last page's number.
    std::vector<qint64> lastPage;
};

qint64 counter = 0;

// The time of one request, in milliseconds; negative when it failed.
double timed(Server &server, const QString &path)
{
    const QString numbered =
        path + (path.contains(QLatin1Char('?')) ? "&n=" : "?n=") + QString::number(++counter);
    QElapsedTimer clock;
    clock.start();
    const DemoServerProcess::Reply reply =
        server.process->send("GET", numbered, {}, {{"Authorization", "Bearer " + server.token}}, 120000);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    return reply.status == 200 ? ms : -1;
}

// Prints the row's minimum, median and maximum; a bounded row's verdict comes from its median.
bool print(const char *what, std::vector<double> ratios, bool bounded)
{
    std::sort(ratios.begin(), ratios.end());
    const double median = bench::median(ratios);
    std::printf("%s: min %.3f median %.3f max %.3f\n", what, ratios.front(), median, ratios.back());
    return !bounded || bench::verdict(what, median, bound);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    Console::setSink([](const QString &) {});
    const int rounds = bench::roundsOption(argc, argv, 15);
    std::vector<Server> servers(scaleCount);
    for (int i = 0; i < scaleCount; ++i) {
        Server &server = servers[std::size_t(i)];
        server.process = std::make_unique<DemoServerProcess>();
        DemoServerProcess::Options options;
        options.extraArguments = {QStringLiteral("--quiet"), QStringLiteral("--seed-scale"),
                                  QString::number(scales[i])};
        // Seeding a thousand times the rows takes a while on a busy machine.
        options.startDeadlineMs = 600000;
        QString error;
        if (!server.process->start(options, &error)) {
            std::fprintf(stderr, "bench_demo_server_pages: no demo server at %d times: %s\n", scales[i],
                         qPrintable(error));
            return 1;
        }
        server.token = server.process->signIn().toLatin1();
        for (const List &list : lists) {
            const DemoServerProcess::Reply first = server.process->send(
                "GET", list.path, {}, {{"Authorization", "Bearer " + server.token}}, 120000);
            const QJsonObject result = first.json().value(QLatin1String("result")).toObject();
            server.lastPage.push_back(result.value(QLatin1String("last_page")).toInteger(1));
            if (first.status != 200) {
                std::fprintf(stderr, "bench_demo_server_pages: %s at %d times: status %d\n", list.name,
                             scales[i], first.status);
                return 1;
            }
        }
        std::printf("%d times the seed:", scales[i]);
        for (int l = 0; l < listCount; ++l)
            if (lists[l].paged)
                std::printf(" %s %lld pages;", lists[l].name,
                            static_cast<long long>(server.lastPage[std::size_t(l)]));
        std::printf("\n");
    }
    // By list and size: per round, the first page over the seeded size's, and the last over the first.
    std::vector<std::vector<std::vector<double>>> grown(listCount,
                                                        std::vector<std::vector<double>>(scaleCount));
    std::vector<std::vector<std::vector<double>>> last(listCount,
                                                       std::vector<std::vector<double>>(scaleCount));
    for (int round = 0; round < rounds; ++round) {
        for (int l = 0; l < listCount; ++l) {
            std::vector<double> first(scaleCount);
            std::vector<double> lastTime(scaleCount);
            // The sizes in another order each round.
            for (int k = 0; k < scaleCount; ++k) {
                const int i = (k + round) % scaleCount;
                Server &server = servers[std::size_t(i)];
                const QString path = lists[l].path;
                first[std::size_t(i)] = timed(server, path);
                if (lists[l].paged)
                    lastTime[std::size_t(i)] =
                        timed(server, path + QStringLiteral("&page=%1").arg(server.lastPage[std::size_t(l)]));
                if (first[std::size_t(i)] < 0 || (lists[l].paged && lastTime[std::size_t(i)] < 0)) {
                    std::fprintf(stderr, "bench_demo_server_pages: a request to %s failed\n", lists[l].name);
                    return 1;
                }
            }
            for (int i = 0; i < scaleCount; ++i) {
                grown[std::size_t(l)][std::size_t(i)].push_back(first[std::size_t(i)] / first[0]);
                if (lists[l].paged)
                    last[std::size_t(l)][std::size_t(i)].push_back(lastTime[std::size_t(i)] /
                                                                   first[std::size_t(i)]);
            }
        }
    }
    bool held = true;
    for (int l = 0; l < listCount; ++l) {
        for (int i = 1; i < scaleCount; ++i) {
            const QByteArray what = QByteArray(lists[l].name) + ", first page at " +
                                    QByteArray::number(scales[i]) + " times over the seeded size's";
            held = print(what.constData(), grown[std::size_t(l)][std::size_t(i)], lists[l].paged) && held;
        }
        if (!lists[l].paged)
            continue;
        for (int i = 0; i < scaleCount; ++i) {
            const QByteArray what = QByteArray(lists[l].name) + ", last page over the first at " +
                                    QByteArray::number(scales[i]) + " times";
            held = print(what.constData(), last[std::size_t(l)][std::size_t(i)], true) && held;
        }
    }
    std::printf("bench_demo_server_pages: %s\n",
                held ? "every page row holds its bound" : "a row MISSED its bound");
    return held ? 0 : 1;
}
