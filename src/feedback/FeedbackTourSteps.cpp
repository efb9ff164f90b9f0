#include "app/StandardTour.h"
#include "feedback/AttendanceViewModel.h"
#include "feedback/Survey.h"

namespace {

AttendanceSection clinic()
{
    AttendanceSection section;
    section.name = QStringLiteral("Role-play clinic");
    section.date = QStringLiteral("2026-03-10");
    section.startTime = QStringLiteral("14:00");
    section.endTime = QStringLiteral("15:30");
    return section;
}

// The check-in screen on a view model of the step's own, in `state` (the confirmation when absent).
void addCheckIn(TourRegistry &registry, const QString &file, const QString &title,
                std::optional<ViewState<AttendanceModel>> state)
{
    registry.add({file, QStringLiteral("AttendanceMainView"), title, QStringLiteral("screens"),
                  [state](TourScene &scene, std::function<void(const QString &)> ready) {
                      auto *viewModel = new AttendanceViewModel(scene.owner());
                      viewModel->setSectionId(8101);
                      if (state)
                          viewModel->present(*state);
                      scene.properties.insert(QStringLiteral("sectionId"), 8101);
                      scene.properties.insert(QStringLiteral("attendanceViewModel"),
                                              QVariant::fromValue(viewModel));
                      ready(QString());
                  }});
}

ViewState<AttendanceModel> reply(bool success, bool withSession)
{
    AttendanceModel model;
    model.success = success;
    if (withSession)
        model.result = AttendanceResult{clinic()};
    return ViewState<AttendanceModel>::success(model);
}

} // namespace

// The session check-in (the confirmation, loading, the error page and each result page) and the
// discussion list with its form.
void addFeedbackTourSteps(TourRegistry &registry)
{
    addCheckIn(registry, QStringLiteral("attendance-confirm.png"),
               QStringLiteral("The check-in asks the learner to confirm first"), std::nullopt);
    addCheckIn(registry, QStringLiteral("attendance-loading.png"), QStringLiteral("The check-in on its way"),
               ViewState<AttendanceModel>::loading());
    addCheckIn(
        registry, QStringLiteral("attendance-error.png"),
        QStringLiteral("The check-in failed: the error page with its retry"),
        ViewState<AttendanceModel>::failure(ServiceError::noInternetConnection(AnyError(), QString())));
    addCheckIn(registry, QStringLiteral("attendance-recorded.png"),
               QStringLiteral("The attendance recorded, with the session"), reply(true, true));
    addCheckIn(registry, QStringLiteral("attendance-recorded-no-session.png"),
               QStringLiteral("The attendance recorded by a reply without the session"), reply(true, false));
    addCheckIn(registry, QStringLiteral("attendance-refused.png"),
               QStringLiteral("The check-in refused, naming the session"), reply(false, true));
    addCheckIn(registry, QStringLiteral("attendance-invalid.png"),
               QStringLiteral("A session that is not valid"), reply(false, false));

    registry.add({QStringLiteral("discussion-list.png"), QStringLiteral("DiscussionListView"),
                  QStringLiteral("The discussion list with three entries"), QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      scene.properties.insert(QStringLiteral("surveys"), Survey::asList(Survey::samples()));
                      ready(QString());
                  }});
    registry.add({QStringLiteral("discussion-create.png"), QStringLiteral("CreateDiscussion"),
                  QStringLiteral("The form for a new discussion"), QStringLiteral("screens"),
                  [](TourScene &, std::function<void(const QString &)> ready) { ready(QString()); }});
}
