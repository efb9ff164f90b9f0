#pragma once

// What every bench here shares: the median of a run's figures, and Google Benchmark started with
// interleaved repetitions whose times are kept per benchmark, so that a ratio against a floor is taken
// from medians on which the noise of a shared machine fell alike.

#include "kit/JSONCoding.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace bench {

// The decoder the reply step reads the server's snake-case replies with.
inline const JSONDecoder &serverDecoder()
{
    static const JSONDecoder made = [] {
        JSONDecoder decoder;
        decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
        return decoder;
    }();
    return made;
}

// The median of the values; 0 for none.
template <typename Value> double median(std::vector<Value> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? double(values[middle])
                             : (double(values[middle - 1]) + double(values[middle])) / 2;
}

// The least, median and greatest of a run's figures; zeros for none.
struct Spread {
    double least = 0;
    double median = 0;
    double most = 0;
};

inline Spread spreadOf(const std::vector<double> &values)
{
    if (values.empty())
        return {};
    const auto [least, most] = std::minmax_element(values.begin(), values.end());
    return {*least, bench::median(values), *most};
}

// The heading of a table of spreads: a line saying what ran, then the min, median and max columns.
inline void printSpreadHeading(const char *what, int rounds)
{
    std::printf("\n%s, %d interleaved rounds after a warm-up\n", what, rounds);
    std::printf("%-58s %9s %9s %9s\n", "", "min", "median", "max");
}

// A row of that table: the least, median and most of `values`, each divided by `scale`, and the unit.
inline void printSpread(const char *what, const std::vector<double> &values, const char *unit,
                        double scale = 1)
{
    const Spread spread = spreadOf(values);
    std::printf("%-58s %9.2f %9.2f %9.2f %s\n", what, spread.least / scale, spread.median / scale,
                spread.most / scale, unit);
}

// Prints as usual and keeps every repetition's real and CPU times per benchmark function.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::vector<double>> realTimes;
    std::map<std::string, std::vector<double>> cpuTimes;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            realTimes[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
            cpuTimes[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The median real time of the function's repetitions; 0 when it did not run.
    double median(const std::string &function) const
    {
        const auto found = realTimes.find(function);
        return found == realTimes.end() ? 0 : bench::median(found->second);
    }

    std::size_t repetitions(const std::string &function) const
    {
        const auto found = realTimes.find(function);
        return found == realTimes.end() ? 0 : found->second.size();
    }
};

// Prints "<what>, median of N repetitions: M <unit> against F <unit>, ratio R" for the medians of two
// benchmark functions; nothing when either did not run.
inline void printMedianRatio(const MedianReporter &reporter, const char *what, const std::string &measured,
                             const std::string &floor, const char *unit)
{
    const double measuredTime = reporter.median(measured);
    const double floorTime = reporter.median(floor);
    if (measuredTime > 0 && floorTime > 0)
        std::printf("%s, median of %zu repetitions: %.3f %s against %.3f %s, ratio %.2f\n", what,
                    reporter.repetitions(measured), measuredTime, unit, floorTime, unit,
                    measuredTime / floorTime);
}

// Prints a bounded ratio with its verdict, taken from the ratio itself: "<what>: ratio R (bound B):
// within" or "... above". A ratio that could not be measured (0 or less) is "not measured". Answers
// whether the ratio is within its bound.
inline bool verdict(const char *what, double ratio, double bound)
{
    if (ratio <= 0) {
        std::printf("%s: not measured (bound %.2f)\n", what, bound);
        return false;
    }
    const bool within = ratio <= bound;
    std::printf("%s: ratio %.2f (bound %.2f): %s\n", what, ratio, bound, within ? "within" : "above");
    return within;
}

// The "--rounds N" of a bench that runs its own rounds: `fallback` when absent, kept within 1 to 200.
inline int roundsOption(int argc, char **argv, int fallback)
{
    int rounds = fallback;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--rounds") == 0)
            rounds = std::clamp(std::atoi(argv[i + 1]), 1, 200);
    return rounds;
}

// Starts Google Benchmark with the given defaults ("--benchmark_repetitions=9", …) and random
// interleaving, each unless the command line sets that flag itself. False on an unknown argument.
inline bool initialiseInterleaved(int argc, char **argv, std::initializer_list<const char *> defaults)
{
    static std::vector<std::string> added;
    std::vector<char *> args(argv, argv + argc);
    const auto given = [&](const std::string &flag) {
        return std::any_of(args.begin() + 1, args.end(), [&](const char *arg) {
            return std::strncmp(arg, flag.c_str(), flag.size()) == 0;
        });
    };
    std::vector<std::string> wanted(defaults.begin(), defaults.end());
    wanted.emplace_back("--benchmark_enable_random_interleaving=true");
    for (const std::string &flag : wanted) {
        if (!given(flag.substr(0, flag.find('='))))
            added.push_back(flag);
    }
    for (std::string &flag : added)
        args.push_back(flag.data());
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    return !benchmark::ReportUnrecognizedArguments(count, args.data());
}

// A field of /proc/self/status ("VmRSS:", "VmHWM:"), in bytes; -1 when it cannot be read.
inline long long statusBytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    const std::size_t length = std::strlen(field);
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, length, field) == 0)
            return std::atoll(line.c_str() + length) * 1024;
    return -1;
}

// Starts a new peak: the kernel sets the high-water mark to the present resident size.
inline void resetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

} // namespace bench
