// The rules of a topic page's five cards, by table: the snippet's helpful count and mark through the
// list (flag and count at once, kept on success, put back on a refusal, one mark at a time), its
// media and tag chips, its text parsed once per row; the event's day and times in any time zone; the
// course card's credit badge and status; the learning path's count row; what a tap and the options do
// by availability; which screen each card opens; and the page's option state after each card, written
// after each other card.

#include "EventWait.h"
#include "TestHttpsServer.h"
#include "TestMain.h"
#include "TopicLists.h"

#include "api/ApiEndpoint.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/LocalizationManager.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "kit/JSONCoding.h"
#include "shell/ScreenKinds.h"
#include "snippet/SnippetReviewVM.h"
#include "state/AppState.h"
#include "topic/TopicCards.h"
#include "topic/TopicLandingViewModels.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>
#include <memory>

using TopicCards::Tap;
using TopicCards::Where;

namespace {

QVariant eventRecord(const QByteArray &json)
{
    return QVariant::fromValue(topicRow<topic::Event>(json));
}
QVariant courseRecord(const QByteArray &json)
{
    return QVariant::fromValue(topicRow<CourseLanding>(json));
}
QVariant pathRecord(const QByteArray &json)
{
    return QVariant::fromValue(topicRow<topic::LearningPath>(json));
}
QVariant bookRecord(const QByteArray &json)
{
    return QVariant::fromValue(topicRow<TopicBookData>(json));
}
QVariant snippetRecord(const QByteArray &json)
{
    return QVariant::fromValue(std::make_shared<topic::Snippet>(topicRow<topic::Snippet>(json)));
}

// The option state's card-written values, by the state's names.
QVariantMap optionsOf(const TopicOptionState &state)
{
    return {{QStringLiteral("snippetID"), state.snippetID()},
            {QStringLiteral("type"), state.type()},
            {QStringLiteral("hideReport"), state.hideReport()},
            {QStringLiteral("hideAssignAsTodo"), state.hideAssignAsTodo()},
            {QStringLiteral("isEvent"), state.isEvent()},
            {QStringLiteral("isCourse"), state.isCourse()},
            {QStringLiteral("isSnippet"), state.isSnippet()},
            {QStringLiteral("courseName"), state.courseName()},
            {QStringLiteral("imageUrl"), state.imageUrl()},
            {QStringLiteral("showOptions"), state.showOptions()}};
}

// One card of each kind, its options pressed on `state`.
void pressOptions(const QString &kind, TopicOptionState &state)
{
    if (kind == QLatin1String("snippet")) {
        TopicSnippetCardModel card;
        card.setRecord(snippetRecord(R"({"id": 7, "can": {"assign_as_todo": true}})"));
        card.setOptionState(&state);
        card.showOptions();
        return;
    }
    std::unique_ptr<TopicCardModel> card;
    if (kind == QLatin1String("event")) {
        card = std::make_unique<TopicEventCardModel>();
        card->setRecord(eventRecord(R"({"id": 8, "can": {"assign_as_todo": false}})"));
    } else if (kind == QLatin1String("course")) {
        card = std::make_unique<TopicCourseCardModel>();
        card->setRecord(
            courseRecord(R"({"id": 9, "name": "Forklifts", "image_url": "https://x.test/c.png"})"));
    } else if (kind == QLatin1String("path")) {
        card = std::make_unique<TopicLearningPathCardModel>();
        card->setRecord(pathRecord(R"({"id": 10, "is_available": true})"));
    } else {
        card = std::make_unique<TopicBookCardModel>();
        card->setRecord(bookRecord(R"({"id": 11, "is_available": false})"));
    }
    card->setOptionState(&state);
    card->tap(QStringLiteral("options"));
}

class MainStandIn : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool showOptions MEMBER showOptions)

public:
    bool showOptions = false;
};

void setZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

} // namespace

class tst_TopicCards : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    MemorySecureStore m_secrets;
    TestHttpsServer m_server;
    QList<Responder> m_held;
    QByteArray m_zone;

    // A snippet list over the test server, its one page of `rows` arrived.
    std::unique_ptr<TopicLandingSnippetViewModel> loadedSnippets(const QByteArray &rows)
    {
        auto list = std::make_unique<TopicLandingSnippetViewModel>();
        list->setTagName(QStringLiteral("field notes"));
        list->refreshStraight();
        if (!waitUntil([&] { return !m_held.isEmpty(); }, 5000))
            return nullptr;
        m_held.takeFirst().respond(
            TestResponse::json(200, R"({"success": true, "data": {"total": 9, "data": )" + rows + "}}"));
        if (!waitUntil([&] { return !list->isLoading(); }, 5000))
            return nullptr;
        m_server.clearRequests();
        return list;
    }

private slots:
    void initTestCase()
    {
        m_zone = qgetenv("TZ");
        SettingsStore::standard().setFolder(m_settings.path());
        SecureStore::setShared(&m_secrets);
        m_secrets.load();
        QString error;
        QVERIFY2(TestHttpsServer::trustTestCa(&error), qPrintable(error));
        QVERIFY2(m_server.start(&error), qPrintable(error));
        AppState::shared().setBaseURL(m_server.host());
        AppState::shared().setApiPort(m_server.port());
        m_server.setHandler(
            [this](const RecordedRequest &, const Responder &responder) { m_held.append(responder); });
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        User user;
        user.firstName = QStringLiteral("Ada");
        user.token = QStringLiteral("tok-1");
        Auth::setUser(user);
        ApiEndpoint::shared().adoptAsSessionServer();
    }
    void init()
    {
        KeychainViewModel::sharedInstance().setShowAlert(false);
        m_held.clear();
        m_server.clearRequests();
    }
    void cleanup()
    {
        for (const Responder &responder : std::as_const(m_held))
            if (responder.isValid())
                responder.drop();
        m_held.clear();
        if (m_zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_zone);
        tzset();
    }

    // The mark a tap sends and the count beside it at once, then after the server's answer: kept on
    // success, put back on a refusal. A missing mark counts as not marked.
    void helpfulCountRule_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("shownAtOnce");
        QTest::addColumn<bool>("likedAtOnce");
        QTest::addColumn<QString>("shownAfter");
        QTest::addColumn<bool>("likedAfter");
        const auto rows = [](const char *flag, int count) {
            QByteArray row = R"({"id": 5, "likes_count": )" + QByteArray::number(count);
            if (flag)
                row += QByteArray(R"(, "is_current_user_liked_the_post": )") + flag;
            return row + "}";
        };
        for (const bool succeeds : {true, false}) {
            const char *end = succeeds ? "kept" : "put back";
            QTest::addRow("not marked, 0, %s", end) << rows("false", 0) << succeeds << true << "1 helpful"
                                                    << true << (succeeds ? "1 helpful" : "") << succeeds;
            QTest::addRow("not marked, 5, %s", end)
                << rows("false", 5) << succeeds << true << "6 helpful" << true
                << (succeeds ? "6 helpful" : "5 helpful") << succeeds;
            QTest::addRow("missing mark, 0, %s", end) << rows(nullptr, 0) << succeeds << true << "1 helpful"
                                                      << true << (succeeds ? "1 helpful" : "") << succeeds;
            QTest::addRow("missing mark, 5, %s", end)
                << rows(nullptr, 5) << succeeds << true << "6 helpful" << true
                << (succeeds ? "6 helpful" : "5 helpful") << succeeds;
            QTest::addRow("marked, 5, %s", end)
                << rows("true", 5) << succeeds << false << "4 helpful" << false
                << (succeeds ? "4 helpful" : "5 helpful") << !succeeds;
            // A marked post the server counts 0 for shows no count and never goes below 0.
            QTest::addRow("marked, 0, %s", end)
                << rows("true", 0) << succeeds << false << "" << false << "" << !succeeds;
        }
    }
    void helpfulCountRule()
    {
        QFETCH(QByteArray, row);
        QFETCH(bool, succeeds);
        QFETCH(bool, sent);
        QFETCH(QString, shownAtOnce);
        QFETCH(bool, likedAtOnce);
        QFETCH(QString, shownAfter);
        QFETCH(bool, likedAfter);
        const auto list = loadedSnippets("[" + row + "]");
        QVERIFY(list);
        PagedListModel *model = list->rowsModel();
        const auto text = [&] { return model->data(model->index(0), model->roleNames().key("helpfulText")); };
        const auto liked = [&] { return model->data(model->index(0), model->roleNames().key("isLiked")); };
        QSignalSpy failed(list.get(), &TopicLandingSnippetViewModel::helpfulFailed);
        SnippetReviewVM review;

        QVERIFY(list->setLiked(0, &review));
        QCOMPARE(text().toString(), shownAtOnce);
        QCOMPARE(liked().toBool(), likedAtOnce);
        // A second tap while the first is on its way sends nothing and changes nothing.
        QVERIFY(!list->setLiked(0, &review));
        QCOMPARE(text().toString(), shownAtOnce);

        QVERIFY(waitUntil([&] { return !m_held.isEmpty(); }, 5000));
        QCOMPARE(m_server.requests().size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(m_server.requests().at(0).body).object();
        QCOMPARE(body.value(QStringLiteral("is_liked")).toBool(), sent);
        m_held.takeFirst().respond(succeeds ? TestResponse::json(200, R"({"success": true, "result": true})")
                                            : TestResponse::json(500, R"({"message": "Server Error"})"));
        QVERIFY(waitUntil([&] { return !list->helpfulState(0).isSending(); }, 5000));
        QCOMPARE(text().toString(), shownAfter);
        QCOMPARE(liked().toBool(), likedAfter);
        QCOMPARE(failed.size(), succeeds ? 0 : 1);
        // The count is the shared post's: a card made again for the row reads the same.
        QCOMPARE(HelpfulState(list->snippetData().at(0)->isCurrentUserLikedThePost,
                              list->snippetData().at(0)->likesCount)
                     .countText(),
                 shownAfter);
    }

    // A post without an id sends nothing.
    void helpfulWithoutAnIdSendsNothing()
    {
        const auto list = loadedSnippets(R"([{"likes_count": 2}])");
        QVERIFY(list);
        SnippetReviewVM review;
        QVERIFY(!list->setLiked(0, &review));
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(m_server.requests().size(), 0);
    }

    // The strip shows when an entry is a picture and is given every entry; a player is made for each
    // video entry only.
    void mediaDecision_data()
    {
        QTest::addColumn<QByteArray>("materials");
        QTest::addColumn<bool>("strip");
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("players");
        const QByteArray image = R"({"material_type": "image", "material_url": "/p.png"})";
        const QByteArray video = R"({"material_type": "video", "material_url": "/v.mp4"})";
        QTest::newRow("images") << "[" + image + "," + image + "]" << true << 2 << 0;
        QTest::newRow("videos") << "[" + video + "," + video + "]" << false << 0 << 2;
        QTest::newRow("mixed") << "[" + image + "," + video + "," + image + "]" << true << 3 << 1;
        QTest::newRow("none") << QByteArray("[]") << false << 0 << 0;
        QTest::newRow("absent") << QByteArray() << false << 0 << 0;
    }
    void mediaDecision()
    {
        QFETCH(QByteArray, materials);
        QFETCH(bool, strip);
        QFETCH(int, pictures);
        QFETCH(int, players);
        TopicSnippetCardModel card;
        card.setRecord(snippetRecord(materials.isEmpty() ? QByteArray(R"({"id": 1})")
                                                         : R"({"id": 1, "materials": )" + materials + "}"));
        QCOMPARE(card.showCarousel(), strip);
        QCOMPARE(card.pictures().size(), pictures);
        QCOMPARE(card.videos().size(), players);
    }

    // A chip other than the card's selected tag opens that tag's page and becomes the selection; the
    // selected one opens nothing; once the page closes, the card's selection is the page's again.
    void tagTapAgainstTheSelectedTag()
    {
        TopicSnippetCardModel card;
        card.setRecord(snippetRecord(R"({"id": 1, "tags": ["field notes", "Safety"]})"));
        card.setPageTag(QStringLiteral("field notes"));
        QSignalSpy opened(&card, &TopicSnippetCardModel::openRequested);
        QVERIFY(!card.tagTapped(QStringLiteral("field notes")));
        QCOMPARE(opened.size(), 0);
        QVERIFY(card.tagTapped(QStringLiteral("Safety")));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.at(0).at(0).toInt(), int(ScreenKind::topicLandingMainContent));
        QCOMPARE(opened.at(0).at(1).toMap().value(QStringLiteral("tagTitle")).toString(),
                 QStringLiteral("Safety"));
        QCOMPARE(card.selectedTag(), QStringLiteral("Safety"));
        QVERIFY(!card.tagTapped(QStringLiteral("Safety")));
        card.tagPageClosed();
        QCOMPARE(card.selectedTag(), QStringLiteral("field notes"));
        QVERIFY(card.tagTapped(QStringLiteral("Safety")));
        QCOMPARE(opened.size(), 2);
    }

    // The text is parsed once per row (and again only for other colours); it keeps only web and mail
    // links and loads nothing.
    void theTextIsParsedOncePerRow()
    {
        const QString html =
            QStringLiteral("<p>Read <a href='https://example.org/guide'>the guide</a>, <a "
                           "href='javascript:alert(1)'>this</a>, "
                           "<a href='velmora-internal://x'>that</a>.</p><script>alert(2)</script>"
                           "<img src='https://tracker.example/p.png'>");
        const QJsonArray rows{QJsonObject{{QStringLiteral("id"), 1}, {QStringLiteral("description"), html}},
                              QJsonObject{{QStringLiteral("id"), 2}}};
        const auto list = loadedSnippets(QJsonDocument(rows).toJson(QJsonDocument::Compact));
        QVERIFY(list);
        const QString first = list->descriptionFor(0, Qt::black, Qt::blue);
        QCOMPARE(list->descriptionFor(0, Qt::black, Qt::blue), first);
        QCOMPARE(list->descriptionParses(), 1);
        QVERIFY(first.contains(QStringLiteral("https://example.org/guide")));
        QVERIFY(!first.contains(QStringLiteral("javascript:")));
        QVERIFY(!first.contains(QStringLiteral("velmora-internal")));
        QVERIFY(!first.contains(QStringLiteral("alert(2)")));
        QVERIFY(!first.contains(QStringLiteral("tracker.example")));
        QVERIFY(list->descriptionFor(1, Qt::black, Qt::blue).isEmpty());
        (void)list->descriptionFor(0, Qt::white, Qt::blue);
        QCOMPARE(list->descriptionParses(), 2);
    }

    // The strip's page and the players' position outlive the card: the list keeps them by row id.
    void whatACardLeavesIsKeptByRowId()
    {
        const auto list = loadedSnippets(R"([{"id": 1}, {"id": 2}])");
        QVERIFY(list);
        list->setStripPage(1, 2);
        list->setVideoPosition(1, 12.5);
        QCOMPARE(list->stripPage(1), 2);
        QCOMPARE(list->videoPosition(1), 12.5);
        QCOMPARE(list->stripPage(0), 0);
        QCOMPARE(list->videoPosition(0), 0.0);
    }

    // The event's day is the calendar day it names and its times are shown as given, in any zone.
    void eventDayAndTimes_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        for (const char *zone : {"Etc/GMT+10", "Etc/GMT-13"}) {
            QTest::addRow("%s, afternoon", zone)
                << QByteArray(zone)
                << QByteArray(R"({"date": "2024-03-05", "start_time": "14:30", "end_time": "16:00"})")
                << "05 Mar 2024"
                << "02:30 PM"
                << "04:00 PM";
            QTest::addRow("%s, day's edges", zone)
                << QByteArray(zone)
                << QByteArray(R"({"date": "2024-12-31", "start_time": "00:00", "end_time": "23:59"})")
                << "31 Dec 2024"
                << "12:00 AM"
                << "11:59 PM";
            QTest::addRow("%s, not a day", zone)
                << QByteArray(zone) << QByteArray(R"({"date": "05/03/2024", "start_time": "9:30"})") << ""
                << ""
                << "";
        }
    }
    void eventDayAndTimes()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QByteArray, row);
        QFETCH(QString, day);
        QFETCH(QString, start);
        QFETCH(QString, end);
        setZone(zone);
        TopicEventCardModel card;
        card.setRecord(eventRecord(row));
        QCOMPARE(card.dateText(), day);
        QCOMPARE(card.startTime(), start);
        QCOMPARE(card.endTime(), end);
    }

    // The credit badge shows for a whole-text number other than 0.
    void creditBadge_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<double>("value");
        QTest::newRow("absent") << QByteArray(R"({"id": 1})") << false << 0.0;
        QTest::newRow("0") << QByteArray(R"({"id": 1, "credit_score": "0"})") << false << 0.0;
        QTest::newRow("0.0") << QByteArray(R"({"id": 1, "credit_score": "0.0"})") << false << 0.0;
        QTest::newRow("abc") << QByteArray(R"({"id": 1, "credit_score": "abc"})") << false << 0.0;
        QTest::newRow("2.50") << QByteArray(R"({"id": 1, "credit_score": "2.50"})") << true << 2.5;
        QTest::newRow("blank before") << QByteArray(R"({"id": 1, "credit_score": " 2"})") << false << 0.0;
        QTest::newRow("nan") << QByteArray(R"({"id": 1, "credit_score": "nan"})") << false << 0.0;
        QTest::newRow("inf") << QByteArray(R"({"id": 1, "credit_score": "inf"})") << false << 0.0;
        QTest::newRow("beyond a float")
            << QByteArray(R"({"id": 1, "credit_score": "1e300"})") << false << 0.0;
    }
    void creditBadge()
    {
        QFETCH(QByteArray, row);
        QFETCH(bool, shown);
        QFETCH(double, value);
        TopicCourseCardModel card;
        card.setRecord(courseRecord(row));
        QCOMPARE(card.showsCreditBadge(), shown);
        QCOMPARE(card.creditValue(), value);
    }

    // The status element by the new flag and the progress code, alike on the course and path cards.
    void statusByProgressAndNew_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("asset");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("color");
        QTest::newRow("new, 2") << QByteArray(R"("new_status": true, "progress": 2)") << "new"
                                << ""
                                << ""
                                << "";
        QTest::newRow("new, absent") << QByteArray(R"("new_status": true)") << "new"
                                     << ""
                                     << ""
                                     << "";
        QTest::newRow("0") << QByteArray(R"("new_status": false, "progress": 0)") << "chip"
                           << "yetToStart"
                           << "Yet to start"
                           << "priorityHigh";
        QTest::newRow("1") << QByteArray(R"("progress": 1)") << "chip"
                           << "inProgress"
                           << "Ongoing"
                           << "priorityMedium";
        QTest::newRow("2") << QByteArray(R"("new_status": false, "progress": 2)") << "chip"
                           << "completedStatus"
                           << "Completed"
                           << "priorityLow";
        QTest::newRow("5") << QByteArray(R"("progress": 5)") << "empty"
                           << ""
                           << ""
                           << "";
        QTest::newRow("absent") << QByteArray(R"("new_status": false)") << "none"
                                << ""
                                << ""
                                << "";
    }
    void statusByProgressAndNew()
    {
        QFETCH(QByteArray, fields);
        QFETCH(QString, element);
        QFETCH(QString, asset);
        QFETCH(QString, text);
        QFETCH(QString, color);
        TopicCourseCardModel course;
        course.setRecord(courseRecord(R"({"id": 1, )" + fields + "}"));
        TopicLearningPathCardModel path;
        path.setRecord(pathRecord(R"({"id": 1, )" + fields + "}"));
        QCOMPARE(course.statusElement(), element);
        QCOMPARE(course.statusAsset(), asset);
        QCOMPARE(course.statusText(), text);
        QCOMPARE(course.statusColor(), color);
        QCOMPARE(path.statusElement(), element);
        QCOMPARE(path.statusAsset(), asset);
        QCOMPARE(path.statusText(), text);
        QCOMPARE(path.statusColor(), color);
    }

    // The count row: the course text unless the path holds exactly 0 courses, "&" when both show.
    void learningPathCountRow_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("courses");
        QTest::addColumn<bool>("ampersand");
        QTest::addColumn<QString>("activities");
        QTest::newRow("2 & 1") << QByteArray(R"({"items_count": {"course": 2, "activity": 1}})")
                               << "2 Courses" << true << "1 Activity";
        QTest::newRow("1 & 0") << QByteArray(R"({"items_count": {"course": 1, "activity": 0}})") << "1 Course"
                               << false << "";
        QTest::newRow("0 & 3") << QByteArray(R"({"items_count": {"course": 0, "activity": 3}})") << ""
                               << false << "3 Activities";
        QTest::newRow("absent") << QByteArray(R"({})") << "0 Course" << false << "";
    }
    void learningPathCountRow()
    {
        QFETCH(QByteArray, row);
        QFETCH(QString, courses);
        QFETCH(bool, ampersand);
        QFETCH(QString, activities);
        TopicLearningPathCardModel card;
        card.setRecord(pathRecord(row));
        QCOMPARE(card.courseText(), courses);
        QCOMPARE(card.showsAmpersand(), ampersand);
        QCOMPARE(card.activityText(), activities);
    }

    // What each tap does by availability: a path opens and offers its options only when available (the
    // toast from every tap otherwise); a book opens only when available, and offers its options
    // either way. A second tap while the toast shows hides it.
    void tapAndOptionsByAvailability_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("availability");
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("sheet");
        const QList<QPair<const char *, QByteArray>> flags{
            {"true", R"(, "is_available": true)"}, {"false", R"(, "is_available": false)"}, {"absent", ""}};
        for (const char *kind : {"path", "book"}) {
            for (const auto &[name, flag] : flags) {
                const bool available = QByteArray(name) == "true";
                for (const char *where : {"card", "open", "options"}) {
                    const bool options = QByteArray(where) == "options";
                    Tap outcome = available ? Tap::open : Tap::toast;
                    bool sheet = false;
                    if (options) {
                        const bool offered = available || QByteArray(kind) == "book";
                        outcome = offered ? Tap::nothing : Tap::toast;
                        sheet = offered;
                    }
                    QTest::addRow("%s, %s, %s", kind, name, where)
                        << QString::fromLatin1(kind) << flag << QString::fromLatin1(where) << int(outcome)
                        << sheet;
                }
            }
        }
    }
    void tapAndOptionsByAvailability()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, availability);
        QFETCH(QString, where);
        QFETCH(int, outcome);
        QFETCH(bool, sheet);
        std::unique_ptr<TopicCardModel> card;
        const QByteArray row = R"({"id": 12)" + availability + "}";
        if (kind == QLatin1String("path")) {
            card = std::make_unique<TopicLearningPathCardModel>();
            card->setRecord(pathRecord(row));
        } else {
            card = std::make_unique<TopicBookCardModel>();
            card->setRecord(bookRecord(row));
        }
        TopicOptionState state;
        MainStandIn main;
        card->setOptionState(&state);
        card->setMainViewModel(&main);
        QSignalSpy opened(card.get(), &TopicCardModel::openRequested);
        QCOMPARE(card->tap(where), outcome);
        QCOMPARE(opened.size(), outcome == int(Tap::open) ? 1 : 0);
        QCOMPARE(card->showAlert(), outcome == int(Tap::toast));
        QCOMPARE(state.showOptions(), sheet);
        QCOMPARE(main.showOptions, sheet);
        QCOMPARE(state.snippetID(), sheet ? 12 : 0);
        if (outcome == int(Tap::toast)) {
            card->tap(where);
            QVERIFY(!card->showAlert());
        }
    }

    // Each card opens its item's screen: an event its preview, a course the screen of its type, a
    // path its page, a book its screen; an item without an id opens nothing.
    void eachCardOpensItsScreen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("idName");
        QTest::newRow("event") << "event" << QByteArray(R"({"id": 501})") << int(ScreenKind::eventPreview)
                               << "eventId";
        QTest::newRow("self-paced") << "course" << QByteArray(R"({"id": 101, "course_type": "self_paced"})")
                                    << int(ScreenKind::selfPacedMain) << "";
        QTest::newRow("instructor-led")
            << "course" << QByteArray(R"({"id": 110, "course_type": "instructor_led"})")
            << int(ScreenKind::iltMain) << "";
        QTest::newRow("no type") << "course" << QByteArray(R"({"id": 101})") << int(ScreenKind::selfPacedMain)
                                 << "";
        QTest::newRow("path") << "path" << QByteArray(R"({"id": 51, "is_available": true})")
                              << int(ScreenKind::learningPathData) << "learningPathId";
        QTest::newRow("book") << "book" << QByteArray(R"({"id": 1, "is_available": true})")
                              << int(ScreenKind::booksDetailsMain) << "bookId";
        QTest::newRow("event, no id") << "event" << QByteArray(R"({})") << -1 << "";
        QTest::newRow("course, no id")
            << "course" << QByteArray(R"({"course_type": "self_paced"})") << -1 << "";
        QTest::newRow("book, no id") << "book" << QByteArray(R"({"is_available": true})") << -1 << "";
    }
    void eachCardOpensItsScreen()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, row);
        QFETCH(int, screen);
        QFETCH(QString, idName);
        std::unique_ptr<TopicCardModel> card;
        if (kind == QLatin1String("event")) {
            card = std::make_unique<TopicEventCardModel>();
            card->setRecord(eventRecord(row));
        } else if (kind == QLatin1String("course")) {
            card = std::make_unique<TopicCourseCardModel>();
            card->setRecord(courseRecord(row));
        } else if (kind == QLatin1String("path")) {
            card = std::make_unique<TopicLearningPathCardModel>();
            card->setRecord(pathRecord(row));
        } else {
            card = std::make_unique<TopicBookCardModel>();
            card->setRecord(bookRecord(row));
        }
        QSignalSpy opened(card.get(), &TopicCardModel::openRequested);
        for (const char *where : {"card", "open"})
            card->tap(QString::fromLatin1(where));
        if (screen < 0) {
            QCOMPARE(opened.size(), 0);
            return;
        }
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened.at(0).at(0).toInt(), screen);
        QVERIFY(card->isDetailActive());
        if (!idName.isEmpty())
            QCOMPARE(opened.at(0).at(1).toMap().value(idName).toLongLong(), qint64(card->rowIdValue()));
    }

    // Every card writes the whole option state: after any card, the state is what that card alone
    // writes on a fresh page (a book never offers an assignment a course left behind).
    void optionStateAfterEachCard_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QStringList kinds{QStringLiteral("snippet"), QStringLiteral("event"), QStringLiteral("course"),
                                QStringLiteral("path"), QStringLiteral("book")};
        for (const QString &before : kinds)
            for (const QString &after : kinds)
                QTest::addRow("%s then %s", qPrintable(before), qPrintable(after)) << before << after;
    }
    void optionStateAfterEachCard()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        TopicOptionState fresh;
        pressOptions(after, fresh);
        TopicOptionState page;
        pressOptions(before, page);
        page.setShowOptions(false);
        pressOptions(after, page);
        QCOMPARE(optionsOf(page), optionsOf(fresh));
    }

    // What each card writes, as the page's sheet reads it.
    void eachCardsOptions_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariantMap>("values");
        const auto values = [](qint64 id, const char *type, bool hideReport, bool hideAssign, bool isEvent,
                               bool isCourse, bool isSnippet, const QString &name = QString(),
                               const QString &image = QString()) {
            return QVariantMap{{QStringLiteral("snippetID"), id},
                               {QStringLiteral("type"), QString::fromLatin1(type)},
                               {QStringLiteral("hideReport"), hideReport},
                               {QStringLiteral("hideAssignAsTodo"), hideAssign},
                               {QStringLiteral("isEvent"), isEvent},
                               {QStringLiteral("isCourse"), isCourse},
                               {QStringLiteral("isSnippet"), isSnippet},
                               {QStringLiteral("courseName"), name},
                               {QStringLiteral("imageUrl"), image},
                               {QStringLiteral("showOptions"), true}};
        };
        QTest::newRow("snippet") << "snippet" << values(7, "snippet", false, false, false, false, true);
        QTest::newRow("event") << "event" << values(8, "event", true, true, true, false, false);
        QTest::newRow("course") << "course"
                                << values(9, "course", true, false, false, true, false, "Forklifts",
                                          "https://x.test/c.png");
        QTest::newRow("path") << "path" << values(10, "learningPath", true, true, false, false, false);
        QTest::newRow("book") << "book" << values(11, "books", true, true, false, false, false);
    }
    void eachCardsOptions()
    {
        QFETCH(QString, kind);
        QFETCH(QVariantMap, values);
        TopicOptionState state;
        pressOptions(kind, state);
        QCOMPARE(optionsOf(state), values);
    }
};

VELMORA_TEST_MAIN(tst_TopicCards)
#include "tst_TopicCards.moc"
