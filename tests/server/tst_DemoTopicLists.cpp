#include "DemoServerProcess.h"
#include "TestMain.h"

#include "kit/Console.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include <QtTest>

#include <TestPaths.h>
#include <algorithm>

namespace {

QJsonObject seedOf(const char *area)
{
    QFile file(VELMORA_TEST_DATA("/../../../server/seed/%1.json").arg(QLatin1String(area)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

bool carries(const QJsonValue &tags, const QString &tag)
{
    for (const QJsonValue &value : tags.toArray()) {
        const QString name =
            value.isObject() ? value.toObject().value(QLatin1String("tag")).toString() : value.toString();
        if (name.compare(tag, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A snippet whose video is on a service the topic rows do not know is not listed there.
bool playable(const QJsonValue &value)
{
    static const QStringList known{QStringLiteral("vimeo"), QStringLiteral("youtube"),
                                   QStringLiteral("mediaserver"), QStringLiteral("upload")};
    if (value.isArray())
        return std::all_of(value.toArray().begin(), value.toArray().end(), playable);
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        if ((it.key() == QLatin1String("source") && !known.contains(it.value().toString())) ||
            !playable(it.value()))
            return false;
    return true;
}

// The ids a topic list must hold for a tag: the topic seed's own rows, then every row of the area's
// own seed that carries the tag and that every learner may open.
QList<qint64> expectedIds(const QString &kind, const QString &tag)
{
    QList<qint64> ids;
    const QJsonObject topic = seedOf("topic");
    for (const QJsonValue &row : topic.value(kind).toArray())
        if (carries(row.toObject().value(QLatin1String("tags")), tag))
            ids.append(row.toObject().value(QLatin1String("id")).toInteger());
    const QJsonObject many = topic.value(QLatin1String("many")).toObject().value(kind).toObject();
    if (carries(many.value(QLatin1String("row")).toObject().value(QLatin1String("tags")), tag))
        for (qint64 n = 0; n < many.value(QLatin1String("count")).toInteger(); ++n)
            ids.append(many.value(QLatin1String("first_id")).toInteger() + n);

    QList<qint64> catalogue;
    const auto take = [&](const QJsonArray &rows, const auto &listed) {
        for (const QJsonValue &value : rows) {
            const QJsonObject row = value.toObject();
            if (carries(row.value(QLatin1String("tags")), tag) && listed(row))
                catalogue.append(row.value(QLatin1String("id")).toInteger());
        }
    };
    if (kind == QLatin1String("courses"))
        take(seedOf("course").value(QLatin1String("courses")).toArray(), [](const QJsonObject &row) {
            return !row.contains(QLatin1String("department_id")) &&
                   !row.value(QLatin1String("archived")).toBool() &&
                   row.value(QLatin1String("published")).toBool(true);
        });
    else if (kind == QLatin1String("events"))
        take(seedOf("event").value(QLatin1String("events")).toArray(),
             [](const QJsonObject &) { return true; });
    else if (kind == QLatin1String("snippets"))
        take(seedOf("snippet").value(QLatin1String("snippets")).toArray(), [](const QJsonObject &row) {
            return row.value(QLatin1String("status")).toString(QStringLiteral("published")) ==
                       QLatin1String("published") &&
                   playable(row);
        });
    else if (kind == QLatin1String("learning_paths"))
        take(seedOf("learningpath").value(QLatin1String("paths")).toArray(), [](const QJsonObject &row) {
            return !row.contains(QLatin1String("refused_with")) &&
                   row.value(QLatin1String("published")).toBool(true);
        });
    else if (kind == QLatin1String("books")) {
        const QJsonObject books = seedOf("book");
        QJsonArray all = books.value(QLatin1String("books")).toArray();
        for (const QJsonValue &row : books.value(QLatin1String("catalogue")).toArray())
            all.append(row);
        take(all, [](const QJsonObject &row) { return !row.contains(QLatin1String("refused_with")); });
    }
    std::sort(catalogue.begin(), catalogue.end());
    return ids + catalogue;
}

} // namespace

// The topic page's lists hold what carries the tag across the catalogue: the courses, events, snippets
// and books of their own areas' seeds under each of their tags, after the topic seed's own rows, in
// the same letters or not, and each row in the form the topic lists read.
class TestDemoTopicLists : public QObject {
    Q_OBJECT

    DemoServerProcess m_server;
    QString m_token;

    // Every id of a topic list, walked page by page to its end.
    QList<qint64> listedIds(const QString &ending, const QString &tag, QJsonArray *rows = nullptr)
    {
        QList<qint64> ids;
        const QString segment = QString::fromLatin1(QUrl::toPercentEncoding(tag));
        for (int page = 1; page < 20; ++page) {
            const DemoServerProcess::Reply reply = m_server.send(
                "GET",
                QStringLiteral("/api/tags/") + segment + QLatin1Char('/') + ending +
                    QStringLiteral("?page=%1&pageSize=16").arg(page),
                {}, {{"Accept", "application/json"}, {"Authorization", "Bearer " + m_token.toLatin1()}});
            if (reply.status != 200) {
                qWarning("%s answered %d", qPrintable(ending), reply.status);
                return {};
            }
            const QJsonObject result = reply.json().value(QLatin1String("result")).toObject();
            const QJsonArray data = result.value(QLatin1String("data")).toArray();
            for (const QJsonValue &row : data) {
                ids.append(row.toObject().value(QLatin1String("id")).toInteger());
                if (rows)
                    rows->append(row);
            }
            if (data.isEmpty() || result.value(QLatin1String("next_page_url")).isNull())
                break;
        }
        return ids;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
        m_token = m_server.signIn();
        QVERIFY(!m_token.isEmpty());
        QVERIFY(!seedOf("topic").isEmpty());
    }

    void aTagListsWhatCarriesItInEveryArea_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("fromTheCatalogue");
        struct Kind {
            const char *kind;
            const char *ending;
        };
        for (const Kind &kind : {Kind{"courses", "landing-courses"}, Kind{"events", "landing-events"},
                                 Kind{"snippets", "landing-snippets"}, Kind{"books", "landing-books"}}) {
            // Lower case in the courses, events and books, capitalised in the snippets.
            QTest::addRow("%s: customer care", kind.kind)
                << kind.kind << kind.ending << "customer care" << true;
            QTest::addRow("%s: Customer Care", kind.kind)
                << kind.kind << kind.ending << "Customer Care" << true;
        }
        // The learning paths, where the server has an area of them.
        if (!seedOf("learningpath").isEmpty())
            QTest::newRow("paths: customer care") << "learning_paths"
                                                  << "landing-learning-path"
                                                  << "customer care" << true;
        QTest::newRow("courses: safety") << "courses"
                                         << "landing-courses"
                                         << "safety" << true;
        QTest::newRow("events: classroom") << "events"
                                           << "landing-events"
                                           << "classroom" << true;
        QTest::newRow("events: team + partners") << "events"
                                                 << "landing-events"
                                                 << "team + partners" << true;
        QTest::newRow("books: writing") << "books"
                                        << "landing-books"
                                        << "writing" << true;
        QTest::newRow("courses: c++, both seeds") << "courses"
                                                  << "landing-courses"
                                                  << "c++" << true;
        // The topic seed's own rows stay first.
        QTest::newRow("courses: design") << "courses"
                                         << "landing-courses"
                                         << "design" << false;
        QTest::newRow("events: design") << "events"
                                        << "landing-events"
                                        << "design" << false;
    }
    void aTagListsWhatCarriesItInEveryArea()
    {
        QFETCH(QString, kind);
        QFETCH(QString, ending);
        QFETCH(QString, tag);
        QFETCH(bool, fromTheCatalogue);
        const QList<qint64> expected = expectedIds(kind, tag);
        QVERIFY(!expected.isEmpty());
        // The fixture names a tag the area's own seed carries; otherwise the row says nothing.
        QCOMPARE(std::any_of(expected.begin(), expected.end(), [](qint64 id) { return id < 9000; }),
                 fromTheCatalogue);
        QCOMPARE(listedIds(ending, tag), expected);
    }

    // A course, event, snippet or book of the catalogue comes in the topic row's form, its pictures
    // on this server.
    void catalogueRowsComeInTheTopicForm()
    {
        QJsonArray courses;
        listedIds(QStringLiteral("landing-courses"), QStringLiteral("customer care"), &courses);
        QVERIFY(!courses.isEmpty());
        for (const QJsonValue &value : courses) {
            const QJsonObject row = value.toObject();
            for (const char *key : {"id", "name", "course_type", "course_category_id", "course_level_id"})
                QVERIFY2(row.contains(QLatin1String(key)), key);
            QVERIFY(QStringList({QStringLiteral("self_paced"), QStringLiteral("instructor_led")})
                        .contains(row.value(QLatin1String("course_type")).toString()));
        }
        QJsonArray events;
        listedIds(QStringLiteral("landing-events"), QStringLiteral("classroom"), &events);
        QVERIFY(!events.isEmpty());
        for (const QJsonValue &value : events) {
            const QJsonObject row = value.toObject();
            QVERIFY(row.value(QLatin1String("can")).toObject().contains(QLatin1String("register")));
            QVERIFY(
                row.value(QLatin1String("image_thumb_url")).toString().startsWith(QLatin1String("https://")));
        }
        QJsonArray books;
        listedIds(QStringLiteral("landing-books"), QStringLiteral("writing"), &books);
        QVERIFY(!books.isEmpty());
        for (const QJsonValue &value : books) {
            const QJsonObject row = value.toObject();
            QVERIFY(row.value(QLatin1String("book_level")).isObject());
            QVERIFY(
                row.value(QLatin1String("tags")).toArray().contains(QJsonValue(QStringLiteral("writing"))));
        }
    }
};

VELMORA_TEST_GUILESS_MAIN(TestDemoTopicLists)
#include "tst_DemoTopicLists.moc"
