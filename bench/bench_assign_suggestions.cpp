// The assign forms' suggestion list per keystroke: the typed text changes and the list under the chip
// input is searched again and its rows made, over 5,000 assignable entries against 50. Every entry
// matches the typed text (the worst case: the list holds them all), so the work is linear in the
// entries: the ratio stays at or below the 100 of the lists' sizes (bound 150, as the to-do form's).

#include "BenchFigures.h"
#include "assign/AssignFormRules.h"
#include "assign/AssignTodoUserListViewModel.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdio>

namespace {

void keystrokesOver(benchmark::State &state, int entries)
{
    AssignTodoUserListViewModel vm;
    QList<AssignUsers> users;
    for (int id = 1; id <= entries; ++id) {
        AssignUsers user;
        user.id = id;
        user.fullName = QStringLiteral("Colleague %1").arg(id);
        user.email = QStringLiteral("colleague.%1@fjordline.example").arg(id);
        user.canEnroll = id % 3 != 0;
        users.append(user);
    }
    vm.setAllUsersArrays(users);
    AssignFormRules rules;
    rules.setUserListViewModel(&vm);
    vm.chips()->userTyped(QStringLiteral("C"));
    bool longer = false;
    for (auto _ : state) {
        vm.chips()->userTyped(longer ? QStringLiteral("Col") : QStringLiteral("Co"));
        longer = !longer;
        benchmark::DoNotOptimize(rules.suggestions().size());
    }
}

void BM_Keystroke50(benchmark::State &state)
{
    keystrokesOver(state, 50);
}
void BM_Keystroke5000(benchmark::State &state)
{
    keystrokesOver(state, 5000);
}

} // namespace

BENCHMARK(BM_Keystroke50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Keystroke5000)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (!bench::initialiseInterleaved(argc, argv, {"--benchmark_repetitions=9"}))
        return 1;
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double few = reporter.median("BM_Keystroke50");
    if (few > 0)
        bench::verdict("Suggestion list per keystroke over 5,000 entries against 50",
                       reporter.median("BM_Keystroke5000") / few, 150.0);
    benchmark::Shutdown();
    return 0;
}
