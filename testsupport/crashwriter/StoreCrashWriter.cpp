// velmora-store-crash-writer PATH SEED: stores test attempts and answers in the object store at PATH
// through the answer store, for ever, until it is killed. Each write is announced on standard output
// before it starts ("R attempt questions", "S question option", "X question") and confirmed ("C")
// once the call that commits it has returned, so that the test that kills this process knows which
// writes must have survived and which one may or may not have.

#include "app/LocalObjectStore.h"
#include "assessment/DatabaseHandler.h"
#include "assessment/TestInfo.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstdio>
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
    say("ready");

    std::optional<DBQuestionSet> current = answers.firstQuestionSet();
    QList<DBQuestion> questions = current ? answers.questions(current->row) : QList<DBQuestion>();
    for (int step = 0; step < 100000; ++step) {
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
            if (!answers.storeAttempt(info, false))
                return 1;
            say("C");
            current = answers.firstQuestionSet();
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
