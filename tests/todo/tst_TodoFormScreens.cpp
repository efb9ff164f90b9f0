// The to-do forms and the add menu offscreen, over view models filled by hand (nothing is asked of a
// server): each form's modes and states as the learner sees them, the keys (Tab through the fields in
// order, Enter in a field saves, Escape closes the calendar or a list first), the course drop-down's
// heights and toast, and the menu's two entries opening their forms as covers.

#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "SharedOverride.h"
#include "assign/PriorityFlagRules.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "kit/JSONCoding.h"
#include "shell/ScreenRegistry.h"
#include "todo/AddActivityRules.h"
#include "todo/AddCourseRules.h"
#include "todo/TodoAddActivityViewmodel.h"
#include "todo/TodoAddCourseViewModel.h"
#include "todo/TodoCoursesViewModel.h"
#include "todo/TodoKnowledgeAreaTagViewModal.h"
#include "todo/TodoPages.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

namespace {

TodoDetailsData formRecord(const QByteArray &json)
{
    JSONDecoder decoder;
    const Result<TodoDetailsData, AnyError> result = decoder.decode<TodoDetailsData>(json);
    if (!result.isSuccess())
        qFatal("fixture does not decode: %s", json.constData());
    return result.value();
}

QList<TodoCourses> courses(int count)
{
    QList<TodoCourses> list;
    for (int i = 0; i < count; ++i) {
        TodoCourses course;
        course.id = 200 + i;
        course.name = QStringLiteral("Course %1").arg(i + 1);
        course.isAvailable = i != 1;
        list.append(course);
    }
    return list;
}

QString formText(QQuickItem *item)
{
    return item ? item->property("text").toString() : QStringLiteral("<missing>");
}

} // namespace

class tst_TodoFormScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellScene> m_scene;
    TodoAddActivityViewmodel *m_activityVm = nullptr;
    TodoKnowledgeAreaTagViewModal *m_tags = nullptr;
    TodoAddCourseViewModel *m_courseVm = nullptr;
    std::unique_ptr<QObject> m_owner;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;

    QQuickItem *find(const QString &name) const { return m_scene->find(name); }
    // Shows the component in an active window, so that it has the keys.
    QQuickItem *showActive(const QString &component, const QVariantMap &properties)
    {
        QQuickItem *root = m_scene->show(component, properties);
        m_scene->window().requestActivate();
        if (!root || !QTest::qWaitForWindowActive(&m_scene->window()))
            return nullptr;
        return root;
    }
    bool shown(const QString &name) const { return m_scene->shown(name); }
    void press(int key) { QTest::keyClick(&m_scene->window(), Qt::Key(key)); }
    QQuickItem *focused() { return m_scene->window().activeFocusItem(); }

    QQuickItem *activityForm(const QVariantMap &extra = {})
    {
        QVariantMap properties{{QStringLiteral("loadsOnAppear"), false},
                               {QStringLiteral("todoAddActivityVM"), QVariant::fromValue(m_activityVm)},
                               {QStringLiteral("todoTagsVM"), QVariant::fromValue(m_tags)}};
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            properties.insert(it.key(), it.value());
        QQuickItem *root = showActive(QStringLiteral("AddActivityView"), properties);
        if (root)
            rulesOf(root)->prepareTags();
        return root;
    }
    static AddActivityRules *rulesOf(QQuickItem *root)
    {
        return root->property("rules").value<AddActivityRules *>();
    }
    static AddCourseRules *courseRulesOf(QQuickItem *root)
    {
        return root->property("rules").value<AddCourseRules *>();
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }
    void init()
    {
        m_owner = std::make_unique<QObject>();
        m_activityVm = new TodoAddActivityViewmodel(m_owner.get());
        m_tags = new TodoKnowledgeAreaTagViewModal(m_owner.get());
        m_tags->setAllTags({{1, QStringLiteral("Customer care")}, {2, QStringLiteral("Listening")}});
        m_courseVm = new TodoAddCourseViewModel(m_owner.get());
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        TodoPages::registerFormScreens(*m_registry);
        m_scene = std::make_unique<ShellScene>();
    }
    void cleanup()
    {
        m_scene.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        m_owner.reset();
    }

    void headingsAndFieldsByMode_data()
    {
        QTest::addColumn<bool>("fromDetails");
        QTest::addColumn<bool>("fromList");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("title");
        QTest::newRow("adding") << false << false << "Add activity"
                                << "";
        QTest::newRow("from the details") << true << false << "Edit activity"
                                          << "Shadow a senior";
        QTest::newRow("from the list") << false << true << "Edit activity"
                                       << "Shadow a senior";
    }

    void headingsAndFieldsByMode()
    {
        QFETCH(bool, fromDetails);
        QFETCH(bool, fromList);
        QFETCH(QString, heading);
        QFETCH(QString, title);
        const QVariant details = QVariant::fromValue(formRecord(
            R"({"id": 1001, "title": "Shadow a senior", "description": "On the phones", "priority": 1,
                "dueDate": "2026-05-10", "knowledgeArea": [{"id": 1, "name": "Customer care", "pivot": {}}]})"));
        QVariantMap extra{{QStringLiteral("fromEditActivity"), fromDetails},
                          {QStringLiteral("fromHomeEditActivity"), fromList}};
        if (fromDetails)
            extra.insert(QStringLiteral("todoActivityDetail"), details);
        if (fromList)
            extra.insert(QStringLiteral("selectedActivity"), details);
        if (fromDetails)
            m_tags->setEditKnowledgeData({{1, QStringLiteral("Customer care")}});
        QQuickItem *root = activityForm(extra);
        QVERIFY(root);
        rulesOf(root)->editActivity();
        if (!fromDetails)
            m_tags->setKnowledgeArrayChanged(true);
        QCOMPARE(formText(find(QStringLiteral("heading"))), heading);
        QCOMPARE(rulesOf(root)->activityTitle(), title);
        QCOMPARE(shown(QStringLiteral("chipField")), true);
        QCOMPARE(formText(find(QStringLiteral("dueDateText"))),
                 QString(fromDetails || fromList ? "05/10/2026" : "mm/dd/yyyy"));
        QCOMPARE(formText(find(QStringLiteral("priorityText"))),
                 QString(fromDetails || fromList ? "Medium" : "Low"));
        QVERIFY(!shown(QStringLiteral("datePicker")));
        QVERIFY(!shown(QStringLiteral("formLoading")));
        QVERIFY2(ShellScene::pastTheEdge(root, 390).isEmpty(),
                 qPrintable(ShellScene::pastTheEdge(root, 390).join(QLatin1Char('\n'))));
    }

    // Tab follows the fields in order, each with its ring; Enter in the title saves; Escape closes the
    // calendar first, then the priority list, then the form.
    void theActivityFormByKeyboard()
    {
        QQuickItem *root = activityForm();
        QVERIFY(root);
        m_tags->setKnowledgeArrayChanged(true);
        // The form has the keys; the title is the first stop.
        press(Qt::Key_Tab);
        QTRY_VERIFY(focused() && ShellScene::holds(find(QStringLiteral("titleField")), focused()));
        const QStringList order{QStringLiteral("mandatoryBox"),  QStringLiteral("descriptionBox"),
                                QStringLiteral("chipField"),     QStringLiteral("priorityButton"),
                                QStringLiteral("dueDateButton"), QStringLiteral("cancelButton"),
                                QStringLiteral("saveButton")};
        for (const QString &name : order) {
            press(Qt::Key_Tab);
            QVERIFY2(ShellScene::holds(find(name), focused()),
                     qPrintable(name + QStringLiteral(": ") +
                                (focused() ? focused()->objectName() : QStringLiteral("nothing"))));
            QVERIFY2(ShellScene::ringShown(focused()), qPrintable(name));
        }
        // Enter in the title saves as the button does: both empty fields turn red, nothing goes out.
        qobject_cast<QQuickItem *>(find(QStringLiteral("titleField"))->property("input").value<QObject *>())
            ->forceActiveFocus();
        press(Qt::Key_Return);
        QVERIFY(rulesOf(root)->titleValidation());
        QVERIFY(rulesOf(root)->showErrorAlert());
        QVERIFY(!m_activityVm->isLoading());

        QSignalSpy dismissed(root, SIGNAL(dismissRequested()));
        rulesOf(root)->openDatePicker();
        QTRY_VERIFY(shown(QStringLiteral("datePicker")));
        press(Qt::Key_Escape);
        QTRY_VERIFY(!shown(QStringLiteral("datePicker")));
        rulesOf(root)->priorityPicker()->tapButton();
        QVERIFY(shown(QStringLiteral("priorityList")));
        root->forceActiveFocus();
        press(Qt::Key_Escape);
        QVERIFY(!shown(QStringLiteral("priorityList")));
        QCOMPARE(dismissed.size(), 0);
        press(Qt::Key_Escape);
        QCOMPARE(dismissed.size(), 1);
    }

    // A field shows the form's text after the learner typed in it: a picked course's name, a text the
    // rules set, replaces what was typed.
    void aFieldFollowsItsFormAfterTyping()
    {
        QQuickItem *root = activityForm();
        QVERIFY(root);
        press(Qt::Key_Tab);
        for (const char c : {'R', 'e', 'a'})
            QTest::keyClick(&m_scene->window(), c);
        QCOMPARE(rulesOf(root)->activityTitle(), QStringLiteral("Rea"));
        rulesOf(root)->setActivityTitle(QStringLiteral("Read the guide"));
        QObject *input = find(QStringLiteral("titleField"))->property("input").value<QObject *>();
        QCOMPARE(input->property("text").toString(), QStringLiteral("Read the guide"));
    }

    // The suggestion panel with and without matches; a tap on a suggestion leaves its chip, not the
    // section's space.
    void theSuggestionPanel()
    {
        QQuickItem *root = activityForm();
        QVERIFY(root);
        m_tags->setKnowledgeArrayChanged(true);
        rulesOf(root)->typeTag(QStringLiteral("care"));
        QTRY_VERIFY(shown(QStringLiteral("suggestionPanel")));
        QVERIFY(shown(QStringLiteral("suggestion")));
        QVERIFY(!shown(QStringLiteral("noResults")));
        QQuickItem *row = find(QStringLiteral("suggestion"));
        // Laid out on the next frame.
        QTRY_VERIFY(row->width() > 0);
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {},
                          row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
        QTRY_COMPARE(rulesOf(root)->chosenTags().size(), 1);
        QVERIFY(rulesOf(root)->inputTag().isEmpty() || rulesOf(root)->inputTag() == QStringLiteral(" "));
        rulesOf(root)->typeTag(QStringLiteral("zzz"));
        QTRY_VERIFY(shown(QStringLiteral("noResults")));
        QCOMPARE(formText(find(QStringLiteral("noResults"))), QStringLiteral("No results found"));
    }

    void courseDropDownStates_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<int>("height");
        QTest::newRow("loading") << -1 << "courseListLoading" << 0;
        QTest::newRow("one") << 1 << "courseList" << 70;
        QTest::newRow("five") << 5 << "courseList" << 270;
        QTest::newRow("eight") << 8 << "courseList" << 300;
        QTest::newRow("none") << 0 << "noCourses" << 0;
    }

    void courseDropDownStates()
    {
        QFETCH(int, count);
        QFETCH(QString, shownName);
        QFETCH(int, height);
        QQuickItem *root = showActive(QStringLiteral("AddCourseView"),
                                      {{QStringLiteral("todoAddCourseVM"), QVariant::fromValue(m_courseVm)}});
        QVERIFY(root);
        AddCourseRules *rules = courseRulesOf(root);
        QCOMPARE(formText(find(QStringLiteral("heading"))), QStringLiteral("Add course"));
        QVERIFY(!shown(QStringLiteral("courseDropDown")));
        if (count >= 0)
            rules->todoCourseViewmodel()->handleResult(courses(count));
        rules->setDropDownShown(true);
        QTRY_VERIFY(shown(shownName));
        if (height > 0)
            QCOMPARE(int(find(QStringLiteral("courseList"))->height()), height);
        if (count >= 2) {
            // The unavailable course is drawn dim.
            QVERIFY(!rules->drawnAvailable(1));
            QVERIFY(rules->drawnAvailable(0));
        }
    }

    // A tap on a course that is not available shows the toast for three seconds on the app's clock.
    void theUnavailableToast()
    {
        ManualClock clock;
        SharedOverride<Clock> overrideClock(clock);
        QQuickItem *root = showActive(QStringLiteral("AddCourseView"),
                                      {{QStringLiteral("todoAddCourseVM"), QVariant::fromValue(m_courseVm)}});
        QVERIFY(root);
        AddCourseRules *rules = courseRulesOf(root);
        rules->todoCourseViewmodel()->handleResult(courses(3));
        rules->setDropDownShown(true);
        rules->pickCourse(1);
        QTRY_VERIFY(shown(QStringLiteral("unavailableToast")));
        QCOMPARE(rules->courseId(), 0);
        clock.advance(2999);
        QVERIFY(shown(QStringLiteral("unavailableToast")));
        clock.advance(1);
        QTRY_VERIFY(!shown(QStringLiteral("unavailableToast")));
        QVERIFY(!rules->todoCourseViewmodel()->isNotAvailableForAssignToast());
    }

    // Editing: the title, the locked field with the to-do's title, the stored day.
    void theCourseFormEditing()
    {
        QQuickItem *root = showActive(
            QStringLiteral("AddCourseView"),
            {{QStringLiteral("todoAddCourseVM"), QVariant::fromValue(m_courseVm)},
             {QStringLiteral("fromEditCourse"), true},
             {QStringLiteral("selectedCourse"),
              QVariant::fromValue(formRecord(
                  R"({"id": 1004, "title": "Finish Handling complaints", "dueDate": "2026-05-10"})"))}});
        QVERIFY(root);
        QCOMPARE(formText(find(QStringLiteral("heading"))), QStringLiteral("Edit course"));
        QCOMPARE(courseRulesOf(root)->selectedCourseName(), QStringLiteral("Finish Handling complaints"));
        QVERIFY(!courseRulesOf(root)->isEditable());
        QCOMPARE(formText(find(QStringLiteral("dueDateText"))), QStringLiteral("05/10/2026"));
        // Escape with nothing open cancels.
        QSignalSpy dismissed(root, SIGNAL(dismissRequested()));
        press(Qt::Key_Escape);
        QCOMPARE(dismissed.size(), 1);
    }

    // Both entries for every learner; the course entry opens its form in add mode as a cover, Escape
    // closes the form and leaves the menu open; close closes the menu.
    void theAddMenu()
    {
        QQuickItem *root =
            m_scene->show(QStringLiteral("TodoPopUpButton"),
                          {{QStringLiteral("todoAddActivityVM"), QVariant::fromValue(m_activityVm)},
                           {QStringLiteral("todoTagsVM"), QVariant::fromValue(m_tags)},
                           {QStringLiteral("todoAddCourseVM"), QVariant::fromValue(m_courseVm)}});
        QVERIFY(root);
        QVERIFY(shown(QStringLiteral("addTodoButton")));
        QVERIFY(!shown(QStringLiteral("addMenu")));
        root->setProperty("showPopUp", true);
        QTRY_VERIFY(shown(QStringLiteral("addCourseEntry")));
        QVERIFY(shown(QStringLiteral("addActivityEntry")));
        QVERIFY(shown(QStringLiteral("closeMenuButton")));
        QTRY_VERIFY(!root->property("settling").toBool());
        press(Qt::Key_Return);
        QTRY_VERIFY(find(QStringLiteral("addCourseView")) != nullptr);
        QVERIFY(root->property("isAddCourse").toBool());
        QCOMPARE(formText(find(QStringLiteral("heading"))), QStringLiteral("Add course"));
        press(Qt::Key_Escape);
        QTRY_VERIFY(!root->property("isAddCourse").toBool());
        QVERIFY(root->property("showPopUp").toBool());
        // The activity entry's form loads its areas from the server: its end-to-end test opens it.
        QMetaObject::invokeMethod(find(QStringLiteral("closeMenuButton")), "action");
        QVERIFY(!root->property("showPopUp").toBool());
    }
};

VELMORA_TEST_MAIN(tst_TodoFormScreens)
#include "tst_TodoFormScreens.moc"
