// The learning-time upload against the demo server on loopback HTTPS.
//
// 1. Queueing: with 10,000 stored sessions, the time processPendingAPICalls() takes to read them into
//    the upload queue (and start the first post), against the floor of a bare SELECT of the same rows
//    on the same store. Median of 15 alternating rounds.
// 2. Throughput: sessions uploaded per second, each posted, accepted and removed from the store one at
//    a time, against the floor of the same posts through Service::urlResult one after the other with
//    no store. Median of 5 alternating rounds of 300.
//
// The store lies in a temporary folder under TMPDIR; set VELMORA_BENCH_DIR to measure another disk.

#include "DemoAppFixture.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "app/LocalObjectStore.h"
#include "kit/Console.h"
#include "player/TimeTrackerManager.h"
#include "player/TimeTrackingQuery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString account = QStringLiteral("bench@127.0.0.1:1");
// A course of the demo seed and one of its items.
constexpr qint64 course = 102;
constexpr qint64 item = 7007;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values.at(values.size() / 2);
}

bool storeSessions(LocalObjectStore &store, int count)
{
    return store.performChanges([count](QSqlDatabase &database) {
        QSqlQuery insert(database);
        insert.prepare(
            QStringLiteral("INSERT INTO CourseTimeTracking (account, course_id, secondary_id,"
                           " seconds, started_at, checkpoint_at, state) VALUES (?, ?, ?, ?, 0, 0, 1)"));
        for (int i = 0; i < count; ++i) {
            insert.addBindValue(account);
            insert.addBindValue(course);
            insert.addBindValue(item);
            insert.addBindValue(1 + i % 90);
            if (!insert.exec())
                return false;
        }
        return true;
    });
}

bool clearSessions(LocalObjectStore &store)
{
    return store.performChanges([](QSqlDatabase &database) {
        QSqlQuery clear(database);
        return clear.exec(QStringLiteral("DELETE FROM CourseTimeTracking"));
    });
}

// Waits for `done` to be set, at most `limitMs`.
bool waitFor(const bool &done, int limitMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done && waited.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done;
}

std::unique_ptr<TimeTrackerManager> tracker(LocalObjectStore &store)
{
    auto made = std::make_unique<TimeTrackerManager>();
    made->setAccountProvider([] { return std::optional<QString>(account); });
    made->attach(&store);
    return made;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    Console::setSink([](const QString &) {});
    DemoAppFixture demo;
    DemoServerProcess::Options options;
    options.extraArguments = {QStringLiteral("--quiet")};
    QString error;
    if (!demo.start(options, &error) || !demo.beginTest(&error) || !demo.signInLearner()) {
        std::fprintf(stderr, "bench_learning_time_upload: no demo server: %s\n", qPrintable(error));
        return 1;
    }
    const QString base = qEnvironmentVariable("VELMORA_BENCH_DIR");
    QTemporaryDir folder(base.isEmpty() ? QDir::tempPath() + QStringLiteral("/time-bench-XXXXXX")
                                        : base + QStringLiteral("/time-bench-XXXXXX"));
    LocalObjectStore store(folder.filePath(QStringLiteral("Test.sqlite")));
    if (!tracker(store)->store()) {
        std::fprintf(stderr, "the store did not open\n");
        return 1;
    }

    // 1. Queueing 10,000 sessions.
    constexpr int stored = 10000;
    if (!storeSessions(store, stored))
        return 1;
    std::vector<double> queueMs;
    std::vector<double> selectMs;
    QElapsedTimer timer;
    for (int round = 0; round < 15; ++round) {
        auto uploader = tracker(store);
        timer.start();
        uploader->processPendingAPICalls();
        queueMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (uploader->queuedCount() < stored - 1 - round)
            return 1;
        // The first post is in flight; it may land before the tracker goes.
        uploader.reset();

        timer.start();
        QSqlQuery select(*store.database());
        select.setForwardOnly(true);
        select.prepare(QStringLiteral("SELECT row FROM CourseTimeTracking WHERE account = ? AND state = ?"
                                      " ORDER BY row"));
        select.addBindValue(account);
        select.addBindValue(1);
        QList<qint64> rows;
        if (select.exec()) {
            while (select.next())
                rows.append(select.value(0).toLongLong());
        }
        selectMs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("queueing %d stored sessions, median of 15:\n", stored);
    std::printf("  processPendingAPICalls %.3f ms, floor (bare SELECT) %.3f ms, ratio %.2f\n",
                median(queueMs), median(selectMs), median(queueMs) / median(selectMs));
    QCoreApplication::processEvents();
    if (!clearSessions(store))
        return 1;

    // 2. Uploads per second.
    constexpr int perRound = 300;
    std::vector<double> trackerPerSecond;
    std::vector<double> floorPerSecond;
    for (int round = 0; round < 5; ++round) {
        if (!storeSessions(store, perRound))
            return 1;
        auto uploader = tracker(store);
        bool finished = false;
        QObject::connect(uploader.get(), &TimeTrackerManager::uploadsFinished,
                         [&finished] { finished = true; });
        timer.start();
        uploader->processPendingAPICalls();
        if (!waitFor(finished, 120000) || !uploader->storedSessions().isEmpty()) {
            std::fprintf(stderr, "the upload did not finish\n");
            return 1;
        }
        trackerPerSecond.push_back(perRound / (double(timer.nsecsElapsed()) / 1e9));

        int answered = 0;
        bool allAnswered = false;
        std::function<void()> post;
        post = [&] {
            TimeTrackingQuery body;
            body.course_structure_secondary_id = item;
            body.duration = 1 + answered % 90;
            Service::urlResult<std::optional<qint64>>(
                API::courseTimeTracking(course, body), false,
                [&](Result<std::optional<qint64>, ServiceError>, std::optional<int>) {
                    if (++answered == perRound)
                        allAnswered = true;
                    else
                        post();
                },
                ReplyKind::acknowledgement);
        };
        timer.start();
        post();
        if (!waitFor(allAnswered, 120000))
            return 1;
        floorPerSecond.push_back(perRound / (double(timer.nsecsElapsed()) / 1e9));
    }
    std::printf("uploading, one session at a time, median of 5 rounds of %d:\n", perRound);
    std::printf("  tracker %.0f sessions/s, floor (bare posts) %.0f posts/s, ratio %.2f\n",
                median(trackerPerSecond), median(floorPerSecond),
                median(trackerPerSecond) / median(floorPerSecond));
    demo.endTest();
    return 0;
}
