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
    QByteArray read()
    {
        std::fflush(stdout);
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

// What reaches Qt's logging while this lives: "category|type|message" per message.
class LoggedMessages {
public:
    LoggedMessages()
    {
        s_messages.clear();
        m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context,
                                               const QString &message) {
            s_messages.append(QStringLiteral("%1|%2|%3")
                                  .arg(QString::fromUtf8(context.category))
                                  .arg(type == QtDebugMsg ? QStringLiteral("debug") : QStringLiteral("other"))
                                  .arg(message));
        });
    }
    ~LoggedMessages() { qInstallMessageHandler(m_previous); }
    QStringList messages() const { return s_messages; }

private:
    static inline QStringList s_messages;
    QtMessageHandler m_previous = nullptr;
};

} // namespace

class TestConsole : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        Console::setSink({});
        // Back to what every test runs with.
        QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.debug=true"));
    }

    // Which lines reach Qt's logging, under which category, for the rules in force; standard output
    // stays quiet whatever the rules.
    void linesGoToTheirAreasCategory_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QStringList>("logged");
        QTest::newRow("a normal run: every area off") << QString() << QStringList();
        QTest::newRow("every area on")
            << QStringLiteral("velmora.*=true")
            << QStringList{QStringLiteral("velmora.course|debug|doneeeee"),
                           QStringLiteral("velmora.api|debug|interceptor All"),
                           QStringLiteral("velmora.player|debug|recent video time 12.5")};
        QTest::newRow("one area on") << QStringLiteral("velmora.course=true")
                                     << QStringList{QStringLiteral("velmora.course|debug|doneeeee")};
        QTest::newRow("every area on but one")
            << QStringLiteral("velmora.*=true\nvelmora.api=false")
            << QStringList{QStringLiteral("velmora.course|debug|doneeeee"),
                           QStringLiteral("velmora.player|debug|recent video time 12.5")};
    }

    void linesGoToTheirAreasCategory()
    {
        QFETCH(QString, rules);
        QFETCH(QStringList, logged);
        if (qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
            QSKIP("QT_LOGGING_RULES overrides the rules this test sets");
        StdoutCapture output;
        QVERIFY(output.isValid());
        LoggedMessages messages;
        QLoggingCategory::setFilterRules(rules);
        Console::print(lcCourse, QStringLiteral("doneeeee"));
        Console::print(lcApi, QStringLiteral("interceptor All"));
        Console::print(lcPlayer, QStringLiteral("recent video time 12.5"));
        QCOMPARE(messages.messages(), logged);
        QCOMPARE(output.read(), QByteArray());
    }

    // A sink takes the lines of the areas that are on, as they come, and nothing reaches Qt's logging.
    void aSinkSeesTheLinesOfTheAreasThatAreOn()
    {
        if (qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
            QSKIP("QT_LOGGING_RULES overrides the rules this test sets");
        LoggedMessages messages;
        QLoggingCategory::setFilterRules(QStringLiteral("velmora.course=true"));
        QStringList seen;
        Console::setSink([&seen](const QString &line) { seen.append(line); });
        Console::print(lcCourse, QStringLiteral("one"));
        Console::print(lcApi, QStringLiteral("not shown"));
        Console::print(lcCourse, QStringLiteral("two"));
        QCOMPARE(seen, (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
        QCOMPARE(messages.messages(), QStringList());
    }
};

VELMORA_TEST_GUILESS_MAIN(TestConsole)
#include "tst_Console.moc"
