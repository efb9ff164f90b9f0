// The content-dripping rule over a large course: 200 units of 50 items, the learner half-way through.
// The floor is a const walk of the same detail, reading every item's id and completion as the rule
// must; the rule finds the first item not done and marks every item open or locked, on a detail it is
// handed (moved) as the course screens hand over a reply's detail. Each pass moves the learner on by
// one item or back, as a recorded completion does, so that the rule has flags to change. Their ratio
// shows whether the rule stays one pass over the course without copying it (bound 3), or copies the
// course or grows with it. The time of one rule is printed as well.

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

void BM_ConstWalk(benchmark::State &state)
{
    const CourseDetail &detail = largeCourse();
    for (auto _ : state) {
        qint64 sum = 0;
        for (const Primary &unit : detail.structurePrimaryList)
            for (const Secondary &item : *unit.secondary)
                sum += item.structureSecondaryId + CourseDrippingHandler::isSecondaryCompleted(item);
        benchmark::DoNotOptimize(sum);
    }
}

void BM_DripRule(benchmark::State &state)
{
    // The rule's own detail, made once outside the timing: every later pass works on it in place.
    CourseDetail detail = largeCourse();
    detail = CourseDrippingHandler::updateIsOpenStatus(std::move(detail), std::nullopt, true).detail;
    bool further = false;
    for (auto _ : state) {
        const std::optional<qint64> waiting = CourseDrippingHandler::findFirstUncompletedSecondary(detail);
        const std::optional<qint64> first =
            further && waiting ? std::optional<qint64>(*waiting + 1) : waiting;
        further = !further;
        CourseDrippingHandler::Marked marked =
            CourseDrippingHandler::updateIsOpenStatus(std::move(detail), first, true);
        if (marked.position.primaryIndex != unitCount / 2) {
            state.SkipWithError("the rule found the wrong position");
            break;
        }
        detail = std::move(marked.detail);
        benchmark::DoNotOptimize(detail);
    }
}

BENCHMARK(BM_ConstWalk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DripRule)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (!bench::initialiseInterleaved(argc, argv, {"--benchmark_repetitions=9"}))
        return 1;
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto figures = [&reporter](const char *function) {
        std::vector<double> times = reporter.realTimes[function];
        std::sort(times.begin(), times.end());
        return times;
    };
    const std::vector<double> floorTimes = figures("BM_ConstWalk");
    const std::vector<double> ruleTimes = figures("BM_DripRule");
    const double floorTime = bench::median(floorTimes);
    const double ruleTime = bench::median(ruleTimes);
    if (floorTime > 0 && ruleTime > 0) {
        std::printf("Drip rule over %d units of %d items, %zu repetitions (min / median / max): "
                    "%.1f / %.1f / %.1f us; const walk %.1f / %.1f / %.1f us\n",
                    unitCount, itemsPerUnit, ruleTimes.size(), ruleTimes.front(), ruleTime, ruleTimes.back(),
                    floorTimes.front(), floorTime, floorTimes.back());
        std::printf("ratio of the minima / medians / maxima %.2f / %.2f / %.2f (bound 3.00 on the medians)\n",
                    ruleTimes.front() / floorTimes.front(), ruleTime / floorTime,
                    ruleTimes.back() / floorTimes.back());
    }
    benchmark::Shutdown();
    return 0;
}
