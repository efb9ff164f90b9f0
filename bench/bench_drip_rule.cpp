// The content-dripping rule over a large course: 200 units of 50 items, the learner half-way through.
// The floor is what the rule cannot avoid, a copy of the detail with a walk over every item; the rule
// finds the first item not done and marks every item open or locked. Their ratio shows whether the
// rule stays one pass over the course (near 1) or grows with it (a search per item would show as a
// ratio in the hundreds). The time of one rule is printed as well.

#include "BenchFigures.h"
#include "player/CourseDrippingHandler.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int unitCount = 200;
constexpr int itemsPerUnit = 50;

const CourseDetail &largeCourse()
{
    static const CourseDetail detail = [] {
        CourseDetail made;
        made.id = 104;
        made.isEnableContentDripping = true;
        made.isEnrolled = true;
        const int done = unitCount * itemsPerUnit / 2;
        int position = 0;
        for (int unit = 0; unit < unitCount; ++unit) {
            QList<Secondary> items;
            for (int item = 0; item < itemsPerUnit; ++item, ++position) {
                Secondary secondary;
                secondary.structureSecondaryId = 100000 + position;
                secondary.order = item + 1;
                secondary.type = item % 5 == 4 ? SecondaryType::test : SecondaryType::content;
                if (secondary.type == SecondaryType::test) {
                    secondary.test = Test{};
                    secondary.test->isCompleted = position < done;
                } else {
                    secondary.content = SecondaryContent{
                        QStringLiteral("Lesson %1").arg(position), position < done, std::nullopt, {}};
                }
                items.append(secondary);
            }
            made.structurePrimaryList.append(Primary::make(3000 + unit, unit + 1, itemsPerUnit, true,
                                                           QStringLiteral("Unit %1").arg(unit + 1), false,
                                                           false, items));
        }
        return made;
    }();
    return detail;
}

void BM_CopyAndWalk(benchmark::State &state)
{
    const CourseDetail &detail = largeCourse();
    for (auto _ : state) {
        CourseDetail copy = detail;
        qint64 sum = 0;
        for (Primary &unit : copy.structurePrimaryList)
            for (Secondary &item : *unit.secondary)
                sum += item.structureSecondaryId;
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(copy);
    }
}

void BM_DripRule(benchmark::State &state)
{
    const CourseDetail &detail = largeCourse();
    for (auto _ : state) {
        const std::optional<qint64> first = CourseDrippingHandler::findFirstUncompletedSecondary(detail);
        CourseDrippingHandler::Marked marked = CourseDrippingHandler::updateIsOpenStatus(detail, first, true);
        if (marked.position.primaryIndex != unitCount / 2) {
            state.SkipWithError("the rule found the wrong position");
            break;
        }
        benchmark::DoNotOptimize(marked);
    }
}

BENCHMARK(BM_CopyAndWalk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DripRule)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (!bench::initialiseInterleaved(argc, argv, {"--benchmark_repetitions=9"}))
        return 1;
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double floorTime = reporter.median("BM_CopyAndWalk");
    const double ruleTime = reporter.median("BM_DripRule");
    if (floorTime > 0 && ruleTime > 0)
        std::printf("Drip rule over %d units of %d items, median of %zu repetitions: %.1f us; "
                    "copy and walk %.1f us; ratio %.2f (bound 4.00)\n",
                    unitCount, itemsPerUnit, reporter.repetitions("BM_DripRule"), ruleTime, floorTime,
                    ruleTime / floorTime);
    benchmark::Shutdown();
    return 0;
}
