// The answer store's cost as the learner feels it.
//
// 1. One durable answer save (selectOption: one transaction, committed with the write-ahead log and
//    synchronous FULL) in a stored attempt of 200 questions with 5 options, over 1,000 saves: median and
//    99th percentile. The floor, run side by side in the same folder, is a bare one-row UPDATE committed
//    the same durable way: the ratio shows what the store adds to the disk's own cost.
// 2. Storing a 300-question attempt from a continueTest reply: decoding the reply's JSON and replacing
//    the stored attempt in one transaction.
//
// The folder is a temporary one under TMPDIR; set VELMORA_BENCH_DIR to measure another disk.

#include "api/ReplyEnvelopes.h"
#include "app/LocalObjectStore.h"
#include "assessment/DatabaseHandler.h"
#include "assessment/TestInfo.h"
#include "kit/Console.h"
#include "kit/JSONCoding.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString account = QStringLiteral("bench@127.0.0.1:1");

QByteArray continueReply(int questions, int options)
{
    QJsonArray list;
    for (int q = 0; q < questions; ++q) {
        QJsonArray choices;
        for (int o = 0; o < options; ++o)
            choices.append(
                QJsonObject{{"id", qint64(q) * 10 + o + 1},
                            {"option", QStringLiteral("<p>Option %1 of question %2</p>").arg(o).arg(q)},
                            {"is_selected", false}});
        list.append(
            QJsonObject{{"id", 500000 + q},
                        {"question", QStringLiteral("<p>Question %1: which answer fits best?</p>").arg(q)},
                        {"hint", QStringLiteral("Read it twice.")},
                        {"options", choices}});
    }
    const QJsonObject result{
        {"test_id", 70001}, {"attempt_id", 90001}, {"time_spent", "00:00:00"}, {"questions", list}};
    return QJsonDocument(QJsonObject{{"success", true}, {"result", result}}).toJson(QJsonDocument::Compact);
}

std::optional<TestInfo> decode(const QByteArray &reply)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    auto envelope = decoder.decode<SuccessResponse<TestInfo>>(reply);
    if (envelope.isFailure() || !envelope.value().result)
        return std::nullopt;
    return *envelope.value().result;
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(share * double(values.size() - 1) + 0.5));
    return values.at(index);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    Console::setSink([](const QString &) {});
    const QString base = qEnvironmentVariable("VELMORA_BENCH_DIR");
    QTemporaryDir folder(base.isEmpty() ? QDir::tempPath() + QStringLiteral("/answer-bench-XXXXXX")
                                        : base + QStringLiteral("/answer-bench-XXXXXX"));
    LocalObjectStore store(folder.filePath(QStringLiteral("Test.sqlite")));
    DatabaseHandler answers;
    answers.setAccountProvider([] { return account; });
    if (!answers.attach(&store)) {
        std::fprintf(stderr, "the store did not open\n");
        return 1;
    }

    // 1. Saves in a 200-question, 5-option attempt, against the floor.
    const std::optional<TestInfo> attempt = decode(continueReply(200, 5));
    if (!attempt || !answers.storeAttempt(*attempt, false))
        return 1;
    const qint64 row = answers.firstQuestionSet()->row;
    QSqlQuery floorSetUp(*store.database());
    floorSetUp.exec(
        QStringLiteral("CREATE TABLE IF NOT EXISTS bench_floor (id INTEGER PRIMARY KEY, v INTEGER)"));
    floorSetUp.exec(QStringLiteral("INSERT OR REPLACE INTO bench_floor (id, v) VALUES (1, 0)"));
    QSqlQuery floorUpdate(*store.database());
    floorUpdate.prepare(QStringLiteral("UPDATE bench_floor SET v = ? WHERE id = 1"));

    constexpr int saves = 1000;
    QRandomGenerator random(7);
    std::vector<double> saveMs;
    std::vector<double> floorMs;
    saveMs.reserve(saves);
    floorMs.reserve(saves);
    QElapsedTimer timer;
    for (int i = 0; i < saves; ++i) {
        const int q = random.bounded(200);
        const qint64 option = qint64(q) * 10 + random.bounded(5) + 1;
        timer.start();
        if (!answers.selectOption(row, 500000 + q, option))
            return 1;
        saveMs.push_back(double(timer.nsecsElapsed()) / 1e6);

        timer.start();
        store.performChanges([&](QSqlDatabase &) {
            floorUpdate.addBindValue(i);
            return floorUpdate.exec();
        });
        floorMs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const double median = percentile(saveMs, 0.5);
    const double p99 = percentile(saveMs, 0.99);
    const double floorMedian = percentile(floorMs, 0.5);
    const double floorP99 = percentile(floorMs, 0.99);
    std::printf("durable answer save, 200 questions x 5 options, %d saves:\n", saves);
    std::printf("  median %.3f ms, p99 %.3f ms\n", median, p99);
    std::printf("  floor (one-row durable UPDATE): median %.3f ms, p99 %.3f ms\n", floorMedian, floorP99);
    std::printf("  ratio to floor: median %.2f, p99 %.2f\n", median / floorMedian, p99 / floorP99);

    // 2. A 300-question attempt from a continueTest reply: decoding, then storing.
    const QByteArray reply = continueReply(300, 5);
    std::vector<double> decodeMs;
    std::vector<double> storeMs;
    for (int round = 0; round < 20; ++round) {
        timer.start();
        const std::optional<TestInfo> info = decode(reply);
        decodeMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!info)
            return 1;
        timer.start();
        if (!answers.storeAttempt(*info, true))
            return 1;
        storeMs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("300-question attempt from a continueTest reply (%lld bytes), median of 20:\n",
                static_cast<long long>(reply.size()));
    std::printf("  decode %.3f ms, store %.3f ms, total %.3f ms\n", percentile(decodeMs, 0.5),
                percentile(storeMs, 0.5), percentile(decodeMs, 0.5) + percentile(storeMs, 0.5));
    std::printf("  store against one durable floor commit: %.1f\n", percentile(storeMs, 0.5) / floorMedian);
    return 0;
}
