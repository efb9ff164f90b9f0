#include "app/StandardTour.h"
#include "auth/IdentityClientSettings.h"
#include "base/Auth.h"
#include "base/ZvUserDefault.h"
#include "course/CourseCompletion.h"
#include "course/CourseDetail.h"
#include "course/DocumentViewModel.h"
#include "player/ContainerViewModel.h"

#include <QList>
#include <QUrl>

#include <functional>
#include <memory>

namespace {

ContainerViewModel *finishedPlayer(QObject *owner)
{
    PrimaryDetail unit;
    unit.structurePrimaryId = 1;
    unit.name = QStringLiteral("Lifting at the depot");
    unit.isAvailable = true;
    CourseDetail detail;
    detail.id = 121;
    detail.name = QStringLiteral("Customer care essentials");
    auto *player = new ContainerViewModel(unit, detail, 0, 0, true, false, -1, std::nullopt, std::nullopt,
                                          std::nullopt, owner);
    player->setTimeTrackerManager(nullptr);
    return player;
}

// The record the server sends for a finished course: with its certificate, or without one.
CourseCompletion completion(bool withCertificate)
{
    CourseCompletion record;
    record.courseId = 121;
    record.isCompleted = true;
    record.isUnitCompleted = true;
    if (withCertificate) {
        record.certificateName = QStringLiteral("Customer care essentials");
        record.certificates = QList<CertificateData>{
            CertificateData{9121, QStringLiteral("course"), std::nullopt,
                            QStringLiteral("https://localhost/storage/certificates/121.pdf"),
                            QStringLiteral("https://localhost/storage/certificates/121.png"), std::nullopt}};
    }
    return record;
}

// The page as it opens; with `fetching`, its certificate asked for and the fetch held open (a file
// source that keeps the completion unanswered until the scene goes), so the picture shows the
// loading layer while no request is out.
TourStep::Prepare completionPage(bool withCertificate, bool fetching = false)
{
    return [withCertificate, fetching](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *docVM = new DocumentViewModel(scene.owner());
        const CourseCompletion record = completion(withCertificate);
        if (fetching) {
            auto held = std::make_shared<QList<std::function<void(bool, QUrl)>>>();
            docVM->setFileSource([held](const QUrl &, const QString &, std::function<void(bool, QUrl)> done) {
                held->append(std::move(done));
            });
            docVM->displayFileFromUrl(record.certificates->first().certificateImageUrl.value_or(QString()),
                                      QStringLiteral("Customer care essentials.png"));
            if (!docVM->isLoading()) {
                ready(QStringLiteral("the certificate's fetch did not start"));
                return;
            }
        }
        scene.properties = {{QStringLiteral("vm"), QVariant::fromValue(finishedPlayer(scene.owner()))},
                            {QStringLiteral("docVM"), QVariant::fromValue(docVM)},
                            {QStringLiteral("courseCompletion"), QVariant::fromValue(record)}};
        ready(QString());
    };
}

} // namespace

void addAchievementsTourSteps(TourRegistry &registry)
{
    registry.add({QStringLiteral("achievements-completion-certificate.png"),
                  QStringLiteral("CourseCompletionView"),
                  QStringLiteral("The course completion page with the course's certificate"),
                  QStringLiteral("screens"), completionPage(true)});
    registry.add({QStringLiteral("achievements-completion-plain.png"), QStringLiteral("CourseCompletionView"),
                  QStringLiteral("The course completion page of a course without a certificate"),
                  QStringLiteral("screens"), completionPage(false)});
    registry.add(
        {QStringLiteral("achievements-completion-loading.png"), QStringLiteral("CourseCompletionView"),
         QStringLiteral("The course completion page while its certificate is fetched: the loading layer"),
         QStringLiteral("screens"), completionPage(true, true)});
    registry.add({QStringLiteral("achievements-download-choice.png"), QStringLiteral("DownloadAlertView"),
                  QStringLiteral("The choice of a certificate's download: picture or PDF"),
                  QStringLiteral("screens"),
                  [](TourScene &, std::function<void(const QString &)> ready) { ready(QString()); }});
    // LinkedIn's sign-in page, as the demo identity provider serves it for the demo organisation.
    TourStep signIn{
        QStringLiteral("achievements-linkedin-sign-in.png"), QStringLiteral("LinkedInLoginView"),
        QStringLiteral("LinkedIn's sign-in sheet on the demo provider's page"), QStringLiteral("screens"),
        [](TourScene &scene, std::function<void(const QString &)> ready) {
            User user = Auth::user().value_or(User());
            user.linkedinCredentials =
                LinkedCredentials{QStringLiteral("https://learn.fjordline.example/linkedin/callback"),
                                  QStringLiteral("fjordline-demo-linkedin"), QString(), true};
            Auth::setUser(user);
            ZvUserDefault<QString>(QString(), IdentityClientSettings::linkedInOriginKey())
                .setWrappedValue(IdentityClientSettings::apiOrigin());
            scene.properties = {
                {QStringLiteral("docVM"), QVariant::fromValue(new DocumentViewModel(scene.owner()))}};
            ready(QString());
        }};
    signIn.needsServer = true;
    registry.add(signIn);
}
