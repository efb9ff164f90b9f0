#include "api/ServiceError.h"
#include "app/CaptureGuard.h"
#include "app/StandardTour.h"
#include "course/CourseDetailViewModel.h"
#include "course/CourseScreenSamples.h"

namespace {

// A course detail view model holding a detail, made for the step's scene; `unenrolmentLost`, an
// un-enrolment that got no answer.
TourStep::Prepare withCourse(bool enrolled, bool available, const QString &tab = QString(),
                             bool unenrolmentLost = false)
{
    return [enrolled, available, tab, unenrolmentLost](TourScene &scene,
                                                       std::function<void(const QString &)> ready) {
        auto *viewModel = new CourseDetailViewModel(Course::sample(), scene.owner());
        viewModel->showForPreview(
            CourseDetailViewModel::DetailState::success(CourseScreenSamples::detail(enrolled, available)));
        if (!tab.isEmpty())
            viewModel->setSelectedMyCourseDetailCategoryText(tab);
        if (unenrolmentLost)
            viewModel->setUnenrolmentFailure(
                ServiceError::noInternetConnection(AnyError(), QString()).localizedDescription());
        scene.properties = {{QStringLiteral("viewModel"), QVariant::fromValue(viewModel)}};
        ready(QString());
    };
}

// A screen that is being recorded, for as long as the step's scene lives.
class RecordedScreen : public CaptureGuard {
public:
    explicit RecordedScreen(QObject *owner) : CaptureGuard(owner) { CaptureGuard::setShared(this); }
    ~RecordedScreen() override { CaptureGuard::setShared(nullptr); }

    bool canDetectCapture() const override { return true; }
    bool canBlockCapture() const override { return false; }
    bool isCaptured() const override { return true; }
};

} // namespace

void addCourseTourSteps(TourRegistry &registry)
{
    registry.add({QStringLiteral("course-entry-not-found.png"), QStringLiteral("SelfPacedMainView"),
                  QStringLiteral("A course link whose id names no course: the deleted-course page"),
                  QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      scene.properties = {};
                      ready(QString());
                  }});
    registry.add({QStringLiteral("course-before-enrolment.png"), QStringLiteral("AllCoursesDetailView"),
                  QStringLiteral("A self-paced course before enrolment, open for enrolment"),
                  QStringLiteral("screens"), withCourse(false, true)},
                 CourseScreenSamples::shownNames());
    registry.add(
        {QStringLiteral("course-before-enrolment-unavailable.png"), QStringLiteral("AllCoursesDetailView"),
         QStringLiteral("A self-paced course before enrolment that cannot be joined: the greyed button"),
         QStringLiteral("screens"), withCourse(false, false)},
        CourseScreenSamples::shownNames());
    registry.add({QStringLiteral("course-enrolled-learn.png"), QStringLiteral("MyCourseDetailView"),
                  QStringLiteral("An enrolled self-paced course on its learn tab"), QStringLiteral("screens"),
                  withCourse(true, true)},
                 CourseScreenSamples::shownNames());
    registry.add({QStringLiteral("course-enrolled-about.png"), QStringLiteral("MyCourseDetailView"),
                  QStringLiteral("An enrolled self-paced course on its about tab"), QStringLiteral("screens"),
                  withCourse(true, true, QStringLiteral("about"))},
                 CourseScreenSamples::shownNames());
    registry.add({QStringLiteral("course-enrolled-unenrol-lost.png"), QStringLiteral("MyCourseDetailView"),
                  QStringLiteral("An un-enrolment that got no answer: the failure toast over the about tab, "
                                 "the learner still enrolled"),
                  QStringLiteral("screens"), withCourse(true, true, QStringLiteral("about"), true)},
                 CourseScreenSamples::shownNames());
    registry.add({QStringLiteral("course-capture-cover.png"), QStringLiteral("ScreenCaptureProtector"),
                  QStringLiteral("A protected screen while the device records it: the cover and the alert"),
                  QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      new RecordedScreen(scene.owner());
                      scene.properties = {};
                      ready(QString());
                  }});
}
