// The post composer's requests as they go out: the three GET addresses byte for byte, and the post's
// multipart body read back by the demo server's form reader in the order the platform reads it, made
// off the screens' thread with a fresh boundary each time.

#include "TestHttpsServer.h"
#include "TestMain.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "base/Auth.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "server/kit/Exchange.h"
#include "server/kit/FormData.h"
#include "snippet/AddSnippetQuery.h"
#include "snippet/AddSnippetTagVM.h"
#include "state/AppState.h"

#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

QImage composerPicture(int width, int height, Qt::GlobalColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    if (!image.isNull())
        image.fill(colour);
    return image;
}

FormOutcome formOf(const URLRequest &request)
{
    ServerRequest received;
    received.method = "POST";
    received.headers.append(
        {"Content-Type",
         request.headers.value(QStringLiteral("Content-Type")).value_or(QString()).toLatin1()});
    received.body = request.httpBody.value_or(QByteArray());
    return FormData::parse(received);
}

} // namespace

class tst_ComposerRequests : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    MemorySecureStore m_secrets;
    TestHttpsServer m_server;

    QByteArray origin() const
    {
        return QByteArray("https://127.0.0.1:") + QByteArray::number(m_server.port());
    }

    // The post's request as the view model's builder makes it, off the thread it was asked on.
    std::optional<URLRequest> builtOffThread(const AddSnippetQuery &query, const QList<QImage> &images,
                                             bool *onCallersThread = nullptr)
    {
        std::optional<std::optional<URLRequest>> built;
        QObject context;
        Service::makeFormURLRequestOffThread(QStringLiteral("/learning-snippets"), query, images, &context,
                                             [&](std::optional<URLRequest> request) {
                                                 if (onCallersThread)
                                                     *onCallersThread =
                                                         QThread::currentThread() == context.thread();
                                                 built = std::move(request);
                                             });
        // Never answered at once, on the caller's stack.
        if (built)
            return std::nullopt;
        if (!QTest::qWaitFor([&] { return built.has_value(); }, 10000))
            return std::nullopt;
        return *built;
    }

private slots:
    void initTestCase()
    {
        SettingsStore::standard().setFolder(m_settings.path());
        SecureStore::setShared(&m_secrets);
        m_secrets.load();
        QString error;
        QVERIFY2(TestHttpsServer::trustTestCa(&error), qPrintable(error));
        QVERIFY2(m_server.start(&error), qPrintable(error));
        AppState::shared().setBaseURL(m_server.host());
        AppState::shared().setApiPort(m_server.port());
        Console::setSink([](const QString &) {});
        User user;
        user.firstName = QStringLiteral("Ana");
        user.email = QStringLiteral("ana@example.com");
        user.token = QStringLiteral("tok-9");
        Auth::setUser(user);
    }

    void init() { AppState::shared().setIsBrantholmStandalone(true); }

    void theThreeLoadsAddressesArePinned_data()
    {
        QTest::addColumn<bool>("standalone");
        QTest::newRow("standalone") << true;
        QTest::newRow("platform") << false;
    }

    void theThreeLoadsAddressesArePinned()
    {
        QFETCH(bool, standalone);
        AppState::shared().setIsBrantholmStandalone(standalone);
        const QByteArray prefix = origin() + (standalone ? "" : "/brantholm/brantholmapi") + "/api/mobile";

        const Result<URLRequest, AnyError> topics = API::addTags().asURLRequest();
        QVERIFY(topics.isSuccess());
        QCOMPARE(topics.value().url->toEncoded(), prefix + "/tags");
        QCOMPARE(topics.value().method(), QStringLiteral("GET"));

        // The item's name is "options[0]=", its "=" escaped with the brackets, as the platform reads it.
        const std::optional<URLRequest> groups = AddSnippetTagVM::groupsAndTeamsRequest();
        QVERIFY(groups);
        QCOMPARE(groups->url->toEncoded(), prefix + "/masters/listing?options%5B0%5D%3D=groupTeams");
        QCOMPARE(groups->method(), QStringLiteral("GET"));
        QCOMPARE(groups->headers.value(QStringLiteral("Authorization")),
                 std::optional<QString>("Bearer tok-9"));

        // The link is escaped with the kit's set: "+", ":" and spaces too, "/" and "?" kept.
        const std::optional<URLRequest> title =
            AddSnippetTagVM::videoTitleRequest(QStringLiteral("https://www.youtube.com/watch?v=a+b&t=1 x"));
        QVERIFY(title);
        QCOMPARE(title->url->toEncoded(),
                 prefix + "/learning-snippets/video-url-summary?url=https%3A//www.youtube.com/"
                          "watch?v%3Da%2Bb%26t%3D1%20x");
    }

    // Two pictures and one of no size between them, three topic names (one in Devanagari), two groups
    // and a link: the parts in order, the empty picture skipped with its place kept.
    void thePostsBodyReadsBackInOrder()
    {
        AddSnippetQuery query;
        query.description = QStringLiteral("<p>Lash from the bottom row up</p>");
        query.tags = {QStringLiteral("Safety"), QStringLiteral("सुरक्षा"), QStringLiteral("Night shift")};
        query.restricted_group = {8, 12};
        query.content_video_url = QStringLiteral("https://vimeo.com/76979871");
        bool onCallersThread = false;
        const std::optional<URLRequest> request =
            builtOffThread(query,
                           {composerPicture(6, 4, Qt::red), composerPicture(0, 0, Qt::black),
                            composerPicture(3, 5, Qt::blue)},
                           &onCallersThread);
        QVERIFY(request);
        QVERIFY(onCallersThread);
        QCOMPARE(request->method(), QStringLiteral("POST"));
        QCOMPARE(request->url->toEncoded(), origin() + "/api/mobile/learning-snippets");
        QCOMPARE(request->headers.value(QStringLiteral("Authorization")),
                 std::optional<QString>("Bearer tok-9"));
        QCOMPARE(request->headers.value(QStringLiteral("Accept")),
                 std::optional<QString>("application/json"));

        const FormOutcome outcome = formOf(*request);
        QVERIFY2(outcome.isValid(), qPrintable(outcome.error));
        QStringList names;
        for (const FormPart &part : outcome.form.parts())
            names.append(part.name);
        QCOMPARE(names, (QStringList{"content_image_file[0][file]", "content_image_file[0][order]",
                                     "content_image_file[2][file]", "content_image_file[2][order]",
                                     "description", "tags[]", "tags[]", "tags[]", "restricted_group[]",
                                     "restricted_group[]", "content_video_url"}));
        const FormPart &first = outcome.form.parts().at(0);
        QCOMPARE(first.fileName, QStringLiteral("image0.jpg"));
        QCOMPARE(first.contentType, QByteArray("image/jpeg"));
        QImage back;
        QVERIFY(back.loadFromData(first.data, "JPEG"));
        QCOMPARE(back.size(), QSize(6, 4));
        QCOMPARE(outcome.form.parts().at(2).fileName, QStringLiteral("image2.jpg"));
        QCOMPARE(outcome.form.value(QStringLiteral("content_image_file[0][order]")), QStringLiteral("1"));
        QCOMPARE(outcome.form.value(QStringLiteral("content_image_file[2][order]")), QStringLiteral("3"));
        QCOMPARE(outcome.form.value(QStringLiteral("description")), query.description);
        QCOMPARE(outcome.form.values(QStringLiteral("tags[]")), query.tags);
        QCOMPARE(outcome.form.values(QStringLiteral("restricted_group[]")), (QStringList{"8", "12"}));
        QCOMPARE(outcome.form.value(QStringLiteral("content_video_url")), query.content_video_url);
    }

    void eachPostHasAFreshBoundaryAndNoEmptyLink()
    {
        AddSnippetQuery query;
        query.description = QStringLiteral("Tips");
        const std::optional<URLRequest> one = builtOffThread(query, {});
        const std::optional<URLRequest> two = builtOffThread(query, {composerPicture(0, 0, Qt::black)});
        QVERIFY(one && two);
        const QString first = one->headers.value(QStringLiteral("Content-Type")).value_or(QString());
        const QString second = two->headers.value(QStringLiteral("Content-Type")).value_or(QString());
        QVERIFY(first.startsWith(QStringLiteral("multipart/form-data; boundary=")));
        QCOMPARE(first.section(QLatin1Char('='), 1).size(), 36);
        QVERIFY(first != second);
        for (const URLRequest *request : {&*one, &*two}) {
            const FormOutcome outcome = formOf(*request);
            QVERIFY2(outcome.isValid(), qPrintable(outcome.error));
            QCOMPARE(outcome.size(), 1);
            QVERIFY(!outcome.form.contains(QStringLiteral("content_video_url")));
            QVERIFY(!request->httpBody->contains("content_image_file"));
        }
        // What the builder on the calling thread makes reads back alike.
        const std::optional<URLRequest> here =
            Service::makeFormURLRequest(QStringLiteral("/learning-snippets"), query);
        QVERIFY(here);
        QCOMPARE(formOf(*here).form.value(QStringLiteral("description")), QStringLiteral("Tips"));
    }
};

VELMORA_TEST_MAIN(tst_ComposerRequests)
#include "tst_ComposerRequests.moc"
