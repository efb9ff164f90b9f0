#include "app/StandardTour.h"
#include "base/Auth.h"
#include "base/LocalizationManager.h"
#include "base/User.h"
#include "course/CourseDetailViewModel.h"
#include "course/DocumentViewModel.h"
#include "course/RecordTexts.h"
#include "feedback/FeedBackViewModel.h"
#include "home/HomeFeedRecords.h"
#include "ilt/ILTCardTexts.h"
#include "ilt/ILTCourses.h"
#include "ilt/InstructorLedAbout.h"
#include "ilt/InstructorLedCourseViewModel.h"
#include "ilt/PrerequisiteCard.h"
#include "ilt/SessionCard.h"

#include <QVariantList>

namespace {

ILTSession sampleSession(const char *name, const char *date, const char *start, const char *end,
                         const char *location)
{
    return ILTSession{QString::fromUtf8(name),
                      QString::fromUtf8(date),
                      start ? std::optional<QString>(QString::fromUtf8(start)) : std::nullopt,
                      end ? std::optional<QString>(QString::fromUtf8(end)) : std::nullopt,
                      std::nullopt,
                      std::nullopt,
                      location ? std::optional<QString>(QString::fromUtf8(location)) : std::nullopt,
                      std::nullopt,
                      true};
}

Prerequisite samplePrerequisite(qint64 id, const char *name, bool mandatory, const char *status)
{
    Prerequisite prerequisite;
    prerequisite.id = id;
    prerequisite.prerequisiteId = id;
    prerequisite.isMandatory = mandatory;
    prerequisite.prerequisiteName = QString::fromUtf8(name);
    prerequisite.status = status ? std::optional<QString>(QString::fromUtf8(status)) : std::nullopt;
    return prerequisite;
}

// A class on the warehouse floor, as the demo server's seed has them, in the state asked for.
CourseDetail sampleDetail(std::optional<QString> confirmation, bool available)
{
    CourseDetail detail;
    detail.id = 151;
    detail.name = QStringLiteral("Prerequisite class: safety leadership");
    detail.startDate = QStringLiteral("2027-08-10");
    detail.endDate = QStringLiteral("2027-08-17");
    detail.contributors = QStringLiteral("Kwame Asante");
    detail.creditScore = QStringLiteral("0.5");
    detail.enrollmentConfirmation = std::move(confirmation);
    detail.isAvailable = available;
    detail.tags = {QStringLiteral("classroom"), QStringLiteral("warehouse")};
    detail.instructors =
        QList<Instructor>{Instructor{2, QStringLiteral("Kwame Asante"), std::nullopt,
                                     QStringLiteral("Warehouse safety officer and forklift instructor.")},
                          Instructor{3, QStringLiteral("Priya Raman"), std::nullopt, std::nullopt}};
    detail.prerequisites =
        QList<Prerequisite>{samplePrerequisite(125, "Safe lifting basics", true, "Yet to start"),
                            samplePrerequisite(104, "Warehouse induction", false, "Completed")};
    detail.batchSessionSummary = {
        sampleSession("Leadership morning", "2027-08-10", "08:00", "11:30", "Oslo Training Centre"),
        sampleSession("Leadership review", "2027-08-17", "08:00", "09:00", "Online")};
    Primary unit;
    unit.id = 3151;
    unit.name = QStringLiteral("Sessions");
    detail.structurePrimaryList = {unit};
    return detail;
}

// The detail before enrolment for `detail`, the seat flag of the list item and the notice or toast.
TourStep::Prepare preEnrolment(CourseDetail detail, bool seatFlag = false, bool notice = false,
                               bool toast = false)
{
    return [detail, seatFlag, notice, toast](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *viewModel = new CourseDetailViewModel(Course::sample(), scene.owner());
        viewModel->showForPreview(CourseDetailViewModel::DetailState::success(detail));
        viewModel->setIsDisabledEnrollToast(toast);
        scene.properties = {{QStringLiteral("viewModel"), QVariant::fromValue(viewModel)},
                            {QStringLiteral("courseDetails"), QVariant::fromValue(detail)},
                            {QStringLiteral("isSeatNotAvailable"), seatFlag},
                            {QStringLiteral("prerequisitesToast"), notice}};
        ready(QString());
    };
}

// Properties made when the step runs, in the tour's language.
TourStep::Prepare made(std::function<QVariantMap()> properties)
{
    return [properties](TourScene &scene, std::function<void(const QString &)> ready) {
        scene.properties = properties();
        ready(QString());
    };
}

TourStep::Prepare with(QVariantMap properties)
{
    return [properties](TourScene &scene, std::function<void(const QString &)> ready) {
        scene.properties = properties;
        ready(QString());
    };
}

// The about tab of an enrolled class, drawn from `detail` with a view model of its own.
TourStep::Prepare aboutTab(CourseDetail detail)
{
    return [detail](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *viewModel = new CourseDetailViewModel(Course::sample(), scene.owner());
        scene.properties = {{QStringLiteral("viewModel"), QVariant::fromValue(viewModel)},
                            {QStringLiteral("courseDetail"), QVariant::fromValue(detail)}};
        ready(QString());
    };
}

// The enrolled detail of `detail` as the entry shows it, the view model's alert raised as asked.
TourStep::Prepare enrolledScreen(CourseDetail detail, std::optional<CurrentAlert> alert = std::nullopt)
{
    return [detail, alert](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *viewModel = new CourseDetailViewModel(Course::sample(), scene.owner());
        viewModel->showForPreview(CourseDetailViewModel::DetailState::success(detail));
        if (alert) {
            viewModel->setCurrentAlert(*alert);
            viewModel->setIsAlertPresented(true);
        }
        scene.properties = {{QStringLiteral("viewModel"), QVariant::fromValue(viewModel)},
                            {QStringLiteral("courseDetails"), QVariant::fromValue(detail)}};
        ready(QString());
    };
}

Secondary timelineContent(qint64 id, const char *name, bool completed)
{
    Secondary item;
    item.structureSecondaryId = id;
    item.order = id;
    item.type = SecondaryType::content;
    SecondaryContent content;
    content.name = QString::fromUtf8(name);
    content.isCompleted = completed;
    item.content = content;
    return item;
}

// Class 159 as its detail comes for Jonas: three units (the first open, the others closed), four
// items in the first, his last visit on its second item, two instructors.
CourseDetail timelineClass(bool hasFeedback = false, bool submitted = false, bool completed = false)
{
    CourseDetail detail = sampleDetail(std::nullopt, true);
    detail.id = 159;
    detail.name = QStringLiteral("Field class 6: pallet handling");
    detail.enrollmentType = QStringLiteral("self");
    detail.isLockedCourse = false;
    detail.hasLearningPathPrerequisite = false;
    detail.isCourseCompleted = completed;
    detail.hasFeedback = hasFeedback;
    detail.hasFeedbackBeenSubmitted = submitted;
    detail.structurePrimaryList = {
        Primary::make(3166, 1, 4, true, QStringLiteral("Sessions"), completed),
        Primary::make(3168, 2, 2, false, QStringLiteral("Signals on the floor"), false),
        Primary::make(3169, 3, 1, false, QStringLiteral("Wrap-up"), false)};
    detail.categoryName = QStringLiteral("Warehouse");
    detail.subcategory = QStringLiteral("Safety");
    detail.levelName = QStringLiteral("Intermediate");
    detail.enrolledStudents = 1;
    // The last visited item without its unit: its row is emphasised, and no card reopens a unit by
    // itself (the tour has no server to ask); the steps open the unit they show.
    detail.lastVisitedUnit = lastVisitData{std::nullopt, 71601};
    return detail;
}

PrimaryDetail timelineUnit(qint64 id)
{
    PrimaryDetail unit;
    unit.structurePrimaryId = id;
    unit.isAvailable = id == 3166;
    if (id == 3166)
        unit.secondaries = {timelineContent(71600, "Field day 6", true),
                            timelineContent(71601, "Pallet truck checks", false),
                            timelineContent(71602, "Pallet truck quiz", false),
                            timelineContent(71603, "Plan your first lift", false)};
    else
        unit.secondaries = {timelineContent(71604, "Hand signals", false),
                            timelineContent(71605, "Horn signals", false)};
    return unit;
}

// The states of an enrolled class's screen the tour shows.
struct EnrolledScene {
    CourseDetail detail = timelineClass();
    MyCourseDetailCategory tab = MyCourseDetailCategory::learn;
    std::optional<CurrentAlert> alert;
    ProfileKinds::ShareAlert share = ProfileKinds::ShareAlert::success;
    std::optional<QStringList> permissions;
    // The unit opened, and its state (none: the reopening's own, which waits for the server).
    int openUnit = -1;
    std::optional<CourseDetailViewModel::PrimaryState> unitState;
    bool lockToast = false;
    bool enrolToast = false;
    bool feedbackToast = false;
    bool fromFeedBack = false;
};

TourStep::Prepare enrolledClass(EnrolledScene wanted)
{
    return [wanted](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *viewModel = new CourseDetailViewModel(Course::sample(), scene.owner());
        const CourseDetail detail = wanted.detail;
        viewModel->showForPreview(CourseDetailViewModel::DetailState::success(detail));
        viewModel->setSelectedMyCourseDetailCategory(wanted.tab);
        if (wanted.openUnit >= 0) {
            viewModel->setSelectedPrimaryIndex(wanted.openUnit);
            viewModel->showUnitForPreview(
                wanted.unitState.value_or(CourseDetailViewModel::PrimaryState::success(
                    timelineUnit(detail.structurePrimaryList.at(wanted.openUnit).id))));
        }
        if (wanted.alert) {
            viewModel->setCurrentAlert(*wanted.alert);
            viewModel->setIsAlertPresented(true);
        }
        viewModel->setUnitLockToast(wanted.lockToast);
        viewModel->setShowEnrollToast(wanted.enrolToast);
        // The refusal's picture: a stored learner whose list lacks the permission, for this step only.
        if (wanted.permissions) {
            const std::optional<User> before = Auth::user();
            User learner = before.value_or(User());
            learner.permissions = wanted.permissions;
            Auth::setUser(learner);
            QObject::connect(scene.owner(), &QObject::destroyed, [before] { Auth::setUser(before); });
        }
        scene.properties = {{QStringLiteral("viewModel"), QVariant::fromValue(viewModel)},
                            {QStringLiteral("courseDetails"), QVariant::fromValue(detail)},
                            {QStringLiteral("isFromFeedBack"), wanted.fromFeedBack}};
        if (wanted.feedbackToast) {
            auto *feedback = new FeedBackViewModel(scene.owner());
            feedback->setShowSuccessToast(true);
            scene.properties.insert(QStringLiteral("feedBackViewModel"), QVariant::fromValue(feedback));
        }
        if (wanted.alert == CurrentAlert::third) {
            auto *docVM = new DocumentViewModel(scene.owner());
            docVM->setShareAlert(wanted.share);
            scene.properties.insert(QStringLiteral("docVM"), QVariant::fromValue(docVM));
        }
        ready(QString());
    };
}

// A browse row as the demo server's seed has them.
ILTCourses sampleRow(qint64 id, const char *name)
{
    ILTCourses course = ILTCourses::placeholder(id);
    course.name = QString::fromUtf8(name);
    course.creditScore = QStringLiteral("0.5");
    course.courseStartDate = QStringLiteral("2027-08-10");
    course.courseEndDate = QStringLiteral("2027-08-17");
    course.location = QStringLiteral("Oslo Training Centre");
    course.instructors = QStringList{QStringLiteral("Kwame Asante"), QStringLiteral("Priya Raman")};
    return course;
}

// The tab over a list view model showing `state` without the server.
TourStep::Prepare browseTab(InstructorLedCourseViewModel::ListViewState state, bool withRows)
{
    return [state, withRows](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *viewModel = new InstructorLedCourseViewModel(scene.owner());
        QList<ILTCourses> rows;
        if (withRows)
            rows = {sampleRow(151, "Prerequisite class: safety leadership"),
                    sampleRow(154, "Field class 1: pallet handling"),
                    sampleRow(155, "Field class 2: pallet handling")};
        viewModel->showForPreview(rows, state);
        scene.properties = {{QStringLiteral("viewModel"), QVariant::fromValue(viewModel)},
                            {QStringLiteral("loadsOnAppear"), false}};
        ready(QString());
    };
}

// The tab with three of six courses whose next page failed: the cards stay, with the page's retry.
TourStep::Prepare browseTabPageFailed()
{
    return [](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *viewModel = new InstructorLedCourseViewModel(scene.owner());
        viewModel->setPageSource([](bool, int page, const InstructorLedCourseViewModel::PageReply &reply) {
            if (page != 1) {
                reply(Result<ILTCourseResult, ServiceError>::failure(
                          ServiceError::noInternetConnection(AnyError(), QString())),
                      std::nullopt);
                return;
            }
            ILTCourseResult first;
            first.data = {sampleRow(151, "Prerequisite class: safety leadership"),
                          sampleRow(154, "Field class 1: pallet handling"),
                          sampleRow(155, "Field class 2: pallet handling")};
            first.total = 6;
            reply(Result<ILTCourseResult, ServiceError>::success(first), 200);
        });
        viewModel->fetchILTCourse();
        scene.properties = {{QStringLiteral("viewModel"), QVariant::fromValue(viewModel)},
                            {QStringLiteral("loadsOnAppear"), false}};
        ready(QString());
    };
}

// The class Jonas joined on his own, everything filled in.
CourseDetail enrolledDetail()
{
    CourseDetail detail = sampleDetail(std::nullopt, true);
    detail.type = CourseType::instructorLed;
    detail.categoryName = QStringLiteral("Warehouse");
    detail.subcategory = QStringLiteral("Safety");
    detail.levelName = QStringLiteral("Intermediate");
    detail.enrolledStudents = 1;
    detail.creditScore = QStringLiteral("2.5");
    detail.description =
        QStringLiteral("<p>Lead a shift safely: <a href=\"https://example.org/guide\">the guide</a>.</p>");
    detail.hasPrerequisites = true;
    detail.prerequisiteDescription = QStringLiteral("<p>Finish these courses first.</p>");
    QList<Prerequisite> prerequisites = *detail.prerequisites;
    for (Prerequisite &each : prerequisites)
        each.isPublished = true;
    detail.prerequisites = prerequisites;
    detail.enrollmentType = QStringLiteral("self");
    detail.status = std::nullopt;
    detail.hasManyTodos = false;
    detail.isLearningPathCourse = std::nullopt;
    return detail;
}

SecondarySession sampleSecondarySession(const char *venue, std::optional<QString> address)
{
    Location location;
    location.location = QString::fromUtf8(venue);
    location.address = std::move(address);
    return SecondarySession::make(QStringLiteral("Forklift practice"), QStringLiteral("2027-08-10"),
                                  QStringLiteral("08:00"), QStringLiteral("09:30"), location, {});
}

// A feed item of an instructor-led course.
FeedData sampleFeed(std::optional<HomeFeedCatagory> kind, bool subscribed,
                    std::optional<RecommandationSubTypes> subtype, const char *imageUrl = nullptr)
{
    FeedData item;
    item.type = kind;
    item.isSubscribed = subscribed;
    item.updatedAt = QStringLiteral("2026-03-05T10:00:00.000Z");
    auto data = std::make_shared<DataClass>();
    data->courseId = 151;
    data->courseName = QStringLiteral("Prerequisite class: safety leadership");
    data->courseType = QStringLiteral("instructor_led");
    data->creditScore = QStringLiteral("0.5");
    data->location = QStringLiteral("Oslo Training Centre");
    data->startDate = QStringLiteral("2027-08-10");
    data->endDate = QStringLiteral("2027-08-17");
    data->instructors = QStringList{QStringLiteral("Kwame Asante")};
    data->recommendationSubtype = subtype;
    if (imageUrl)
        data->imageUrl = QString::fromUtf8(imageUrl);
    item.data = data;
    return item;
}

// The names the sample classes, sessions, prerequisites, rows and feed items hold.
QStringList sampleNames()
{
    return {
        QStringLiteral("Prerequisite class: safety leadership"),
        QStringLiteral("Kwame Asante"),
        QStringLiteral("Priya Raman"),
        QStringLiteral("Kwame Asante, Priya Raman"),
        QStringLiteral("Warehouse safety officer and forklift instructor."),
        QStringLiteral("classroom"),
        QStringLiteral("warehouse"),
        QStringLiteral("Safe lifting basics"),
        QStringLiteral("Warehouse induction"),
        QStringLiteral("Leadership morning"),
        QStringLiteral("Leadership review"),
        QStringLiteral("Oslo Training Centre"),
        QStringLiteral("Sessions"),
        QStringLiteral("Field class 6: pallet handling"),
        QStringLiteral("Signals on the floor"),
        QStringLiteral("Wrap-up"),
        QStringLiteral("Field day 6"),
        QStringLiteral("Pallet truck checks"),
        QStringLiteral("Pallet truck quiz"),
        QStringLiteral("Plan your first lift"),
        QStringLiteral("Hand signals"),
        QStringLiteral("Horn signals"),
        QStringLiteral("Warehouse"),
        QStringLiteral("Safety"),
        QStringLiteral("Intermediate"),
        QStringLiteral("<p>Lead a shift safely: <a href=\"https://example.org/guide\">the guide</a>.</p>"),
        QStringLiteral("<p>Finish these courses first.</p>"),
        QStringLiteral("Forklift practice"),
        QStringLiteral("<p>Dock 4</p><p>Oslo</p>"),
        QStringLiteral("Open day"),
        QStringLiteral("Field class 1: pallet handling"),
        QStringLiteral("Field class 2: pallet handling"),
        QStringLiteral("Field class 4: pallet handling"),
        QStringLiteral("Field class 7: pallet handling"),
        QStringLiteral("Warehouse > Safety > Forklifts > Night shifts > Loading bays"),
        QStringLiteral("Registration for this course is closed.")};
}

} // namespace

void addIltTourSteps(TourRegistry &registry)
{
    const QString screens = QStringLiteral("screens");
    // Every step shows the sample classes' names as they come: each names them (the server's mark
    // "Online" and the prerequisites' statuses are the app's to say in the learner's language).
    const QStringList names = sampleNames();
    const auto add = [&](TourStep step) { registry.add(std::move(step), names); };
    // The entry in each state: loading, the failure with its retry, the empty page, the completed and
    // deleted notices (an id that names no course ends there without a request).
    add({QStringLiteral("ilt-entry-loading.png"), QStringLiteral("LoadingAnimationView"),
         QStringLiteral("An instructor-led course loading"), screens, with({})});
    add({QStringLiteral("ilt-entry-failure.png"), QStringLiteral("ErrorView"),
         QStringLiteral("An instructor-led course that failed to load, with its retry"), screens, with({})});
    add({QStringLiteral("ilt-entry-refused.png"), QStringLiteral("ErrorView"),
         QStringLiteral("An enrolment the server refused, in its words, with the retry"), screens,
         with({{QStringLiteral("message"), QStringLiteral("Registration for this course is closed.")}})});
    add({QStringLiteral("ilt-entry-empty.png"), QStringLiteral("EmptyDataErrorView"),
         QStringLiteral("An instructor-led course without data"), screens, made([] {
             return QVariantMap{{QStringLiteral("heading"), localized(QStringLiteral("noDataaFount"))}};
         })});
    add({QStringLiteral("ilt-entry-completed.png"), QStringLiteral("ILTCourseNotAvailable"),
         QStringLiteral("An instructor-led course that has ended (400)"), screens, made([] {
             return QVariantMap{{QStringLiteral("title"), localized(QStringLiteral("iltcourseCompleted"))},
                                {QStringLiteral("isCompleted"), true}};
         })});
    add({QStringLiteral("ilt-entry-deleted.png"), QStringLiteral("ILTMainView"),
         QStringLiteral("An instructor-led course that is gone (404, the not-found outcome, any other code)"),
         screens, with({{QStringLiteral("iltCourse"), QVariant::fromValue(ILTCourses::placeholder(0))}})});

    // The detail before enrolment.
    add({QStringLiteral("ilt-detail-available.png"), QStringLiteral("ILTCourseDetailsEnrollView"),
         QStringLiteral("An instructor-led course before enrolment, open for enrolment"), screens,
         preEnrolment(sampleDetail(std::nullopt, true))});
    add({QStringLiteral("ilt-detail-seats-full.png"), QStringLiteral("ILTCourseDetailsEnrollView"),
         QStringLiteral("Seats full: the no-seat banner and the greyed button"), screens,
         preEnrolment(sampleDetail(QStringLiteral("ATTENDEE_LIMIT"), true), true)});
    add({QStringLiteral("ilt-detail-registration-closed.png"), QStringLiteral("ILTCourseDetailsEnrollView"),
         QStringLiteral("Registration closed: the banner and the greyed button"), screens,
         preEnrolment(sampleDetail(QStringLiteral("REGISTRATION_CLOSE"), true))});
    add({QStringLiteral("ilt-detail-prerequisites-notice.png"), QStringLiteral("ILTCourseDetailsEnrollView"),
         QStringLiteral("Unmet prerequisites: the notice over the detail"), screens,
         preEnrolment(sampleDetail(QStringLiteral("PREREQUISITE"), true), false, true)});
    add({QStringLiteral("ilt-detail-unavailable-toast.png"), QStringLiteral("ILTCourseDetailsEnrollView"),
         QStringLiteral("An unavailable course: the greyed button and the enrolment-disabled toast"), screens,
         preEnrolment(sampleDetail(std::nullopt, false), false, false, true)});

    // The header at rest and pulled down, the title and instructor cards, the session and
    // prerequisite cards and the two banners.
    add({QStringLiteral("ilt-header-rest.png"), QStringLiteral("ILTCourseImageView"),
         QStringLiteral("The header picture at rest: 225 tall"), screens, with({})});
    add({QStringLiteral("ilt-header-pulled.png"), QStringLiteral("ILTCourseImageView"),
         QStringLiteral("The header picture pulled down by 40: 265 tall, at the top"), screens,
         with({{QStringLiteral("pullDown"), 40}})});
    const CourseDetail detail = sampleDetail(std::nullopt, true);
    add({QStringLiteral("ilt-title-card.png"), QStringLiteral("ILTCourseAboutSection"),
         QStringLiteral("The title card: name, authors, dates, units and the credit badge"), screens,
         made([detail] {
             return QVariantMap{
                 {QStringLiteral("name"), detail.name},
                 // Written as the detail writes its days, in the tour's language.
                 {QStringLiteral("startDate"),
                  RecordTexts::calendarDay(detail.startDate.value_or(QString()))},
                 {QStringLiteral("endDate"), RecordTexts::calendarDay(detail.endDate.value_or(QString()))},
                 {QStringLiteral("author"), QStringLiteral("Kwame Asante")},
                 {QStringLiteral("unitCount"), 1},
                 {QStringLiteral("unitCountText"), ILTCardTexts::deviceUnitCount(1)},
                 {QStringLiteral("creditScore"), 0.5}};
         })});
    QVariantList instructors;
    for (const Instructor &instructor : *detail.instructors) {
        QVariantMap row{{QStringLiteral("id"), instructor.id}, {QStringLiteral("name"), instructor.name}};
        if (instructor.description)
            row.insert(QStringLiteral("description"), *instructor.description);
        instructors.append(row);
    }
    add({QStringLiteral("ilt-instructor-card.png"), QStringLiteral("ILTInstructorAboutSection"),
         QStringLiteral("The instructor card: one with a description, one without"), screens,
         made([instructors] {
             return QVariantMap{{QStringLiteral("instructors"), instructors},
                                {QStringLiteral("instructorLabel"), ILTCardTexts::deviceText("Instructor")}};
         })});
    add({QStringLiteral("ilt-session-card.png"), QStringLiteral("SessionCardViewNew"),
         QStringLiteral("A session card: name, day, times in local time and place"), screens, made([detail] {
             return QVariantMap{
                 {QStringLiteral("session"), ILTCardTexts::sessionFields(detail.batchSessionSummary.at(0))}};
         })});
    add({QStringLiteral("ilt-session-card-no-times.png"), QStringLiteral("SessionCardViewNew"),
         QStringLiteral("A session card without times: the time line reads only the hyphen"), screens,
         made([] {
             return QVariantMap{{QStringLiteral("session"),
                                 ILTCardTexts::sessionFields(
                                     sampleSession("Open day", "2027-08-20", nullptr, nullptr, "Online"))}};
         })});
    for (const auto &[file, status, mandatory] :
         {std::tuple{"ilt-prerequisite-yet-to-start.png", "Yet to start", true},
          std::tuple{"ilt-prerequisite-in-progress.png", "In Progress", false},
          std::tuple{"ilt-prerequisite-completed.png", "Completed", true},
          std::tuple{"ilt-prerequisite-no-status.png", "completed", false}})
        add({QString::fromLatin1(file), QStringLiteral("PrerequisiteViewNew"),
             QStringLiteral("A prerequisite card, status \"%1\"").arg(QString::fromLatin1(status)), screens,
             made([status = status, mandatory = mandatory] {
                 return QVariantMap{{QStringLiteral("prerequisites"),
                                     ILTCardTexts::prerequisiteFields(
                                         samplePrerequisite(125, "Safe lifting basics", mandatory, status))}};
             })});
    add({QStringLiteral("ilt-banner-seats-full.png"), QStringLiteral("NoSeatsAvailableView"),
         QStringLiteral("The no-seat banner"), screens, with({})});
    add({QStringLiteral("ilt-banner-registration-closed.png"), QStringLiteral("RegistrationClosedView"),
         QStringLiteral("The registration-closed banner"), screens, with({})});
    add({QStringLiteral("ilt-about-full.png"), QStringLiteral("InstructorLedAboutView"),
         QStringLiteral("The about tab in full, with the un-enrol button"), screens,
         aboutTab(enrolledDetail())});
    {
        CourseDetail shortest = enrolledDetail();
        shortest.contributors = std::nullopt;
        shortest.startDate = std::nullopt;
        shortest.endDate = std::nullopt;
        shortest.subcategory = std::nullopt;
        shortest.enrolledStudents = 0;
        shortest.creditScore = QStringLiteral("0");
        shortest.tags.clear();
        shortest.hasPrerequisites = std::nullopt;
        shortest.batchSessionSummary.clear();
        shortest.enrollmentType = QStringLiteral("assigned");
        add({QStringLiteral("ilt-about-shortest.png"), QStringLiteral("InstructorLedAboutView"),
             QStringLiteral("The about tab in its shortest form: title, classification, description"),
             screens, aboutTab(shortest)});
        CourseDetail unenrol = shortest;
        unenrol.enrolledStudents = 2;
        unenrol.enrollmentType = QStringLiteral("self");
        add({QStringLiteral("ilt-about-unenroll.png"), QStringLiteral("InstructorLedAboutView"),
             QStringLiteral("The short about tab with the un-enrol block"), screens, aboutTab(unenrol)});
        add({QStringLiteral("ilt-enrolled-detail.png"), QStringLiteral("ILTCourseDetailsEnrolledView"),
             QStringLiteral("An enrolled class: the bar with its name over the about tab"), screens,
             enrolledScreen(unenrol)});
        add({QStringLiteral("ilt-enrolled-unenroll-asks.png"), QStringLiteral("ILTCourseDetailsEnrolledView"),
             QStringLiteral("An enrolled class asking before the learner leaves it"), screens,
             enrolledScreen(unenrol, CurrentAlert::first)});
        add({QStringLiteral("ilt-enrolled-unenrolled.png"), QStringLiteral("ILTCourseDetailsEnrolledView"),
             QStringLiteral("An enrolled class after the learner left it"), screens,
             enrolledScreen(unenrol, CurrentAlert::second)});
        const QString enrolled = QStringLiteral("ILTCourseDetailsEnrolledView");
        const auto step = [&](const char *file, const char *title, EnrolledScene scene) {
            add({QString::fromLatin1(file), enrolled, QString::fromUtf8(title), screens,
                 enrolledClass(std::move(scene))});
        };
        using UnitState = CourseDetailViewModel::PrimaryState;
        step("ilt-enrolled-learn.png", "An enrolled class on its units, the last visited one open",
             {.openUnit = 0});
        step("ilt-enrolled-about-tab.png", "An enrolled class on its about tab",
             {.tab = MyCourseDetailCategory::about});
        step("ilt-enrolled-instructors.png", "An enrolled class on its instructors",
             {.tab = MyCourseDetailCategory::instructors});
        step("ilt-enrolled-achievements.png", "An enrolled class on its achievements",
             {.tab = MyCourseDetailCategory::myAchievements});
        step("ilt-enrolled-units-closed.png", "An enrolled class with every unit closed", {});
        step("ilt-enrolled-unit-loading.png", "A unit loading its items",
             {.openUnit = 0, .unitState = UnitState::loading()});
        step("ilt-enrolled-unit-failed.png", "A unit that failed to load, with its retry",
             {.openUnit = 0, .unitState = UnitState::failure(ServiceError::serverError({}, QString()))});
        step("ilt-enrolled-unit-locked.png", "A closed unit open: every item locked", {.openUnit = 1});
        step("ilt-enrolled-unenroll-refused.png", "Un-enrolling without the permission",
             {.tab = MyCourseDetailCategory::about,
              .alert = CurrentAlert::first,
              .permissions = QStringList{QStringLiteral("view_trainings")}});
        step("ilt-enrolled-share-succeeded.png", "A certificate shared on LinkedIn",
             {.tab = MyCourseDetailCategory::myAchievements, .alert = CurrentAlert::third});
        step("ilt-enrolled-share-failed.png", "A certificate that could not be shared on LinkedIn",
             {.tab = MyCourseDetailCategory::myAchievements,
              .alert = CurrentAlert::third,
              .share = ProfileKinds::ShareAlert::failed});
        step("ilt-enrolled-locked-toast.png", "An item of a closed unit: the locked toast",
             {.openUnit = 1, .lockToast = true});
        step("ilt-enrolled-enrolled-toast.png", "Just enrolled: the enrolled toast", {.enrolToast = true});
        step("ilt-enrolled-feedback-toast.png", "Feedback given: the thank-you toast",
             {.feedbackToast = true});
        step("ilt-enrolled-feedback-given.png", "Opened for feedback already given",
             {.detail = timelineClass(true, true, true), .fromFeedBack = true});
        step("ilt-enrolled-no-feedback.png", "Opened for feedback on a class without a form",
             {.detail = timelineClass(false, false, true), .fromFeedBack = true});
        step("ilt-enrolled-feedback-card.png", "A completed class with feedback to give",
             {.detail = timelineClass(true, false, true)});
    }
    add({QStringLiteral("ilt-category-chip.png"), QStringLiteral("CourseCategoryView"),
         QStringLiteral("The category chip: primary, 16 by 16, a long path wrapping"), screens,
         with({{QStringLiteral("asset"), QStringLiteral("category")},
               {QStringLiteral("text"),
                QStringLiteral("Warehouse > Safety > Forklifts > Night shifts > Loading bays")}})});
    add({QStringLiteral("ilt-category-chip-tinted.png"), QStringLiteral("CourseCategoryView"),
         QStringLiteral("The date chip: grey text, 20 by 20, a tinted icon"), screens, made([detail] {
             return QVariantMap{
                 {QStringLiteral("asset"), QStringLiteral("calendar_gray")},
                 // Written as the about tab writes the run, in the tour's language.
                 {QStringLiteral("text"), InstructorLedAbout::datesText(detail.startDate, detail.endDate)},
                 {QStringLiteral("txtWidth"), 20},
                 {QStringLiteral("txtHeight"), 20},
                 {QStringLiteral("weight"), 400},
                 {QStringLiteral("renderingMode"), 1},
                 {QStringLiteral("assetForegroundColor"), QColor(0x0E886E)}};
         })});
    for (const char *status : {"Yet to start", "In Progress", "Completed"}) {
        const std::optional<PrerequisiteCard::Status> shown =
            PrerequisiteCard::status(QString::fromLatin1(status));
        add({QStringLiteral("ilt-status-%1.png").arg(shown->asset), QStringLiteral("CourseStatusView"),
             QStringLiteral("The status chip \"%1\"").arg(QString::fromLatin1(status)), screens,
             made([shown] {
                 return QVariantMap{{QStringLiteral("title"), localized(shown->titleKey)},
                                    {QStringLiteral("asset"), shown->asset}};
             })});
    }
    add({QStringLiteral("ilt-tag-pill.png"), QStringLiteral("TagView"), QStringLiteral("A tag pill"), screens,
         with({{QStringLiteral("tagName"), QStringLiteral("warehouse")}})});
    add({QStringLiteral("ilt-self-paced-session-online.png"), QStringLiteral("SessionCardView"),
         QStringLiteral("A course's session card, online"), screens, made([] {
             return QVariantMap{{QStringLiteral("session"),
                                 SessionCard::fields(sampleSecondarySession("Online", std::nullopt))}};
         })});
    add({QStringLiteral("ilt-self-paced-session-classroom.png"), QStringLiteral("SessionCardView"),
         QStringLiteral("A course's session card in a classroom, its address as HTML"), screens, made([] {
             return QVariantMap{{QStringLiteral("session"),
                                 SessionCard::fields(sampleSecondarySession(
                                     "Oslo Training Centre", QStringLiteral("<p>Dock 4</p><p>Oslo</p>")))}};
         })});
    for (const auto &[file, status, mandatory] :
         {std::tuple{"ilt-self-paced-prerequisite-mandatory-yet-to-start.png", "Yet to start", true},
          std::tuple{"ilt-self-paced-prerequisite-mandatory-in-progress.png", "In Progress", true},
          std::tuple{"ilt-self-paced-prerequisite-optional-completed.png", "Completed", false},
          std::tuple{"ilt-self-paced-prerequisite-optional-no-status.png", "in progress", false}})
        add({QString::fromLatin1(file), QStringLiteral("PrerequisiteView"),
             QStringLiteral("A course's prerequisite card, status \"%1\"").arg(QString::fromLatin1(status)),
             screens, made([status = status, mandatory = mandatory] {
                 return QVariantMap{{QStringLiteral("prerequisites"),
                                     PrerequisiteCard::fields(
                                         samplePrerequisite(125, "Safe lifting basics", mandatory, status))},
                                    {QStringLiteral("cardColor"), QColor(0xF3F5F8)}};
             })});

    // The Browse tab's instructor-led category in each state, and its card's variants.
    using ListState = InstructorLedCourseViewModel::ListViewState;
    add({QStringLiteral("ilt-tab-loading.png"), QStringLiteral("ILTCourseView"),
         QStringLiteral("The instructor-led tab loading"), screens, browseTab(ListState::loading(), false)});
    add({QStringLiteral("ilt-tab-list.png"), QStringLiteral("ILTCourseView"),
         QStringLiteral("The instructor-led tab's list"), screens, browseTab(ListState::success({}), true)});
    add({QStringLiteral("ilt-tab-empty.png"), QStringLiteral("ILTCourseView"),
         QStringLiteral("The instructor-led tab without courses"), screens,
         browseTab(ListState::noData(QStringLiteral("No Data Found")), false)});
    add({QStringLiteral("ilt-tab-error.png"), QStringLiteral("ILTCourseView"),
         QStringLiteral("The instructor-led tab after a failed load, with its retry"), screens,
         browseTab(ListState::failure(ServiceError::serverError({}, QString())), false)});
    add({QStringLiteral("ilt-tab-page-failed.png"), QStringLiteral("ILTCourseView"),
         QStringLiteral("The instructor-led tab whose next page failed: its cards, with the page's retry"),
         screens, browseTabPageFailed()});
    ILTCourses seatsFull = sampleRow(160, "Field class 7: pallet handling");
    seatsFull.isAttendeeLimitExceeded = true;
    ILTCourses noInstructors = sampleRow(157, "Field class 4: pallet handling");
    noInstructors.instructors = std::nullopt;
    noInstructors.creditScore = QStringLiteral("0");
    for (const auto &[file, course, what] :
         {std::tuple{"ilt-card-badge-venue.png", sampleRow(151, "Prerequisite class: safety leadership"),
                     "An instructor-led card with the credit badge and the venue"},
          std::tuple{"ilt-card-seats-filled.png", seatsFull, "An instructor-led card whose seats are filled"},
          std::tuple{"ilt-card-no-instructors.png", noInstructors,
                     "An instructor-led card without instructors or credit"}})
        add({QString::fromLatin1(file), QStringLiteral("ILTBrowseCardView"), QString::fromUtf8(what), screens,
             with({{QStringLiteral("iltCourse"), QVariant::fromValue(course)}})});

    // The feed's instructor-led card under each heading, and its picture states.
    using K = HomeFeedCatagory;
    using S = RecommandationSubTypes;
    for (const auto &[file, item, what] :
         {std::tuple{"ilt-feed-subscribed.png", sampleFeed(K::new_course_publish, true, std::nullopt),
                     "The feed's instructor-led card of a subscription"},
          std::tuple{"ilt-feed-similar-interest.png",
                     sampleFeed(K::new_course_publish, false, S::course_wise),
                     "The feed's instructor-led card of a similar interest"},
          std::tuple{"ilt-feed-similar-course.png",
                     sampleFeed(K::new_course_publish, false, S::personalized_recommendations),
                     "The feed's instructor-led card of a similar course"},
          std::tuple{"ilt-feed-assigned.png",
                     sampleFeed(K::course_enrollment_with_description, false, std::nullopt),
                     "The feed's instructor-led card of an assigned course"},
          std::tuple{"ilt-feed-to-finish.png", sampleFeed(K::course_deadline_reminder, false, std::nullopt),
                     "The feed's instructor-led card of a course to finish"},
          std::tuple{"ilt-feed-new.png",
                     sampleFeed(K::new_course_publish_with_description, false, std::nullopt),
                     "The feed's instructor-led card of a new course"},
          std::tuple{"ilt-feed-shimmer.png", sampleFeed(K::new_course_publish, false, std::nullopt),
                     "The feed's instructor-led card before its picture has come: the shimmer over the "
                     "picture area"},
          std::tuple{"ilt-feed-failed-picture.png",
                     sampleFeed(K::new_course_publish, false, std::nullopt, "http://127.0.0.1:9/missing.png"),
                     "The feed's instructor-led card whose picture failed: the placeholder"}})
        add({QString::fromLatin1(file), QStringLiteral("ILTFeedCardView"), QString::fromUtf8(what), screens,
             with({{QStringLiteral("feedCourse"), QVariant::fromValue(item)}})});
}
