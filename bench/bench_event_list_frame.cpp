// The Browse events page's first frame after a page reply, offscreen through the real screen: from the
// reply's bytes (decoded here, as the reply step decodes them) to the first frame that shows its
// cards, with 16 rows and with 320 rows held. The list makes only the cards near the screen, so the
// 320-row reply must come within 2 times the 16-row one. The rounds run interleaved.
//
//   bench_event_list_frame [--benchmark_repetitions=N]

#include "ScreenBench.h"
#include "api/ReplyEnvelopes.h"
#include "event/EventRecords.h"
#include "event/EventViewmodel.h"
#include "kit/JSONCoding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

QByteArray pageReply(int rows)
{
    QJsonArray data;
    for (int i = 0; i < rows; ++i)
        data.append(QJsonObject{
            {"id", 700 + i},
            {"name", QStringLiteral("Event %1: service stories from the front desk").arg(i)},
            {"type", i % 2 ? "online" : "offline"},
            {"description", QStringLiteral("<p>What to expect, who it is for and how to take part.</p>")},
            {"image_thumb_url", QStringLiteral("https://cdn.example.com/events/%1/thumb.png").arg(i)},
            {"date", "2026-04-02"},
            {"start_time", "09:30"},
            {"end_time", "10:30"},
            {"created_user", "Priya Raman"},
            {"is_registered", i % 5 == 0},
            {"tags", QJsonArray{"webinar", "customer care"}},
            {"is_mandatory", i % 7 == 0},
            {"can", QJsonObject{{"assign_as_todo", true}, {"view", true}, {"register", true}}}});
    const QJsonObject page{{"current_page", 1},
                           {"data", data},
                           {"first_page_url", "https://mobile.example.com/api/mobile/browse-events?page=1"},
                           {"from", 1},
                           {"last_page", 1},
                           {"next_page_url", QJsonValue::Null},
                           {"path", "https://mobile.example.com/api/mobile/browse-events"},
                           {"per_page", rows},
                           {"prev_page_url", QJsonValue::Null},
                           {"to", rows},
                           {"total", rows}};
    return QJsonDocument(QJsonObject{{"success", true}, {"result", page}}).toJson(QJsonDocument::Compact);
}

// The events page in a phone-sized offscreen window, over a list whose pages the bench answers.
struct Scene {
    bench::PhoneWindow phone;
    EventViewmodel events;
    EventViewmodel::PageReply pending;
    std::unique_ptr<QQuickItem> page;

    bool make()
    {
        events.setPageSource(
            [this](bool, int, EventViewmodel::PageReply reply) { pending = std::move(reply); });
        page = phone.place(QStringLiteral("EventMainView.qml"),
                           {{QStringLiteral("eventVM"), QVariant::fromValue(&events)}});
        return page && bench::waitFor([&] { return bool(pending); });
    }

    bool nextFrame() { return phone.nextFrame(); }

    // The card of the first row, once the list has made it.
    bool firstCardMade() const
    {
        QQuickItem *card = bench::findItem(page.get(), QStringLiteral("eventCard0"));
        return card && card->isVisible();
    }
};

Scene *scene = nullptr;

void replyToFirstFrame(benchmark::State &state, int rows)
{
    const QByteArray reply = pageReply(rows);
    bool asked = true;
    bench::timeIterations(
        state,
        [&] {
            // The list starts again: its rows go and the loading page shows.
            scene->pending = nullptr;
            scene->events.fetchEvents();
            asked = scene->pending && scene->nextFrame();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        },
        [&]() -> const char * {
            if (!asked)
                return "the list did not ask for its page";
            auto decoded = bench::serverDecoder().decode<SuccessResponse<EventResult>>(reply);
            if (decoded.isFailure() || !decoded.value().result ||
                decoded.value().result->data.size() != rows) {
                if (decoded.isFailure())
                    std::fprintf(stderr, "%s\n", qPrintable(decoded.error().localizedDescription()));
                return "the page does not decode";
            }
            const EventViewmodel::PageReply answer = std::move(scene->pending);
            answer(Result<EventResult, ServiceError>::success(*decoded.value().result), 200);
            return scene->nextFrame() ? nullptr : "no frame came";
        },
        [&]() -> const char * {
            return scene->firstCardMade() && scene->events.eventDataModel()->rowCount() == rows
                       ? nullptr
                       : "the cards were not shown";
        });
}

void BM_EventReplyToFirstFrame16(benchmark::State &state)
{
    replyToFirstFrame(state, 16);
}

void BM_EventReplyToFirstFrame320(benchmark::State &state)
{
    replyToFirstFrame(state, 320);
}

BENCHMARK(BM_EventReplyToFirstFrame16)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EventReplyToFirstFrame320)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const bench::OffscreenRun run(argc, argv);
    Scene shared;
    scene = &shared;
    if (!shared.make())
        return 2;

    return bench::runOneRatio(argc, argv, "Events page reply to first frame", "BM_EventReplyToFirstFrame16",
                              "16 rows", "BM_EventReplyToFirstFrame320", "320 rows", 2.0);
}
