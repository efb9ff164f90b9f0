#include "app/StandardTour.h"
#include "shell/AppUpdateViewModel.h"
#include "shell/LastCourseViewModel.h"

#include <functional>

void addHostChecksTourSteps(TourRegistry &registry)
{
    // The app's toast, in each of its colours.
    const QList<std::pair<QString, std::function<QString()>>> toasts{
        {QStringLiteral("neutral"), [] { return qtTrId("archivedMessage"); }},
        {QStringLiteral("success"), [] { return qtTrId("continueLearning"); }},
        {QStringLiteral("failure"), [] { return qtTrId("noNetwork"); }}};
    for (const auto &[kind, text] : toasts) {
        registry.add({QStringLiteral("toast-%1.png").arg(kind), QStringLiteral("ToastAlert"),
                      QStringLiteral("A %1 toast").arg(kind), QStringLiteral("screens"),
                      [kind, text](TourScene &scene, std::function<void(const QString &)> ready) {
                          scene.properties.insert(QStringLiteral("kind"), kind);
                          scene.properties.insert(QStringLiteral("text"), text());
                          scene.properties.insert(QStringLiteral("duration"), 600000);
                          scene.properties.insert(QStringLiteral("isPresented"), true);
                          ready(QString());
                      }});
    }

    // The update prompt: optional (skip and update), mandatory (update only).
    for (const bool mandatory : {false, true}) {
        const QString name = mandatory ? QStringLiteral("mandatory") : QStringLiteral("optional");
        registry.add(
            {QStringLiteral("update-prompt-%1.png").arg(name), QStringLiteral("UpdationPermissionView"),
             QStringLiteral("The %1 update prompt").arg(name), QStringLiteral("screens"),
             [mandatory](TourScene &scene, std::function<void(const QString &)> ready) {
                 auto *viewModel = new AppUpdateViewModel(scene.owner());
                 AppUpdate answer = AppUpdate::sample();
                 answer.buildUrl = QStringLiteral("https://downloads.velmora.example/app");
                 answer.mandatoryUpdate = mandatory;
                 viewModel->showAnswer(answer);
                 scene.properties.insert(QStringLiteral("viewModel"), QVariant::fromValue(viewModel));
                 ready(QString());
             }});
    }

    // The resume page.
    registry.add({QStringLiteral("resume-page.png"), QStringLiteral("OverlayView"),
                  QStringLiteral("The offer to resume the course visited last"), QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      auto *viewModel = new LastCourseViewModel(scene.owner());
                      LastCourse course = LastCourse::sample();
                      course.name = QStringLiteral("Safe handling of shared data");
                      viewModel->showLastCourse(course);
                      scene.properties.insert(QStringLiteral("lastCourseVM"), QVariant::fromValue(viewModel));
                      ready(QString());
                  }},
                 {QStringLiteral("Safe handling of shared data")});
}
