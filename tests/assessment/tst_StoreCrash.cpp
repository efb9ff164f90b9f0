#include "TestMain.h"
#include "app/LocalObjectStore.h"
#include "assessment/DatabaseHandler.h"
#include "kit/Console.h"
#include "player/TimeTrackerManager.h"

#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// An answer whose store call had returned survives the process being killed at any point, and an
// attempt is either all there or not there at all; so does every learning-time session written, and
// the session that was running is closed at its last checkpoint when the store is next attached; so
// does the time spent on the attempt as of the question screen's last checkpoint, and the next start
// resumes the attempt's timer from it. A writer process stores attempts, answers, learning time and
// test time and is killed with SIGKILL at random points, a fixed number of times; after each kill the
// store must open, pass SQLite's integrity check and hold what the writer confirmed.
class TestStoreCrash : public QObject {
    Q_OBJECT

    // What the writer confirmed, with the write it had announced but not confirmed when it died.
    struct Model {
        qint64 attemptId = 0;
        int questionCount = 0;
        QHash<qint64, qint64> answers;
        // Learning-time sessions by row: seconds and state (0 open, 1 closed).
        QHash<qint64, std::pair<qint64, int>> sessions;
        // The attempt's stored timer seconds at the last confirmed checkpoint; -1 for none.
        qint64 testTimer = -1;
        QByteArray pending;
    };

    static void applySessions(Model &model, const QByteArray &confirmation)
    {
        const QList<QByteArray> changes = confirmation.split(' ').mid(1);
        for (const QByteArray &change : changes) {
            const QList<QByteArray> parts = change.split(':');
            if (parts.size() != 3)
                continue;
            const qint64 row = parts.at(0).toLongLong();
            if (parts.at(2).toInt() < 0)
                model.sessions.remove(row);
            else
                model.sessions.insert(row, {parts.at(1).toLongLong(), parts.at(2).toInt()});
        }
    }

    static void apply(Model &model, const QByteArray &write)
    {
        const QList<QByteArray> parts = write.split(' ');
        if (parts.first() == "R") {
            model.attemptId = parts.at(1).toLongLong();
            model.questionCount = parts.at(2).toInt();
            model.answers.clear();
            model.testTimer = -1;
        } else if (parts.first() == "S") {
            model.answers.insert(parts.at(1).toLongLong(), parts.at(2).toLongLong());
        } else if (parts.first() == "X") {
            model.answers.remove(parts.at(1).toLongLong());
        }
    }

    static void read(Model &model, const QByteArray &line)
    {
        if (line == "C" || line.startsWith("C ")) {
            if (model.pending.startsWith('T'))
                applySessions(model, line);
            else if (model.pending.startsWith('Q'))
                model.testTimer = line.mid(2).toLongLong();
            else
                apply(model, model.pending);
            model.pending.clear();
        } else if (!line.startsWith("ready")) {
            model.pending = line;
        }
    }

    // What the store holds as a model; empty attempt id when it holds no attempt.
    static Model stored(DatabaseHandler &answers)
    {
        Model model;
        const QList<DBQuestionSet> sets = answers.questionSets();
        if (sets.size() != 1) {
            model.questionCount = -int(sets.size());
            return model;
        }
        model.attemptId = *sets.first().attemptId;
        model.testTimer = sets.first().timerSeconds.value_or(-1);
        const QList<DBQuestion> questions = answers.questions(sets.first().row);
        for (const DBQuestion &question : questions) {
            // A partial attempt shows as a question without its four options.
            if (question.options.size() != 4) {
                Model partial;
                partial.questionCount = -1000;
                return partial;
            }
            if (const auto selected = question.selectedOptionId())
                model.answers.insert(question.id, *selected);
        }
        model.questionCount = int(questions.size());
        return model;
    }

    // The sessions found after the store was attached again, against those confirmed: every closed
    // one as it was; the open one closed at its last checkpoint (gone without a whole second); nothing
    // left open. A step in flight may have moved the open session on or opened a new one.
    static QString sessionMismatch(const Model &confirmed, const QHash<qint64, std::pair<qint64, int>> &found)
    {
        const bool timeInFlight = confirmed.pending.startsWith('T');
        for (auto it = found.cbegin(); it != found.cend(); ++it) {
            if (it.value().second != 1)
                return QStringLiteral("session %1 is still open").arg(it.key());
            if (!confirmed.sessions.contains(it.key()) && !timeInFlight)
                return QStringLiteral("session %1 was never confirmed").arg(it.key());
        }
        for (auto it = confirmed.sessions.cbegin(); it != confirmed.sessions.cend(); ++it) {
            const qint64 seconds = it.value().first;
            const bool open = it.value().second == 0;
            const auto stored = found.constFind(it.key());
            if (stored == found.cend()) {
                if (!open || seconds > 0)
                    return QStringLiteral("session %1 (%2 s) is gone").arg(it.key()).arg(seconds);
                continue;
            }
            const qint64 storedSeconds = stored.value().first;
            const bool asConfirmed = storedSeconds == seconds;
            const bool movedOnInFlight = open && timeInFlight && storedSeconds > seconds;
            if (!asConfirmed && !movedOnInFlight)
                return QStringLiteral("session %1 holds %2 s, confirmed %3 s%4")
                    .arg(it.key())
                    .arg(storedSeconds)
                    .arg(seconds)
                    .arg(open ? QStringLiteral(" at its last checkpoint") : QString());
        }
        return {};
    }

    static bool same(const Model &a, const Model &b)
    {
        return a.attemptId == b.attemptId && a.questionCount == b.questionCount && a.answers == b.answers;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
    }

    void confirmedWritesSurviveKills()
    {
        constexpr int kills = 200;
        const quint32 seed = qEnvironmentVariableIsSet("VELMORA_CRASH_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("VELMORA_CRASH_SEED"))
                                 : 20261218u;
        qInfo("crash seed %u (set VELMORA_CRASH_SEED to repeat another)", seed);
        QRandomGenerator random(seed);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Test.sqlite"));
        Model model;
        int lostConfirmations = 0;
        int timedAttempts = 0;
        for (int run = 0; run < kills; ++run) {
            QProcess writer;
            writer.start(QStringLiteral(VELMORA_STORE_CRASH_WRITER), {path, QString::number(seed + run)});
            QVERIFY2(writer.waitForStarted(10000), qPrintable(writer.errorString()));
            // Kill after a random number of lines: the writer runs on meanwhile, so the kill lands
            // anywhere inside or between its transactions.
            const int linesBeforeKill = random.bounded(1, 80);
            int lines = 0;
            while (lines < linesBeforeKill && writer.state() == QProcess::Running) {
                if (!writer.canReadLine() && !writer.waitForReadyRead(10000))
                    break;
                while (writer.canReadLine() && lines < linesBeforeKill) {
                    const QByteArray line = writer.readLine().trimmed();
                    // The writer's question screen starts from the stored timer (0 without one).
                    if (line.startsWith("ready ") && model.attemptId != 0)
                        QCOMPARE(line.mid(6).toLongLong(), std::max<qint64>(model.testTimer, 0));
                    read(model, line);
                    ++lines;
                }
            }
            QCOMPARE(writer.state(), QProcess::Running);
            ::kill(pid_t(writer.processId()), SIGKILL);
            QVERIFY(writer.waitForFinished(10000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
            for (const QByteArray &line : writer.readAllStandardOutput().split('\n')) {
                if (!line.trimmed().isEmpty())
                    read(model, line.trimmed());
            }

            LocalObjectStore store(path);
            QVERIFY2(store.isOpen(), qPrintable(store.errorString()));
            QSqlQuery check(*store.database());
            QVERIFY(check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next());
            QCOMPARE(check.value(0).toString(), QStringLiteral("ok"));
            DatabaseHandler answers;
            answers.setAccountProvider([] { return QStringLiteral("crash@127.0.0.1:1"); });
            QVERIFY(answers.attach(&store));
            Model found = stored(answers);
            TimeTrackerManager tracker;
            tracker.setAccountProvider([] { return QStringLiteral("crash@127.0.0.1:1"); });
            QVERIFY(tracker.attach(&store));
            for (const CourseTimeTracking &session : tracker.storedSessions())
                found.sessions.insert(session.row, {session.seconds, int(session.state)});
            const QString sessions = sessionMismatch(model, found.sessions);
            QVERIFY2(sessions.isEmpty(), qPrintable(QStringLiteral("run %1: %2").arg(run).arg(sessions)));
            // Either exactly what was confirmed, or that plus the one write in flight when it died.
            Model withPending = model;
            apply(withPending, model.pending);
            const bool confirmed = same(found, model);
            const bool pendingLanded = !model.pending.isEmpty() && same(found, withPending);
            QVERIFY2(confirmed || pendingLanded,
                     qPrintable(QStringLiteral("run %1: stored attempt %2 with %3 questions and %4 answers, "
                                               "confirmed %5 with %6 and %7, in flight \"%8\"")
                                    .arg(run)
                                    .arg(found.attemptId)
                                    .arg(found.questionCount)
                                    .arg(found.answers.size())
                                    .arg(model.attemptId)
                                    .arg(model.questionCount)
                                    .arg(model.answers.size())
                                    .arg(QString::fromLatin1(model.pending))));
            // The attempt's time: at least its last checkpoint's, and more only with a step of the
            // timer in flight.
            if (found.attemptId == model.attemptId) {
                const bool timerInFlight = model.pending.startsWith('Q');
                QVERIFY2(
                    found.testTimer >= model.testTimer &&
                        (timerInFlight || found.testTimer == model.testTimer),
                    qPrintable(QStringLiteral("run %1: attempt %2 holds %3 s of test time, confirmed %4 s")
                                   .arg(run)
                                   .arg(found.attemptId)
                                   .arg(found.testTimer)
                                   .arg(model.testTimer)));
                if (found.testTimer >= 0)
                    ++timedAttempts;
            }
            if (!confirmed && !model.pending.startsWith('T') && !model.pending.startsWith('Q'))
                ++lostConfirmations;
            model = found;
            model.pending.clear();
        }
        qInfo("%d kills; %d of them after a commit whose confirmation had not been written", kills,
              lostConfirmations);
        qInfo("%d learning-time sessions stored at the end", int(model.sessions.size()));
        qInfo("%d kills found the attempt's test time stored", timedAttempts);
        // The writer's question screen must have reached its checkpoints, or nothing above was shown.
        QVERIFY(timedAttempts > kills / 10);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestStoreCrash)
#include "tst_StoreCrash.moc"
