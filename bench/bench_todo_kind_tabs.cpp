// The to-do screen's kind tabs, offscreen through the real screen: a tap on the kind strip to the
// first frame of the new tab's list, with the kind tabs' loaders holding 20 to-dos each against none
// (the tab's empty screen, the floor) and 200 each against 20; and the first frame of the Courses
// tab's list from its reply (decoded beforehand) for 500 to-dos against 20. The requests are left
// out: the loaders hold their pages before the tap, and the tabs do not load on coming on screen. A
// tab makes only what it shows, and only the upcoming cards in view: a tap to 20 to-dos must come
// within 1.5 times the tap to an empty tab, the tap to 200 within 1.5 times the tap to 20, and the
// 500-row list within 2 times the 20-row one run beside it. What the last tab let go is destroyed
// before each clock starts, so a measured frame makes the new tab without destroying the old one, and
// the window is at rest when a clock starts: no frame is already asked for, so every tap waits for the
// window's frame as a learner's tap does (offscreen, a frame comes 5 ms after it is first asked for).
// A clock stops when the first frame that shows the tab is swapped. The rounds run interleaved; the
// bench prints each verdict and exits 1 past a bound.
//
//   bench_todo_kind_tabs [--benchmark_repetitions=N]

#include "ScreenBench.h"
#include "app/MainViewModel.h"
#include "shell/HostState.h"
#include "todo/DeleteTodoViewModel.h"
#include "todo/FilterSearchViewModel.h"
#include "todo/ToDoMainViewModel.h"
#include "todo/TodoData.h"
#include "todo/TodoListingViewModel.h"

#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

const MyToDoTypeSelecter kindTabs[] = {MyToDoTypeSelecter::activity, MyToDoTypeSelecter::course,
                                       MyToDoTypeSelecter::snippet,  MyToDoTypeSelecter::event,
                                       MyToDoTypeSelecter::session,  MyToDoTypeSelecter::assignement};

TodoData todoOf(ToDoTypes type, int i)
{
    TodoData todo;
    todo.id = 5000 + i;
    todo.type = type;
    todo.title = QStringLiteral("<b>To-do %1</b>: shadow a senior on the phones").arg(i);
    todo.dueDate = QStringLiteral("2026-12-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
    if (i % 4 != 3)
        todo.priority = i % 3;
    todo.isMandatory = i % 2 == 0;
    todo.isAssignedByLoggedInUser = i % 5 == 0;
    todo.courseProgress = (i * 7) % 101;
    todo.courseId = 107;
    todo.courseType = QStringLiteral("self_paced");
    todo.startTime = QStringLiteral("09:30:00");
    todo.endTime = QStringLiteral("11:00:00");
    if (i % 9 == 0) {
        todo.learningPathId = 51;
        todo.learningPathName = QStringLiteral("New starter path");
    }
    return todo;
}

// A reply page of `rows` to-dos of the kind: three overdue, the rest upcoming.
TodoResult pageOf(ToDoTypes type, int rows)
{
    QList<TodoData> overdue;
    QList<TodoData> upcoming;
    for (int i = 0; i < rows; ++i)
        (i < 3 ? overdue : upcoming).append(todoOf(type, i));
    TodoResult page;
    page.overdue = Overdue{overdue.size(), overdue};
    page.upcoming = upcoming;
    return page;
}

bool shown(const QQuickItem *item)
{
    for (const QQuickItem *up = item; up; up = up->parentItem())
        if (!up->isVisible())
            return false;
    return item != nullptr;
}

// The to-do screen in a phone-sized offscreen window over the host's objects.
struct Scene {
    bench::PhoneWindow phone;
    HostState host{844};
    MainViewModel main;
    FilterSearchViewModel filter;
    DeleteTodoViewModel deletion;
    std::unique_ptr<QQuickItem> screen;
    ToDoMainViewModel *todoMain = nullptr;
    // The strip's places of the six kind tabs, in the strip's order (0 is All).
    QList<std::pair<int, MyToDoTypeSelecter>> places;

    bool make()
    {
        screen = phone.placeType("MyTodoMainView", QStringLiteral("qrc:/bench/TodoMain.qml"),
                                 {{QStringLiteral("hostState"), QVariant::fromValue(&host)},
                                  {QStringLiteral("mainViewModel"), QVariant::fromValue(&main)},
                                  {QStringLiteral("todoFilterSearchVm"), QVariant::fromValue(&filter)},
                                  {QStringLiteral("deleteTodoViewModel"), QVariant::fromValue(&deletion)},
                                  {QStringLiteral("loadsOnAppear"), false}});
        if (!screen)
            return false;
        todoMain = screen->property("todoMainViewModel").value<ToDoMainViewModel *>();
        if (!todoMain || !nextFrame())
            return false;
        // Which kind each place of the strip selects, as a tap there finds it.
        for (int index = 1; tap(index); ++index)
            places.append({index, todoMain->selectedMyToDoType()});
        tap(0);
        return places.size() == int(std::size(kindTabs)) && nextFrame();
    }

    bool nextFrame() { return phone.nextFrame(); }

    // Frames until one is swapped in which the condition holds: when that frame was swapped, or none
    // when no such frame comes. The condition is read as each frame is swapped, so the time is that
    // frame's even when the wait sees it only after a later one (a wait may take two frames at once).
    std::optional<std::chrono::steady_clock::time_point> framesUntil(const std::function<bool()> &condition)
    {
        std::optional<std::chrono::steady_clock::time_point> shownAt;
        const QMetaObject::Connection watch =
            QObject::connect(&phone.window, &QQuickWindow::frameSwapped, &phone.window, [&] {
                if (!shownAt && condition())
                    shownAt = std::chrono::steady_clock::now();
            });
        for (int i = 0; i < 50 && !shownAt; ++i) {
            if (!nextFrame())
                break;
        }
        QObject::disconnect(watch);
        return shownAt;
    }

    // Brings the window to rest before a clock starts: what the views let go is destroyed, and the
    // frames that it and the last frame set off (the cards a list makes ahead of the view once its first
    // frame is out) are drawn, so that the next tap waits for its own frame, as a learner's does, and not
    // for one already asked for.
    bool settle()
    {
        bench::disposeReleased();
        const bool drawn = nextFrame() && nextFrame();
        bench::disposeReleased();
        return drawn;
    }

    // Every loader of the screen holds a page of `rows` to-dos of its kind.
    void fill(int rows)
    {
        for (MyToDoTypeSelecter kind : allCases(MyToDoTypeSelecter::all)) {
            TodoListingViewModel *loader = todoMain->loaderFor(kind);
            loader->handleResult(pageOf(loader->type(), rows));
        }
    }

    QQuickItem *tabArea() const { return bench::findItem(screen.get(), QStringLiteral("kindTab")); }

    // The selected tab shows its list with a first upcoming card.
    bool listShown() const { return shown(bench::findItem(tabArea(), QStringLiteral("upcomingCard0"))); }
    // The selected kind tab shows its empty screen.
    bool emptyShown() const { return shown(bench::findItem(tabArea(), QStringLiteral("todoEmpty"))); }

    // A tap on the strip's tab at `index` (0 is All): what the tab's press hands the strip's model.
    bool tap(int index)
    {
        QQuickItem *strip = bench::findItem(screen.get(), QStringLiteral("kindStrip"));
        if (!bench::findItem(strip, QStringLiteral("tab%1").arg(index)))
            return false;
        QObject *selecter = strip->property("selecter").value<QObject *>();
        return selecter && QMetaObject::invokeMethod(selecter, "select", Q_ARG(int, index));
    }
};

Scene *scene = nullptr;

// From a tap on a kind of the strip to the first frame of that tab's list (of its empty screen for no
// rows); back on All between taps, which always holds 20 to-dos.
void tapToFirstFrame(benchmark::State &state, int rows)
{
    scene->fill(rows);
    TodoListingViewModel *all = scene->todoMain->loaderFor(MyToDoTypeSelecter::all);
    all->handleResult(pageOf(all->type(), 20));
    const auto tabShown = [rows] { return rows > 0 ? scene->listShown() : scene->emptyShown(); };
    int next = 0;
    for (auto _ : state) {
        if (!scene->tap(0) || !scene->framesUntil([] { return scene->listShown(); })) {
            state.SkipWithError("the All tab was not shown");
            break;
        }
        if (!scene->settle()) {
            state.SkipWithError("the All tab did not come to rest");
            break;
        }
        const auto [index, kind] = scene->places.at(next++ % scene->places.size());
        const auto start = std::chrono::steady_clock::now();
        const auto shownAt = scene->tap(index) ? scene->framesUntil(tabShown) : std::nullopt;
        if (!shownAt) {
            state.SkipWithError("the kind tab's list was not shown");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(*shownAt - start).count());
        if (scene->todoMain->selectedMyToDoType() != kind) {
            state.SkipWithError("the tap selected another kind");
            break;
        }
    }
}

void BM_KindTapToFirstFrameEmpty(benchmark::State &state)
{
    tapToFirstFrame(state, 0);
}

void BM_KindTapToFirstFrame20(benchmark::State &state)
{
    tapToFirstFrame(state, 20);
}

void BM_KindTapToFirstFrame200(benchmark::State &state)
{
    tapToFirstFrame(state, 200);
}

// From the Courses tab's reply to the first frame of its list, from the loading animation.
void coursesFirstFrame(benchmark::State &state, int rows)
{
    const TodoResult page = pageOf(ToDoTypes::course, rows);
    TodoListingViewModel *courses = scene->todoMain->loaderFor(MyToDoTypeSelecter::course);
    if (scene->todoMain->selectedMyToDoType() != MyToDoTypeSelecter::course) {
        scene->todoMain->setSelectedMyToDoType(MyToDoTypeSelecter::course);
        scene->nextFrame();
    }
    for (auto _ : state) {
        courses->showForPreview(TodoListingViewModel::ListViewState::loading());
        if (!scene->framesUntil([] { return !scene->listShown(); })) {
            state.SkipWithError("the loading animation was not shown");
            break;
        }
        if (!scene->settle()) {
            state.SkipWithError("the loading animation did not come to rest");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        courses->handleResult(page);
        const auto shownAt = scene->framesUntil([] { return scene->listShown(); });
        if (!shownAt) {
            state.SkipWithError("the list was not shown");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(*shownAt - start).count());
        if (!bench::findItem(scene->tabArea(), QStringLiteral("toDoCourseListingView"))) {
            state.SkipWithError("the Courses tab's list was not the one shown");
            break;
        }
    }
}

void BM_CoursesFirstFrame20(benchmark::State &state)
{
    coursesFirstFrame(state, 20);
}

void BM_CoursesFirstFrame500(benchmark::State &state)
{
    coursesFirstFrame(state, 500);
}

BENCHMARK(BM_KindTapToFirstFrameEmpty)->UseManualTime()->Iterations(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KindTapToFirstFrame20)->UseManualTime()->Iterations(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KindTapToFirstFrame200)->UseManualTime()->Iterations(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoursesFirstFrame20)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoursesFirstFrame500)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// "least/median/greatest ms" of the function's repetitions.
std::string spread(bench::MedianReporter &reporter, const char *function)
{
    const std::vector<double> &times = reporter.realTimes[function];
    if (times.empty())
        return std::string("not run");
    const auto [least, most] = std::minmax_element(times.begin(), times.end());
    char text[96];
    std::snprintf(text, sizeof text, "%.2f/%.2f/%.2f ms", *least, bench::median(times), *most);
    return std::string(text);
}

} // namespace

int main(int argc, char **argv)
{
    const bench::OffscreenRun run(argc, argv);
    Scene shared;
    scene = &shared;
    if (!shared.make())
        return 2;

    if (!bench::initialiseInterleaved(argc, argv, {"--benchmark_repetitions=15"}))
        return 1;
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double tapEmpty = reporter.median("BM_KindTapToFirstFrameEmpty");
    const double tapSmall = reporter.median("BM_KindTapToFirstFrame20");
    const double tapLarge = reporter.median("BM_KindTapToFirstFrame200");
    const double coursesSmall = reporter.median("BM_CoursesFirstFrame20");
    const double coursesLarge = reporter.median("BM_CoursesFirstFrame500");
    std::printf("Kind-strip tap to the new tab's first frame, min/median/max: empty tab %s, loaders of 20 "
                "to-dos %s, of 200 %s\n",
                spread(reporter, "BM_KindTapToFirstFrameEmpty").c_str(),
                spread(reporter, "BM_KindTapToFirstFrame20").c_str(),
                spread(reporter, "BM_KindTapToFirstFrame200").c_str());
    const auto over = [](double measured, double floor) { return floor > 0 ? measured / floor : 0.0; };
    bool within = bench::verdict("Tap to a tab of 20 to-dos over the tap to an empty tab",
                                 over(tapSmall, tapEmpty), 1.5);
    within &= bench::verdict("Tap to a tab of 200 to-dos over the tap to a tab of 20",
                             over(tapLarge, tapSmall), 1.5);
    std::printf("Courses tab's reply to its list's first frame, min/median/max: 20 to-dos %s, 500 %s\n",
                spread(reporter, "BM_CoursesFirstFrame20").c_str(),
                spread(reporter, "BM_CoursesFirstFrame500").c_str());
    within &= bench::verdict("Courses tab's 500 to-dos over 20", over(coursesLarge, coursesSmall), 2.0);
    benchmark::Shutdown();
    return within ? 0 : 1;
}
