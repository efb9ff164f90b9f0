// The post composer's view model against the demo server: each call by each kind of answer, the
// topics and groups a learner gets, a video title, a post with pictures and a new topic that shows in
// the snippet list, a learner without the right to post, the loading count with replies held, and a
// failed load's message and retry.

#include "DemoAppFixture.h"
#include "EventWait.h"
#include "TestMain.h"

#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "snippet/AddSnippetTagVM.h"
#include "ui/ViewState.h"

#include <QImage>
#include <QJsonArray>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

Q_DECLARE_METATYPE(ViewStateCase::Case)

namespace {

enum class Call { topics, groups, videoTitle, post };

QString routeOf(Call call)
{
    switch (call) {
    case Call::topics:
        return QStringLiteral("addTags");
    case Call::groups:
        return QStringLiteral("getCourseCategoryAndLevel");
    case Call::videoTitle:
        return QStringLiteral("videoUrlSummary");
    case Call::post:
        return QStringLiteral("addSnippet");
    }
    return QString();
}

const QString knownLink = QStringLiteral("https://vimeo.com/76979871");

QImage photo(Qt::GlobalColor colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void start(AddSnippetTagVM &composer, Call call)
{
    switch (call) {
    case Call::topics:
        composer.addTagsss();
        break;
    case Call::groups:
        composer.getGroupsAndTeams();
        break;
    case Call::videoTitle:
        composer.getVideoTitle(knownLink);
        break;
    case Call::post:
        composer.addSnippet(QStringLiteral("<p>Check the seals</p>"), {QStringLiteral("Safety")},
                            QList<qint64>{}, QList<QImage>{}, QString());
        break;
    }
}

DemoFault composerBody(const QString &route, const QByteArray &body)
{
    DemoFault fault = DemoFault::brokenBody(route, QStringLiteral("custom"));
    fault.customBody = body;
    fault.contentType = "application/json";
    return fault;
}

// A payload of the call's type with a field of the wrong type.
QByteArray undecodable(Call call)
{
    switch (call) {
    case Call::topics:
        return R"({"success": true, "result": [1, 2]})";
    case Call::groups:
        return R"({"success": true, "result": {"groupTeams": [{"id": "8", "name": "x"}]}})";
    case Call::videoTitle:
        return R"({"success": true, "result": {"title": 7}})";
    case Call::post:
        return R"({"success": true, "result": {"description": "no id"}})";
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Call)

class tst_ComposerEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;

    static bool signedOut() { return !Auth::user() && KeychainViewModel::sharedInstance().showAlert(); }

    QString failureOf(const AddSnippetTagVM &composer, Call call) const
    {
        switch (call) {
        case Call::topics:
            return composer.topicsFailure();
        case Call::groups:
            return composer.groupsFailure();
        case Call::videoTitle:
            return composer.videoTitleFailure();
        case Call::post:
            return QString();
        }
        return QString();
    }

    QJsonObject listed(const QString &query)
    {
        const DemoServerProcess::Reply reply =
            m_server.send("GET", QStringLiteral("/api/mobile/learning-snippets?") + query, {},
                          {{"Authorization", "Bearer " + Auth::token().value_or(QString()).toLatin1()}});
        return reply.json().value(QLatin1String("result")).toObject();
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        // The catalogue is in place before the first failure's heading is read.
        (void)localized(QStringLiteral("noNetwork"));
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_server.clearRequests());
    }

    void cleanup()
    {
        Auth::setUser(std::nullopt);
        m_app.endTest();
    }

    void eachCallByItsAnswer_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("signsOut");
        const QList<QPair<const char *, Call>> calls{{"topics", Call::topics},
                                                     {"groups", Call::groups},
                                                     {"video title", Call::videoTitle},
                                                     {"post", Call::post}};
        for (const auto &[name, call] : calls) {
            const auto row = [&, name = name, call = call](const char *answer, bool fails,
                                                           bool signsOut = false) {
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(name), QLatin1String(answer))))
                    << call << QString::fromLatin1(answer) << fails << signsOut;
            };
            row("success", false);
            row("401 surviving the refresh", false, true);
            row("a real 402", true);
            // An empty listing is an empty list; a post without its id is a failed post.
            row("no data", call == Call::post);
            row("500", true);
            row("not JSON", true);
            row("undecodable", true);
            row("transport", true);
        }
    }

    void eachCallByItsAnswer()
    {
        QFETCH(Call, call);
        QFETCH(QString, answer);
        QFETCH(bool, fails);
        QFETCH(bool, signsOut);
        AddSnippetTagVM composer;
        // A title from before, which a failed lookup keeps.
        if (call == Call::videoTitle) {
            composer.getVideoTitle(QStringLiteral("https://youtu.be/9bZkp7q19f0"));
            QTRY_VERIFY_WITH_TIMEOUT(!composer.isLoading(), replyTimeoutMs);
            QCOMPARE(composer.videoTitle(), QStringLiteral("Leading a short team huddle"));
        }
        const QString before = composer.videoTitle();
        const QString route = routeOf(call);
        if (answer == QLatin1String("401 surviving the refresh"))
            QVERIFY(m_server.addFault(DemoFault::forcedStatus(route, 401)));
        else if (answer == QLatin1String("a real 402"))
            QVERIFY(m_server.addFault(DemoFault::forcedStatus(route, 402)));
        else if (answer == QLatin1String("no data"))
            QVERIFY(m_server.addFault(composerBody(route, R"({"success": true, "message": "nothing"})")));
        else if (answer == QLatin1String("500"))
            QVERIFY(m_server.addFault(DemoFault::forcedStatus(route, 500)));
        else if (answer == QLatin1String("not JSON"))
            QVERIFY(m_server.addFault(DemoFault::brokenBody(route, QStringLiteral("html"))));
        else if (answer == QLatin1String("undecodable"))
            QVERIFY(m_server.addFault(composerBody(route, undecodable(call))));
        else if (answer == QLatin1String("transport"))
            QVERIFY(m_server.addFault(DemoFault::droppedConnection(route)));

        QSignalSpy dismissed(&composer, &AddSnippetTagVM::dismissPage);
        QSignalSpy postFailed(&composer, &AddSnippetTagVM::postFailed);
        QSignalSpy loading(&composer, &AddSnippetTagVM::isLoadingChanged);
        start(composer, call);
        if (call == Call::post) {
            QTRY_VERIFY_WITH_TIMEOUT(!composer.isPosting(), replyTimeoutMs);
        } else {
            QVERIFY(composer.isLoading());
            QTRY_VERIFY_WITH_TIMEOUT(!composer.isLoading(), replyTimeoutMs);
            // Set once and cleared once: one answer.
            QCOMPARE(loading.size(), 2);
        }
        QVERIFY(waitUntilRequestsEnd(replyTimeoutMs));
        QCOMPARE(signedOut(), signsOut);

        if (call == Call::post) {
            QCOMPARE(dismissed.size(), !fails && !signsOut ? 1 : 0);
            QCOMPARE(postFailed.size(), fails ? 1 : 0);
            QCOMPARE(composer.dismissPage1(), !fails && !signsOut);
            if (fails)
                QVERIFY(!postFailed.first().first().toString().isEmpty());
        } else {
            QCOMPARE(failureOf(composer, call).isEmpty(), !fails);
            if (fails)
                QCOMPARE(failureOf(composer, call), answer == QLatin1String("transport")
                                                        ? localized(QStringLiteral("noNetwork"))
                                                        : localized(QStringLiteral("somethingWentWrong")));
        }
        if (call != Call::videoTitle)
            QCOMPARE(composer.viewStateCase(), fails                             ? ViewStateCase::failure
                                               : call == Call::post && !signsOut ? ViewStateCase::success
                                                                                 : ViewStateCase::loading);
        const bool succeeded = answer == QLatin1String("success");
        switch (call) {
        case Call::topics:
            QCOMPARE(composer.allTags().size(), succeeded ? 12 : 0);
            break;
        case Call::groups:
            QCOMPARE(composer.groupAndTeams().size(), succeeded ? 3 : 0);
            break;
        case Call::videoTitle:
            QCOMPARE(composer.videoTitle(), succeeded ? QStringLiteral("Lashing containers on deck")
                                            : answer == QLatin1String("no data") ? QString()
                                                                                 : before);
            break;
        case Call::post:
            break;
        }
    }

    void topicsAndGroupsLoad()
    {
        AddSnippetTagVM composer;
        composer.addTagsss();
        composer.getGroupsAndTeams();
        QTRY_VERIFY_WITH_TIMEOUT(!composer.isLoading(), replyTimeoutMs);
        QCOMPARE(composer.allTags().first().name, QStringLiteral("Customer care"));
        QVERIFY(composer.checkDuplicates(QStringLiteral("सुरक्षा")));
        QVERIFY(composer.checkDuplicates(QStringLiteral("Onboarding")));
        QVERIFY(composer.checkDuplicates(QStringLiteral("onboarding")));
        QCOMPARE(composer.allTags().at(11).id, qint64(11));
        const QList<GroupTeam> &groups = composer.groupAndTeams();
        QCOMPARE(groups.size(), 3);
        QCOMPARE(groups.at(0).id, qint64(8));
        QCOMPARE(groups.at(0).nameWithParent, QStringLiteral("Operations > Harbour crew"));
        // A kind the client does not know is kept as it came.
        QCOMPARE(groups.at(2).type, QStringLiteral("department"));
        QCOMPARE(groups.at(2).status, std::optional<bool>(false));
        QCOMPARE(m_server.requestsTo(QStringLiteral("getCourseCategoryAndLevel")).constFirst().query,
                 QStringLiteral("options%5B0%5D%3D=groupTeams"));

        // A learner in no group or team: an empty list, no failure.
        QVERIFY(m_app.signInByLogin(QStringLiteral("mei.chen@fjordline.example")));
        composer.getGroupsAndTeams();
        QTRY_VERIFY_WITH_TIMEOUT(!composer.isLoading(), replyTimeoutMs);
        QVERIFY(composer.groupAndTeams().isEmpty());
        QVERIFY(composer.groupsFailure().isEmpty());
    }

    // The listing reads the value written either way.
    void theListingTakesTheValueEitherWay_data()
    {
        QTest::addColumn<QString>("query");
        QTest::newRow("as the client sends it") << "options%5B0%5D%3D=groupTeams";
        QTest::newRow("raw") << "options[0]==groupTeams";
        QTest::newRow("without the sign") << "options%5B0%5D=groupTeams";
    }

    void theListingTakesTheValueEitherWay()
    {
        QFETCH(QString, query);
        const DemoServerProcess::Reply reply =
            m_server.send("GET", QStringLiteral("/api/mobile/masters/listing?") + query, {},
                          {{"Authorization", "Bearer " + Auth::token().value_or(QString()).toLatin1()}});
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.json().value("result").toObject().value("groupTeams").toArray().size(), 3);
    }

    void aTitleLookupFillsTheTitle()
    {
        AddSnippetTagVM composer;
        composer.getVideoTitle(knownLink);
        QTRY_VERIFY_WITH_TIMEOUT(!composer.isLoading(), replyTimeoutMs);
        QCOMPARE(composer.videoTitle(), QStringLiteral("Lashing containers on deck"));
        QCOMPARE(composer.videoViewStateCase(), ViewStateCase::success);
        QCOMPARE(QUrlQuery(m_server.requestsTo(QStringLiteral("videoUrlSummary")).constFirst().query)
                     .queryItemValue(QStringLiteral("url"), QUrl::FullyDecoded),
                 knownLink);
        // A link the server knows nothing of has no title.
        composer.getVideoTitle(QStringLiteral("https://youtu.be/unknownclip"));
        QTRY_VERIFY_WITH_TIMEOUT(!composer.isLoading(), replyTimeoutMs);
        QVERIFY(composer.videoTitle().isEmpty());
    }

    void aPostWithPicturesAndANewTopicShowsInTheList()
    {
        AddSnippetTagVM composer;
        QSignalSpy dismissed(&composer, &AddSnippetTagVM::dismissPage);
        QVERIFY(composer.addSnippet(QStringLiteral("<p>Forklift checks before each shift</p>"),
                                    {QStringLiteral("Forklift checks"), QStringLiteral("Safety")},
                                    QList<qint64>{8, 12}, {photo(Qt::red), photo(Qt::green)}, QString()));
        // One post at a time.
        QVERIFY(
            !composer.addSnippet(QStringLiteral("again"), {}, QList<qint64>{}, QList<QImage>{}, QString()));
        QVERIFY(dismissed.wait(replyTimeoutMs));
        QCOMPARE(dismissed.first().first().toBool(), true);
        QVERIFY(composer.dismissPage1() && composer.isReloadHome());
        QCOMPARE(composer.viewStateCase(), ViewStateCase::success);

        const QJsonArray rows = listed(QStringLiteral("filters%5Btags%5D%5B0%5D=Forklift%20checks&page=1"))
                                    .value(QLatin1String("data"))
                                    .toArray();
        QCOMPARE(rows.size(), 1);
        const QJsonObject row = rows.first().toObject();
        QCOMPARE(row.value("tags").toArray(), QJsonArray({"Forklift checks", "Safety"}));
        QCOMPARE(row.value("description").toString(),
                 QStringLiteral("<p>Forklift checks before each shift</p>"));

        // The new name is a topic now.
        composer.addTagsss();
        QTRY_VERIFY_WITH_TIMEOUT(!composer.isLoading(), replyTimeoutMs);
        QVERIFY(composer.checkDuplicates(QStringLiteral("Forklift checks")));
    }

    void theServerRefusesWhatItMust_data()
    {
        QTest::addColumn<QList<qint64>>("groups");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("message");
        QTest::newRow("another learner's group")
            << QList<qint64>{11} << QString() << "The selected restricted group is invalid.";
        QTest::newRow("a link of another host") << QList<qint64>{} << "https://dai.ly/x8abc"
                                                << "The video link must be a YouTube or Vimeo address.";
        QTest::newRow("a plain-http link") << QList<qint64>{} << "http://vimeo.com/76979871"
                                           << "The video link must be a YouTube or Vimeo address.";
        // Kept as typed by the panel: leading text passes its check, the server refuses it.
        QTest::newRow("leading text") << QList<qint64>{} << "see https://vimeo.com/76979871"
                                      << "The video link must be a YouTube or Vimeo address.";
    }

    void theServerRefusesWhatItMust()
    {
        QFETCH(QList<qint64>, groups);
        QFETCH(QString, link);
        QFETCH(QString, message);
        AddSnippetTagVM composer;
        QSignalSpy failed(&composer, &AddSnippetTagVM::postFailed);
        QVERIFY(composer.addSnippet(QStringLiteral("<p>Tips</p>"), {QStringLiteral("Safety")}, groups,
                                    QList<QImage>{}, link));
        QVERIFY(failed.wait(replyTimeoutMs));
        QCOMPARE(failed.first().first().toString(), message);
        QVERIFY(Auth::user());
    }

    // A learner without "create_snippets" is told the server's reason and stays signed in.
    void withoutTheRightToPostTheServersMessage()
    {
        QVERIFY(m_app.signInByLogin(QStringLiteral("mei.chen@fjordline.example")));
        AddSnippetTagVM composer;
        QSignalSpy failed(&composer, &AddSnippetTagVM::postFailed);
        QVERIFY(composer.addSnippet(QStringLiteral("<p>Tips</p>"), {QStringLiteral("Safety")},
                                    QList<qint64>{}, QList<QImage>{}, QString()));
        QVERIFY(failed.wait(replyTimeoutMs));
        QCOMPARE(failed.first().first().toString(), QStringLiteral("You are not allowed to post snippets."));
        QVERIFY(Auth::user());
        QVERIFY(!KeychainViewModel::sharedInstance().showAlert());
        QVERIFY(!composer.dismissPage1());
    }

    // With the replies held, the flag stays up until the last of the three loads is in.
    void isLoadingCountsEveryLoad()
    {
        QVERIFY(m_server.addFault(DemoFault::delay(routeOf(Call::topics), 300)));
        QVERIFY(m_server.addFault(DemoFault::delay(routeOf(Call::groups), 900)));
        QVERIFY(m_server.addFault(DemoFault::delay(routeOf(Call::videoTitle), 600)));
        AddSnippetTagVM composer;
        QSignalSpy loading(&composer, &AddSnippetTagVM::isLoadingChanged);
        composer.addTagsss();
        composer.getGroupsAndTeams();
        composer.getVideoTitle(knownLink);
        QVERIFY(composer.isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!composer.allTags().isEmpty(), replyTimeoutMs);
        QVERIFY(composer.isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!composer.videoTitle().isEmpty(), replyTimeoutMs);
        QVERIFY(composer.isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!composer.isLoading(), replyTimeoutMs);
        QCOMPARE(composer.groupAndTeams().size(), 3);
        QCOMPARE(loading.size(), 2);
    }

    void aFailedLoadTellsWhyAndItsRetryLoads_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("topics, 500") << Call::topics << false;
        QTest::newRow("topics, dropped") << Call::topics << true;
        QTest::newRow("groups, 500") << Call::groups << false;
        QTest::newRow("groups, dropped") << Call::groups << true;
        QTest::newRow("video title, dropped") << Call::videoTitle << true;
    }

    void aFailedLoadTellsWhyAndItsRetryLoads()
    {
        QFETCH(Call, call);
        QFETCH(bool, dropped);
        QVERIFY(m_server.addFault(dropped ? DemoFault::droppedConnection(routeOf(call))
                                          : DemoFault::forcedStatus(routeOf(call), 500)));
        AddSnippetTagVM composer;
        start(composer, call);
        QTRY_VERIFY_WITH_TIMEOUT(!composer.isLoading(), replyTimeoutMs);
        QCOMPARE(failureOf(composer, call),
                 localized(dropped ? QStringLiteral("noNetwork") : QStringLiteral("somethingWentWrong")));
        // The server is back.
        QVERIFY(m_server.clearFaults());
        if (call == Call::topics)
            composer.retryTopics();
        else if (call == Call::groups)
            composer.retryGroups();
        else
            composer.retryVideoTitle();
        QTRY_VERIFY_WITH_TIMEOUT(!composer.isLoading(), replyTimeoutMs);
        QVERIFY(failureOf(composer, call).isEmpty());
        if (call == Call::topics)
            QCOMPARE(composer.allTags().size(), 12);
        else if (call == Call::groups)
            QCOMPARE(composer.groupAndTeams().size(), 3);
        else
            QCOMPARE(composer.videoTitle(), QStringLiteral("Lashing containers on deck"));
    }

    // The topic load logs with logging on: never the bearer token, and no body without the debug option.
    void theLoggedTopicLoadKeepsTheTokenOut()
    {
        QStringList lines;
        Console::setSink([&](const QString &line) { lines.append(line); });
        AddSnippetTagVM composer;
        composer.addTagsss();
        QTRY_VERIFY_WITH_TIMEOUT(!composer.isLoading(), replyTimeoutMs);
        Console::setSink([](const QString &) {});
        const QString all = lines.join(QLatin1Char('\n'));
        QVERIFY(!all.contains(Auth::token().value_or(QStringLiteral("no token"))));
        QVERIFY(!all.contains(QStringLiteral("Sécurité au travail")));
    }
};

VELMORA_TEST_MAIN(tst_ComposerEndToEnd)
#include "tst_ComposerEndToEnd.moc"
