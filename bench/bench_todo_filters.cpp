// The to-do filters' costs, offscreen through the real screens: from the filter sheet's Apply with
// the status "completed" to the first frame of the All tab's completed list, for a reply of 20 and of
// 500 to-dos; and the filter sheet's first frame with 10 and with 1,000 assigners. The list and the
// sheet make only the rows in view, so each large case must come within 3 times its small one. The
// rounds run interleaved.
//
//   bench_todo_filters [--benchmark_repetitions=N]

#include "ScreenBench.h"
#include "shell/HostState.h"
#include "shell/ScreenRegistry.h"
#include "todo/FilterSearchViewModel.h"
#include "todo/TodoFilterSheet.h"
#include "todo/TodoListingViewModel.h"
#include "todo/TodoPages.h"

#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

TodoResult completedReply(int rows)
{
    TodoResult result;
    QList<TodoData> data;
    for (int i = 0; i < rows; ++i) {
        TodoData todo;
        todo.id = 7000 + i;
        todo.type = i % 2 ? ToDoTypes::activity : ToDoTypes::event;
        todo.title = QStringLiteral("<b>Done %1</b>: shadow a senior on the phones").arg(i);
        todo.dueDate = QStringLiteral("2026-11-14");
        todo.priority = i % 3;
        data.append(todo);
    }
    result.data = data;
    result.total = rows;
    result.currentPage = 1;
    result.perPage = rows;
    return result;
}

FilterSearch assigners(int count)
{
    FilterSearch list;
    for (int i = 0; i < count; ++i)
        list.assignedBy.append(AssignedBy{i + 1, QStringLiteral("Assigner %1").arg(i + 1), QString()});
    return list;
}

bench::PhoneWindow *phone = nullptr;

// The All tab over a fresh loader that answers every page with `rows` to-dos.
struct AllTab {
    TodoListingViewModel loader{ToDoTypes::all};
    FilterSearchViewModel filter;
    TodoFilterSheet sheet;
    std::unique_ptr<QQuickItem> tab;

    explicit AllTab(int rows)
    {
        const TodoResult reply = completedReply(rows);
        loader.answerForPreview([reply](int) { return std::optional<TodoResult>(reply); });
        sheet.setFilterSearchViewModel(&filter);
        sheet.setStatusId(2);
        tab = phone->placeType("ToDoAllMainView", QStringLiteral("qrc:/bench/ToDoAllMainView.qml"),
                               {{QStringLiteral("allViewModel"), QVariant::fromValue(&loader)},
                                {QStringLiteral("filterSearchViewModel"), QVariant::fromValue(&filter)},
                                {QStringLiteral("loadsOnAppear"), false}});
    }
};

void applyToFirstFrame(benchmark::State &state, int rows)
{
    std::unique_ptr<AllTab> scene;
    bench::timeIterations(
        state,
        [&] {
            scene.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            scene = std::make_unique<AllTab>(rows);
            phone->nextFrame();
        },
        [&]() -> const char * {
            if (!scene->tab)
                return "the tab was not made";
            QElapsedTimer clock;
            clock.start();
            scene->sheet.apply();
            const double shown = bench::frameWhen(phone->window, clock, [&] {
                return bench::onScreen(bench::findItem(scene->tab.get(), QStringLiteral("completedCard0")),
                                       phone->window);
            });
            return shown < 0 ? "the completed list was not shown" : nullptr;
        },
        [&]() -> const char * {
            return scene->loader.todoFilterData().size() == rows ? nullptr : "the rows did not all come";
        });
}

void BM_ApplyToCompletedList20(benchmark::State &state)
{
    applyToFirstFrame(state, 20);
}

void BM_ApplyToCompletedList500(benchmark::State &state)
{
    applyToFirstFrame(state, 500);
}

void sheetFirstFrame(benchmark::State &state, int count)
{
    HostState host(844);
    FilterSearchViewModel filter;
    filter.answerForPreview(assigners(count));
    std::unique_ptr<QQuickItem> sheet;
    bench::timeIterations(
        state,
        [&] {
            sheet.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            phone->nextFrame();
        },
        [&]() -> const char * {
            QElapsedTimer clock;
            clock.start();
            sheet = phone->placeType("TodoFilterView", QStringLiteral("qrc:/bench/TodoFilterView.qml"),
                                     {{QStringLiteral("hostState"), QVariant::fromValue(&host)},
                                      {QStringLiteral("todoFilterSearchVm"), QVariant::fromValue(&filter)}});
            if (!sheet)
                return "the sheet was not made";
            const double shown = bench::frameWhen(phone->window, clock, [&] {
                return bench::onScreen(bench::findItem(sheet.get(), QStringLiteral("assignerRow0")),
                                       phone->window) &&
                       bench::onScreen(bench::findItem(sheet.get(), QStringLiteral("applyButton")),
                                       phone->window);
            });
            return shown < 0 ? "the sheet's rows were not shown" : nullptr;
        },
        [&]() -> const char * {
            return filter.todoFilterSearchData() && filter.todoFilterSearchData()->assignedBy.size() == count
                       ? nullptr
                       : "the assigners did not come";
        });
}

void BM_SheetFirstFrame10(benchmark::State &state)
{
    sheetFirstFrame(state, 10);
}

void BM_SheetFirstFrame1000(benchmark::State &state)
{
    sheetFirstFrame(state, 1000);
}

BENCHMARK(BM_ApplyToCompletedList20)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyToCompletedList500)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetFirstFrame10)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetFirstFrame1000)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const bench::OffscreenRun run(argc, argv);
    bench::PhoneWindow window;
    phone = &window;
    TodoPages::registerFilterScreens(ScreenRegistry::shared());

    bench::MedianReporter reporter;
    if (!bench::runInterleaved(argc, argv, "--benchmark_repetitions=9", reporter))
        return 1;
    bench::printRatio(reporter, "Apply \"completed\" to the All tab's completed list's first frame",
                      "BM_ApplyToCompletedList20", "20 to-dos", "BM_ApplyToCompletedList500", "500 to-dos",
                      3.0);
    bench::printRatio(reporter, "The filter sheet's first frame", "BM_SheetFirstFrame10", "10 assigners",
                      "BM_SheetFirstFrame1000", "1,000 assigners", 3.0);
    benchmark::Shutdown();
    return 0;
}
