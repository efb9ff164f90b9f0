// The assign sheets' rules: the note check in user-perceived characters, the suggestion list's prefix
// search and who may be picked, the due day in every calendar and time zone; and against the real
// demo server what each form's Save sends (its body as the server received it), what it refuses, and
// that every list load and assignment answers once (a failure keeps the form and shows the message, a
// surviving 401 signs out, a reply without payload is an empty list).

#include "DemoAppFixture.h"
#include "EventWait.h"
#include "TestMain.h"

#include "assign/AssignFormRules.h"
#include "assign/AssignTodoUserListViewModel.h"
#include "assign/PriorityFlagRules.h"
#include "assign/UserListingRules.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "controls/RecordVariants.h"
#include "kit/Console.h"
#include "snippet/ComposerForm.h"

#include <QLocale>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include <ctime>
#include <memory>

namespace {

constexpr qint64 courseId = 101;
constexpr qint64 manyCourse = 103;
constexpr qint64 eventId = 501;
constexpr qint64 snippetId = 101;
constexpr qint64 crewGroup = 96501;
constexpr qint64 halvard = 600;
constexpr qint64 oriane = 601;
constexpr qint64 alvaro = 602;

AssignUsers entry(qint64 id, const QString &name, std::optional<bool> isGroup, std::optional<bool> canEnroll,
                  const QString &email = QStringLiteral("someone@fjordline.example"))
{
    AssignUsers user;
    user.id = id;
    user.fullName = name;
    user.email = email;
    user.isGroup = isGroup;
    user.canEnroll = canEnroll;
    return user;
}

QList<AssignUsers> sample()
{
    return {entry(1, QStringLiteral("Harbour Crew"), true, false, QStringLiteral("crew@fjordline.example")),
            entry(2, QStringLiteral("Halvard Quistgaard"), std::nullopt, true),
            entry(3, QStringLiteral("halvard quistgaard"), std::nullopt, true),
            entry(4, QStringLiteral("Oriane Vasquez-Lund"), std::nullopt, false),
            entry(5, QStringLiteral("Álvaro Ibáñez"), std::nullopt, true),
            entry(6, QStringLiteral("प्रिया शर्मा"), std::nullopt, std::nullopt),
            entry(7, QStringLiteral(" Spaced Name"), std::nullopt, true)};
}

QList<LoggedRequest> sentTo(const QList<LoggedRequest> &log, const QString &route)
{
    QList<LoggedRequest> found;
    for (const LoggedRequest &request : log)
        if (request.route == route)
            found.append(request);
    return found;
}

QStringList formValues(const QString &body, const QString &name)
{
    QStringList values;
    for (const auto &[key, value] : QUrlQuery(body).queryItems(QUrl::FullyDecoded))
        if (key == name)
            values.append(value);
    return values;
}

DemoFault replyBody(const QString &route, const QByteArray &body)
{
    DemoFault fault = DemoFault::brokenBody(route, QStringLiteral("custom"));
    fault.customBody = body;
    fault.contentType = "application/json";
    return fault;
}

// A process-wide time zone and default locale for one test, restored after it.
class TimeZoneAndLocale {
public:
    TimeZoneAndLocale(const QByteArray &zone, const QLocale &locale) : m_zone(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
        QLocale::setDefault(locale);
    }
    ~TimeZoneAndLocale()
    {
        if (m_zone.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_zone);
        tzset();
        QLocale::setDefault(m_locale);
    }

private:
    QByteArray m_zone;
    QLocale m_locale;
};

} // namespace

class tst_AssignRules : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;

    // One owner's view model and a form of one kind over it, on a clock of the test's own.
    struct Form {
        ManualClock clock;
        AssignTodoUserListViewModel vm;
        AssignFormRules rules{nullptr, &clock};
        Form(AssignFormRules::Kind kind, qint64 id)
        {
            clock.setNow(QDateTime::currentDateTime());
            rules.setKind(kind);
            rules.setItemId(id);
            rules.setUserListViewModel(&vm);
        }
        // The sheet appears: its list loads.
        bool open()
        {
            vm.appear(AssignTodoUserListViewModel::Kind(int(rules.kind())), rules.itemId());
            return waitUntil([this] { return vm.viewStateCase() != ViewStateCase::loading; },
                             replyTimeoutMs) &&
                   vm.viewStateCase() == ViewStateCase::success;
        }
        // Types the start of a name and taps the row of the entry with this id.
        bool pick(qint64 id)
        {
            for (const AssignUsers &user : vm.todoUsers()) {
                if (user.id != id)
                    continue;
                vm.chips()->userTyped(user.fullName.left(3));
                const QList<int> rows = rules.matches();
                for (int row = 0; row < rows.size(); ++row) {
                    if (rules.suggestions().at(row).toMap().value(QStringLiteral("email")) == user.email) {
                        rules.chooseSuggestion(row);
                        return true;
                    }
                }
            }
            return false;
        }
    };

    bool signedOut() const { return !Auth::user() && KeychainViewModel::sharedInstance().showAlert(); }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }
    void init() { QVERIFY(m_app.beginSignedIn()); }
    void cleanup()
    {
        m_server.clearFaults();
        m_app.endTest();
    }

    void theNoteCountsWhatTheReaderSees_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("overLimit");
        const QString thumb = QStringLiteral("👍🏽");
        const QString kshi = QStringLiteral("क्षि");
        QTest::newRow("empty") << QString() << 0 << false;
        QTest::newRow("200 letters") << QString(200, QLatin1Char('a')) << 200 << false;
        QTest::newRow("201 letters") << QString(201, QLatin1Char('a')) << 201 << true;
        QTest::newRow("200 emoji with a skin tone") << thumb.repeated(200) << 200 << false;
        QTest::newRow("201 emoji with a skin tone") << thumb.repeated(201) << 201 << true;
        QTest::newRow("200 Devanagari clusters") << kshi.repeated(200) << 200 << false;
        QTest::newRow("201 Devanagari clusters") << kshi.repeated(201) << 201 << true;
        QTest::newRow("spaces only, within") << QString(200, QLatin1Char(' ')) << 200 << false;
        QTest::newRow("spaces only, over") << QString(201, QLatin1Char(' ')) << 201 << true;
    }
    void theNoteCountsWhatTheReaderSees()
    {
        QFETCH(QString, note);
        QFETCH(int, count);
        QFETCH(bool, overLimit);
        QCOMPARE(ComposerForm::graphemeCount(note), count);
        QCOMPARE(AssignFormRules::overLimit(note), overLimit);
        AssignFormRules rules;
        rules.setKind(AssignFormRules::Kind::snippet);
        rules.setNote(note);
        QCOMPARE(rules.textFlag(), overLimit);
        QCOMPARE(rules.limitCountText(), QString::number(count) + QStringLiteral("/200 characters"));
        // The note goes as typed: nothing trimmed, nothing cut.
        QCOMPARE(rules.noteForApi(), note);
    }

    void thePrefixSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<qint64>>("found");
        QTest::newRow("lower case") << "hal" << QList<qint64>{2, 3};
        QTest::newRow("upper case finds the same") << "HAL" << QList<qint64>{2, 3};
        QTest::newRow("a shared prefix") << "ha" << QList<qint64>{1, 2, 3};
        QTest::newRow("the whole name") << "halvard quistgaard" << QList<qint64>{2, 3};
        QTest::newRow("inside a name") << "quist" << QList<qint64>{};
        QTest::newRow("an e-mail") << "crew@" << QList<qint64>{};
        QTest::newRow("a leading space is kept") << " hal" << QList<qint64>{};
        QTest::newRow("a name starting with a space") << " sp" << QList<qint64>{7};
        QTest::newRow("accents") << "álv" << QList<qint64>{5};
        QTest::newRow("accents are not folded") << "alv" << QList<qint64>{};
        QTest::newRow("Devanagari") << "प्रि" << QList<qint64>{6};
        QTest::newRow("nothing typed") << "" << QList<qint64>{};
    }
    void thePrefixSearch()
    {
        QFETCH(QString, typed);
        QFETCH(QList<qint64>, found);
        const UserListingSnapshot snapshot(sample());
        QList<qint64> ids;
        for (int at : snapshot.matching(typed))
            ids.append(snapshot.users().at(at).id);
        QCOMPARE(ids, found);
        QVERIFY(UserListingSnapshot(QList<AssignUsers>()).matching(typed).isEmpty());
    }

    void whoMayBePicked_data()
    {
        QTest::addColumn<std::optional<bool>>("isGroup");
        QTest::addColumn<std::optional<bool>>("canEnroll");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("a group that cannot enrol") << std::optional(true) << std::optional(false) << true;
        QTest::newRow("a group without the flag") << std::optional(true) << std::optional<bool>() << true;
        QTest::newRow("a user who can enrol") << std::optional<bool>() << std::optional(true) << true;
        QTest::newRow("a user who cannot") << std::optional(false) << std::optional(false) << false;
        QTest::newRow("neither flag") << std::optional<bool>() << std::optional<bool>() << false;
    }
    void whoMayBePicked()
    {
        QFETCH(std::optional<bool>, isGroup);
        QFETCH(std::optional<bool>, canEnroll);
        QFETCH(bool, allowed);
        QCOMPARE(UserListingSnapshot::allowed(entry(1, QStringLiteral("A"), isGroup, canEnroll)), allowed);
    }

    // A muted row raises the toast and keeps the text; an allowed one becomes a chip once; of two
    // equal names the tapped one is taken; the list searches the copy it took when it showed.
    void pickingFromTheList()
    {
        ManualClock clock;
        AssignTodoUserListViewModel vm;
        AssignFormRules rules(nullptr, &clock);
        rules.setUserListViewModel(&vm);
        vm.setAllUsersArrays(sample());
        vm.chips()->userTyped(QStringLiteral("Or"));
        QVERIFY(rules.suggestionsShown());
        rules.chooseSuggestion(0);
        QVERIFY(rules.showUserToast());
        QCOMPARE(vm.chips()->inputText(), QStringLiteral("Or"));
        QVERIFY(vm.tempSelectedUsers().isEmpty());

        vm.chips()->userTyped(QStringLiteral("hal"));
        // The list changes while it shows: the shown copy stays.
        QList<AssignUsers> more = sample();
        more.prepend(entry(8, QStringLiteral("Hallie Moe"), std::nullopt, true));
        vm.setAllUsersArrays(more);
        QCOMPARE(rules.matches().size(), 2);
        rules.chooseSuggestion(1);
        QCOMPARE(vm.selectedIds(), QList<qint64>{3});
        QVERIFY(!rules.suggestionsShown());
        vm.setAllUsersArrays(sample());
        vm.chips()->userTyped(QStringLiteral("hal"));
        rules.chooseSuggestion(1);
        QCOMPARE(vm.selectedIds(), QList<qint64>{3});
        QVERIFY(!rules.suggestionsShown());
        // The keys: Down marks the next row, Enter takes it.
        vm.chips()->userTyped(QStringLiteral("ha"));
        QVERIFY(rules.moveSuggestion(1));
        QVERIFY(rules.takeCurrentSuggestion());
        QCOMPARE(vm.selectedIds(), (QList<qint64>{3, 2}));
        // Escape with text typed empties it; with none it closes the form.
        vm.chips()->userTyped(QStringLiteral("zz"));
        QVERIFY(rules.noResults());
        QSignalSpy closes(&rules, &AssignFormRules::closeRequested);
        rules.escape();
        QVERIFY(!rules.suggestionsShown());
        QCOMPARE(closes.size(), 0);
        rules.escape();
        QCOMPARE(closes.size(), 1);
    }

    void theDueDayInEveryCalendar_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("Hindi, India")
            << QByteArray("Asia/Kolkata") << QLocale(QLocale::Hindi, QLocale::India);
        QTest::newRow("Arabic, Egypt")
            << QByteArray("Africa/Cairo") << QLocale(QLocale::Arabic, QLocale::Egypt);
        QTest::newRow("Thai, Buddhist calendar")
            << QByteArray("Asia/Bangkok") << QLocale(QLocale::Thai, QLocale::Thailand);
        QTest::newRow("UTC-8") << QByteArray("America/Los_Angeles")
                               << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("UTC+13") << QByteArray("Pacific/Tongatapu")
                                << QLocale(QLocale::English, QLocale::Tonga);
    }
    void theDueDayInEveryCalendar()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QLocale, locale);
        const TimeZoneAndLocale setting(zone, locale);
        ManualClock clock;
        // Late in the evening of 1 March where the learner is.
        clock.setNow(QDateTime(QDate(2026, 3, 1), QTime(23, 30)));
        AssignFormRules rules(nullptr, &clock);
        rules.setKind(AssignFormRules::Kind::snippet);
        QCOMPARE(rules.dueDateForApi(), QString());
        rules.openDatePicker();
        rules.pickDay(2026, 2, 5);
        rules.savePicker();
        QCOMPARE(rules.dueDateForApi(), QStringLiteral("2026-03-05"));
        QCOMPARE(rules.dueDateText(), QStringLiteral("03/05/2026"));
    }

    // What each form's Save sends, as the server received it, for the picked recipients in order.
    void saveSendsTheFormsValues_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("priority");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("withDay");
        QTest::addColumn<int>("sentPriority");
        QTest::newRow("event, High") << int(AssignFormRules::Kind::event) << "High"
                                     << "Bring a colleague" << false << 2;
        QTest::newRow("event, medium in lower case") << int(AssignFormRules::Kind::event) << "medium"
                                                     << "" << false << 0;
        QTest::newRow("event, untouched") << int(AssignFormRules::Kind::event) << ""
                                          << "" << false << 0;
        QTest::newRow("snippet, High with a day") << int(AssignFormRules::Kind::snippet) << "High"
                                                  << "  spaced  " << true << 2;
        QTest::newRow("snippet, Medium without a day") << int(AssignFormRules::Kind::snippet) << "Medium"
                                                       << "" << false << 1;
    }
    void saveSendsTheFormsValues()
    {
        QFETCH(int, kind);
        QFETCH(QString, priority);
        QFETCH(QString, note);
        QFETCH(bool, withDay);
        QFETCH(int, sentPriority);
        const bool isEvent = kind == int(AssignFormRules::Kind::event);
        Form form(AssignFormRules::Kind(kind), isEvent ? eventId : snippetId);
        QVERIFY(form.open());
        QVERIFY(form.pick(alvaro));
        QVERIFY(form.pick(crewGroup));
        if (!priority.isEmpty())
            form.rules.priorityPicker()->choose(priority);
        form.rules.setNote(note);
        if (withDay) {
            form.rules.openDatePicker();
            form.rules.movePickerDays(3);
            form.rules.savePicker();
        }
        QVERIFY(m_server.clearRequests());
        form.rules.save();
        QVERIFY(form.rules.loadingAPI());
        const QString route = isEvent ? QStringLiteral("assigEvent") : QStringLiteral("assignSnippet");
        QSignalSpy closes(&form.rules, &AssignFormRules::closeRequested);
        QVERIFY(waitUntil([&] { return !form.vm.isLoading(); }, replyTimeoutMs));
        const QList<LoggedRequest> sent = sentTo(m_server.requests(), route);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(formValues(sent.first().body, QStringLiteral("users[]")),
                 (QStringList{QString::number(alvaro), QString::number(crewGroup)}));
        QCOMPARE(formValues(sent.first().body, QStringLiteral("description")), QStringList{note});
        QCOMPARE(formValues(sent.first().body, QStringLiteral("priority")),
                 QStringList{QString::number(sentPriority)});
        if (!isEvent)
            QCOMPARE(formValues(sent.first().body, QStringLiteral("due_date")),
                     QStringList{withDay ? form.rules.dueDateForApi() : QString()});
        else
            QVERIFY(formValues(sent.first().body, QStringLiteral("due_date")).isEmpty());
        // Accepted: the form closes 2.0 s later on its clock, the loading animation staying meanwhile.
        QCOMPARE(closes.size(), 0);
        form.clock.advance(1999);
        QCOMPARE(closes.size(), 0);
        QVERIFY(form.rules.loadingAPI());
        form.clock.advance(1);
        QCOMPARE(closes.size(), 1);
    }

    // The course goes as JSON with six keys; the fourth argument is the deadline flag, which goes only
    // with a due day.
    void theCourseBody_data()
    {
        QTest::addColumn<bool>("withDay");
        QTest::addColumn<bool>("deadline");
        QTest::addColumn<bool>("mandatory");
        QTest::newRow("deadline without mandatory, with a day") << true << true << false;
        QTest::newRow("mandatory without a deadline") << true << false << true;
        QTest::newRow("the deadline switch without a day") << false << true << true;
    }
    void theCourseBody()
    {
        QFETCH(bool, withDay);
        QFETCH(bool, deadline);
        QFETCH(bool, mandatory);
        Form form(AssignFormRules::Kind::course, courseId);
        QVERIFY(form.open());
        QVERIFY(form.pick(halvard));
        if (withDay) {
            form.rules.openDatePicker();
            form.rules.savePicker();
        }
        form.rules.setIsDeadLineMandatory(deadline);
        form.rules.setIsMandatory(mandatory);
        QVERIFY(m_server.clearRequests());
        form.rules.save();
        QVERIFY(waitUntil([&] { return !form.vm.isLoading(); }, replyTimeoutMs));
        const QList<LoggedRequest> sent = sentTo(m_server.requests(), QStringLiteral("todoAddActicity"));
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(sent.first().body.toUtf8()).object();
        QCOMPARE(body.keys(), (QStringList{"assign_to", "course_id", "due_date", "is_deadline_mandatory",
                                           "is_mandatory", "type"}));
        QCOMPARE(body.value("course_id").toInteger(), courseId);
        QCOMPARE(body.value("type").toString(), QStringLiteral("todo_course"));
        QCOMPARE(body.value("assign_to").toArray(), QJsonArray{halvard});
        QCOMPARE(body.value("due_date").toString(), withDay ? form.rules.dueDateForApi() : QString());
        QCOMPARE(body.value("is_deadline_mandatory").toBool(), withDay && deadline);
        QCOMPARE(body.value("is_mandatory").toBool(), mandatory);
    }

    // Save sends nothing without a recipient (the border turns red until the next Save) or with a note
    // over the limit, and nothing a second time while the first is out.
    void saveRefusesAndSendsOnce()
    {
        Form form(AssignFormRules::Kind::event, eventId);
        QVERIFY(form.open());
        QVERIFY(m_server.clearRequests());
        form.rules.save();
        QVERIFY(!form.rules.tagValidation());
        QVERIFY(!form.rules.loadingAPI());
        QVERIFY(form.pick(halvard));
        QVERIFY(!form.rules.tagValidation());
        form.rules.setNote(QString(201, QLatin1Char('x')));
        form.rules.save();
        QVERIFY(form.rules.tagValidation());
        QVERIFY(!form.rules.loadingAPI());
        form.rules.setNote(QString(200, QLatin1Char('x')));
        QVERIFY(m_server.addFault(DemoFault::delay(QStringLiteral("assigEvent"), 300)));
        form.rules.save();
        form.rules.save();
        QVERIFY(form.vm.isLoading());
        QVERIFY(waitUntil([&] { return !form.vm.isLoading(); }, replyTimeoutMs));
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(sentTo(m_server.requests(), QStringLiteral("assigEvent")).size(), 1);
    }

    // A refusal or failure keeps the form with everything entered and shows the message; the form
    // does not close. A false result counts as a refusal.
    void aFailedAssignmentKeepsTheForm_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<QString>("message");
        const QString route = QStringLiteral("assignSnippet");
        QTest::newRow("500") << DemoFault::forcedStatus(route, 500) << QString();
        QTest::newRow("a refusal with a message")
            << replyBody(route, R"({"success": false, "message": "Not today"})") << "Not today";
        QTest::newRow("a false result") << replyBody(route, R"({"success": true, "result": false})")
                                        << "The assignment was not saved. Please try again.";
        QTest::newRow("no connection") << DemoFault::droppedConnection(route) << QString();
    }
    void aFailedAssignmentKeepsTheForm()
    {
        QFETCH(DemoFault, fault);
        QFETCH(QString, message);
        Form form(AssignFormRules::Kind::snippet, snippetId);
        QVERIFY(form.open());
        QVERIFY(form.pick(alvaro));
        form.rules.setNote(QStringLiteral("Read before Friday"));
        form.rules.priorityPicker()->choose(QStringLiteral("High"));
        QVERIFY(m_server.addFault(fault));
        QSignalSpy closes(&form.rules, &AssignFormRules::closeRequested);
        QSignalSpy successes(&form.vm, &AssignTodoUserListViewModel::assignSnippetApiSuccess);
        form.rules.save();
        QVERIFY(waitUntil([&] { return form.rules.showFailureToast(); }, replyTimeoutMs));
        QVERIFY(!form.rules.loadingAPI());
        QVERIFY(!form.vm.isLoading());
        QVERIFY(!form.rules.message().isEmpty());
        if (!message.isEmpty())
            QCOMPARE(form.rules.message(), message);
        QCOMPARE(form.vm.selectedIds(), QList<qint64>{alvaro});
        QCOMPARE(form.rules.note(), QStringLiteral("Read before Friday"));
        QCOMPARE(form.rules.priorityForApi(), 2);
        QCOMPARE(form.vm.viewStateCase(), ViewStateCase::success);
        form.clock.advance(5000);
        QCOMPARE(closes.size(), 0);
        QCOMPARE(successes.size(), 0);
        QVERIFY(!signedOut());
    }

    // The server refuses a recipient who may not take the item, even past the list's hint.
    void theServerRefusesAMutedRecipient()
    {
        Form form(AssignFormRules::Kind::course, courseId);
        QVERIFY(form.open());
        AssignUsers muted;
        for (const AssignUsers &user : form.vm.todoUsers())
            if (user.id == oriane)
                muted = user;
        QCOMPARE(muted.canEnroll, std::optional(false));
        form.vm.chips()->setTempTags({muted});
        form.rules.save();
        QVERIFY(waitUntil([&] { return form.rules.showFailureToast(); }, replyTimeoutMs));
        QVERIFY(form.rules.message().contains(QStringLiteral("not allowed")));
    }

    // Every list load answers once: the list, the empty list for a reply without payload, the error
    // page for the rest, a sign-out only for a 401 that survived the refresh.
    void everyListLoadAnswersOnce_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("users");
        QTest::addColumn<bool>("signsOut");
        const QString route = QStringLiteral("getAssignEventUserList");
        const DemoFault none = DemoFault::delay(QStringLiteral("none"), 0);
        QTest::newRow("200") << none << eventId << int(ViewStateCase::success) << 10 << false;
        QTest::newRow("an unknown event")
            << none << qint64(999999) << int(ViewStateCase::failure) << 0 << false;
        QTest::newRow("no payload") << replyBody(route, R"({"success": true, "message": "", "result": null})")
                                    << eventId << int(ViewStateCase::success) << 0 << false;
        QTest::newRow("empty") << replyBody(route, R"({"success": true, "result": []})") << eventId
                               << int(ViewStateCase::success) << 0 << false;
        QTest::newRow("undecodable") << replyBody(route, R"({"success": true, "result": [{"id": 1}]})")
                                     << eventId << int(ViewStateCase::failure) << 0 << false;
        QTest::newRow("500") << DemoFault::forcedStatus(route, 500) << eventId << int(ViewStateCase::failure)
                             << 0 << false;
        QTest::newRow("a real 402") << DemoFault::forcedStatus(route, 402) << eventId
                                    << int(ViewStateCase::failure) << 0 << false;
        QTest::newRow("a surviving 401")
            << DemoFault::forcedStatus(route, 401) << eventId << int(ViewStateCase::loading) << 0 << true;
    }
    void everyListLoadAnswersOnce()
    {
        QFETCH(DemoFault, fault);
        QFETCH(qint64, id);
        QFETCH(int, state);
        QFETCH(int, users);
        QFETCH(bool, signsOut);
        if (fault.route != QLatin1String("none"))
            QVERIFY(m_server.addFault(fault));
        AssignTodoUserListViewModel vm;
        QSignalSpy states(&vm, &AssignTodoUserListViewModel::viewStateChanged);
        vm.appear(AssignTodoUserListViewModel::Kind::event, id);
        QVERIFY(waitUntil([&] { return !vm.isLoading(); }, replyTimeoutMs));
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(int(vm.viewStateCase()), state);
        QCOMPARE(vm.userCount(), users);
        QCOMPARE(signedOut(), signsOut);
        // Loading, then one answer (none for the sign-out).
        QCOMPARE(states.size(), signsOut ? 1 : 2);
    }

    // An id of 0 or below sends nothing and shows the error page; the selection starts empty at each
    // appearance, and the 200-entry course lists them all in the server's order.
    void appearingStartsAfresh()
    {
        QVERIFY(m_server.clearRequests());
        AssignTodoUserListViewModel vm;
        vm.appear(AssignTodoUserListViewModel::Kind::snippet, 0);
        QCOMPARE(vm.viewStateCase(), ViewStateCase::failure);
        QVERIFY(!vm.isLoading());
        QVERIFY(!vm.assignEvent(0, QString(), 0, {halvard}));
        QVERIFY(waitUntilRequestsEnd());
        QVERIFY(m_server.requests().isEmpty());

        Form form(AssignFormRules::Kind::course, manyCourse);
        QVERIFY(form.open());
        QCOMPARE(form.vm.userCount(), 200);
        QCOMPARE(form.vm.todoUsers().at(3).fullName, QStringLiteral("Colleague 001"));
        QVERIFY(form.pick(halvard));
        QCOMPARE(form.vm.chips()->count(), 1);
        QVERIFY(form.open());
        QCOMPARE(form.vm.chips()->count(), 0);
        QVERIFY(form.vm.selectedIds().isEmpty());
    }
};

VELMORA_TEST_MAIN(tst_AssignRules)
#include "tst_AssignRules.moc"
