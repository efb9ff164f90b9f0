#include "EventWait.h"
#include "TestMain.h"
#include "kit/Console.h"

#include <QtTest>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Standard output goes into a pipe while this lives (the test log is written only after each test).
class StdoutCapture {
public:
    StdoutCapture()
    {
        std::fflush(stdout);
        if (::pipe(m_pipe) != 0)
            return;
        ::fcntl(m_pipe[0], F_SETFL, O_NONBLOCK);
        m_saved = ::dup(STDOUT_FILENO);
        ::dup2(m_pipe[1], STDOUT_FILENO);
    }
    ~StdoutCapture()
    {
        std::fflush(stdout);
        if (m_saved >= 0) {
            ::dup2(m_saved, STDOUT_FILENO);
            ::close(m_saved);
        }
        ::close(m_pipe[0]);
        ::close(m_pipe[1]);
    }
    bool isValid() const { return m_saved >= 0; }
    // What arrived since the last read.
    QByteArray read()
    {
        QByteArray bytes;
        char chunk[4096];
        ssize_t got = 0;
        while ((got = ::read(m_pipe[0], chunk, sizeof chunk)) > 0)
            bytes.append(chunk, got);
        return bytes;
    }

private:
    int m_pipe[2] = {-1, -1};
    int m_saved = -1;
};

} // namespace

class TestConsole : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A terminal makes standard output line-buffered whatever the console does.
        if (::isatty(STDOUT_FILENO))
            QSKIP("standard output is a terminal");
    }

    // A burst of lines is written together: none on its own, all on flush(), in order.
    void aBurstOfLinesWaitsForOneFlush()
    {
        StdoutCapture output;
        QVERIFY(output.isValid());
        Console::flush();
        for (int i = 0; i < 50; ++i)
            Console::print(QStringLiteral("line %1").arg(i));
        QCOMPARE(output.read(), QByteArray());
        Console::flush();
        const QList<QByteArray> lines = output.read().split('\n');
        QCOMPARE(lines.size(), 51);
        QCOMPARE(lines.constFirst(), QByteArray("line 0"));
        QCOMPARE(lines.at(49), QByteArray("line 49"));
        QCOMPARE(lines.constLast(), QByteArray());
    }

    // Without a flush, the event loop writes the lines out shortly after.
    void linesGoOutSoonWithoutAFlush()
    {
        StdoutCapture output;
        QVERIFY(output.isValid());
        Console::flush();
        Console::print(QStringLiteral("waiting é"));
        QByteArray seen;
        QVERIFY(waitUntil([&] { return (seen += output.read()).contains("waiting é\n"); }, 5000));
    }

    // A sink takes every line as it comes, and nothing reaches standard output.
    void aSinkSeesEveryLineAtOnce()
    {
        StdoutCapture output;
        QVERIFY(output.isValid());
        QStringList seen;
        Console::setSink([&seen](const QString &line) { seen.append(line); });
        Console::print(QStringLiteral("one"));
        Console::print(QStringLiteral("two"));
        Console::setSink({});
        QCOMPARE(seen, (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
        Console::flush();
        QCOMPARE(output.read(), QByteArray());
    }
};

VELMORA_TEST_GUILESS_MAIN(TestConsole)
#include "tst_Console.moc"
