#include "app/MainViewModel.h"
#include "app/StandardTour.h"
#include "assign/AssignFormRules.h"
#include "assign/AssignPages.h"
#include "assign/AssignTodoUserListViewModel.h"
#include "assign/PriorityFlagRules.h"
#include "search/GlobalSearchMainModel.h"
#include "shell/TourScreenDouble.h"
#include "topic/OptionAssignSheets.h"
#include "topic/TopicLandingMainContentModel.h"
#include "topic/TopicPages.h"
#include "topic/TopicRoutes.h"

#include <functional>

namespace {

using Kind = AssignFormRules::Kind;

AssignUsers entry(qint64 id, const char *name, const char *email, std::optional<bool> isGroup,
                  std::optional<bool> canEnroll)
{
    AssignUsers user;
    user.id = id;
    user.fullName = QString::fromUtf8(name);
    user.email = QString::fromUtf8(email);
    user.isGroup = isGroup;
    user.canEnroll = canEnroll;
    return user;
}

QList<AssignUsers> entries()
{
    return {
        entry(96501, "Harbour Crew", "harbour.crew@fjordline.example", true, false),
        entry(96502, "Harbour Office", "harbour.office@fjordline.example", true, std::nullopt),
        entry(600, "Halvard Quistgaard", "halvard.quistgaard@fjordline.example", std::nullopt, true),
        entry(604, "Halvard Quistgaard", "halvard.quistgaard.office@fjordline.example", std::nullopt, true),
        entry(601, "Oriane Vasquez-Lund", "oriane.vasquezlund@fjordline.example", std::nullopt, false),
        entry(602, "Álvaro Ibáñez", "alvaro.ibanez@fjordline.example", std::nullopt, true),
        entry(603, "प्रिया शर्मा", "priya.sharma.harbour@fjordline.example", std::nullopt, std::nullopt)};
}

QStringList shownEntries()
{
    // The course's name, the entries and the notes the steps type, as the learner wrote them.
    QStringList texts{QStringLiteral("Forklift safety"), QStringLiteral("Server error"),
                      QString(201, QLatin1Char('x')), QString::fromUtf8("नमस्ते ").repeated(51)};
    for (const AssignUsers &user : entries())
        texts << user.fullName << user.email;
    return texts;
}

int kindValue(Kind kind)
{
    return int(kind);
}

const char *formOf(Kind kind)
{
    switch (kind) {
    case Kind::course:
        return "AssignAsTodoCourseView";
    case Kind::event:
        return "AssignAsTodoEventView";
    case Kind::snippet:
        break;
    }
    return "AssignAsTodoSnippetView";
}

// A sheet's body before its list arrived (`failed`: the list did not load).
TourStep::Prepare sheet(Kind kind, bool failed)
{
    return [kind, failed](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *vm = new AssignTodoUserListViewModel(scene.owner());
        if (failed)
            // No item: nothing is sent and the error page shows.
            vm->appear(AssignTodoUserListViewModel::Kind(kindValue(kind)), 0);
        scene.properties = {{QStringLiteral("assignTodoVm"), QVariant::fromValue(vm)},
                            {QStringLiteral("kind"), kindValue(kind)}};
        ready(QString());
    };
}

// A form over the step's rules with the entries loaded; `then` sets the state the picture shows.
TourStep::Prepare form(Kind kind,
                       std::function<void(AssignFormRules &, AssignTodoUserListViewModel &)> then = {})
{
    return [kind, then](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *vm = new AssignTodoUserListViewModel(scene.owner());
        vm->setAllUsersArrays(entries());
        auto *rules = new AssignFormRules(scene.owner());
        rules->setKind(kind);
        rules->setItemId(101);
        rules->setUserListViewModel(vm);
        if (then)
            then(*rules, *vm);
        scene.properties = {{QStringLiteral("assignTodoVm"), QVariant::fromValue(vm)},
                            {QStringLiteral("rules"), QVariant::fromValue(rules)},
                            {QStringLiteral("courseName"), QStringLiteral("Forklift safety")}};
        ready(QString());
    };
}

// A group and a colleague chosen.
void chooseTwo(AssignTodoUserListViewModel &vm)
{
    const QList<AssignUsers> all = entries();
    vm.chips()->setShowPlaceholderWithChips(false);
    vm.chips()->setTempTags({all.at(0), all.at(5)});
}

void twoChips(AssignFormRules &, AssignTodoUserListViewModel &vm)
{
    chooseTwo(vm);
}

// The assign sheets stand in for their kinds while the scene lives: each shows its body over the
// owner's view model as the step left it, without the load it would start (the tour signs no one in).
void assignSheetDoubles(QObject *owner)
{
    const QUrl body(QStringLiteral("qrc:/Velmora/AssignSheetTourDouble.qml"));
    new TourScreenDouble(ScreenKind::assignCourseMain, body, AssignPages::courseArguments(), owner);
    new TourScreenDouble(ScreenKind::assignEventMain, body, AssignPages::eventArguments(), owner);
    new TourScreenDouble(ScreenKind::assignSnippetMain, body, AssignPages::snippetArguments(), owner);
}

// The item a search hit's or a topic card's assign row was tapped for, its sheet asked for; the
// owner's view model holds the entries with a group and a colleague chosen, or only the toast of a
// success shows (`toast`).
void askForSheet(TopicOptionState &state, OptionAssignSheets &sheets, Kind kind, bool toast)
{
    state.writeOptions({{QStringLiteral("snippetID"), 101},
                        {QStringLiteral("type"), kind == Kind::course  ? QStringLiteral("course")
                                                 : kind == Kind::event ? QStringLiteral("event")
                                                                       : QStringLiteral("snippet")},
                        {QStringLiteral("isCourse"), kind == Kind::course},
                        {QStringLiteral("isEvent"), kind == Kind::event},
                        {QStringLiteral("isSnippet"), kind == Kind::snippet},
                        {QStringLiteral("courseName"), QStringLiteral("Forklift safety")}});
    if (toast) {
        if (kind == Kind::course)
            state.setShowAssignedCourseToast(true);
        else if (kind == Kind::event)
            state.setShowAssignedEventToast(true);
        else
            state.setShowAssignedSnippetToast(true);
        return;
    }
    AssignTodoUserListViewModel &vm = *sheets.assignTodoVm();
    vm.setAllUsersArrays(entries());
    chooseTwo(vm);
    if (kind == Kind::course)
        state.setShowAssignCourseView(true);
    else if (kind == Kind::event)
        state.setShowAssignEventView(true);
    else
        state.setShowAssignSnippetView(true);
}

// The global search screen before a search, its own assign sheet of the kind over it (or its toast).
TourStep::Prepare fromSearch(Kind kind, bool toast)
{
    return [kind, toast](TourScene &scene, std::function<void(const QString &)> ready) {
        QObject *owner = scene.owner();
        assignSheetDoubles(owner);
        auto *model = new GlobalSearchMainModel(owner);
        askForSheet(*model->optionState(), *model->assignSheets(), kind, toast);
        scene.properties = {
            {QStringLiteral("mainViewModel"), QVariant::fromValue(new MainViewModel(owner))},
            {QStringLiteral("globalSearchViewModel"), QVariant::fromValue(new GlobalSearchViewModel(owner))},
            {QStringLiteral("model"), QVariant::fromValue(model)},
            {QStringLiteral("loadsOnAppearing"), false}};
        ready(QString());
    };
}

QString topicTag()
{
    return QStringLiteral("cold chain");
}

// A topic page over stand-in tabs, its own assign sheet of the kind over it.
TourStep::Prepare fromTopic(Kind kind)
{
    return [kind](TourScene &scene, std::function<void(const QString &)> ready) {
        QObject *owner = scene.owner();
        assignSheetDoubles(owner);
        for (TopicLandingSelector tab : allCases(TopicLandingSelector::all))
            new TourScreenDouble(TopicRoutes::tabKind(tab),
                                 QUrl(QStringLiteral("qrc:/Velmora/TopicTabTourDouble.qml")),
                                 TopicPages::tabArguments(tab), owner);
        const QString tag = topicTag();
        auto *page = new TopicLandingMainContentModel(owner);
        page->setTagTitle(tag);
        page->setSelectedTag(tag);
        askForSheet(*page->optionState(), *page->assignSheets(), kind, false);
        scene.properties = {{QStringLiteral("page"), QVariant::fromValue(page)},
                            {QStringLiteral("tagTitle"), tag},
                            {QStringLiteral("selectedTag"), tag}};
        ready(QString());
    };
}

} // namespace

void addAssignTourSteps(TourRegistry &registry)
{
    const QStringList shown = shownEntries();
    const auto add = [&](const QString &file, const char *component, const QString &title,
                         TourStep::Prepare prepare) {
        registry.add({file, QString::fromLatin1(component), title, QStringLiteral("screens"),
                      std::move(prepare), false, shown});
    };
    const struct {
        Kind kind;
        const char *name;
    } kinds[] = {{Kind::course, "course"}, {Kind::event, "event"}, {Kind::snippet, "snippet"}};
    for (const auto &[kind, name] : kinds) {
        const QString prefix = QStringLiteral("assign-%1").arg(QLatin1String(name));
        const char *component = formOf(kind);
        add(prefix + QStringLiteral("-loading.png"), "AssignSheetBody",
            QStringLiteral("The %1 assign sheet while its list loads").arg(QLatin1String(name)),
            sheet(kind, false));
        add(prefix + QStringLiteral("-failed.png"), "AssignSheetBody",
            QStringLiteral("The %1 assign sheet when its list did not load").arg(QLatin1String(name)),
            sheet(kind, true));
        add(prefix + QStringLiteral("-empty.png"), component,
            QStringLiteral("The %1 form as it opens").arg(QLatin1String(name)), form(kind));
        add(prefix + QStringLiteral("-chips.png"), component,
            QStringLiteral("The %1 form with a group and a colleague chosen").arg(QLatin1String(name)),
            form(kind, twoChips));
        add(prefix + QStringLiteral("-suggestions.png"), component,
            QStringLiteral("The %1 form's suggestions for \"ha\"").arg(QLatin1String(name)),
            form(kind, [](AssignFormRules &, AssignTodoUserListViewModel &vm) {
                vm.chips()->setShowPlaceholderWithChips(false);
                vm.chips()->userTyped(QStringLiteral("Ha"));
            }));
        add(prefix + QStringLiteral("-red.png"), component,
            QStringLiteral("The %1 form after Save with no one chosen").arg(QLatin1String(name)),
            form(kind, [](AssignFormRules &rules, AssignTodoUserListViewModel &) { rules.save(); }));
        add(prefix + QStringLiteral("-not-authorised.png"), component,
            QStringLiteral("The %1 form's toast after a tap on a muted colleague").arg(QLatin1String(name)),
            form(kind, [](AssignFormRules &rules, AssignTodoUserListViewModel &vm) {
                vm.chips()->setShowPlaceholderWithChips(false);
                vm.chips()->userTyped(QStringLiteral("Or"));
                rules.chooseSuggestion(0);
            }));
        add(prefix + QStringLiteral("-failure.png"), component,
            QStringLiteral("The %1 form kept after a refused assignment, with the server's message")
                .arg(QLatin1String(name)),
            form(kind, [](AssignFormRules &rules, AssignTodoUserListViewModel &vm) {
                twoChips(rules, vm);
                rules.showRefusal(QStringLiteral("Server error"));
            }));
        add(prefix + QStringLiteral("-saving.png"), component,
            QStringLiteral("The %1 form while its assignment is out").arg(QLatin1String(name)),
            form(kind, [](AssignFormRules &rules, AssignTodoUserListViewModel &vm) {
                twoChips(rules, vm);
                rules.showSaving();
            }));
    }
    add(QStringLiteral("assign-event-muted-and-none.png"), "AssignAsTodoEventView",
        QStringLiteral("The event form's suggestions for \"O\": one muted colleague"),
        form(Kind::event, [](AssignFormRules &, AssignTodoUserListViewModel &vm) {
            vm.chips()->setShowPlaceholderWithChips(false);
            vm.chips()->userTyped(QStringLiteral("O"));
        }));
    add(QStringLiteral("assign-event-no-results.png"), "AssignAsTodoEventView",
        QStringLiteral("The event form when no one matches"),
        form(Kind::event, [](AssignFormRules &, AssignTodoUserListViewModel &vm) {
            vm.chips()->setShowPlaceholderWithChips(false);
            vm.chips()->userTyped(QStringLiteral("zzz"));
        }));
    add(QStringLiteral("assign-event-over-limit.png"), "AssignAsTodoEventView",
        QStringLiteral("The event form's note over 200 characters"),
        form(Kind::event, [](AssignFormRules &rules, AssignTodoUserListViewModel &vm) {
            twoChips(rules, vm);
            rules.setNote(QString(201, QLatin1Char('x')));
        }));
    add(QStringLiteral("assign-snippet-over-limit.png"), "AssignAsTodoSnippetView",
        QStringLiteral("The snippet form's note over 200 characters"),
        form(Kind::snippet, [](AssignFormRules &rules, AssignTodoUserListViewModel &vm) {
            twoChips(rules, vm);
            rules.setNote(QString::fromUtf8("नमस्ते ").repeated(51));
        }));
    add(QStringLiteral("assign-event-priority.png"), "AssignAsTodoEventView",
        QStringLiteral("The event form's priority list open"),
        form(Kind::event, [](AssignFormRules &rules, AssignTodoUserListViewModel &) {
            rules.priorityPicker()->tapButton();
        }));
    add(QStringLiteral("assign-snippet-priority.png"), "AssignAsTodoSnippetView",
        QStringLiteral("The snippet form's priority list open, High chosen before"),
        form(Kind::snippet, [](AssignFormRules &rules, AssignTodoUserListViewModel &) {
            rules.priorityPicker()->choose(QStringLiteral("High"));
            rules.priorityPicker()->tapButton();
        }));
    add(QStringLiteral("assign-snippet-calendar.png"), "AssignAsTodoSnippetView",
        QStringLiteral("The calendar over the snippet form"),
        form(Kind::snippet,
             [](AssignFormRules &rules, AssignTodoUserListViewModel &) { rules.openDatePicker(); }));
    add(QStringLiteral("assign-course-calendar.png"), "AssignAsTodoCourseView",
        QStringLiteral("The calendar over the course form"),
        form(Kind::course,
             [](AssignFormRules &rules, AssignTodoUserListViewModel &) { rules.openDatePicker(); }));
    add(QStringLiteral("assign-course-deadline.png"), "AssignAsTodoCourseView",
        QStringLiteral("The course form with a due day, both switches on"),
        form(Kind::course, [](AssignFormRules &rules, AssignTodoUserListViewModel &vm) {
            twoChips(rules, vm);
            rules.openDatePicker();
            rules.movePickerDays(7);
            rules.savePicker();
            rules.setIsMandatory(true);
            rules.setIsDeadLineMandatory(true);
        }));
    add(QStringLiteral("assign-course-mandatory-info.png"), "AssignAsTodoCourseView",
        QStringLiteral("The course form's mandatory info toast"),
        form(Kind::course,
             [](AssignFormRules &rules, AssignTodoUserListViewModel &) { rules.setShowDeadlineInfo(true); }));
    add(QStringLiteral("assign-course-deadline-info.png"), "AssignAsTodoCourseView",
        QStringLiteral("The course form's deadline info toast"),
        form(Kind::course, [](AssignFormRules &rules, AssignTodoUserListViewModel &) {
            rules.openDatePicker();
            rules.savePicker();
            rules.setShowCourseDeadlineInfo(true);
        }));

    // The sheets the search screen and a topic page open over their own view models, and the search
    // screen's toast of a success.
    for (const auto &[kind, name] : kinds) {
        const QLatin1String kindName(name);
        add(QStringLiteral("assign-from-search-%1.png").arg(kindName), "GlobalSearchMainView",
            QStringLiteral("The %1 assign sheet opened from a search hit's options").arg(kindName),
            fromSearch(kind, false));
        add(QStringLiteral("assign-from-search-%1-toast.png").arg(kindName), "GlobalSearchMainView",
            QStringLiteral("The search screen's toast after a %1 was assigned").arg(kindName),
            fromSearch(kind, true));
        registry.add({QStringLiteral("assign-from-topic-%1.png").arg(kindName),
                      QStringLiteral("TopicLandingMainContentView"),
                      QStringLiteral("The %1 assign sheet opened from a topic card's options").arg(kindName),
                      QStringLiteral("screens"), fromTopic(kind), false, shown + QStringList{topicTag()}});
    }
}
