// The All tab's costs, offscreen through the real list: from a to-do list reply's bytes (decoded here,
// as the reply step decodes them) to the first frame that shows its cards, for 20 and for 500 to-dos
// (three overdue, the rest upcoming); and a scroll, a screen at a time with a frame at each step, to
// the end of the 500. The list makes only the upcoming cards in view, so the 500-row reply must come
// within 3 times the 20-row one (the rest is the decode, which grows with the rows). The rounds run
// interleaved.
//
//   bench_todo_all_tab [--benchmark_repetitions=N]

#include "ScreenBench.h"
#include "api/ReplyEnvelopes.h"
#include "kit/JSONCoding.h"
#include "todo/TodoData.h"
#include "todo/TodoListingViewModel.h"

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

const char *const kinds[] = {"todo_learning_activity",
                             "todo_course",
                             "todo_snippet",
                             "todo_event",
                             "structure_secondary_session",
                             "structure_secondary_assignment"};

QJsonObject todoRecord(int i)
{
    QJsonObject todo{{"id", 5000 + i},
                     {"type", kinds[i % 6]},
                     {"title", QStringLiteral("<b>To-do %1</b>: shadow a senior on the phones").arg(i)},
                     {"due_date", QStringLiteral("2026-12-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'))},
                     {"priority", i % 4 == 3 ? QJsonValue() : QJsonValue(i % 3)},
                     {"is_mandatory", i % 2 == 0},
                     {"is_assigned_by_logged_in_user", i % 5 == 0},
                     {"course_progress", (i * 7) % 101},
                     {"start_time", "09:30:00"},
                     {"end_time", "11:00:00"}};
    if (i % 9 == 0) {
        todo.insert(QStringLiteral("learning_path_id"), 51);
        todo.insert(QStringLiteral("learning_path_name"), QStringLiteral("New starter path"));
    }
    return todo;
}

QByteArray listReply(int rows)
{
    QJsonArray overdue;
    QJsonArray upcoming;
    for (int i = 0; i < rows; ++i)
        (i < 3 ? overdue : upcoming).append(todoRecord(i));
    const QJsonObject result{{"overdue", QJsonObject{{"count", overdue.size()}, {"data", overdue}}},
                             {"upcoming", upcoming}};
    return QJsonDocument(QJsonObject{{"success", true}, {"result", result}}).toJson(QJsonDocument::Compact);
}

// The All tab's list in a phone-sized offscreen window, over a loader the bench fills.
struct Scene {
    bench::PhoneWindow phone;
    TodoListingViewModel loader{ToDoTypes::all};
    std::unique_ptr<QQuickItem> list;

    bool make()
    {
        list = phone.placeType("TodoAllView", QStringLiteral("qrc:/bench/TodoAll.qml"),
                               {{QStringLiteral("allViewModel"), QVariant::fromValue(&loader)}});
        return list != nullptr;
    }

    bool nextFrame() { return phone.nextFrame(); }

    QQuickItem *flickable() const
    {
        return bench::findItem(bench::findItem(list.get(), QStringLiteral("todoScroll")),
                               QStringLiteral("flickable"));
    }
};

Scene *scene = nullptr;

bool showReply(const QByteArray &reply, int rows)
{
    auto decoded = bench::serverDecoder().decode<SuccessResponse<TodoResult>>(reply);
    if (decoded.isFailure() || !decoded.value().result || !decoded.value().result->upcoming ||
        decoded.value().result->upcoming->size() + 3 != rows)
        return false;
    scene->loader.handleResult(*decoded.value().result);
    return scene->nextFrame();
}

void clearList()
{
    TodoResult empty;
    empty.overdue = Overdue{0, QList<TodoData>()};
    empty.upcoming = QList<TodoData>();
    scene->loader.handleResult(empty);
    scene->nextFrame();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void replyToFirstFrame(benchmark::State &state, int rows)
{
    const QByteArray reply = listReply(rows);
    bench::timeIterations(
        state, clearList,
        [&]() -> const char * { return showReply(reply, rows) ? nullptr : "the page was not shown"; },
        []() -> const char * {
            return bench::findItem(scene->list.get(), QStringLiteral("upcomingCard0"))
                       ? nullptr
                       : "the first card was not made";
        });
}

void BM_ReplyToFirstFrame20(benchmark::State &state)
{
    replyToFirstFrame(state, 20);
}

void BM_ReplyToFirstFrame500(benchmark::State &state)
{
    replyToFirstFrame(state, 500);
}

void BM_Scroll500(benchmark::State &state)
{
    const QByteArray reply = listReply(500);
    for (auto _ : state) {
        clearList();
        if (!showReply(reply, 500)) {
            state.SkipWithError("the page was not shown");
            break;
        }
        QQuickItem *flick = scene->flickable();
        flick->setProperty("contentY", 0);
        scene->nextFrame();
        const auto start = std::chrono::steady_clock::now();
        int steps = 0;
        for (;;) {
            if (flick->property("atYEnd").toBool())
                break;
            flick->setProperty("contentY", flick->property("contentY").toReal() + flick->height());
            // The end is where the content ends: contentY stays within the content.
            const qreal end = flick->property("contentHeight").toReal() - flick->height();
            if (flick->property("contentY").toReal() > end)
                flick->setProperty("contentY", end);
            if (!scene->nextFrame() || ++steps > 5000) {
                state.SkipWithError("the scroll did not reach the end");
                return;
            }
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!bench::findItem(scene->list.get(), QStringLiteral("upcomingCard496"))) {
            state.SkipWithError("the last card was not made");
            break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

BENCHMARK(BM_ReplyToFirstFrame20)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplyToFirstFrame500)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Scroll500)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const bench::OffscreenRun run(argc, argv);
    Scene shared;
    scene = &shared;
    if (!shared.make())
        return 2;

    bench::MedianReporter reporter;
    if (!bench::runInterleaved(argc, argv, "--benchmark_repetitions=9", reporter))
        return 1;
    bench::printRatio(reporter, "To-do list reply to the All tab's first frame", "BM_ReplyToFirstFrame20",
                      "20 to-dos", "BM_ReplyToFirstFrame500", "500 to-dos", 3.0);
    std::printf("Scroll through 500 to-do cards a screen at a time, median: %.1f ms\n",
                reporter.median("BM_Scroll500"));
    benchmark::Shutdown();
    return 0;
}
