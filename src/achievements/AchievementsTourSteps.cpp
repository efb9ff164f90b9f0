#include "achievements/AchievementViewModel.h"
#include "achievements/LeaderBoardControls.h"
#include "achievements/LeaderBoardRecords.h"
#include "app/StandardTour.h"
#include "auth/IdentityClientSettings.h"
#include "base/Auth.h"
#include "base/ZvUserDefault.h"
#include "course/CourseCompletion.h"
#include "course/CourseDetail.h"
#include "course/CourseDetailViewModel.h"
#include "course/DocumentViewModel.h"
#include "player/ContainerViewModel.h"
#include "profile/ProfileViewmodel.h"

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

// What the learner earned in the tour's course: a certificate and a badge for each kind of subject.
QList<Achievement> courseAchievements()
{
    const auto make = [](qint64 id, AchievementType type, TypeLabel label, const char *badgeName,
                         const char *typeName) {
        Achievement achievement;
        achievement.id = id;
        achievement.achievementType = type;
        achievement.typeLabel = label;
        achievement.createdAt = QStringLiteral("2026-03-14");
        if (badgeName)
            achievement.badgeName = QString::fromUtf8(badgeName);
        achievement.typeName = QString::fromUtf8(typeName);
        if (type == AchievementType::certificate) {
            achievement.imageUrl =
                QStringLiteral("https://localhost/storage/course-media/certificate-9101-image.png");
            achievement.downloadUrl =
                QStringLiteral("https://localhost/storage/course-media/certificate-9101.pdf");
        }
        return achievement;
    };
    return {make(9101, AchievementType::certificate, TypeLabel::certificate, nullptr, "Handling complaints"),
            make(71, AchievementType::badge, TypeLabel::structurePrimary, "Complaint solver",
                 "Listening to the caller"),
            make(72, AchievementType::badge, TypeLabel::test, "Quick learner", "Complaints check"),
            make(73, AchievementType::badge, TypeLabel::course, "Course finisher", "Handling complaints")};
}

QStringList courseAchievementTexts()
{
    return {QStringLiteral("Complaint solver"), QStringLiteral("Listening to the caller"),
            QStringLiteral("Quick learner"), QStringLiteral("Complaints check"),
            QStringLiteral("Course finisher")};
}

// The course tab with `achievements`; `shareAt` opens the sharing panel for that card, `result` shows
// a share's result (`failed` its failure).
TourStep::Prepare courseTab(QList<Achievement> achievements, int shareAt = -1, bool result = false,
                            bool failed = false)
{
    return [achievements, shareAt, result, failed](TourScene &scene,
                                                   std::function<void(const QString &)> ready) {
        CourseDetail detail;
        detail.id = 102;
        detail.name = QStringLiteral("Handling complaints");
        detail.achievements = achievements;
        auto *viewModel = new CourseDetailViewModel(Course::sample(), scene.owner());
        viewModel->showForPreview(CourseDetailViewModel::DetailState::success(detail));
        auto *docVM = new DocumentViewModel(scene.owner());
        docVM->setShareAlert(failed ? ShareAlert::failed : ShareAlert::success);
        scene.properties = {{QStringLiteral("viewModel"), QVariant::fromValue(viewModel)},
                            {QStringLiteral("docVM"), QVariant::fromValue(docVM)},
                            {QStringLiteral("shareAtStart"), shareAt},
                            {QStringLiteral("resultAtStart"), result}};
        ready(QString());
    };
}

AllAchievements tourAchievements()
{
    const auto badge = [](qint64 id, const char *name, qint64 count, const char *day) {
        return Badge{id,
                     QString::fromUtf8(name),
                     QStringLiteral("badge.png"),
                     id,
                     true,
                     count,
                     QString::fromLatin1(day),
                     std::nullopt,
                     std::nullopt};
    };
    Certificate summary;
    summary.count = 3;
    summary.lastEarnedOn = QStringLiteral("2026-06-21");
    return {{badge(71, "Complaint solver", 2, "2026-03-14"), badge(72, "Quick learner", 1, "2026-04-02"),
             badge(73, "Safety first", 12, "2026-06-21")},
            summary};
}

QList<Certificate> tourCertificates()
{
    const auto certificate = [](qint64 id, const char *name, const char *day) {
        Certificate row;
        row.id = id;
        row.typeName = QString::fromUtf8(name);
        row.earnedOn = QString::fromLatin1(day);
        row.certificateUrl =
            QStringLiteral("https://localhost/storage/course-media/certificate-%1.pdf").arg(id);
        row.imageUrl =
            QStringLiteral("https://localhost/storage/course-media/certificate-%1-image.png").arg(id);
        return row;
    };
    return {certificate(9101, "Handling complaints", "2026-03-14"),
            certificate(9102, "Handling complaints", "2026-04-30"),
            certificate(9103, "Fire warden duties", "2026-06-21")};
}

enum class AllState { loading, failed, loaded, list };

TourStep::Prepare allAchievements(AllState state)
{
    return [state](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *model = new AchievementViewModel(scene.owner());
        if (state == AllState::failed)
            model->showAchievementsFailure(
                ServiceError::serverError(AnyError(), QStringLiteral("Server error")));
        if (state == AllState::loaded || state == AllState::list)
            model->showAchievements(tourAchievements());
        if (state == AllState::list) {
            model->startList(Item::certificatesTitle(tourAchievements().certificates), 0);
            model->showCertificates(tourCertificates());
            model->setNavigate(true);
        }
        scene.properties = {{QStringLiteral("achievementsVM"), QVariant::fromValue(model)}};
        ready(QString());
    };
}

// The learner of the leaderboard's pictures and their board: Vesna Thorsrud (user 220) in Harbour
// Operations, among 30 colleagues; `place` is her index on the board, -1 when the board holds her not.
LeaderBoardRankModel tourStanding(qint64 groupRank)
{
    LeaderBoardRankModel rank;
    rank.id = 220;
    rank.name = QStringLiteral("Vesna Thorsrud");
    // Her credits fit her place: between her neighbours' on the board, below all of them past its end.
    rank.creditScore =
        groupRank <= 30 ? QString::number(90.75 - 2.0 * double(groupRank - 1)) : QStringLiteral("31.75");
    rank.organization = LeaderBoardGroup{1, QStringLiteral("Fjordline Logistics"), 64};
    rank.group = LeaderBoardGroup{6, QStringLiteral("Harbour Operations"), groupRank};
    return rank;
}

QList<LeaderBoardData> tourBoard(int place)
{
    static const char *const names[] = {"Aksel Bakken",   "Britt Dahle",  "Cecilie Engen", "Dag Fosse",
                                        "Eirik Haugen",   "Frida Lunde",  "Geir Moen",     "Hedda Nygård",
                                        "Ingrid Rønning", "Jakob Sæther", "Kari Tangen",   "Leif Vik"};
    QList<LeaderBoardData> rows;
    for (int at = 0; at < 30; ++at) {
        LeaderBoardData row;
        row.rank = at + 1;
        row.userId = 220001 + at;
        row.name = QString::fromUtf8(names[at % 12]);
        row.creditScore =
            at % 4 == 1 ? QStringLiteral("%1.5").arg(90 - at * 2) : QString::number(90 - at * 2);
        if (at == place) {
            row = LeaderBoardData::fromRank(tourStanding(at + 1), false);
        }
        rows.append(row);
    }
    return rows;
}

QStringList tourBoardNames()
{
    return {QStringLiteral("Harbour Operations"), QStringLiteral("Vesna Thorsrud"),
            QStringLiteral("Aksel Bakken"),       QStringLiteral("Britt Dahle"),
            QStringLiteral("Cecilie Engen"),      QStringLiteral("Dag Fosse"),
            QStringLiteral("Eirik Haugen"),       QStringLiteral("Frida Lunde"),
            QStringLiteral("Geir Moen"),          QStringLiteral("Hedda Nygård"),
            QStringLiteral("Ingrid Rønning"),     QStringLiteral("Jakob Sæther"),
            QStringLiteral("Kari Tangen"),        QStringLiteral("Leif Vik")};
}

// The board with Vesna at `place` (-1: not loaded), scrolled to `contentY`, in `page`.
TourStep::Prepare leaderBoardPage(int place, double contentY, const QString &page = QStringLiteral("list"),
                                  bool pickerOpen = false)
{
    return [place, contentY, page, pickerOpen](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *profile = new ProfileViewmodel(scene.owner());
        const LeaderBoardRankModel standing = tourStanding(place >= 0 ? place + 1 : 47);
        scene.properties = {{QStringLiteral("profileViewmodel"), QVariant::fromValue(profile)},
                            {QStringLiteral("leaderBoardRankModel"), QVariant::fromValue(standing)},
                            {QStringLiteral("fromParentGroup"), false},
                            {QStringLiteral("loadsOnAppearing"), false},
                            {QStringLiteral("previewRows"), QVariant::fromValue(tourBoard(place))},
                            {QStringLiteral("previewPage"), page},
                            {QStringLiteral("startContentY"), contentY},
                            {QStringLiteral("pickerOpenAtStart"), pickerOpen}};
        ready(QString());
    };
}

TourStep::Prepare pickerPreview(DropDownPickerState::State state)
{
    return [state](TourScene &scene, std::function<void(const QString &)> ready) {
        scene.properties = {{QStringLiteral("pickerState"), state == DropDownPickerState::top
                                                                ? QStringLiteral("top")
                                                                : QStringLiteral("bottom")}};
        ready(QString());
    };
}

} // namespace

void addAchievementsTourSteps(TourRegistry &registry)
{
    const QStringList boardNames = tourBoardNames();
    registry.add(
        {QStringLiteral("leaderboard-own-row-in-place.png"), QStringLiteral("LeaderBoardView"),
         QStringLiteral("The group board with the learner's row in its place (ranks 1, 2, 3 on hexagons)"),
         QStringLiteral("screens"), leaderBoardPage(3, 0)},
        boardNames);
    registry.add({QStringLiteral("leaderboard-pinned-top.png"), QStringLiteral("LeaderBoardView"),
                  QStringLiteral("The learner's row pinned at the top, scrolled past it"),
                  QStringLiteral("screens"), leaderBoardPage(3, 700)},
                 boardNames);
    registry.add({QStringLiteral("leaderboard-pinned-bottom.png"), QStringLiteral("LeaderBoardView"),
                  QStringLiteral("The learner's row (rank 12) pinned at the bottom until it is scrolled to"),
                  QStringLiteral("screens"), leaderBoardPage(11, 0)},
                 boardNames);
    registry.add({QStringLiteral("leaderboard-not-loaded.png"), QStringLiteral("LeaderBoardView"),
                  QStringLiteral("The learner's row pinned below a board whose loaded pages do not hold it"),
                  QStringLiteral("screens"), leaderBoardPage(-1, 0)},
                 boardNames);
    registry.add({QStringLiteral("leaderboard-picker-open.png"), QStringLiteral("LeaderBoardView"),
                  QStringLiteral("The period picker open below its header, over the board"),
                  QStringLiteral("screens"), leaderBoardPage(3, 0, QStringLiteral("list"), true)},
                 boardNames);
    registry.add({QStringLiteral("leaderboard-picker-down.png"), QStringLiteral("DropDownPickerPreview"),
                  QStringLiteral("The period picker opening downwards"), QStringLiteral("screens"),
                  pickerPreview(DropDownPickerState::bottom)});
    registry.add({QStringLiteral("leaderboard-picker-up.png"), QStringLiteral("DropDownPickerPreview"),
                  QStringLiteral("The period picker opening upwards"), QStringLiteral("screens"),
                  pickerPreview(DropDownPickerState::top)});
    registry.add({QStringLiteral("leaderboard-empty.png"), QStringLiteral("LeaderBoardView"),
                  QStringLiteral("A board without rows"), QStringLiteral("screens"),
                  leaderBoardPage(3, 0, QStringLiteral("empty"))},
                 {QStringLiteral("Harbour Operations")});
    registry.add({QStringLiteral("leaderboard-failed.png"), QStringLiteral("LeaderBoardView"),
                  QStringLiteral("A board that failed to load, with its retry"), QStringLiteral("screens"),
                  leaderBoardPage(3, 0, QStringLiteral("error"))},
                 {QStringLiteral("Harbour Operations")});

    const QString screens = QStringLiteral("screens");
    const QStringList cardTexts = courseAchievementTexts();
    registry.add({QStringLiteral("achievements-course-tab.png"), QStringLiteral("AchievementsView"),
                  QStringLiteral("A course's achievements: a certificate and a badge of each subject"),
                  screens, courseTab(courseAchievements())},
                 cardTexts);
    registry.add({QStringLiteral("achievements-course-tab-empty.png"), QStringLiteral("AchievementsView"),
                  QStringLiteral("A course without achievements"), screens, courseTab({})});
    registry.add({QStringLiteral("achievements-course-sharing.png"), QStringLiteral("AchievementsView"),
                  QStringLiteral("The sharing panel of a course's certificate"), screens,
                  courseTab(courseAchievements(), 0)},
                 cardTexts);
    registry.add({QStringLiteral("achievements-share-success.png"), QStringLiteral("AchievementsView"),
                  QStringLiteral("A LinkedIn share's success"), screens,
                  courseTab(courseAchievements(), -1, true, false)},
                 cardTexts);
    registry.add({QStringLiteral("achievements-share-failed.png"), QStringLiteral("AchievementsView"),
                  QStringLiteral("A LinkedIn share's failure"), screens,
                  courseTab(courseAchievements(), -1, true, true)},
                 cardTexts);
    const QStringList badgeNames{QStringLiteral("Complaint solver"), QStringLiteral("Quick learner"),
                                 QStringLiteral("Safety first")};
    registry.add({QStringLiteral("achievements-all-loading.png"), QStringLiteral("AllAchievementsView"),
                  QStringLiteral("Every achievement while they load"), screens,
                  allAchievements(AllState::loading)});
    registry.add({QStringLiteral("achievements-all-failed.png"), QStringLiteral("AllAchievementsView"),
                  QStringLiteral("Every achievement after a failed load"), screens,
                  allAchievements(AllState::failed)});
    registry.add({QStringLiteral("achievements-all-loaded.png"), QStringLiteral("AllAchievementsView"),
                  QStringLiteral("Every achievement: the certificates, then each badge kind"), screens,
                  allAchievements(AllState::loaded)},
                 badgeNames);
    registry.add({QStringLiteral("achievements-certificate-list.png"), QStringLiteral("AllAchievementsView"),
                  QStringLiteral("The learner's certificates"), screens, allAchievements(AllState::list)},
                 {QStringLiteral("Handling complaints"), QStringLiteral("Fire warden duties")});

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
