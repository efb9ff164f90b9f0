#include "DemoAppFixture.h"
#include "EventWait.h"
#include "TestMain.h"

#include "api/ServiceCalls.h"
#include "base/Auth.h"
#include "home/HomeFeedViewModal.h"
#include "kit/Console.h"
#include "snippet/AddSnippetQuery.h"

#include <QImage>
#include <QtTest>

namespace {

// The server's answer to a posted snippet.
struct PostedSnippet {
    qint64 id = 0;
    QString description;
    QList<QString> tags;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &PostedSnippet::id),
                          JSONField("description", &PostedSnippet::description),
                          JSONField("tags", &PostedSnippet::tags)};
    }
};

} // namespace

// A snippet posted through the app's multipart request reaches the demo server with its topic names
// and its author's home feed; the server refuses a post from a learner it grants no "create_snippets",
// whatever the learner's own user record says.
class TestSnippetPosting : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    // The status of the last post's answer.
    std::optional<int> m_lastStatus;

    QList<Result<PostedSnippet, ServiceError>> post(const AddSnippetQuery &query)
    {
        auto answers = std::make_shared<QList<Result<PostedSnippet, ServiceError>>>();
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const std::optional<URLRequest> request = Service::makeFormURLRequest(
            QStringLiteral("/learning-snippets"), query, HTTPMethod::post(), {picture});
        if (!request)
            return {};
        Service::urlResultWithQueriesAsArray<PostedSnippet>(
            *request, false,
            [this, answers](Result<PostedSnippet, ServiceError> result, std::optional<int> status) {
                m_lastStatus = status;
                answers->append(std::move(result));
            });
        if (!waitUntil([&] { return !answers->isEmpty(); }, 20000))
            qWarning("no answer");
        return *answers;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        QVERIFY(m_app.signInLearner());
    }

    void cleanup()
    {
        Auth::setUser(std::nullopt);
        m_app.endTest();
    }

    void theServerKeepsTheTopicNames_data()
    {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("names") << QStringList{"Safety", "Night shift"}
                               << QStringList{"Safety", "Night shift"};
        QTest::newRow("digits are names") << QStringList{"2024", "007"} << QStringList{"2024", "007"};
        QTest::newRow("signs and accents")
            << QStringList{"c++ & more", "Sécurité"} << QStringList{"c++ & more", "Sécurité"};
        QTest::newRow("a name once") << QStringList{"Safety", " Safety "} << QStringList{"Safety"};
        QTest::newRow("no tags") << QStringList{} << QStringList{};
    }

    void theServerKeepsTheTopicNames()
    {
        QFETCH(QStringList, tags);
        QFETCH(QStringList, stored);
        AddSnippetQuery query;
        query.description = QStringLiteral("Seal numbers first");
        query.tags = tags;
        const auto answers = post(query);
        QCOMPARE(answers.size(), 1);
        if (answers.first().isFailure())
            QFAIL(qPrintable(answers.first().error().localizedDescription()));
        QCOMPARE(answers.first().value().tags, stored);
        QCOMPARE(answers.first().value().description, query.description);
        QVERIFY(answers.first().value().id > 0);
    }

    void aPostReachesTheAuthorsFeed()
    {
        AddSnippetQuery query;
        query.description = QStringLiteral("Check the seal before the night shift");
        query.tags = {QStringLiteral("Safety")};
        const auto answers = post(query);
        QCOMPARE(answers.size(), 1);
        QVERIFY(answers.first().isSuccess());
        HomeFeedViewModal feed;
        feed.fetchDatas();
        for (int step = 0; step < 20; ++step) {
            QVERIFY(waitUntil([&] { return !feed.isLoading(); }, 15000));
            if (feed.homeFeedData().size() >= feed.total())
                break;
            feed.fetchMoreFeed();
        }
        QCOMPARE(feed.homeFeedData().size(), 37);
        const FeedData &last = feed.homeFeedData().constLast();
        QCOMPARE(last.type, std::optional(HomeFeedCatagory::new_snippet_publish));
        QVERIFY(last.data);
        QCOMPARE(last.data->id, std::optional<qint64>(answers.first().value().id));
        QCOMPARE(last.data->description, std::optional<QString>(query.description));
    }

    // Sven's user record names "create_snippets" but the server grants it not; Lars has it nowhere;
    // Priya is granted it.
    void onlyAGrantedLearnerMayPost_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("user list only") << QStringLiteral("sven.holm@fjordline.example") << false;
        QTest::newRow("neither") << QStringLiteral("lars.eide@fjordline.example") << false;
        QTest::newRow("granted only") << QStringLiteral("priya.nair@fjordline.example") << true;
    }
    void onlyAGrantedLearnerMayPost()
    {
        QFETCH(QString, email);
        QFETCH(bool, accepted);
        QVERIFY(m_app.signInByLogin(email));
        AddSnippetQuery query;
        query.description = QStringLiteral("Seal numbers first");
        const auto answers = post(query);
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers.first().isSuccess(), accepted);
        QCOMPARE(m_lastStatus, std::optional<int>(accepted ? 200 : 403));
    }

    void anEmptyTagIsRefused()
    {
        AddSnippetQuery query;
        query.description = QStringLiteral("Seal numbers first");
        query.tags = {QStringLiteral("Safety"), QStringLiteral("  ")};
        const auto answers = post(query);
        QCOMPARE(answers.size(), 1);
        QVERIFY(answers.first().isFailure());
    }
};

VELMORA_TEST_MAIN(TestSnippetPosting)
#include "tst_SnippetPosting.moc"
