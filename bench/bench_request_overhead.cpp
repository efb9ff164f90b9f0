// One API call through Service::urlResult against the demo server on loopback HTTPS, against a bare
// get of the same URL on the client's own network access manager, with the same header fields and the same
// TLS trust.
// Both run interleaved in one process: one after the other in alternating pairs, and fifty at once in
// alternating rounds. Each figure is the median of its side; the ratio is service over bare, and beside
// it the median of each round's own ratio.
// The service's side is a whole call as a screen makes it: the route formed, the token added, the reply
// checked and decoded into its typed record. The bare side sends the same bytes with a request made
// once, reads the whole body and decodes nothing.

#include "BenchFigures.h"
#include "DemoAppFixture.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "base/Auth.h"
#include "base/Permissions.h"
#include "kit/HTTPClient.h"
#include "localisation/LanguageData.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int sequentialPairs = 2000;
constexpr int concurrentRounds = 100;
constexpr int concurrentCalls = 50;

DemoAppFixture *fixture = nullptr;
QNetworkAccessManager *bareManager = nullptr;

struct Figures {
    double serviceMedianUs = 0;
    double bareMedianUs = 0;
    // The median of each round's (or pair's) own ratio: a slower stretch of the machine falls on both
    // sides of a round alike.
    double roundByRoundRatio = 0;
    double ratio() const { return bareMedianUs > 0 ? serviceMedianUs / bareMedianUs : 0; }
};
std::map<std::string, Figures> results;

// The calls under test: the API route, and the bare request the same route makes.
struct Call {
    std::function<API()> route;
    // Issues one service call; `done(ok)` runs once when it is answered.
    std::function<void(std::function<void(bool)>)> service;
};

Call permissionsCall()
{
    return Call{[] { return API::permissions(); },
                [](std::function<void(bool)> done) {
                    Service::urlResult<Permissions>(
                        API::permissions(), false,
                        [done = std::move(done)](Result<Permissions, ServiceError> result,
                                                 std::optional<int>) { done(result.isSuccess()); });
                }};
}

Call languagesCall()
{
    return Call{[] { return API::getLanguageList(); },
                [](std::function<void(bool)> done) {
                    Service::urlResult<QList<LanguageData>>(
                        API::getLanguageList(), false,
                        [done = std::move(done)](Result<QList<LanguageData>, ServiceError> result,
                                                 std::optional<int>) {
                            done(result.isSuccess() && !result.value().isEmpty());
                        });
                }};
}

// The request a bare client sends: the route's URL and the header fields the service sends with it
// (the route's own and the bearer-token interceptor's).
QNetworkRequest bareRequest(const API &route)
{
    QNetworkRequest request(route.asURL().value());
    if (const std::optional<HTTPHeaders> headers = route.headers()) {
        for (const HTTPHeader &header : *headers)
            request.setRawHeader(header.name.toLatin1(), header.value.toLatin1());
    }
    request.setRawHeader("Authorization", "Bearer " + Auth::token().value_or(QString()).toLatin1());
    request.setRawHeader("Accept", "application/json");
    return request;
}

void bareGet(const QNetworkRequest &request, std::function<void(bool)> done)
{
    QNetworkReply *reply = bareManager->get(request);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        done(status == 200 && !body.isEmpty());
    });
}

// Runs `issue` for `count` calls at once and waits for every answer; the time in microseconds, or a
// negative number when a call failed.
double timed(int count, const std::function<void(std::function<void(bool)>)> &issue)
{
    QEventLoop loop;
    int answered = 0;
    qint64 answeredAt = 0;
    bool failed = false;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        issue([&](bool ok) {
            failed = failed || !ok;
            // Timed until the caller has its last answer, not until the loop has also run what
            // followed it in the same turn.
            if (++answered == count) {
                answeredAt = timer.nsecsElapsed();
                loop.quit();
            }
        });
    }
    if (answered < count)
        loop.exec();
    const double elapsed = double(answeredAt) / 1000.0;
    return failed ? -1 : elapsed;
}

void runInterleaved(benchmark::State &state, const std::string &name, const Call &call, int rounds,
                    int callsAtOnce)
{
    const QNetworkRequest bare = bareRequest(call.route());
    const auto service = [&](std::function<void(bool)> done) { call.service(std::move(done)); };
    const auto plain = [&](std::function<void(bool)> done) { bareGet(bare, std::move(done)); };
    // Warm both connections up.
    for (int i = 0; i < 20; ++i) {
        if (timed(callsAtOnce, service) < 0 || timed(callsAtOnce, plain) < 0) {
            state.SkipWithError("a warm-up call failed");
            return;
        }
    }
    for (auto _ : state) {
        std::vector<double> serviceTimes;
        std::vector<double> bareTimes;
        std::vector<double> roundRatios;
        for (int round = 0; round < rounds; ++round) {
            // Alternate which side goes first, so that neither always follows the other.
            const bool serviceFirst = round % 2 == 0;
            const double first = timed(callsAtOnce, serviceFirst ? std::function(service) : plain);
            const double second = timed(callsAtOnce, serviceFirst ? std::function(plain) : service);
            if (first < 0 || second < 0) {
                state.SkipWithError("a call failed");
                return;
            }
            serviceTimes.push_back(serviceFirst ? first : second);
            bareTimes.push_back(serviceFirst ? second : first);
            if (bareTimes.back() > 0)
                roundRatios.push_back(serviceTimes.back() / bareTimes.back());
        }
        Figures figures{bench::median(serviceTimes), bench::median(bareTimes), bench::median(roundRatios)};
        results[name] = figures;
        state.SetIterationTime(figures.serviceMedianUs / 1e6);
        state.counters["service_us"] = figures.serviceMedianUs;
        state.counters["bare_us"] = figures.bareMedianUs;
        state.counters["ratio"] = figures.ratio();
        state.counters["round_ratio"] = figures.roundByRoundRatio;
    }
}

void registerBenches()
{
    const std::vector<std::pair<std::string, Call (*)()>> calls{{"permissions", permissionsCall},
                                                                {"languages", languagesCall}};
    for (const auto &[name, make] : calls) {
        const std::string sequential = "sequential_pairs/" + name;
        benchmark::RegisterBenchmark(sequential.c_str(),
                                     [make = make, sequential](benchmark::State &state) {
                                         runInterleaved(state, sequential, make(), sequentialPairs, 1);
                                     })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        const std::string concurrent = "fifty_at_once/" + name;
        benchmark::RegisterBenchmark(concurrent.c_str(),
                                     [make = make, concurrent](benchmark::State &state) {
                                         runInterleaved(state, concurrent, make(), concurrentRounds,
                                                        concurrentCalls);
                                     })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    DemoAppFixture demo;
    DemoServerProcess::Options options;
    // No access line per request on the server: only the client's cost is compared here.
    options.extraArguments = {QStringLiteral("--quiet")};
    QString error;
    if (!demo.start(options, &error) || !demo.beginTest(&error) || !demo.signInLearner()) {
        std::fprintf(stderr, "bench_request_overhead: no demo server: %s\n", qPrintable(error));
        return 1;
    }
    fixture = &demo;
    // The client's own manager: both sides speak the same HTTP version and send over the same
    // connections, so a server thread that answers one connection faster than another favours
    // neither side.
    bareManager = &HTTPClient::shared().networkAccessManager();

    registerBenches();
    benchmark::RunSpecifiedBenchmarks();
    for (const auto &[name, figures] : results)
        std::printf("%s: Service::urlResult %.1f us, bare get %.1f us, ratio %.3f, round by round %.3f\n",
                    name.c_str(), figures.serviceMedianUs, figures.bareMedianUs, figures.ratio(),
                    figures.roundByRoundRatio);
    // The bounded rows: a call through the service over a bare get, each side's median.
    bool within = true;
    for (const auto &[name, figures] : results)
        within = bench::verdict((name + ", service over bare get").c_str(), figures.ratio(), 1.05) && within;
    std::fflush(stdout);
    benchmark::Shutdown();
    demo.endTest();
    return within ? 0 : 1;
}
