#include "DemoServerProcess.h"
#include "KeptReplies.h"
#include "TestMain.h"

#include "kit/Console.h"

#include <QtTest>

#include <QCryptographicHash>
#include <QJsonArray>
#include <QSet>
#include <TestPaths.h>

// Every route's replies on the seeded data, byte for byte as they are kept in data/seeded-replies/:
// the rows of requests.txt are sent in order to one server started on the seed, and each reply's
// status, content type, redirect and body must be its kept file's. How the server reads, keeps and
// serves its tables may change; what it sends may not. Every route of the server's table is called
// by a row or listed there as unrecorded, with the reason.
class TestDemoSeededReplies : public QObject {
    Q_OBJECT

    struct Row {
        QString name;
        QString who;
        QByteArray method;
        QString path;
        QByteArray body;
        bool form = false;
    };

    DemoServerProcess m_server;
    QHash<QString, QString> m_tokens;

    static QString folder() { return VELMORA_TEST_DATA("/seeded-replies/"); }

    // The rows of requests.txt, and the routes it leaves unrecorded (by name).
    static QList<Row> rows(QSet<QString> *unrecorded = nullptr)
    {
        QList<Row> list;
        QFile file(folder() + QStringLiteral("requests.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return list;
        static const QRegularExpression excused(QStringLiteral("^# unrecorded ([A-Za-z]+):"));
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (const QRegularExpressionMatch match = excused.match(line); match.hasMatch()) {
                if (unrecorded)
                    unrecorded->insert(match.captured(1));
                continue;
            }
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList parts = line.split(QLatin1Char(' '));
            if (parts.size() < 4)
                continue;
            const QDate day = keptRepliesDay();
            Row row{parts.at(0), parts.at(1), parts.at(2).toLatin1(), SeedDates::resolved(parts.at(3), day),
                    {},          false};
            QString body = SeedDates::resolved(parts.mid(4).join(QLatin1Char(' ')), day);
            if (body.startsWith(QLatin1String("form:"))) {
                row.form = true;
                body.remove(0, 5);
            }
            row.body = body.toUtf8();
            list.append(row);
        }
        return list;
    }

    // A document made on request names the time it was made and an identity drawn then (a PDF's
    // creation date and ID): they are left out of what is compared.
    static QByteArray withoutMakingTime(const QByteArray &body)
    {
        if (!body.startsWith("%PDF"))
            return body;
        static const QRegularExpression made(
            QStringLiteral("/CreationDate \\([^)]*\\)|/ID \\[<[0-9A-Fa-f]*> ?<[0-9A-Fa-f]*>\\]"));
        return QString::fromLatin1(body).replace(made, QString()).toLatin1();
    }

    // What the kept file holds of a reply: its status, content type and redirect, then its body in
    // kept form when it is text, else its length and digest.
    QByteArray keptFile(const DemoServerProcess::Reply &reply) const
    {
        const QByteArray type = reply.header("Content-Type");
        QByteArray kept = QByteArray::number(reply.status) + ' ' + type + '\n';
        if (const QByteArray location = reply.header("Location"); !location.isEmpty())
            kept += "Location: " + keptReplyForm(location, m_server.port(), m_server.mediaHostPort()) + '\n';
        if (const QByteArray length = reply.header("Content-Length");
            !length.isEmpty() && reply.body.isEmpty())
            kept += "Content-Length: " + length + '\n';
        kept += '\n';
        const bool text = type.startsWith("application/json") || type.startsWith("text/");
        if (text)
            kept += keptReplyForm(reply.body, m_server.port(), m_server.mediaHostPort());
        else if (!reply.body.isEmpty())
            kept +=
                QByteArray::number(reply.body.size()) + " bytes, SHA-256 " +
                QCryptographicHash::hash(withoutMakingTime(reply.body), QCryptographicHash::Sha256).toHex() +
                '\n';
        return kept;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(startForKeptReplies(m_server, &m_tokens, &error), qPrintable(error));
        QVERIFY(m_server.clearRequests());
    }

    void repliesAreTheKeptBytes_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("form");
        const QList<Row> list = rows();
        QVERIFY(!list.isEmpty());
        for (const Row &row : list)
            QTest::newRow(qPrintable(row.name)) << row.who << row.method << row.path << row.body << row.form;
    }

    void repliesAreTheKeptBytes()
    {
        QFETCH(QString, who);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(bool, form);

        QList<QPair<QByteArray, QByteArray>> headers{{"Accept", "application/json"}};
        if (who != QLatin1String("nobody")) {
            QVERIFY2(m_tokens.contains(who), qPrintable(who));
            headers.append(
                qMakePair(QByteArray("Authorization"), "Bearer " + m_tokens.value(who).toLatin1()));
        }
        if (form)
            headers.append(
                qMakePair(QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded")));
        const DemoServerProcess::Reply reply = m_server.send(method, path, body, headers);
        QVERIFY2(reply.status != 0, qPrintable(reply.errorString));
        const QByteArray actual = keptFile(reply);

        const QString name = QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".txt");
        QFile kept(folder() + name);
        const QByteArray expected = kept.open(QIODevice::ReadOnly) ? kept.readAll() : QByteArray();
        if (actual != expected) {
            // What came, to set beside the kept file.
            QDir().mkpath(QDir::temp().filePath(QStringLiteral("seeded-replies")));
            QFile came(QDir::temp().filePath(QStringLiteral("seeded-replies/") + name));
            if (came.open(QIODevice::WriteOnly))
                came.write(actual);
            qWarning("%s %s differs from %s; the reply is in %s", method.constData(), qPrintable(path),
                     qPrintable(kept.fileName()), qPrintable(came.fileName()));
        }
        QVERIFY(!expected.isEmpty());
        QCOMPARE(actual, expected);
    }

    // Every route of the table is called by a row, or is listed as unrecorded and called by none.
    void everyRouteIsRecordedOrExcused()
    {
        QSet<QString> unrecorded;
        QVERIFY(!rows(&unrecorded).isEmpty());
        QSet<QString> called;
        for (const LoggedRequest &request : m_server.requests())
            called.insert(request.route);
        const DemoServerProcess::Reply table = m_server.send("GET", QStringLiteral("/__test/routes"));
        QCOMPARE(table.status, 200);
        QSet<QString> routes;
        for (const QJsonValue &route : table.json().value(QLatin1String("result")).toArray())
            routes.insert(route.toObject().value(QLatin1String("name")).toString());
        QVERIFY(routes.size() > 50);
        QStringList missing;
        for (const QString &route : std::as_const(routes))
            if (!called.contains(route) && !unrecorded.contains(route))
                missing.append(route);
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
        QStringList stale;
        for (const QString &route : std::as_const(unrecorded))
            if (!routes.contains(route) || called.contains(route))
                stale.append(route);
        stale.sort();
        QVERIFY2(stale.isEmpty(), qPrintable(stale.join(QLatin1String(", "))));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestDemoSeededReplies)
#include "tst_DemoSeededReplies.moc"
