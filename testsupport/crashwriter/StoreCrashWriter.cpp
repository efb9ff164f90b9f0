// velmora-store-crash-writer PATH SEED: stores test attempts and answers in the object store at PATH
// through the answer store, learning time through the time tracker (on a manual clock), and the
// attempt's time spent through the question screen's controller (on a clock of its own), for ever,
// until it is killed. Each step is announced on standard output before it starts ("R attempt
// questions", "S question option", "X question"; "TS course item", "TA milliseconds", "TX"; "Q
// milliseconds") and confirmed once the call that commits it has returned: "C" for an answer step; for
// a learning-time step "C" followed by the sessions the step changed, each "row:seconds:state" (state
// 0 open, 1 closed, -1 gone); for a test-time step "C" and the attempt's stored timer seconds (-1 for
// none). The test that kills this process so knows which writes must have survived and which one may
// or may not have. A start with an attempt stored resumes its timer from the store, as the question
// screen does; "ready" is followed by the seconds it resumed from.

#include "app/LocalObjectStore.h"
#include "assessment/DatabaseHandler.h"
#include "assessment/TestInfo.h"
#include "assessment/TestInterfaceController.h"
#include "assessment/TestViewModel.h"
#include "base/Clock.h"
#include "player/TimeTrackerManager.h"

#include <QCoreApplication>
#include <QHash>
#include <QRandomGenerator>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

void say(const QByteArray &line)
{
    const QByteArray out = line + '\n';
    // Unbuffered: a line is out of this process before the next write starts.
    qsizetype done = 0;
    while (done < out.size()) {
        const ssize_t written = ::write(STDOUT_FILENO, out.constData() + done, size_t(out.size() - done));
        if (written <= 0)
            std::_Exit(3);
        done += written;
    }
}

using SessionStates = QHash<qint64, std::pair<qint64, int>>;

SessionStates sessionStates(const TimeTrackerManager &tracker)
{
    SessionStates states;
    for (const CourseTimeTracking &session : tracker.storedSessions())
        states.insert(session.row, {session.seconds, int(session.state)});
    return states;
}

// "C" and what changed from `before` to the store now.
QByteArray confirmation(const SessionStates &before, const SessionStates &after)
{
    QByteArray line = "C";
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.value(it.key(), {-1, -1}) != it.value())
            line += ' ' + QByteArray::number(it.key()) + ':' + QByteArray::number(it.value().first) + ':' +
                    QByteArray::number(it.value().second);
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            line += ' ' + QByteArray::number(it.key()) + ":0:-1";
    }
    return line;
}

// The question screen of the stored attempt: an untimed graded test, its timer on `clock`, started
// from the server's record (none: 0 s) and resumed from the store.
std::unique_ptr<TestInterfaceController> questionScreen(TestViewModel &engine, ManualClock &clock,
                                                        const std::optional<DBQuestionSet> &stored)
{
    if (!stored)
        return nullptr;
    auto screen = std::make_unique<TestInterfaceController>();
    Secondary item;
    item.type = SecondaryType::test;
    Test test;
    test.testType = TestType::graded;
    test.isTimed = false;
    test.testId = stored->id;
    item.test = test;
    screen->setClock(&clock);
    screen->setSecondary(item);
    screen->setTestVM(&engine);
    screen->setTimeRemaning(0);
    screen->appeared();
    return screen;
}

QByteArray storedTimer(const DatabaseHandler &answers)
{
    const std::optional<DBQuestionSet> set = answers.firstQuestionSet();
    return QByteArray::number(set && set->timerSeconds ? *set->timerSeconds : -1);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3)
        return 2;
    QRandomGenerator random(quint32(QByteArray(argv[2]).toUInt()));
    LocalObjectStore store(QString::fromLocal8Bit(argv[1]));
    DatabaseHandler answers;
    answers.setAccountProvider([] { return QStringLiteral("crash@127.0.0.1:1"); });
    if (!answers.attach(&store))
        return 1;
    // Learning time on a clock of its own: checkpoints every 5 s of it; input comes with every step,
    // so a session runs until the step that ends it.
    ManualClock clock;
    clock.setNow(QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC).addSecs(qint64(random.bounded(100000))));
    TimeTrackerManager tracker;
    tracker.setClock(&clock);
    tracker.setAccountProvider([] { return QStringLiteral("crash@127.0.0.1:1"); });
    tracker.setSwitchProvider([] { return true; });
    if (!tracker.attach(&store))
        return 1;
    TestViewModel engine(answers);
    ManualClock testClock;
    std::optional<DBQuestionSet> current = answers.firstQuestionSet();
    std::unique_ptr<TestInterfaceController> screen = questionScreen(engine, testClock, current);
    say("ready " + (screen ? QByteArray::number(screen->timeRemaning()) : QByteArray("-1")));

    QList<DBQuestion> questions = current ? answers.questions(current->row) : QList<DBQuestion>();
    for (int step = 0; step < 100000; ++step) {
        if (screen && random.bounded(4) == 0) {
            const int milliseconds = 200 + random.bounded(9000);
            say("Q " + QByteArray::number(milliseconds));
            testClock.advance(milliseconds);
            say("C " + storedTimer(answers));
            continue;
        }
        if (random.bounded(3) == 0) {
            const SessionStates before = sessionStates(tracker);
            const int kind = tracker.isTracking() ? random.bounded(10) : 0;
            if (kind == 0) {
                const qint64 course = 1 + random.bounded(3);
                const qint64 item = course * 100 + random.bounded(6);
                say("TS " + QByteArray::number(course) + ' ' + QByteArray::number(item));
                tracker.startTracking(course, item);
            } else if (kind == 1) {
                say("TX");
                tracker.stopTracking();
            } else {
                const int milliseconds = 500 + random.bounded(12000);
                say("TA " + QByteArray::number(milliseconds));
                tracker.reportActivity();
                clock.advance(milliseconds);
            }
            say(confirmation(before, sessionStates(tracker)));
            continue;
        }
        if (!current || questions.isEmpty() || random.bounded(15) == 0) {
            // Ids above 32767, as real test ids are.
            const qint64 attemptId = 100000 + random.bounded(1000000);
            TestInfo info;
            info.testId = 40000 + attemptId;
            info.attemptId = attemptId;
            const int count = 10 + random.bounded(21);
            for (int q = 0; q < count; ++q) {
                TestInfoQuestion question{
                    attemptId * 100 + q, QStringLiteral("Question %1").arg(q), std::nullopt, {}};
                for (int o = 0; o < 4; ++o)
                    question.options.append(TestInfoOption{
                        question.id * 10 + o, QStringLiteral("Option %1").arg(o), false, std::nullopt});
                info.questions.append(question);
            }
            say("R " + QByteArray::number(attemptId) + ' ' + QByteArray::number(count));
            // The old attempt's screen goes first: its last seconds belong to it, not to the new one.
            screen.reset();
            if (!answers.storeAttempt(info, false))
                return 1;
            say("C");
            current = answers.firstQuestionSet();
            screen = questionScreen(engine, testClock, current);
            questions = answers.questions(current->row);
            continue;
        }
        const DBQuestion &question = questions.at(random.bounded(int(questions.size())));
        if (random.bounded(10) == 0) {
            say("X " + QByteArray::number(question.id));
            if (!answers.clearAnswer(current->row, question.id))
                return 1;
        } else {
            const qint64 option = question.options.at(random.bounded(int(question.options.size()))).id;
            say("S " + QByteArray::number(question.id) + ' ' + QByteArray::number(option));
            if (!answers.selectOption(current->row, question.id, option))
                return 1;
        }
        say("C");
    }
    return 0;
}
