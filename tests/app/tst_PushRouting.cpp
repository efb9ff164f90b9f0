#include "CountingRebuilder.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "api/ApiEndpoint.h"
#include "api/AppSettings.h"
#include "api/HostAndPort.h"
#include "app/HandedOverAccounts.h"
#include "app/PushIntake.h"
#include "app/PushRouting.h"
#include "app/PushService.h"
#include "base/Auth.h"
#include "base/MemorySecureStore.h"
#include "base/RootRebuilder.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The partner's account list with a sign-in that succeeds or fails as the test says.
class FakeAccounts : public HandedOverAccounts {
public:
    QList<Account> list;
    bool signInSucceeds = true;
    QList<Account> switchedTo;

    QList<Account> accounts() const override { return list; }
    void switchTo(const Account &account, std::function<void()> success,
                  std::function<void()> failure) override
    {
        switchedTo.append(account);
        if (signInSucceeds)
            success();
        else
            failure();
    }
};

class FakePushService : public PushService {
public:
    void registerForPushes() override {}
    void open(const QByteArray &payload) { emit notificationOpened(payload); }
    void receive(const QByteArray &payload) { emit notificationReceived(payload); }
};

QByteArray payload(const QString &kind, const QString &domain, const QString &extra = QString())
{
    return QStringLiteral(R"({"notification_type": "%1", "domain": "%2"%3, "aps": {"alert": "x"}})")
        .arg(kind, domain, extra.isEmpty() ? QString() : QStringLiteral(", ") + extra)
        .toUtf8();
}

// Every target slot filled with a value no push writes, so that a kept slot shows.
void fillWithStaleTargets(AppState &state)
{
    Course course;
    course.id = 9001;
    state.setCourse(course);
    state.setTodoEvent(
        TodoData{.id = 9002, .type = ToDoTypes::event, .title = QStringLiteral("old"), .eventId = 9002});
    state.setLearningPathId(9003);
    state.setAnnouncementId(9004);
    state.setActivityId(9005);
    ILTCourses ilt;
    ilt.id = 9006;
    state.setIltCourses(ilt);
}

// What a push meets in the app, each part installed where the intake reaches it: the navigation state,
// the root, the handed-over accounts, whether a learner is stored, and the server of the signed-in
// account (the stored host).
struct PushWorld {
    explicit PushWorld(bool userStored = true, const QString &currentHost = QStringLiteral("h"))
    {
        secrets.load();
        // The signed-in account's server is where the API endpoint points.
        const std::optional<HostAndPort> server = HostAndPort::parse(currentHost);
        endpoint.moveTo(server ? server->host : currentHost,
                        server && server->port != 443 ? std::optional<int>(server->port) : std::nullopt);
        if (userStored) {
            User user;
            user.firstName = QStringLiteral("Ana");
            Auth::setUser(user);
        } else {
            Auth::setUser(std::nullopt);
        }
    }

    AppState state;
    CountingRebuilder rebuilder;
    FakeAccounts accounts;
    MemorySecureStore secrets;
    AppSettings settings;
    ApiEndpoint endpoint;
    SharedOverride<ApiEndpoint> sharedEndpoint{endpoint};
    SharedOverride<AppState> sharedState{state};
    SharedOverride<RootRebuilder> sharedRebuilder{rebuilder};
    SharedOverride<HandedOverAccounts> sharedAccounts{accounts};
    SharedOverride<SecureStore> sharedSecrets{secrets};
    SharedOverride<AppSettings> sharedSettings{settings};
};

// "keep": the stale value stays; "none": cleared; else the id written.
QString slotText(const std::optional<qint64> &id, qint64 stale)
{
    if (!id)
        return QStringLiteral("none");
    return *id == stale ? QStringLiteral("keep") : QString::number(*id);
}

} // namespace

class tst_PushRouting : public QObject {
    Q_OBJECT

    QStringList m_log;
    // Where the stored user and host live.
    QTemporaryDir m_profile;

private slots:
    void initTestCase()
    {
        QVERIFY(m_profile.isValid());
        SettingsStore::standard().setFolder(m_profile.path());
    }

    void init()
    {
        m_log.clear();
        Console::setSink([this](const QString &line) { m_log.append(line); });
    }
    void cleanup() { Console::setSink({}); }

    void decodesOnlyWellFormedPayloads_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");

        QTest::newRow("all keys") << payload("course_assigned", "h",
                                             R"("course_id": "42", "course_name": "N", "announcement_id": "1",
                                                "event_id": "2", "learning_path_id": "3", "todo_id": "4",
                                                "title": "T", "course_type": "self_paced")")
                                  << true;
        QTest::newRow("only required keys, others beside") << payload("no_learning", "h") << true;
        QTest::newRow("null optional is absent")
            << payload("new_courses", "h", R"("course_id": null)") << true;
        QTest::newRow("number where text is expected")
            << payload("course_assigned", "h", R"("course_id": 42)") << false;
        QTest::newRow("unknown kind") << payload("course_deleted", "h") << false;
        QTest::newRow("kind in another case") << payload("Course_Assigned", "h") << false;
        QTest::newRow("no domain") << QByteArray(R"({"notification_type": "no_learning"})") << false;
        QTest::newRow("no kind") << QByteArray(R"({"domain": "h"})") << false;
        QTest::newRow("not an object") << QByteArray(R"(["no_learning"])") << false;
        QTest::newRow("not JSON") << QByteArray("notification_type=no_learning") << false;
    }

    void decodesOnlyWellFormedPayloads()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        QCOMPARE(NotificationData::decode(json).isSuccess(), decodes);
    }

    void readsEveryKeyIntoItsField()
    {
        const auto decoded = NotificationData::decode(
            payload("nudge_course_reminder", "h",
                    R"("course_id": "42", "course_name": "N", "announcement_id": "1", "event_id": "2",
               "learning_path_id": "3", "todo_id": "4", "title": "T", "course_type": "self_paced")"));
        QVERIFY(decoded.isSuccess());
        const NotificationData &data = decoded.value();
        QCOMPARE(data.notificationType, NotificationType::nudgeCourseReminder);
        QCOMPARE(data.domain, QStringLiteral("h"));
        QCOMPARE(data.courseId, std::optional<QString>("42"));
        QCOMPARE(data.courseName, std::optional<QString>("N"));
        QCOMPARE(data.announcementId, std::optional<QString>("1"));
        QCOMPARE(data.eventId, std::optional<QString>("2"));
        QCOMPARE(data.learningPathId, std::optional<QString>("3"));
        QCOMPARE(data.activityId, std::optional<QString>("4"));
        QCOMPARE(data.todoId, std::optional<QString>());
        QCOMPARE(data.title, std::optional<QString>("T"));
        QCOMPARE(data.courseType, std::optional<QString>("self_paced"));
    }

    void parsesIdsAsPushesWriteThem_data()
    {
        QTest::addColumn<std::optional<QString>>("text");
        QTest::addColumn<std::optional<qint64>>("id");

        QTest::newRow("digits") << std::optional<QString>("42") << std::optional<qint64>(42);
        QTest::newRow("missing counts as 0") << std::optional<QString>() << std::optional<qint64>(0);
        QTest::newRow("letters") << std::optional<QString>("abc") << std::optional<qint64>();
        QTest::newRow("signed") << std::optional<QString>("-3") << std::optional<qint64>(-3);
        QTest::newRow("spaces") << std::optional<QString>(" 42") << std::optional<qint64>();
        QTest::newRow("empty") << std::optional<QString>("") << std::optional<qint64>();
        QTest::newRow("too big") << std::optional<QString>("99999999999999999999") << std::optional<qint64>();
    }

    void parsesIdsAsPushesWriteThem()
    {
        QFETCH(std::optional<QString>, text);
        QFETCH(std::optional<qint64>, id);
        QCOMPARE(PushRouting::parseId(text), id);
    }

    // One row per line of the routing table: which slot gets the target, which are cleared, which kept.
    void routesEachKindToItsSlot_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("userStored");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QStringList>("targets"); // course, todoEvent, path, announcement, activity, ilt

        const QString ids = R"("course_id": "42", "event_id": "12", "learning_path_id": "5", "todo_id": "7",
                               "announcement_id": "3")";
        auto row = [&](const char *name, const char *kind, bool user, const QString &extra,
                       QStringList targets) {
            QTest::newRow(name) << QString::fromLatin1(kind) << user << extra << targets;
        };
        row("course assigned, signed in", "course_assigned", true, ids,
            {"42", "keep", "none", "none", "none", "keep"});
        row("course assigned, signed out", "course_assigned", false, ids,
            {"none", "keep", "none", "none", "none", "keep"});
        row("new courses", "new_courses", true, ids, {"none", "keep", "none", "none", "none", "keep"});
        row("no learning", "no_learning", true, ids, {"none", "keep", "none", "none", "none", "keep"});
        row("journals", "new_learning_journal", true, ids, {"none", "keep", "none", "none", "none", "keep"});
        row("announcement", "announcement_published", true, ids,
            {"none", "keep", "none", "3", "none", "keep"});
        row("announcement without id", "announcement_published", true, QString(),
            {"none", "keep", "none", "0", "none", "keep"});
        row("announcement with a bad id", "announcement_published", true, R"("announcement_id": "x")",
            {"none", "keep", "none", "none", "none", "keep"});
        row("event, signed in", "event_assigned", true, ids, {"none", "7", "none", "none", "none", "keep"});
        row("event, signed out", "event_assigned", false, ids,
            {"none", "none", "none", "none", "none", "keep"});
        row("learning path", "learning_path_assigned", true, ids,
            {"none", "none", "5", "none", "none", "keep"});
        row("activity", "activity_assigned", true, ids, {"none", "keep", "none", "none", "7", "keep"});
        row("path reminder", "nudge_learning_path_reminder", true, ids,
            {"none", "keep", "5", "none", "none", "keep"});
        row("self-paced reminder", "nudge_course_reminder", true, ids + R"(, "course_type": "self_paced")",
            {"42", "keep", "none", "none", "none", "keep"});
        row("instructor-led reminder", "nudge_course_reminder", true,
            ids + R"(, "course_type": "instructor_led")", {"keep", "keep", "none", "none", "none", "42"});
        row("reminder without course type", "nudge_course_reminder", true, ids,
            {"keep", "keep", "none", "none", "none", "42"});
        row("reminder, signed out", "nudge_course_reminder", false, ids + R"(, "course_type": "self_paced")",
            {"none", "keep", "none", "none", "none", "none"});
    }

    void routesEachKindToItsSlot()
    {
        QFETCH(QString, kind);
        QFETCH(bool, userStored);
        QFETCH(QString, extra);
        QFETCH(QStringList, targets);

        PushWorld world(userStored);
        AppState &state = world.state;
        fillWithStaleTargets(state);
        PushIntake intake;
        intake.parsePayload(payload(kind, "h", extra));

        QCOMPARE(state.fromPush(), std::optional<QString>(kind));
        QCOMPARE(state.loginChanged(), true);
        QCOMPARE(world.rebuilder.rebuilds, 1);
        const QStringList actual{
            slotText(state.course() ? std::optional<qint64>(state.course()->id) : std::nullopt, 9001),
            slotText(state.todoEvent() ? state.todoEvent()->id : std::nullopt, 9002),
            slotText(state.learningPathId(), 9003),
            slotText(state.announcementId(), 9004),
            slotText(state.activityId(), 9005),
            slotText(state.iltCourses() ? std::optional<qint64>(state.iltCourses()->id) : std::nullopt,
                     9006)};
        QCOMPARE(actual, targets);
    }

    void buildsTargetRecordsThatTheScreensLoadById()
    {
        PushWorld world;
        AppState &state = world.state;
        PushIntake intake;

        intake.parsePayload(payload("course_assigned", "h", R"("course_id": "42", "course_name": "Safety")"));
        QVERIFY(state.course());
        QCOMPARE(state.course()->id, 42);
        QCOMPARE(state.course()->name, QStringLiteral("Safety"));
        QCOMPARE(state.course()->type, CourseType::instructorLed);
        QCOMPARE(state.course()->accessRight, AccessRight::open);
        QCOMPARE(state.course()->isPublished, false);
        QCOMPARE(state.course()->imageUrl, std::optional<QUrl>());

        intake.parsePayload(payload("course_assigned", "h", R"("course_id": "abc")"));
        QCOMPARE(state.course()->id, 0);
        QCOMPARE(state.course()->name, QString());

        intake.parsePayload(
            payload("event_assigned", "h", R"("todo_id": "7", "event_id": "12", "title": "Fire drill")"));
        QCOMPARE(state.todoEvent(),
                 std::optional<TodoData>(
                     TodoData{.id = 7, .type = ToDoTypes::event, .title = "Fire drill", .eventId = 12}));

        intake.parsePayload(
            payload("nudge_course_reminder", "h", R"("course_id": "8", "course_name": "Not used")"));
        QVERIFY(state.iltCourses());
        QCOMPARE(state.iltCourses()->id, 8);
        QCOMPARE(state.iltCourses()->name, std::optional<QString>(QString()));
        QCOMPARE(state.iltCourses()->courseLevel, std::optional<CourseLevel>(CourseLevel{0, QString()}));
        QCOMPARE(state.iltCourses()->instructors, std::optional<QList<QString>>(QList<QString>{QString()}));
        QCOMPARE(state.loginChanged(), false); // flipped four times
    }

    void anUndecodablePayloadChangesNothing()
    {
        PushWorld world;
        PushIntake intake;
        QSignalSpy fromPush(&world.state, &AppState::fromPushChanged);
        QSignalSpy loginChanged(&world.state, &AppState::loginChangedChanged);

        intake.parsePayload(payload("course_assigned", "h", R"("course_id": 42)"));

        QCOMPARE(fromPush.count(), 0);
        QCOMPARE(loginChanged.count(), 0);
        QCOMPARE(world.rebuilder.rebuilds, 0);
        QVERIFY(m_log.filter(QStringLiteral("Error decoding payload:")).size() == 1);
    }

    void comparesHostsByHostAndPort_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");

        QTest::newRow("same host") << "mobile.example.com"
                                   << "mobile.example.com" << true;
        QTest::newRow("scheme and slash") << "https://mobile.example.com/"
                                          << "mobile.example.com" << true;
        QTest::newRow("no trailing slash") << "https://mobile.example.com"
                                           << "mobile.example.com" << true;
        QTest::newRow("letter case") << "Mobile.Example.com"
                                     << "mobile.example.com" << true;
        QTest::newRow("default port") << "mobile.example.com:443"
                                      << "mobile.example.com" << true;
        QTest::newRow("other port") << "localhost:8443"
                                    << "localhost:9443" << false;
        QTest::newRow("port given on one side") << "localhost:8443"
                                                << "localhost" << false;
        QTest::newRow("other host") << "evil.example.com"
                                    << "mobile.example.com" << false;
        QTest::newRow("host as prefix") << "mobile.example.com.evil.io"
                                        << "mobile.example.com" << false;
        QTest::newRow("with a path") << "https://mobile.example.com/x/"
                                     << "mobile.example.com" << false;
        QTest::newRow("empty") << ""
                               << "" << false;
    }

    void comparesHostsByHostAndPort()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(HostAndPort::same(a, b), same);
        QCOMPARE(HostAndPort::same(b, a), same);
    }

    void aPushForAnUnknownHostChangesNothing()
    {
        PushWorld world(true, QStringLiteral("localhost:8443"));
        world.accounts.list = {{QStringLiteral("https://partner.example.com/"), QStringLiteral("t1")}};
        PushIntake intake;
        QSignalSpy fromPush(&world.state, &AppState::fromPushChanged);

        intake.parsePayload(
            payload("learning_path_assigned", "localhost:9443", R"("learning_path_id": "5")"));

        QCOMPARE(fromPush.count(), 0);
        QCOMPARE(world.state.learningPathId(), std::optional<qint64>());
        QCOMPARE(world.rebuilder.rebuilds, 0);
        QVERIFY(world.accounts.switchedTo.isEmpty());
        QCOMPARE(m_log.filter(QStringLiteral("push for localhost:9443 ignored")).size(), 1);
    }

    void aPushForAHandedOverAccountSignsItInFirst_data()
    {
        QTest::addColumn<QString>("baseUrl");
        QTest::addColumn<bool>("signInSucceeds");
        QTest::addColumn<bool>("routed");

        QTest::newRow("with trailing slash") << "https://localhost:9443/" << true << true;
        QTest::newRow("without trailing slash") << "https://localhost:9443" << true << true;
        QTest::newRow("sign-in fails") << "https://localhost:9443/" << false << false;
    }

    void aPushForAHandedOverAccountSignsItInFirst()
    {
        QFETCH(QString, baseUrl);
        QFETCH(bool, signInSucceeds);
        QFETCH(bool, routed);

        PushWorld world(true, QStringLiteral("localhost:8443"));
        world.accounts.signInSucceeds = signInSucceeds;
        world.accounts.list = {{QStringLiteral("https://localhost:7443/"), QStringLiteral("t0")},
                               {baseUrl, QStringLiteral("t1")}};
        PushIntake intake;

        intake.parsePayload(
            payload("learning_path_assigned", "localhost:9443", R"("learning_path_id": "5")"));

        QCOMPARE(world.accounts.switchedTo.size(), 1);
        QCOMPARE(world.accounts.switchedTo.constFirst().token, QStringLiteral("t1"));
        QCOMPARE(world.state.learningPathId(), routed ? std::optional<qint64>(5) : std::nullopt);
        QCOMPARE(world.rebuilder.rebuilds, routed ? 1 : 0);
    }

    void routesOnlyWhatTheLearnerOpens()
    {
        PushWorld world;
        FakePushService service;
        PushIntake intake;
        intake.attach(service);

        service.receive(payload("activity_assigned", "h", R"("todo_id": "7")"));
        QCOMPARE(world.state.activityId(), std::optional<qint64>());
        QCOMPARE(world.rebuilder.rebuilds, 0);

        service.open(payload("activity_assigned", "h", R"("todo_id": "7")"));
        QCOMPARE(world.state.activityId(), std::optional<qint64>(7));
        QCOMPARE(world.rebuilder.rebuilds, 1);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_PushRouting)
#include "tst_PushRouting.moc"
