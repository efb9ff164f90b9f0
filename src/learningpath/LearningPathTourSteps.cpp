#include "app/StandardTour.h"
#include "course/DocumentViewModel.h"
#include "learningpath/LearningPathData.h"
#include "learningpath/LearningPathPreviewDetailViewModel.h"

namespace {

LPItems sampleItem(qint64 id, const char *type, const char *name, qint64 typeId, const char *courseType,
                   bool locked, std::optional<qint64> progress, std::optional<bool> completed,
                   const char *due)
{
    LPItems item;
    item.id = id;
    item.type = QString::fromLatin1(type);
    item.isLocked = locked;
    item.hasPrerequisite = locked;
    item.isCompleted = completed;
    item.courseProgress = progress;
    item.daysToComplete = 3;
    if (due)
        item.dueDate = QString::fromLatin1(due);
    TypeDetails details;
    details.id = typeId;
    details.name = QString::fromUtf8(name);
    if (courseType)
        details.type = QString::fromLatin1(courseType);
    item.typeDetails = details;
    return item;
}

// The demo server's starter path, as a learner sees it in the state asked for.
LearningPathData samplePath(bool available, bool completed, bool enrolled)
{
    LearningPathData path;
    path.id = 51;
    path.name = QStringLiteral("New starter path");
    path.description = QStringLiteral("<p>Your first month at Fjordline: the courses, the people and the "
                                      "checklists that get you started.</p>");
    path.isMandatory = true;
    path.isEnrolled = enrolled;
    path.enrollmentType = QStringLiteral("self");
    path.isCompleted = completed;
    path.isAvailable = available;
    path.tags = QList<Tag>{Tag{1, QStringLiteral("onboarding")}, Tag{2, QStringLiteral("customer care")}};
    path.summary = Summary{QStringLiteral("Customer care"),
                           QStringLiteral("Onboarding"),
                           3,
                           1,
                           14,
                           QStringLiteral("Beginner"),
                           true,
                           QStringLiteral("self")};
    path.items =
        QList<LPItems>{sampleItem(5101, "course", "Welcome to Fjordline customer care", 101, "self_paced",
                                  false, completed ? 100 : 45, completed, "2027-03-05"),
                       sampleItem(5102, "learning_activity", "Meet your buddy", 801, nullptr, !completed,
                                  std::nullopt, completed, "2027-03-08"),
                       sampleItem(5103, "course", "Handling complaints", 102, "self_paced", !completed,
                                  completed ? 100 : 0, completed, "2027-03-15"),
                       sampleItem(5104, "course", "Forklift certification, classroom", 110, "instructor_led",
                                  !completed, completed ? 100 : 0, completed, nullptr)};
    path.certificateTemplate = CertificateTemplate{3, QStringLiteral("New starter"), std::nullopt};
    if (completed)
        path.certificate =
            LearningCertificate{41,
                                QStringLiteral("/storage/course-media/picture-certificate.png"),
                                std::nullopt,
                                std::nullopt,
                                QStringLiteral("/storage/course-media/handbook.pdf"),
                                std::nullopt,
                                QStringLiteral("2026-02-11")};
    path.can = CanLPResponse{false,
                             enrolled    ? EnrollmentStatus(EnrollmentStatus::Case::errEnrolled)
                             : available ? EnrollmentStatus(EnrollmentStatus::Case::isAvailable)
                                         : EnrollmentStatus(EnrollmentStatus::Case::unavailable),
                             std::nullopt, false};
    return path;
}

// The starter path's texts (samplePath) that the path's pages show as they come.
QStringList pathNames()
{
    return {QStringLiteral("New starter path"),
            QStringLiteral(
                "<p>Your first month at Fjordline: the courses, the people and the checklists that get "
                "you started.</p>"),
            QStringLiteral("onboarding"),
            QStringLiteral("customer care"),
            QStringLiteral("Customer care"),
            QStringLiteral("Onboarding"),
            QStringLiteral("Beginner"),
            QStringLiteral("Welcome to Fjordline customer care"),
            QStringLiteral("Meet your buddy"),
            QStringLiteral("Handling complaints"),
            QStringLiteral("Forklift certification, classroom"),
            QStringLiteral("New starter")};
}

struct PageState {
    bool available = true;
    bool completed = false;
    bool enrolled = false;
    bool lockTapped = false;
    bool disabledToast = false;
    bool selfEnrolled = false;
    bool withDocuments = false;
    bool withViewModel = true;
};

TourStep::Prepare page(PageState state)
{
    return [state](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *viewModel = new LearningPathPreviewDetailViewModel(scene.owner());
        const LearningPathData path = samplePath(state.available, state.completed, state.enrolled);
        viewModel->setSelfEnrolled(state.selfEnrolled);
        viewModel->handleResult(path);
        viewModel->setIsDisabledEnrollToast(state.disabledToast);
        scene.properties = {{QStringLiteral("learningPathPreviewData"), QVariant::fromValue(path)}};
        if (state.withViewModel)
            scene.properties.insert(QStringLiteral("learningPathPreviewDetailVm"),
                                    QVariant::fromValue(viewModel));
        if (state.lockTapped)
            scene.properties.insert(QStringLiteral("lockTapped"), true);
        if (state.withDocuments)
            scene.properties.insert(QStringLiteral("docVM"),
                                    QVariant::fromValue(new DocumentViewModel(scene.owner())));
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

} // namespace

void addLearningPathTourSteps(TourRegistry &registry)
{
    const QString screens = QStringLiteral("screens");
    // Every step names the starter path's texts that its pages show as they come.
    const QStringList names = pathNames();
    const auto add = [&](TourStep step) { registry.add(std::move(step), names); };
    // The preview of a path the learner has not joined, open to self-enrolment and not.
    add({QStringLiteral("lp-preview-available.png"), QStringLiteral("LearningPathDetailPage"),
         QStringLiteral("A learning path's preview, open to self-enrolment"), screens, page({})});
    add({QStringLiteral("lp-preview-unavailable.png"), QStringLiteral("LearningPathDetailPage"),
         QStringLiteral("A preview whose enrol button is greyed, with the refusal's toast"), screens,
         page({.available = false, .disabledToast = true})});
    add({QStringLiteral("lp-preview-lock-message.png"), QStringLiteral("LearningPathDetailPage"),
         QStringLiteral("The preview's locked items and the lock message"), screens,
         page({.lockTapped = true})});
    // The enrolled page, tab by tab.
    add({QStringLiteral("lp-enrolled-learn.png"), QStringLiteral("LearningPathEnrolledView"),
         QStringLiteral("An enrolled path's learn tab with locked items"), screens,
         page({.enrolled = true})});
    add({QStringLiteral("lp-enrolled-lock-message.png"), QStringLiteral("LearningPathEnrolledView"),
         QStringLiteral("The learn tab's lock message"), screens,
         page({.enrolled = true, .lockTapped = true})});
    add({QStringLiteral("lp-enrolled-toast.png"), QStringLiteral("LearningPathEnrolledView"),
         QStringLiteral("The enrolled page right after a self-enrolment"), screens,
         page({.enrolled = true, .selfEnrolled = true})});
    add({QStringLiteral("lp-enrolled-completed.png"), QStringLiteral("LearningPathLearnItemsView"),
         QStringLiteral("A completed path's learn tab with its banner"), screens,
         page({.completed = true, .enrolled = true})});
    add({QStringLiteral("lp-enrolled-about.png"), QStringLiteral("LearningPathAboutView"),
         QStringLiteral("The about tab of a path joined by the learner, with the leave button"), screens,
         page({.enrolled = true})});
    add({QStringLiteral("lp-achievement-card.png"), QStringLiteral("LearningPathAchievementView"),
         QStringLiteral("The certificate card of a completed path"), screens,
         page({.completed = true, .enrolled = true, .withDocuments = true, .withViewModel = false})});
    add({QStringLiteral("lp-achievement-placeholder.png"), QStringLiteral("LearningPathAchievementView"),
         QStringLiteral("The achievements tab before the certificate is earned"), screens,
         page({.enrolled = true, .withDocuments = true, .withViewModel = false})});
    // The status pages and a failed load.
    add({QStringLiteral("lp-status-archived.png"), QStringLiteral("ErrorArchievedLearningPath"),
         QStringLiteral("An archived learning path (400)"), screens, with({})});
    add({QStringLiteral("lp-status-restricted.png"), QStringLiteral("ErrorRestrictedLearningPath"),
         QStringLiteral("A learning path the learner may not open (422)"), screens, with({})});
    add({QStringLiteral("lp-status-deleted.png"), QStringLiteral("ErrorDeletedLearningPath"),
         QStringLiteral("A deleted learning path (404, any other code, the not-found outcome)"), screens,
         with({})});
    add({QStringLiteral("lp-load-failure.png"), QStringLiteral("ErrorView"),
         QStringLiteral("A learning path that failed to load, with its retry"), screens, with({})});
}
