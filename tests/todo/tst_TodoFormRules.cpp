// The to-do forms' rules against the demo server: the activity form's checks, prefill, due days and
// the knowledge areas it sends; the course form's drop-down, its search delay and its Save; the
// priority picker; closing only when the server took the input.

#include "DemoAppFixture.h"
#include "EventWait.h"
#include "TestMain.h"

#include "assign/PriorityFlagRules.h"
#include "auth/KeychainViewModel.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "controls/ChipInputs.h"
#include "kit/Console.h"
#include "kit/JSONCoding.h"
#include "todo/AddActivityRules.h"
#include "todo/AddCourseRules.h"
#include "todo/PriorityLevel.h"
#include "todo/TodoAddActivityViewmodel.h"
#include "todo/TodoAddCourseViewModel.h"
#include "todo/TodoCoursesViewModel.h"
#include "todo/TodoKnowledgeAreaTagViewModal.h"

#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include <ctime>
#include <memory>

namespace {

QList<LoggedRequest> sentTo(const QList<LoggedRequest> &log, const QString &route)
{
    QList<LoggedRequest> found;
    for (const LoggedRequest &request : log)
        if (request.route == route)
            found.append(request);
    return found;
}

QStringList bodyValues(const QString &body, const QString &name)
{
    QStringList values;
    for (const auto &[key, value] : QUrlQuery(body).queryItems(QUrl::FullyDecoded))
        if (key == name || key == name + QStringLiteral("[]"))
            values.append(value);
    return values;
}

TodoDetailsData record(const QByteArray &json)
{
    JSONDecoder decoder;
    const Result<TodoDetailsData, AnyError> result = decoder.decode<TodoDetailsData>(json);
    if (!result.isSuccess())
        qFatal("fixture does not decode: %s", json.constData());
    return result.value();
}

// A process-wide time zone for one test, restored after it.
class TimeZone {
public:
    explicit TimeZone(const QByteArray &zone) : m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZone()
    {
        if (m_old.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_old);
        tzset();
    }

private:
    QByteArray m_old;
};

} // namespace

class tst_TodoFormRules : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;

    struct ActivityForm {
        ManualClock clock;
        TodoAddActivityViewmodel vm;
        TodoKnowledgeAreaTagViewModal tags;
        AddActivityRules rules{nullptr, &clock};
        ActivityForm()
        {
            rules.setTodoAddActivityVM(&vm);
            rules.setTodoTagsVM(&tags);
        }
        // Opens the form and waits for the areas on offer and the prepared chips.
        bool open()
        {
            rules.appear();
            return QTest::qWaitFor([&] { return !tags.isLoading() && !tags.allTags().isEmpty(); },
                                   replyTimeoutMs) &&
                   QTest::qWaitFor([&] { return rules.chipInputShown(); }, replyTimeoutMs);
        }
    };

    struct CourseForm {
        ManualClock clock;
        TodoAddCourseViewModel vm{nullptr, &clock};
        AddCourseRules rules{nullptr, &clock};
        CourseForm() { rules.setToDoViewModel(&vm); }
        bool listed()
        {
            return QTest::qWaitFor(
                [&] {
                    return !rules.todoCourseViewmodel()->isLoading() &&
                           rules.todoCourseViewmodel()->viewStateCase() != ViewStateCase::loading;
                },
                replyTimeoutMs);
        }
    };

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
        KeychainViewModel::sharedInstance().setShowAlert(false);
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_server.clearRequests());
    }

    void cleanup() { m_app.endTest(); }

    // Every rejected field turns red at once and nothing goes out.
    void activityValidation_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("areas");
        QTest::addColumn<bool>("titleRed");
        QTest::addColumn<bool>("descriptionRed");
        QTest::addColumn<bool>("areasRed");
        QTest::newRow("both empty, both red") << ""
                                              << "" << 0 << true << true << false;
        QTest::newRow("a title of blanks") << "   "
                                           << "Read it" << 0 << true << false << false;
        QTest::newRow("a description of line breaks") << "Read"
                                                      << "\n \t\n"
                                                      << 0 << false << true << false;
        QTest::newRow("the placeholder is never content")
            << "Read" << qtTrId("addActivityDescriptionPlaceholder") << 0 << false << false << false;
        QTest::newRow("six areas, over the limit") << "Read"
                                                   << "All of it" << 6 << false << false << true;
        QTest::newRow("five areas") << "Read"
                                    << "All of it" << 5 << false << false << false;
    }

    void activityValidation()
    {
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(int, areas);
        QFETCH(bool, titleRed);
        QFETCH(bool, descriptionRed);
        QFETCH(bool, areasRed);
        ActivityForm form;
        QVERIFY(form.open());
        QVERIFY(form.rules.activityDescription().isEmpty());
        for (int i = 0; i < areas; ++i)
            form.rules.chips()->setInputText(form.tags.allTags().at(i).name + ChipFieldModel::pickMarker());
        QCOMPARE(form.rules.chosenTags().size(), areas);
        form.rules.setActivityTitle(title);
        form.rules.setActivityDescription(description);
        QVERIFY(m_server.clearRequests());
        QSignalSpy closed(&form.rules, &AddActivityRules::closeRequested);
        form.rules.save();
        QCOMPARE(form.rules.titleValidation(), titleRed);
        QCOMPARE(form.rules.showErrorAlert(), descriptionRed);
        QCOMPARE(form.rules.tagValidation(), areasRed);
        const bool valid = !titleRed && !descriptionRed && !areasRed;
        QCOMPARE(form.vm.isLoading(), valid);
        if (!valid) {
            QVERIFY(waitUntilRequestsEnd());
            QVERIFY(sentTo(m_server.requests(), QStringLiteral("todoAddActicity")).isEmpty());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, replyTimeoutMs);
        QCOMPARE(closed.constFirst().constFirst().toBool(), true);
        const LoggedRequest sent =
            sentTo(m_server.requests(), QStringLiteral("todoAddActicity")).constFirst();
        QCOMPARE(bodyValues(sent.body, QStringLiteral("related_ka")).size(), areas);
        QCOMPARE(bodyValues(sent.body, QStringLiteral("description")), QStringList{description});
    }

    // The record's fields by mode; an absent priority reads "Low" from the details and nothing from
    // the list; the areas line shows only for a record whose area list is there and empty.
    void prefill_data()
    {
        QTest::addColumn<bool>("fromDetails");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("placeholder");
        QTest::addColumn<int>("chips");
        const QByteArray two = R"({"id": 1001, "title": "Shadow", "priority": 2, "dueDate": "2024-05-10",
                                   "knowledgeArea": [{"id": 1, "name": "Customer care", "pivot": {}},
                                                     {"id": 2, "name": "Listening", "pivot": {}}]})";
        const QByteArray none = R"({"id": 1001, "title": "Shadow"})";
        const QByteArray empty = R"({"id": 1001, "title": "Shadow", "priority": 0, "knowledgeArea": []})";
        QTest::newRow("details, high, two areas") << true << two << "High"
                                                  << "priorityHigh"
                                                  << "High" << false << 2;
        QTest::newRow("list, high, two areas") << false << two << "High"
                                               << "priorityHigh"
                                               << "High" << false << 2;
        QTest::newRow("details, no priority, no areas") << true << none << ""
                                                        << "success"
                                                        << "Low" << false << 0;
        QTest::newRow("list, no priority, no areas") << false << none << ""
                                                     << "success"
                                                     << "" << false << 0;
        QTest::newRow("list, low, empty areas") << false << empty << "Low"
                                                << "priorityLow"
                                                << "Low" << true << 0;
    }

    void prefill()
    {
        QFETCH(bool, fromDetails);
        QFETCH(QByteArray, json);
        QFETCH(QString, label);
        QFETCH(QString, color);
        QFETCH(QString, selected);
        QFETCH(bool, placeholder);
        QFETCH(int, chips);
        ActivityForm form;
        const TodoDetailsData details = record(json);
        if (fromDetails) {
            form.rules.setFromEditActivity(true);
            form.rules.setRecords(details, std::nullopt);
            // The detail screen fills the edited areas before it opens the form.
            QList<TodoKnowledgeAreaTag> areas;
            for (const knowledgeAreaData &area : details.knowledgeArea.value_or(QList<knowledgeAreaData>()))
                areas.append({area.id, area.name});
            form.tags.setEditKnowledgeData(areas);
        } else {
            form.rules.setFromHomeEditActivity(true);
            form.rules.setRecords(std::nullopt, details);
        }
        QVERIFY(form.open());
        QCOMPARE(form.rules.activityTitle(), QStringLiteral("Shadow"));
        QCOMPARE(form.rules.priorityPicker()->flagForPrioritySelecter(), true);
        QCOMPARE(form.rules.priorityPicker()->labelText(), label);
        QCOMPARE(form.rules.priorityPicker()->labelColor(), color);
        QCOMPARE(form.rules.priorityPicker()->selectedOption(), selected);
        QCOMPARE(form.rules.isPlaceHolderShown(), placeholder);
        QTRY_COMPARE(form.rules.chosenTags().size(), chips);
    }

    // A stored day is shown and re-sent as that calendar day in every time zone; a picked one is the
    // learner's local day.
    void dueDays_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("pickedView");
        QTest::addColumn<QString>("pickedApi");
        QTest::newRow("UTC-10") << QByteArray("Pacific/Honolulu") << "02/28/2026"
                                << "2026-02-28";
        QTest::newRow("UTC+13") << QByteArray("Pacific/Tongatapu") << "03/01/2026"
                                << "2026-03-01";
    }

    void dueDays()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, pickedView);
        QFETCH(QString, pickedApi);
        TimeZone inZone(zone);
        ActivityForm form;
        form.clock.setNow(QDateTime(QDate(2026, 3, 1), QTime(5, 0), Qt::UTC));
        form.rules.setFromHomeEditActivity(true);
        form.rules.setRecords(std::nullopt,
                              record(R"({"id": 1001, "title": "Shadow", "dueDate": "2024-05-10"})"));
        QCOMPARE(form.rules.dueDateText(), QStringLiteral("05/10/2024"));
        QCOMPARE(AddActivityRules::apiDate(*form.rules.dueDay()), QStringLiteral("2024-05-10"));
        form.rules.dueDateTapped();
        QVERIFY(form.rules.showDatePicker());
        form.rules.savePicker();
        QVERIFY(!form.rules.showDatePicker());
        QCOMPARE(form.rules.dueDateText(), pickedView);
        QCOMPARE(AddActivityRules::apiDate(*form.rules.dueDay()), pickedApi);

        // Adding: no day is the dim stand-in and goes out empty; an unreadable stored day too.
        ActivityForm adding;
        QCOMPARE(adding.rules.dueDateText(), QStringLiteral("mm/dd/yyyy"));
        QVERIFY(adding.rules.dueDateIsPlaceholder());
        adding.rules.setFromHomeEditActivity(true);
        adding.rules.setRecords(std::nullopt, record(R"({"id": 1001, "dueDate": "10/05/2024"})"));
        QCOMPARE(adding.rules.dueDateText(), QStringLiteral("mm/dd/yyyy"));
    }

    // An edit sends the areas on screen: the record's, less the one removed, plus the one added; and
    // it keeps the to-do's proof flag.
    void anEditSendsTheAreasOnScreen()
    {
        ActivityForm form;
        form.rules.setFromEditActivity(true);
        const TodoDetailsData details = record(
            R"({"id": 1001, "title": "Shadow a senior", "description": "On the phones", "priority": 2,
                "isProofOfCompletionRequired": true, "dueDate": "2026-05-10",
                "knowledgeArea": [{"id": 1, "name": "Customer care", "pivot": {}}, {"id": 2, "name": "Listening", "pivot": {}},
                                  {"id": 3, "name": "Safety", "pivot": {}}]})");
        form.rules.setRecords(details, std::nullopt);
        form.tags.setEditKnowledgeData({{1, QStringLiteral("Customer care")},
                                        {2, QStringLiteral("Listening")},
                                        {3, QStringLiteral("Safety")}});
        QVERIFY(form.open());
        QTRY_COMPARE(form.rules.chosenTags().size(), 3);
        QVERIFY(form.rules.chips()->removeChip(form.rules.chips()->chipKeyAt(1)));
        form.rules.typeTag(QStringLiteral("LEAD"));
        QCOMPARE(form.rules.suggestions().size(), 1);
        form.rules.chooseSuggestion(0);
        QVERIFY(form.rules.inputTag().isEmpty());
        QSignalSpy closed(&form.rules, &AddActivityRules::closeRequested);
        form.rules.save();
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, replyTimeoutMs);
        QCOMPARE(closed.constFirst().constFirst().toBool(), false);
        const LoggedRequest sent =
            sentTo(m_server.requests(), QStringLiteral("editTodoActivity")).constFirst();
        QCOMPARE(bodyValues(sent.body, QStringLiteral("related_ka")),
                 (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")}));
        QCOMPARE(bodyValues(sent.body, QStringLiteral("due_date")),
                 QStringList{QStringLiteral("2026-05-10")});
        QCOMPARE(bodyValues(sent.body, QStringLiteral("priority")), QStringList{QStringLiteral("2")});
        QCOMPARE(bodyValues(sent.body, QStringLiteral("is_proof_of_completion_required")).value(0),
                 QStringLiteral("1"));
    }

    // The suggestions: letter case ignored, in the list's order; the section's single space lists the
    // names holding a space; nothing matching shows the one "no results" row.
    void suggestionsFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("names");
        // In the server's order (by name).
        QTest::newRow("case ignored") << "CUSTOMER" << QStringList{"  Customer  care  ", "Customer care"};
        QTest::newRow("a space") << " "
                                 << QStringList{"  Customer  care  ", "C++ & tools", "Customer care",
                                                "Q&A + feedback", "ग्राहक सेवा"};
        QTest::newRow("Hindi") << "सेवा" << QStringList{"ग्राहक सेवा"};
        QTest::newRow("none") << "zzz" << QStringList{};
    }

    void suggestionsFilter()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, names);
        ActivityForm form;
        QVERIFY(form.open());
        if (typed == QStringLiteral(" "))
            form.rules.sectionTapped();
        else
            form.rules.typeTag(typed);
        QVERIFY(form.rules.suggestionsShown());
        QStringList shown;
        for (const QVariant &row : form.rules.suggestions())
            shown.append(row.toMap().value(QStringLiteral("title")).toString());
        QCOMPARE(shown, names);
        QVERIFY(!form.rules.isPlaceHolderShown() || typed != QStringLiteral(" "));
    }

    // A refusal keeps the form, its input and the server's message; a second Save while the first is
    // out sends nothing more; Save again then closes.
    void aRefusedAddKeepsTheForm()
    {
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("todoAddActicity"), 422)));
        ActivityForm form;
        QVERIFY(form.open());
        form.rules.setActivityTitle(QStringLiteral("Read the guide"));
        form.rules.setActivityDescription(QStringLiteral("Chapters one and two"));
        QSignalSpy closed(&form.rules, &AddActivityRules::closeRequested);
        form.rules.save();
        form.rules.save();
        QTRY_VERIFY_WITH_TIMEOUT(!form.rules.message().isEmpty(), replyTimeoutMs);
        QCOMPARE(closed.size(), 0);
        QCOMPARE(form.rules.activityTitle(), QStringLiteral("Read the guide"));
        QCOMPARE(sentTo(m_server.requests(), QStringLiteral("todoAddActicity")).size(), 1);
        QVERIFY(m_server.clearFaults());
        form.rules.save();
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, replyTimeoutMs);
        QVERIFY(form.rules.message().isEmpty());
    }

    void findPriorityValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("Medium") << "Medium" << 1;
        QTest::newRow("High") << "High" << 2;
        QTest::newRow("medium, letter case counts") << "medium" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void findPriorityValue()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(FindPriorityValue(text), value);
    }

    // The picker by its state table: preset, selection, open; the first tap ends the preset.
    void priorityPicker_data()
    {
        QTest::addColumn<bool>("preset");
        QTest::addColumn<QString>("taps");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("color");
        QTest::addColumn<int>("value");
        QTest::newRow("preset, untouched") << true << "" << false << "Sent"
                                           << "success" << 0;
        QTest::newRow("preset, first tap shows the selection") << true << "b" << true << "Low"
                                                               << "priorityLow" << 0;
        QTest::newRow("open, then High") << false << "b,High" << false << "High"
                                         << "priorityHigh" << 2;
        QTest::newRow("the selected entry again") << false << "b,Low" << false << "Low"
                                                  << "priorityLow" << 0;
        QTest::newRow("a second tap keeps the selection") << false << "b,b" << false << "Low"
                                                          << "priorityLow" << 0;
        QTest::newRow("Medium") << false << "b,Medium" << false << "Medium"
                                << "priorityMedium" << 1;
    }

    void priorityPicker()
    {
        QFETCH(bool, preset);
        QFETCH(QString, taps);
        QFETCH(bool, open);
        QFETCH(QString, label);
        QFETCH(QString, color);
        QFETCH(int, value);
        PriorityFlagRules picker;
        QCOMPARE(picker.displayOrders(), (QStringList{"Low", "Medium", "High"}));
        if (preset) {
            picker.setPriority(QStringLiteral("Sent"));
            picker.setPriorityColor(QStringLiteral("success"));
            picker.setFlagForPrioritySelecter(true);
        }
        for (const QString &tap : taps.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (tap == QStringLiteral("b"))
                picker.tapButton();
            else
                picker.choose(tap);
        }
        QCOMPARE(picker.isDropdownVisible(), open);
        QCOMPARE(picker.labelText(), label);
        QCOMPARE(picker.labelColor(), color);
        QCOMPARE(picker.value(), value);
    }

    void listHeights_data()
    {
        QTest::addColumn<int>("courses");
        QTest::addColumn<int>("height");
        QTest::newRow("1") << 1 << 70;
        QTest::newRow("5") << 5 << 270;
        QTest::newRow("6 scrolls") << 6 << 300;
        QTest::newRow("40") << 40 << 300;
    }

    void listHeights()
    {
        QFETCH(int, courses);
        QFETCH(int, height);
        QCOMPARE(AddCourseRules::listHeightFor(courses), height);
    }

    // The course drop-down, shown and armed, through every row of its table; Save needs a picked
    // course.
    void courseDropDown()
    {
        CourseForm form;
        QCOMPARE(form.rules.dropDown(), AddCourseRules::DropDown::Hidden);
        // A tap: shown and armed, one search at once.
        form.rules.fieldTapped();
        QVERIFY(form.rules.isSearch() && form.rules.showDropDown());
        QVERIFY(form.listed());
        QCOMPARE(form.rules.dropDown(), AddCourseRules::DropDown::List);
        const int all = int(form.rules.todoCourseViewmodel()->todoCourses().size());
        QVERIFY(all > 6);
        QCOMPARE(form.rules.listHeight(), 300);
        // Save without a pick marks the field and sends nothing.
        QVERIFY(m_server.clearRequests());
        form.rules.save();
        QVERIFY(form.rules.showErrorAlert());
        // Typing while armed clears the mark and searches 300 ms after the last key.
        form.rules.textEdited(QStringLiteral("F"));
        QVERIFY(!form.rules.showErrorAlert());
        form.rules.textEdited(QStringLiteral("Fi"));
        form.rules.textEdited(QStringLiteral("Fire"));
        form.clock.advance(AddCourseRules::searchDelayMilliseconds - 1);
        QVERIFY(waitUntilRequestsEnd());
        QVERIFY(sentTo(m_server.requests(), QStringLiteral("getTodoCourses")).isEmpty());
        form.clock.advance(1);
        QTRY_COMPARE_WITH_TIMEOUT(sentTo(m_server.requests(), QStringLiteral("getTodoCourses")).size(), 1,
                                  replyTimeoutMs);
        QCOMPARE(QUrlQuery(sentTo(m_server.requests(), QStringLiteral("getTodoCourses")).constFirst().query)
                     .queryItemValue(QStringLiteral("search")),
                 QStringLiteral("Fire"));
        QVERIFY(form.listed());
        QVERIFY(form.rules.todoCourseViewmodel()->todoCourses().size() < all);
        // A tap elsewhere hides it and keeps it armed; typing shows it again.
        form.rules.tappedElsewhere();
        QVERIFY(!form.rules.isSearch() && form.rules.showDropDown());
        form.rules.textEdited(QStringLiteral("Fir"));
        QVERIFY(form.rules.isSearch());
        form.clock.advance(AddCourseRules::searchDelayMilliseconds);
        QVERIFY(form.listed());
        form.rules.textEdited(QStringLiteral(""));
        form.clock.advance(AddCourseRules::searchDelayMilliseconds);
        QTRY_VERIFY_WITH_TIMEOUT(form.rules.todoCourseViewmodel()->todoCourses().size() == all,
                                 replyTimeoutMs);
        // A course that is not available: the toast, nothing picked, the drop-down stays.
        const QList<TodoCourses> courses = form.rules.todoCourseViewmodel()->todoCourses();
        int unavailable = -1;
        int available = -1;
        for (int i = 0; i < courses.size(); ++i) {
            if (!courses.at(i).isAvailable.value_or(false) && unavailable < 0)
                unavailable = i;
            if (courses.at(i).isAvailable.value_or(false) && available < 0)
                available = i;
        }
        QVERIFY(unavailable >= 0 && available >= 0);
        form.rules.pickCourse(unavailable);
        QVERIFY(form.rules.todoCourseViewmodel()->isNotAvailableForAssignToast());
        QCOMPARE(form.rules.courseId(), 0);
        QVERIFY(form.rules.isSearch());
        // An available one: hidden, not armed, name and id taken over.
        form.rules.pickCourse(available);
        QVERIFY(!form.rules.isSearch() && !form.rules.showDropDown());
        QCOMPARE(form.rules.courseId(), courses.at(available).id);
        QCOMPARE(form.rules.selectedCourseName(), courses.at(available).name.value_or(QString()));
        // Not armed: typing searches but leaves it hidden, and drops the pick.
        form.rules.textEdited(form.rules.selectedCourseName() + QStringLiteral("x"));
        QVERIFY(!form.rules.isSearch());
        QCOMPARE(form.rules.courseId(), 0);
        form.rules.save();
        QVERIFY(form.rules.showErrorAlert());
        QVERIFY(sentTo(m_server.requests(), QStringLiteral("todoAddActicity")).isEmpty());
        // Picked again, Save sends that course; the add closes the form and the menu with the toast.
        form.rules.fieldTapped();
        QVERIFY(form.listed());
        form.rules.textEdited(QString());
        form.clock.advance(AddCourseRules::searchDelayMilliseconds);
        QTRY_VERIFY_WITH_TIMEOUT(form.rules.todoCourseViewmodel()->todoCourses().size() == all,
                                 replyTimeoutMs);
        form.rules.pickCourse(available);
        QSignalSpy closed(&form.rules, &AddCourseRules::closeRequested);
        form.rules.save();
        form.rules.save();
        QTRY_VERIFY_WITH_TIMEOUT(!form.vm.isLoading(), replyTimeoutMs);
        QCOMPARE(sentTo(m_server.requests(), QStringLiteral("todoAddActicity")).size(), 1);
        QCOMPARE(closed.size(), 0);
        form.clock.advance(TodoAddCourseViewModel::closeDelayMilliseconds);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(closed.constFirst().constFirst().toBool(), true);
    }

    // A failed course search shows its translated message in the drop-down, and its retry lists.
    void aFailedCourseSearchOffersItsRetry()
    {
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("getTodoCourses"), 500)));
        CourseForm form;
        form.rules.fieldTapped();
        QVERIFY(form.listed());
        QCOMPARE(form.rules.dropDown(), AddCourseRules::DropDown::Failed);
        QVERIFY(!form.rules.failureText().isEmpty());
        QVERIFY(m_server.clearFaults());
        form.rules.retry();
        QTRY_COMPARE_WITH_TIMEOUT(form.rules.dropDown(), AddCourseRules::DropDown::List, replyTimeoutMs);
    }

    // A course to-do without a due day edits without one: the day shows the placeholder and the edit
    // sends an empty day, which the server keeps as none.
    void aCourseToDoWithoutADayKeepsNone()
    {
        QVERIFY(m_app.signInByLogin(QStringLiteral("lucia.ortega@fjordline.example")));
        QVERIFY(m_server.clearRequests());
        CourseForm form;
        form.rules.setFromEditCourse(true);
        form.rules.setSelectedCourseRecord(record(R"({"id": 1251, "courseId": 107, "isMandatory": false})"));
        form.rules.editCourse();
        QCOMPARE(form.rules.dueDateText(), qtTrId("dueDatePlaceholder"));
        QSignalSpy closed(&form.rules, &AddCourseRules::closeRequested);
        form.rules.save();
        QTRY_VERIFY_WITH_TIMEOUT(!form.vm.isLoading(), replyTimeoutMs);
        QVERIFY(form.rules.message().isEmpty());
        form.clock.advance(AddCourseRules::editCloseDelayMilliseconds);
        QCOMPARE(closed.size(), 1);
        const LoggedRequest sent =
            sentTo(m_server.requests(), QStringLiteral("editTodoActivity")).constLast();
        QVERIFY(sent.path.endsWith(QStringLiteral("/1251")));
        QCOMPARE(bodyValues(sent.body, QStringLiteral("due_date")), QStringList{QString()});
    }

    // A failed listing of the knowledge areas says why, in the learner's language, and keeps what was
    // offered; asking again clears the message and lists them.
    void aFailedAreaListingOffersItsRetry()
    {
        ActivityForm form;
        QVERIFY(form.open());
        const qsizetype offered = form.tags.allTags().size();
        QVERIFY(m_server.addFault(DemoFault::droppedConnection(QStringLiteral("todoKnowledgeAreaTags"))));
        form.tags.getTodoKnowledgeAreaTags();
        QTRY_VERIFY_WITH_TIMEOUT(!form.tags.loadFailure().isEmpty(), replyTimeoutMs);
        QCOMPARE(form.tags.allTags().size(), offered);
        QVERIFY(m_server.clearFaults());
        form.tags.getTodoKnowledgeAreaTags();
        QVERIFY(form.tags.loadFailure().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!form.tags.isLoading(), replyTimeoutMs);
        QVERIFY(form.tags.loadFailure().isEmpty());
        QCOMPARE(form.tags.allTags().size(), offered);
    }

    // Editing: the field shows the to-do's title ("default" without one) and is locked; a tap opens
    // nothing; the form closes 1.0 s after the server took the edit; a refusal keeps it.
    void courseEdit()
    {
        CourseForm form;
        form.rules.setFromEditCourse(true);
        form.rules.setSelectedCourseRecord(
            record(R"({"id": 1004, "courseId": 102, "isMandatory": true, "dueDate": "2026-05-10"})"));
        form.rules.editCourse();
        QCOMPARE(form.rules.selectedCourseName(), QStringLiteral("default"));
        QVERIFY(!form.rules.isEditable());
        QVERIFY(form.rules.isMandatory());
        QCOMPARE(form.rules.dueDateText(), QStringLiteral("05/10/2026"));
        form.rules.fieldTapped();
        QVERIFY(!form.rules.isSearch());
        form.rules.textEdited(QStringLiteral("Other"));
        QCOMPARE(form.rules.selectedCourseName(), QStringLiteral("default"));

        QVERIFY(m_server.addFault(DemoFault::droppedConnection(QStringLiteral("editTodoActivity"))));
        QSignalSpy closed(&form.rules, &AddCourseRules::closeRequested);
        form.rules.save();
        QTRY_VERIFY_WITH_TIMEOUT(!form.rules.message().isEmpty(), replyTimeoutMs);
        QCOMPARE(closed.size(), 0);
        QVERIFY(m_server.clearFaults());
        form.rules.save();
        QTRY_VERIFY_WITH_TIMEOUT(!form.vm.isLoading(), replyTimeoutMs);
        QCOMPARE(closed.size(), 0);
        form.clock.advance(AddCourseRules::editCloseDelayMilliseconds - 1);
        QCOMPARE(closed.size(), 0);
        form.clock.advance(1);
        QCOMPARE(closed.size(), 1);
        const LoggedRequest sent =
            sentTo(m_server.requests(), QStringLiteral("editTodoActivity")).constLast();
        QVERIFY(sent.path.endsWith(QStringLiteral("/1004")));
        QCOMPARE(bodyValues(sent.body, QStringLiteral("due_date")),
                 QStringList{QStringLiteral("2026-05-10")});
    }
};

VELMORA_TEST_MAIN(tst_TodoFormRules)
#include "tst_TodoFormRules.moc"
