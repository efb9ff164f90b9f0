// The instructor-led course list's append cost as it grows: 100 pages of 10 courses go through the
// list's pager (de-duplicating by id, as the list does), and the time of appending page 2 is set beside
// that of page 100, each the median of its rounds, run interleaved. The page-100 append should stay
// within twice the page-2 one: the de-duplication keeps a set of the ids seen, so a page costs the
// same however long the list is. Prints the medians and their ratio.
//
//   bench_ilt_list [--rounds N]     N rounds after one warm-up round (default 25, at most 200)

#include "BenchFigures.h"
#include "ilt/ILTCourses.h"
#include "ui/Pager.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

namespace {

constexpr int pageSize = 10;
constexpr int pages = 100;

QList<ILTCourses> page(int number)
{
    QList<ILTCourses> rows;
    for (int i = 0; i < pageSize; ++i) {
        ILTCourses course = ILTCourses::placeholder(qint64(number) * pageSize + i);
        course.name = QStringLiteral("Field class %1: pallet handling").arg(number * pageSize + i);
        course.enrollmentConfirmation = QString();
        rows.append(course);
    }
    return rows;
}

QList<Pager<ILTCourses>::Role> roles()
{
    return {{"courseId", [](const ILTCourses &course) { return QVariant(course.id); }},
            {"iltCourse", [](const ILTCourses &course) { return QVariant::fromValue(course); }},
            {"name", [](const ILTCourses &course) { return QVariant(course.name.value_or(QString())); }}};
}

// Nanoseconds of each page's append, pages 1 to 100, in one run from an empty list: page 2 and page
// 100 of a round are measured side by side in the same list.
std::vector<double> appendTimes(const std::vector<QList<ILTCourses>> &replies)
{
    Pager<ILTCourses> pager(roles(), true);
    PageRequest sent;
    const int state = pager.addState([&sent](const PageRequest &request) { sent = request; });
    std::vector<double> times;
    times.reserve(replies.size());
    QElapsedTimer clock;
    for (const QList<ILTCourses> &reply : replies) {
        if (times.empty())
            pager.load(state);
        else
            pager.loadMore(state);
        clock.start();
        pager.accept(sent, reply, qint64(pageSize) * pages);
        times.push_back(double(clock.nsecsElapsed()));
    }
    return times;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = bench::roundsOption(argc, argv, 25);
    std::vector<QList<ILTCourses>> replies;
    for (int i = 0; i < pages; ++i)
        replies.push_back(page(i));
    std::vector<double> second;
    std::vector<double> hundredth;
    for (int round = 0; round <= rounds; ++round) {
        const std::vector<double> times = appendTimes(replies);
        if (round == 0)
            continue; // warm-up
        second.push_back(times.at(1));
        hundredth.push_back(times.at(pages - 1));
    }
    const double secondMedian = bench::median(second) / 1000;
    const double hundredthMedian = bench::median(hundredth) / 1000;
    const double ratio = secondMedian > 0 ? hundredthMedian / secondMedian : 0.0;
    std::printf("append of page 2:   %8.2f us (median of %d)\n", secondMedian, rounds);
    std::printf("append of page 100: %8.2f us (median of %d)\n", hundredthMedian, rounds);
    return bench::verdict("Append of page 100 over page 2", ratio, 2.0) ? 0 : 1;
}
