// The question and summary views' state over a large stored attempt, as the learner feels it.
//
// 1. Opening: the question controller and the summary grid made over a stored attempt of 300 questions
//    with 5 options each (both read the attempt from the store). The floor, run side by side, is one bare
//    read of the same questions through the answer store.
// 2. One selection: the tap's durable write, the store's change signal, and both views reading the
//    attempt again. The floor is the same durable write on a handler that nobody listens to.
//
// Each figure is the median of its rounds, taken alternately with its floor. The folder is a temporary
// one under TMPDIR; set VELMORA_BENCH_DIR to measure another disk.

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
#include <cstdio>
#include <vector>

namespace {

const QString account = QStringLiteral("bench@127.0.0.1:1");
constexpr int questionCount = 300;
constexpr int optionCount = 5;
constexpr int rounds = 30;

TestInfo attempt()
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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values.at(values.size() / 2);
}

double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    Console::setSink([](const QString &) {});
    const QString base = qEnvironmentVariable("VELMORA_BENCH_DIR");
    QTemporaryDir folder(base.isEmpty() ? QDir::tempPath() + QStringLiteral("/question-bench-XXXXXX")
                                        : base + QStringLiteral("/question-bench-XXXXXX"));
    LocalObjectStore store(folder.filePath(QStringLiteral("Test.sqlite")));
    DatabaseHandler answers;
    answers.setAccountProvider([] { return account; });
    // The floor's writer: the same store, no listeners.
    DatabaseHandler quietAnswers;
    quietAnswers.setAccountProvider([] { return account; });
    if (!answers.attach(&store) || !quietAnswers.attach(&store) || !answers.storeAttempt(attempt(), false)) {
        std::fprintf(stderr, "the attempt could not be stored\n");
        return 1;
    }
    const qint64 row = answers.firstQuestionSet()->row;
    TestViewModel testVM(answers);

    // 1. Opening, against one bare read.
    std::vector<double> openMs;
    std::vector<double> readFloorMs;
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
        timer.start();
        {
            TestQuestionController questions;
            questions.setTestVM(&testVM);
            TestSummaryModel summary;
            summary.setTestVM(&testVM);
            if (questions.questionCount() != questionCount || summary.count() != questionCount)
                return 1;
            openMs.push_back(elapsedMs(timer));
        }
        timer.start();
        if (answers.questions(row).size() != questionCount)
            return 1;
        readFloorMs.push_back(elapsedMs(timer));
    }

    // 2. One selection through the question view, against the same write that nobody hears.
    TestQuestionController questions;
    questions.setTestVM(&testVM);
    questions.setCurrentQuestionNum(150);
    TestSummaryModel summary;
    summary.setTestVM(&testVM);
    std::vector<double> selectMs;
    std::vector<double> writeFloorMs;
    for (int round = 0; round < rounds; ++round) {
        const qint64 option = qint64(149) * 10 + (round % optionCount) + 1;
        timer.start();
        if (!questions.selectOption(double(option)))
            return 1;
        // Written, announced and read again by both views before the call returned.
        if (!summary.isAnswered(149) || !questions.isAnswered())
            return 1;
        selectMs.push_back(elapsedMs(timer));

        timer.start();
        if (!quietAnswers.selectOption(row, 500000 + 10, qint64(10) * 10 + (round % optionCount) + 1))
            return 1;
        writeFloorMs.push_back(elapsedMs(timer));
    }

    const double open = median(openMs);
    const double readFloor = median(readFloorMs);
    const double select = median(selectMs);
    const double writeFloor = median(writeFloorMs);
    std::printf("question and summary views over %d questions x %d options, median of %d rounds:\n",
                questionCount, optionCount, rounds);
    std::printf("  open both views: %.3f ms (floor, one bare read of the attempt: %.3f ms; ratio %.2f)\n",
                open, readFloor, open / readFloor);
    std::printf(
        "  one selection (write, change signal, re-read by both): %.3f ms (floor, the bare durable write: "
        "%.3f ms; ratio %.2f)\n",
        select, writeFloor, select / writeFloor);
    return 0;
}
