// The question and summary views' state over a large stored attempt, as the learner feels it.
//
// 1. Opening: the question controller and the summary grid made over a stored attempt of 300 questions
//    with 5 options each (both read the attempt from the store). The floor, run side by side, is one bare
//    read of the same questions through the answer store.
// 2. One selection (a tap): the durable write, the store's change signal and both views taking the
//    change, over attempts of 30, 300 and 3,000 questions. Two floors: the same durable write on a
//    handler of the same store that nobody listens to (the tap's own cost beside the disk's), and the
//    tap at 30 questions (a tap must not grow with the test). Bounds: each tap within 1.5 times its
//    write, the tap at 3,000 within 1.5 times the tap at 30.
//
// Each repetition takes a batch of taps and of floor writes per size, interleaved tap by tap in an
// order that turns, so that the noise of a shared machine falls alike on a figure and its floors; the
// ratios are taken per repetition (of the batches' sums) and printed as min / median / max ("--rounds N"
// sets the repetitions). Exits 1 when a median ratio is past its bound. The folder is a temporary one under
// TMPDIR; set VELMORA_BENCH_DIR to measure another disk.

#include "BenchFigures.h"
#include "app/LocalObjectStore.h"
#include "assessment/DatabaseHandler.h"
#include "assessment/TestInfo.h"
#include "assessment/TestQuestionController.h"
#include "assessment/TestSummaryModel.h"
#include "assessment/TestViewModel.h"
#include "kit/Console.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const QString account = QStringLiteral("bench@127.0.0.1:1");
constexpr int openQuestionCount = 300;
constexpr int optionCount = 5;
constexpr int openRounds = 30;
constexpr int tapsPerBatch = 16;
constexpr double tapBound = 1.5;
constexpr std::array<int, 3> sizes{30, 300, 3000};

TestInfo attempt(int questionCount)
{
    TestInfo info;
    info.testId = 70001;
    info.attemptId = 90001;
    info.timeSpent = QStringLiteral("00:00:00");
    for (int q = 0; q < questionCount; ++q) {
        TestInfoQuestion question{500000 + q,
                                  QStringLiteral("<p>Question %1: which answer fits best?</p>").arg(q),
                                  QStringLiteral("Read it twice."),
                                  {}};
        for (int o = 0; o < optionCount; ++o)
            question.options.append(TestInfoOption{
                qint64(q) * 10 + o + 1, QStringLiteral("<p>Option %1 of question %2</p>").arg(o).arg(q),
                false, std::nullopt});
        info.questions.append(question);
    }
    return info;
}

double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Figures {
    double min = 0;
    double median = 0;
    double max = 0;
};

Figures figures(const std::vector<double> &values)
{
    if (values.empty())
        return {};
    const auto [low, high] = std::minmax_element(values.cbegin(), values.cend());
    return {*low, bench::median(values), *high};
}

// One attempt in a store of its own, with both views over it on the middle question, and a second
// handler on the same store whose writes nobody hears.
struct Attempt {
    int questionCount = 0;
    std::unique_ptr<LocalObjectStore> store;
    DatabaseHandler answers;
    DatabaseHandler quiet;
    std::unique_ptr<TestViewModel> testVM;
    std::unique_ptr<TestQuestionController> questions;
    std::unique_ptr<TestSummaryModel> summary;
    qint64 row = 0;
    int taps = 0;
    int writes = 0;

    bool open(const QTemporaryDir &folder, int count)
    {
        questionCount = count;
        store =
            std::make_unique<LocalObjectStore>(folder.filePath(QStringLiteral("Test-%1.sqlite").arg(count)));
        answers.setAccountProvider([] { return account; });
        quiet.setAccountProvider([] { return account; });
        if (!answers.attach(store.get()) || !quiet.attach(store.get()) ||
            !answers.storeAttempt(attempt(count), false))
            return false;
        row = answers.firstQuestionSet()->row;
        testVM = std::make_unique<TestViewModel>(answers);
        questions = std::make_unique<TestQuestionController>();
        questions->setTestVM(testVM.get());
        questions->setCurrentQuestionNum(count / 2 + 1);
        summary = std::make_unique<TestSummaryModel>();
        summary->setTestVM(testVM.get());
        return questions->questionCount() == count && summary->count() == count;
    }

    // One tap on the question on show, each a different option than the last: its time in ms.
    std::optional<double> tap()
    {
        const qint64 question = questionCount / 2;
        QElapsedTimer timer;
        timer.start();
        if (!questions->selectOption(double(question * 10 + (taps++ % optionCount) + 1)))
            return std::nullopt;
        // Written, announced and taken by both views before the call returned.
        if (!summary->isAnswered(int(question)) || !questions->isAnswered())
            return std::nullopt;
        return elapsedMs(timer);
    }

    // The same durable write, on another question, that no view hears.
    std::optional<double> write()
    {
        const qint64 question = 10;
        QElapsedTimer timer;
        timer.start();
        if (!quiet.selectOption(row, 500000 + question, question * 10 + (writes++ % optionCount) + 1))
            return std::nullopt;
        return elapsedMs(timer);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    Console::setSink([](const QString &) {});
    const int repetitions = bench::roundsOption(argc, argv, 21);
    const QString base = qEnvironmentVariable("VELMORA_BENCH_DIR");
    QTemporaryDir folder(base.isEmpty() ? QDir::tempPath() + QStringLiteral("/question-bench-XXXXXX")
                                        : base + QStringLiteral("/question-bench-XXXXXX"));

    // 1. Opening, against one bare read.
    {
        Attempt opened;
        if (!opened.open(folder, openQuestionCount)) {
            std::fprintf(stderr, "the attempt could not be stored\n");
            return 1;
        }
        std::vector<double> openMs;
        std::vector<double> readFloorMs;
        std::vector<double> ratios;
        QElapsedTimer timer;
        for (int round = 0; round < openRounds; ++round) {
            timer.start();
            {
                TestQuestionController questions;
                questions.setTestVM(opened.testVM.get());
                TestSummaryModel summary;
                summary.setTestVM(opened.testVM.get());
                if (questions.questionCount() != openQuestionCount || summary.count() != openQuestionCount)
                    return 1;
                openMs.push_back(elapsedMs(timer));
            }
            timer.start();
            if (opened.answers.questions(opened.row).size() != openQuestionCount)
                return 1;
            readFloorMs.push_back(elapsedMs(timer));
            ratios.push_back(openMs.back() / readFloorMs.back());
        }
        const Figures ratio = figures(ratios);
        std::printf("open both views over %d questions x %d options, %d rounds:\n", openQuestionCount,
                    optionCount, openRounds);
        std::printf("  open: %.3f ms, floor (one bare read of the attempt): %.3f ms; ratio min %.2f / median "
                    "%.2f / max %.2f\n",
                    bench::median(openMs), bench::median(readFloorMs), ratio.min, ratio.median, ratio.max);
    }

    // 2. One tap, per size, against its own durable write and against the tap at the smallest size.
    std::array<Attempt, sizes.size()> attempts;
    for (std::size_t s = 0; s < sizes.size(); ++s) {
        if (!attempts[s].open(folder, sizes[s])) {
            std::fprintf(stderr, "the attempt of %d questions could not be stored\n", sizes[s]);
            return 1;
        }
    }
    std::array<std::vector<double>, sizes.size()> tapMs;
    std::array<std::vector<double>, sizes.size()> writeMs;
    std::array<std::vector<double>, sizes.size()> tapOverWrite;
    std::array<std::vector<double>, sizes.size()> tapOverSmallest;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        // Tap by tap, each size in turn (the first one moving on each time) and each tap beside its
        // write (which goes first alternating), so that a burst of the disk's or the machine's noise
        // falls on a figure and its floors alike.
        std::array<double, sizes.size()> tapSum{};
        std::array<double, sizes.size()> writeSum{};
        for (int i = 0; i < tapsPerBatch; ++i) {
            for (std::size_t step = 0; step < sizes.size(); ++step) {
                const std::size_t s = (step + std::size_t(i + repetition)) % sizes.size();
                Attempt &at = attempts[s];
                std::optional<double> tap;
                std::optional<double> write;
                if ((i + repetition) % 2 == 0) {
                    tap = at.tap();
                    write = at.write();
                } else {
                    write = at.write();
                    tap = at.tap();
                }
                if (!tap || !write) {
                    std::fprintf(stderr, "a selection at %d questions was not stored\n", sizes[s]);
                    return 1;
                }
                tapSum[s] += *tap;
                writeSum[s] += *write;
            }
        }
        for (std::size_t s = 0; s < sizes.size(); ++s) {
            tapMs[s].push_back(tapSum[s] / tapsPerBatch);
            writeMs[s].push_back(writeSum[s] / tapsPerBatch);
            tapOverWrite[s].push_back(tapSum[s] / writeSum[s]);
            tapOverSmallest[s].push_back(tapSum[s] / tapSum[0]);
        }
    }

    bool withinBounds = true;
    std::printf("one selection (durable write, change signal, both views), %d repetitions of %d taps:\n",
                repetitions, tapsPerBatch);
    for (std::size_t s = 0; s < sizes.size(); ++s) {
        const Figures tap = figures(tapMs[s]);
        const Figures write = figures(writeMs[s]);
        const Figures ratio = figures(tapOverWrite[s]);
        std::printf("  %5d questions: tap %.3f ms (min %.3f, max %.3f), floor (its durable write, nobody "
                    "listening) %.3f ms; tap / write min %.2f / median %.2f / max %.2f (bound %.1f)\n",
                    sizes[s], tap.median, tap.min, tap.max, write.median, ratio.min, ratio.median, ratio.max,
                    tapBound);
        withinBounds = withinBounds && ratio.median <= tapBound;
    }
    for (std::size_t s = 1; s < sizes.size(); ++s) {
        const Figures ratio = figures(tapOverSmallest[s]);
        std::printf("  tap at %d / tap at %d questions: min %.2f / median %.2f / max %.2f%s\n", sizes[s],
                    sizes[0], ratio.min, ratio.median, ratio.max,
                    s + 1 == sizes.size() ? " (bound 1.5)" : "");
        if (s + 1 == sizes.size())
            withinBounds = withinBounds && ratio.median <= tapBound;
    }
    if (!withinBounds)
        std::printf("a selection ratio is past its bound\n");
    return withinBounds ? 0 : 1;
}
