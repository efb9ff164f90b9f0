#include "app/StandardTour.h"
#include "course/CourseDetailViewModel.h"
#include "feedback/FeedbackState.h"
#include "ilt/PrerequisiteCard.h"
#include "ilt/SessionCard.h"

namespace {

Primary unit(qint64 id, const QString &name, bool available, bool completed)
{
    return Primary::make(id, id, 3, available, name, completed);
}

Prerequisite prerequisiteCourse(qint64 id, const QString &name, bool mandatory)
{
    Prerequisite item;
    item.id = id;
    item.prerequisiteId = id;
    item.prerequisiteName = name;
    item.isMandatory = mandatory;
    item.isPublished = true;
    return item;
}

SecondarySession session(const QString &name, const QString &date, bool online)
{
    const Location place =
        online
            ? Location{1, QStringLiteral("Online"), std::nullopt, 1, QStringLiteral("active")}
            : Location{2, QStringLiteral("Harbour Office"),
                       QStringLiteral("<p>Strandkaien 12<br/>5013 Bergen</p>"), 2, QStringLiteral("active")};
    return SecondarySession::make(name, date, QStringLiteral("09:00"), QStringLiteral("10:30"), place, {});
}

// An enrolled course with three units, the notices and sections its flags ask for, and every row of
// the about tab.
CourseDetail sampleDetail(bool archived, bool locked, bool prerequisite, bool learningPath)
{
    CourseDetail detail = CourseDetail::sample();
    detail.id = 0;
    detail.name = QStringLiteral("Warehouse basics, step by step");
    detail.contributors = QStringLiteral("Ingrid Solberg, Kwame Asante");
    detail.startDate = QStringLiteral("2026-03-02");
    detail.endDate = QStringLiteral("2026-06-30");
    detail.categoryName = QStringLiteral("Logistics & Warehousing");
    detail.subcategory = QStringLiteral("Onboarding");
    detail.levelName = QStringLiteral("Beginner");
    detail.enrolledStudents = 24;
    detail.creditScore = QStringLiteral("2.5");
    detail.tags = {QStringLiteral("onboarding"), QStringLiteral("forklift"), QStringLiteral("safety")};
    detail.description = QStringLiteral("<p>Warehouse basics in short practical lessons.</p>");
    detail.hasPrerequisites = true;
    detail.prerequisiteDescription = QStringLiteral("<p>Finish the safety basics first.</p>");
    detail.prerequisites =
        QList<Prerequisite>{prerequisiteCourse(1, QStringLiteral("Safety basics"), true),
                            prerequisiteCourse(2, QStringLiteral("Handling complaints"), false)};
    detail.session = {session(QStringLiteral("Forklift clinic"), QStringLiteral("2026-04-14"), false),
                      session(QStringLiteral("Questions and answers"), QStringLiteral("2026-04-21"), true)};
    detail.enrollmentType = QStringLiteral("self");
    detail.status = 1;
    detail.hasManyTodos = false;
    detail.isEnrolled = true;
    detail.isArchived = archived;
    detail.isLockedCourse = locked;
    detail.hasLearningPathPrerequisite = prerequisite;
    detail.isLearningPathCourse = learningPath;
    detail.learningPathPrerequisite = QList<learningPathPrerequisiteData>{
        {52, QStringLiteral("Team lead path")}, {53, QStringLiteral("Depot supervisor path")}};
    detail.learningPath = QList<learningPathData>{{51, QStringLiteral("New starter path")}};
    detail.structurePrimaryList = {unit(3005, QStringLiteral("Step by step"), true, true),
                                   unit(3006, QStringLiteral("Night shift handover"), true, false),
                                   unit(3007, QStringLiteral("Peak season"), false, false)};
    return detail;
}

// The names of sampleDetail() the course screens show as they come.
QStringList sampleNames()
{
    return {QStringLiteral("Warehouse basics, step by step"),
            QStringLiteral("Ingrid Solberg, Kwame Asante"),
            QStringLiteral("Logistics & Warehousing"),
            QStringLiteral("Onboarding"),
            QStringLiteral("Beginner"),
            QStringLiteral("onboarding"),
            QStringLiteral("forklift"),
            QStringLiteral("safety"),
            QStringLiteral("<p>Warehouse basics in short practical lessons.</p>"),
            QStringLiteral("<p>Finish the safety basics first.</p>"),
            QStringLiteral("Safety basics"),
            QStringLiteral("Handling complaints"),
            QStringLiteral("Forklift clinic"),
            QStringLiteral("Questions and answers"),
            QStringLiteral("Harbour Office"),
            QStringLiteral("<p>Strandkaien 12<br/>5013 Bergen</p>"),
            QStringLiteral("Team lead path"),
            QStringLiteral("Depot supervisor path"),
            QStringLiteral("New starter path"),
            QStringLiteral("Step by step"),
            QStringLiteral("Night shift handover"),
            QStringLiteral("Peak season")};
}

CourseDetailViewModel *viewModel(QObject *owner, CourseDetail detail)
{
    auto *model = new CourseDetailViewModel(Course::sample(), owner);
    model->showForPreview(CourseDetailViewModel::DetailState::success(std::move(detail)));
    return model;
}

TourStep::Prepare learnList(bool archived, bool locked, bool prerequisite, bool learningPath)
{
    return [=](TourScene &scene, std::function<void(const QString &)> ready) {
        scene.properties = {
            {QStringLiteral("courseDetailVM"),
             QVariant::fromValue(
                 viewModel(scene.owner(), sampleDetail(archived, locked, prerequisite, learningPath)))},
            {QStringLiteral("feedBackViewModel"), QVariant::fromValue(new FeedbackState(scene.owner()))},
            {QStringLiteral("fromMyCourse"), true}};
        ready(QString());
    };
}

} // namespace

void addCourseLearnTourSteps(TourRegistry &registry)
{
    registry.add(
        {QStringLiteral("course-learn-prerequisite.png"), QStringLiteral("PrimaryLearnListView"),
         QStringLiteral("The units of an archived course that waits for a learning path: the archived "
                        "notice and the prerequisite section"),
         QStringLiteral("screens"), learnList(true, false, true, true)},
        sampleNames());
    registry.add({QStringLiteral("course-learn-locked.png"), QStringLiteral("PrimaryLearnListView"),
                  QStringLiteral("The units of a locked course: the locked notice"),
                  QStringLiteral("screens"), learnList(false, true, false, false)},
                 sampleNames());
    registry.add({QStringLiteral("course-learn-learning-path.png"), QStringLiteral("PrimaryLearnListView"),
                  QStringLiteral("The units of a course that belongs to a learning path"),
                  QStringLiteral("screens"), learnList(false, false, false, true)},
                 sampleNames());
    registry.add({QStringLiteral("course-about-full.png"), QStringLiteral("MyCourseDetailAboutView"),
                  QStringLiteral("The about tab with dates, credits, tags, prerequisites and sessions"),
                  QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      scene.properties = {{QStringLiteral("viewModel"),
                                           QVariant::fromValue(viewModel(
                                               scene.owner(), sampleDetail(false, false, false, false)))}};
                      ready(QString());
                  }},
                 sampleNames());
    registry.add(
        {QStringLiteral("course-leaf-views.png"), QStringLiteral("LearnLeafViewsPreview"),
         QStringLiteral("The session and prerequisite cards, the credit badge, the restricted banner "
                        "and the tag chips"),
         QStringLiteral("screens"),
         [](TourScene &scene, std::function<void(const QString &)> ready) {
             const CourseDetail detail = sampleDetail(false, false, false, false);
             QVariantList sessions;
             for (const SecondarySession &each : detail.session)
                 sessions.append(SessionCard::fields(each));
             scene.properties = {{QStringLiteral("sessions"), sessions},
                                 {QStringLiteral("prerequisite"),
                                  PrerequisiteCard::fields(detail.prerequisites->constFirst())},
                                 {QStringLiteral("tags"), QStringList(detail.tags)}};
             ready(QString());
         }},
        sampleNames());
}
