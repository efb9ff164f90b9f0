// The global search's events tab, offscreen through its real page: from a page reply's bytes (decoded
// here, as the reply step decodes them) to the first frame that shows that page's cards, for page 1
// (the first 16 hits) and for page 20 (16 hits appended to the 304 held, the list at its end). The list
// makes only the cards near the screen, so page 20 must come within 2 times page 1. The rounds run
// interleaved.
//
//   bench_search_result_tabs [--benchmark_repetitions=N]

#include "ScreenBench.h"
#include "api/ReplyEnvelopes.h"
#include "kit/JSONCoding.h"
#include "search/GlobalSearchKindViewModels.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

constexpr int pageRows = 16;
constexpr int pages = 20;
using EventPage = GlobalSearchEventResult;
using Reply = GlobalSearchEventViewModel::PageReply;

QByteArray pageReply(int page)
{
    QJsonArray data;
    for (int i = 0; i < pageRows; ++i) {
        const int row = (page - 1) * pageRows + i;
        data.append(QJsonObject{
            {"id", 96000 + row},
            {"name", QStringLiteral("Design review #%1: one sketch and one question").arg(row)},
            {"description", QStringLiteral("<p>Design review %1: bring one sketch, one question and the "
                                           "notes of the last review.</p>")
                                .arg(row)},
            {"date", "2027-03-05T09:30:00.000Z"},
            {"start_time", "09:30"},
            {"end_time", "10:30"}});
    }
    const QJsonObject result{{"current_page", page},     {"data", data},         {"from", 1},
                             {"last_page", pages},       {"per_page", pageRows}, {"to", pageRows},
                             {"total", pages * pageRows}};
    return QJsonDocument(QJsonObject{{"success", true}, {"message", ""}, {"result", result}})
        .toJson(QJsonDocument::Compact);
}

std::optional<EventPage> decoded(const QByteArray &bytes)
{
    auto page = bench::serverDecoder().decode<SuccessResponse<EventPage>>(bytes);
    if (page.isFailure() || !page.value().result) {
        if (page.isFailure())
            std::fprintf(stderr, "%s\n", qPrintable(page.error().localizedDescription()));
        return std::nullopt;
    }
    return *page.value().result;
}

// The events tab in a phone-sized offscreen window, over a list whose pages the bench answers: the
// pages before the measured one at once, the measured one when the clock runs.
struct Scene {
    bench::PhoneWindow phone;
    GlobalSearchEventViewModel events;
    QList<EventPage> held;
    int measured = 1;
    Reply pending;
    std::unique_ptr<QQuickItem> page;

    bool make()
    {
        for (int number = 1; number <= pages; ++number) {
            const std::optional<EventPage> one = decoded(pageReply(number));
            if (!one)
                return false;
            held.append(*one);
        }
        events.setSearchText(QStringLiteral("design"));
        events.setPageSource([this](bool, int number, Reply reply) {
            if (number >= measured)
                pending = std::move(reply);
            else
                reply(Result<EventPage, ServiceError>::success(held.at(number - 1)), 200);
        });
        page =
            phone.placeType("GlobalSearchEventMainView", QStringLiteral("qrc:/bench/SearchEvents.qml"),
                            {{QStringLiteral("list"), QVariant::fromValue<GlobalSearchKindList *>(&events)}});
        return page && bench::waitFor([&] { return bool(pending); });
    }

    bool nextFrame() { return phone.nextFrame(); }
    QQuickItem *rows() const { return bench::findItem(page.get(), QStringLiteral("globalSearchEventRows")); }
    // The first card of the measured page, on screen.
    bool pageShown() const
    {
        QQuickItem *card = bench::findItem(
            page.get(), QStringLiteral("globalSearchEventCard%1").arg((measured - 1) * pageRows));
        return bench::onScreen(card, phone.window) &&
               events.globalSearchEventData().size() == qsizetype(measured * pageRows);
    }
};

Scene *scene = nullptr;

void replyToFrame(benchmark::State &state, int number)
{
    const QByteArray reply = pageReply(number);
    bool asked = true;
    bench::timeIterations(
        state,
        [&] {
            // The tab starts again from page 1; the pages before the measured one come at once, and the
            // list stands at its end, the measured page asked for.
            scene->measured = number;
            scene->pending = nullptr;
            scene->events.fetchDatas();
            for (int more = 2; more <= number && !scene->pending; ++more)
                scene->events.fetchMore();
            asked = bool(scene->pending) && scene->nextFrame();
            if (QQuickItem *rows = scene->rows()) {
                rows->setProperty("contentY", rows->property("contentHeight").toReal() +
                                                  rows->property("originY").toReal() - rows->height() + 88);
                scene->nextFrame();
            }
            bench::disposeReleased();
        },
        [&]() -> const char * {
            if (!asked)
                return "the list did not ask for its page";
            const std::optional<EventPage> page = decoded(reply);
            if (!page)
                return "the page does not decode";
            const Reply answer = std::move(scene->pending);
            answer(Result<EventPage, ServiceError>::success(*page), 200);
            return bench::waitFor([&] { return scene->nextFrame() && scene->pageShown(); }, 10000)
                       ? nullptr
                       : "the page's cards were not shown";
        },
        [&]() -> const char * { return scene->pageShown() ? nullptr : "the page's cards were not shown"; });
}

void BM_SearchEventsPage1(benchmark::State &state)
{
    replyToFrame(state, 1);
}

void BM_SearchEventsPage20(benchmark::State &state)
{
    replyToFrame(state, pages);
}

BENCHMARK(BM_SearchEventsPage1)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchEventsPage20)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const bench::OffscreenRun run(argc, argv);
    Scene shared;
    scene = &shared;
    if (!shared.make())
        return 2;
    return bench::runOneRatio(argc, argv, "Search events tab reply to frame", "BM_SearchEventsPage1",
                              "page 1", "BM_SearchEventsPage20", "page 20", 2.0);
}
