#include "app/StandardTour.h"
#include "assign/PriorityFlagRules.h"
#include "controls/ChipInputs.h"
#include "kit/JSONCoding.h"
#include "todo/AddActivityRules.h"
#include "todo/AddCourseRules.h"
#include "todo/TodoAddActivityViewmodel.h"
#include "todo/TodoAddCourseViewModel.h"
#include "todo/TodoCoursesViewModel.h"
#include "todo/TodoDetailsViewModel.h"
#include "todo/TodoEditEntry.h"
#include "todo/TodoKnowledgeAreaTagViewModal.h"

namespace {

TodoDetailsData formRecord(const QByteArray &json)
{
    JSONDecoder decoder;
    const Result<TodoDetailsData, AnyError> result = decoder.decode<TodoDetailsData>(json);
    return result.isSuccess() ? result.value() : TodoDetailsData();
}

const QByteArray formActivity =
    R"({"id": 1001, "title": "Shadow a senior on the phones", "type": "todo_learning_activity",
        "description": "Sit with a senior for two calls. Notes: https://learn.fjordline.example/calls",
        "priority": 2, "isMandatory": true, "dueDate": "2026-05-10", "isProofOfCompletionRequired": true,
        "knowledgeArea": [{"id": 1, "name": "Customer care", "pivot": {}}, {"id": 2, "name": "Listening", "pivot": {}},
                          {"id": 3, "name": "Safety", "pivot": {}}]})";
const QByteArray formCourse =
    R"({"id": 1004, "type": "todo_course", "title": "Finish Handling complaints", "courseId": 102,
        "isMandatory": true, "dueDate": "2026-05-10"})";

QList<TodoKnowledgeAreaTag> formAreas()
{
    return {{1, QStringLiteral("Customer care")}, {2, QStringLiteral("Listening")},
            {3, QStringLiteral("Safety")},        {4, QStringLiteral("Leadership")},
            {5, QStringLiteral("Logistics")},     {7, QStringLiteral("ग्राहक सेवा")}};
}

QList<TodoCourses> formCourses(int count)
{
    static const char *names[] = {"Handling complaints",    "Fire warden duties", "Writing clear e-mails",
                                  "Negotiation basics",     "Safe lifting",       "Forklift refresher",
                                  "Working with suppliers", "First aid at work"};
    QList<TodoCourses> courses;
    for (int i = 0; i < count; ++i) {
        TodoCourses course;
        course.id = 101 + i;
        course.name = QString::fromUtf8(names[i % 8]);
        // The fourth is not the learner's to take.
        course.isAvailable = i != 3;
        courses.append(course);
    }
    return courses;
}

QStringList courseNames(int count)
{
    QStringList names;
    for (const TodoCourses &course : formCourses(count))
        names.append(course.name.value_or(QString()));
    return names;
}

// The activity form over rules the step sets up: `mode` 0 adding, 1 from the details, 2 from the list;
// `then` puts it in the state the picture shows.
TourStep::Prepare activityForm(int mode, std::function<void(AddActivityRules &)> then = {})
{
    return [mode, then](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *vm = new TodoAddActivityViewmodel(scene.owner());
        auto *tags = new TodoKnowledgeAreaTagViewModal(scene.owner());
        tags->setAllTags(formAreas());
        auto *rules = new AddActivityRules(scene.owner());
        rules->setTodoAddActivityVM(vm);
        rules->setTodoTagsVM(tags);
        const TodoDetailsData record = formRecord(formActivity);
        if (mode == 1) {
            rules->setFromEditActivity(true);
            rules->setRecords(record, std::nullopt);
            QList<TodoKnowledgeAreaTag> areas;
            for (const knowledgeAreaData &area : record.knowledgeArea.value_or(QList<knowledgeAreaData>()))
                areas.append({area.id, area.name});
            tags->setEditKnowledgeData(areas);
        } else if (mode == 2) {
            rules->setFromHomeEditActivity(true);
            rules->setRecords(std::nullopt, record);
        } else {
            rules->setRecords(std::nullopt, TodoDetailsData::addMenuPlaceholder());
        }
        tags->setKnowledgeArrayChanged(false);
        rules->editActivity();
        rules->prepareTags();
        if (then)
            then(*rules);
        scene.properties = {{QStringLiteral("rules"), QVariant::fromValue(rules)},
                            {QStringLiteral("loadsOnAppear"), false},
                            {QStringLiteral("fromEditActivity"), mode == 1},
                            {QStringLiteral("fromHomeEditActivity"), mode == 2},
                            {QStringLiteral("todoAddActivityVM"), QVariant::fromValue(vm)},
                            {QStringLiteral("todoTagsVM"), QVariant::fromValue(tags)}};
        ready(QString());
    };
}

// The course form over rules the step sets up, its drop-down showing `courses` (none: still loading;
// 0: the empty list; -1: the listing failed).
TourStep::Prepare courseForm(bool edit, std::optional<int> courses,
                             std::function<void(AddCourseRules &)> then = {})
{
    return [edit, courses, then](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *vm = new TodoAddCourseViewModel(scene.owner());
        auto *rules = new AddCourseRules(scene.owner());
        rules->setToDoViewModel(vm);
        if (edit) {
            rules->setFromEditCourse(true);
            rules->setSelectedCourseRecord(formRecord(formCourse));
        } else {
            rules->setSelectedCourseRecord(TodoDetailsData::addMenuPlaceholder());
        }
        if (courses && *courses < 0) {
            rules->todoCourseViewmodel()->handleFailure(
                ServiceError::noInternetConnection(AnyError(), QString()), std::nullopt);
            rules->setDropDownShown(true);
        } else if (courses) {
            rules->todoCourseViewmodel()->handleResult(formCourses(*courses));
            rules->setDropDownShown(true);
        } else if (!edit) {
            rules->setDropDownShown(true);
        }
        if (then)
            then(*rules);
        scene.properties = {{QStringLiteral("rules"), QVariant::fromValue(rules)},
                            {QStringLiteral("fromEditCourse"), edit},
                            {QStringLiteral("todoAddCourseVM"), QVariant::fromValue(vm)}};
        ready(QString());
    };
}

// A host's edit sheet whose to-do has arrived: the form in it, filled from the details.
TourStep::Prepare filledEditSheet(bool course)
{
    return [course](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *loader = new TodoEditEntryLoad(scene.owner());
        loader->setCourse(course);
        loader->setIdForTodoCourse(course ? 1004 : 1001);
        loader->todoDetailVm()->handleResult(formRecord(course ? formCourse : formActivity));
        auto *tags = new TodoKnowledgeAreaTagViewModal(scene.owner());
        tags->setAllTags(formAreas());
        tags->setKnowledgeArrayChanged(true);
        scene.properties = {{QStringLiteral("loader"), QVariant::fromValue(loader)},
                            {QStringLiteral("course"), course},
                            {QStringLiteral("idForTodoCourse"), course ? 1004 : 1001},
                            {QStringLiteral("loadsOnAppear"), false},
                            {QStringLiteral("todoAddActivityVM"),
                             QVariant::fromValue<QObject *>(new TodoAddActivityViewmodel(scene.owner()))},
                            {QStringLiteral("todoAddCourseVM"),
                             QVariant::fromValue<QObject *>(new TodoAddCourseViewModel(scene.owner()))},
                            {QStringLiteral("todoTagsVM"), QVariant::fromValue<QObject *>(tags)}};
        ready(QString());
    };
}

TourStep::Prepare menu(bool open)
{
    return [open](TourScene &scene, std::function<void(const QString &)> ready) {
        scene.properties = {{QStringLiteral("showPopUp"), open}};
        ready(QString());
    };
}

} // namespace

void addTodoFormTourSteps(TourRegistry &registry)
{
    const QStringList activityTexts{QStringLiteral("Shadow a senior on the phones"),
                                    QStringLiteral("Sit with a senior for two calls. Notes: "
                                                   "https://learn.fjordline.example/calls"),
                                    QStringLiteral("Customer care"),
                                    QStringLiteral("Listening"),
                                    QStringLiteral("Safety"),
                                    QStringLiteral("Leadership"),
                                    QStringLiteral("Logistics")};
    const auto add = [&](const char *file, const char *component, const char *title,
                         TourStep::Prepare prepare, QStringList serverData) {
        registry.add({QString::fromLatin1(file), QString::fromLatin1(component), QString::fromLatin1(title),
                      QStringLiteral("screens"), std::move(prepare), false, std::move(serverData)});
    };
    const char *activity = "AddActivityView";
    add("todo-form-activity-add.png", activity, "The activity form adding a to-do", activityForm(0), {});
    add("todo-form-activity-edit-details.png", activity,
        "The activity form editing from the details: the fields, three areas, high priority, the day",
        activityForm(1), activityTexts);
    add("todo-form-activity-edit-list.png", activity, "The activity form editing from the list",
        activityForm(2), activityTexts);
    add("todo-form-activity-red.png", activity,
        "The activity form after Save with no title and no description",
        activityForm(0, [](AddActivityRules &rules) { rules.save(); }), {});
    add("todo-form-activity-suggestions.png", activity, "The knowledge-area suggestions for \"care\"",
        activityForm(0,
                     [](AddActivityRules &rules) {
                         rules.setIsPlaceHolderShown(false);
                         rules.chips()->setInputText(QStringLiteral("care"));
                     }),
        {QStringLiteral("Customer care"), QStringLiteral("care")});
    add("todo-form-activity-no-suggestions.png", activity, "The suggestions when no area matches",
        activityForm(0,
                     [](AddActivityRules &rules) {
                         rules.setIsPlaceHolderShown(false);
                         rules.chips()->setInputText(QStringLiteral("zzz"));
                     }),
        {QStringLiteral("zzz")});
    add("todo-form-activity-priority.png", activity, "The priority list open under its button",
        activityForm(0, [](AddActivityRules &rules) { rules.priorityPicker()->tapButton(); }), {});
    add("todo-form-activity-calendar.png", activity, "The calendar over the activity form",
        activityForm(0, [](AddActivityRules &rules) { rules.openDatePicker(); }), {});
    const char *course = "AddCourseView";
    add("todo-form-course-loading.png", course, "The course form's drop-down while the courses load",
        courseForm(false, std::nullopt), {});
    add("todo-form-course-one.png", course, "The course drop-down with one course", courseForm(false, 1),
        courseNames(1));
    add("todo-form-course-five.png", course, "The course drop-down with five courses, one unavailable",
        courseForm(false, 5), courseNames(5));
    add("todo-form-course-eight.png", course, "The course drop-down with eight courses, scrolling",
        courseForm(false, 8), courseNames(8));
    add("todo-form-course-empty.png", course, "The course drop-down when no course matches",
        courseForm(false, 0), {});
    add("todo-form-course-failed.png", course, "The course drop-down when the courses did not load",
        courseForm(false, -1), {});
    add("todo-form-course-unavailable.png", course, "The toast after a tap on a course that is not available",
        courseForm(false, 5, [](AddCourseRules &rules) { rules.pickCourse(3); }), courseNames(5));
    add("todo-form-course-red.png", course, "The course form after Save without a picked course",
        courseForm(false, 0,
                   [](AddCourseRules &rules) {
                       rules.setDropDownShown(false);
                       rules.save();
                   }),
        {});
    add("todo-form-course-edit.png", course, "The course form editing a course to-do: the course locked",
        courseForm(true, std::nullopt), {QStringLiteral("Finish Handling complaints")});
    add("todo-form-menu-closed.png", "TodoPopUpButton", "The to-do tab's add button", menu(false), {});
    add("todo-form-menu-open.png", "TodoPopUpButton",
        "The add menu open: add a course, add an activity, close", menu(true), {});
    add("todo-edit-activity-filled.png", "TodoEidtActivityView",
        "The activity edit sheet once its to-do is here: the form filled", filledEditSheet(false),
        activityTexts);
    add("todo-edit-course-filled.png", "TodoEidtCourseView",
        "The course edit sheet once its to-do is here: the form filled", filledEditSheet(true),
        {QStringLiteral("Finish Handling complaints")});
}
