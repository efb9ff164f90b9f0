#include "app/StandardTour.h"
#include "base/SettingsStore.h"
#include "course/DocumentViewModel.h"
#include "filter/FilterKeys.h"
#include "home/HomeFeedRecords.h"
#include "kit/JSONCoding.h"
#include "learningpath/BrowseLearningPathViewModel.h"
#include "learningpath/LearningPathData.h"
#include "learningpath/LearningPathPreviewDetailViewModel.h"
#include "learningpath/LearningPathTourSamples.h"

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

} // namespace

// The demo server's starter path, as a learner sees it in the state asked for.
LearningPathData LearningPathTourSamples::samplePath(bool available, bool completed, bool enrolled)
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
QStringList LearningPathTourSamples::pathNames()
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

namespace {

using LearningPathTourSamples::pathNames;
using LearningPathTourSamples::samplePath;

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

// ---- the Browse category and the feed card

// The Browse list's paths, one of each status: yet to start, in progress, completed, overdue, new.
QList<BrowseLearningData> browseRows()
{
    const char *const json = R"([
      {"id": 61, "name": "Health + Safety basics", "progress": 0, "is_enrolled": true,
       "learning_path_level": {"id": 1, "name": "Beginner"}, "items_count": {"course": 2, "activity": 1}},
      {"id": 62, "name": "Sales & Service for new starters", "progress": 1, "is_enrolled": true,
       "learning_path_level": {"id": 2, "name": "Intermediate"}, "items_count": {"course": 1, "activity": 0}},
      {"id": 63, "name": "#release notes for team leads", "progress": 2, "is_enrolled": true,
       "learning_path_level": {"id": 3, "name": "Advanced"}, "items_count": {"course": 0, "activity": 3}},
      {"id": 64, "name": "Forklift refresher", "progress": 3, "is_enrolled": true,
       "learning_path_level": {"id": 2, "name": "Intermediate"}, "items_count": {"course": 3, "activity": 2}},
      {"id": 65, "name": "Complaint handling in depth", "new_status": true, "is_enrolled": false,
       "learning_path_level": {"id": 2, "name": "Intermediate"}, "items_count": {"course": 1, "activity": 1}}])";
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    const Result<QList<BrowseLearningData>, AnyError> rows =
        decoder.decode<QList<BrowseLearningData>>(QByteArray(json));
    return rows.isSuccess() ? rows.value() : QList<BrowseLearningData>();
}

QStringList browseNames()
{
    QStringList names;
    for (const BrowseLearningData &row : browseRows())
        names.append(row.name.value_or(QString()));
    // The level names, which the cards show as the server writes them.
    names << QStringLiteral("Beginner") << QStringLiteral("Intermediate") << QStringLiteral("Advanced");
    return names;
}

enum class BrowseState { loading, list, filtered, loadingMore, empty, error, deleted };

TourStep::Prepare browsePage(BrowseState state)
{
    return [state](TourScene &scene, std::function<void(const QString &)> ready) {
        using PageResult = Result<LearningResult, ServiceError>;
        if (state == BrowseState::filtered) {
            // The filter the sheet stored; the learner's own choice comes back with the scene's end.
            const QString key = FilterKeys::isBrowseLearningPathFilterApplied();
            const QVariant before = SettingsStore::standard().value(key);
            SettingsStore::standard().setValue(key, true);
            QObject::connect(scene.owner(), &QObject::destroyed, [key, before] {
                if (before.isValid())
                    SettingsStore::standard().setValue(key, before);
                else
                    SettingsStore::standard().remove(key);
            });
        }
        auto *list = new BrowseLearningPathViewModel(scene.owner());
        list->setNoOfLearningPathFilters(state == BrowseState::filtered ? 2 : 0);
        list->setPageSource([state](bool filtered, int page, BrowseLearningPathViewModel::PageReply reply) {
            LearningResult result;
            result.data = browseRows();
            switch (state) {
            case BrowseState::loading:
                return;
            case BrowseState::filtered:
                if (filtered)
                    result.data = result.data.mid(3);
                break;
            case BrowseState::loadingMore:
                // Five of ten, the next page on its way.
                if (page > 1)
                    return;
                result.total = 10;
                reply(PageResult::success(result), 200);
                return;
            case BrowseState::empty:
                result.data.clear();
                break;
            case BrowseState::error:
                reply(PageResult::failure(ServiceError::noInternetConnection(AnyError(), QString())),
                      std::nullopt);
                return;
            case BrowseState::deleted:
                reply(PageResult::failure(ServiceError::serverError(AnyError(), QStringLiteral("Not found"))),
                      404);
                return;
            case BrowseState::list:
                break;
            }
            result.total = result.data.size();
            reply(PageResult::success(result), 200);
        });
        scene.properties = {{QStringLiteral("browseLearningPathVm"), QVariant::fromValue(list)}};
        ready(QString());
    };
}

TourStep::Prepare browseCard(qsizetype index, bool foreignLink = false)
{
    return [index, foreignLink](TourScene &scene, std::function<void(const QString &)> ready) {
        const BrowseLearningData row = browseRows().value(index);
        scene.properties = {{QStringLiteral("learningPath"), QVariant::fromValue(row)},
                            {QStringLiteral("name"), row.name.value_or(QString())}};
        if (foreignLink)
            scene.properties.insert(QStringLiteral("copyLinkHost"),
                                    QStringLiteral("https://learn.othercompany.example"));
        ready(QString());
    };
}

TourStep::Prepare feedCard(const char *json, bool showShimmer)
{
    const QByteArray text(json);
    return [text, showShimmer](TourScene &scene, std::function<void(const QString &)> ready) {
        JSONDecoder decoder;
        decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
        const Result<FeedData, AnyError> item = decoder.decode<FeedData>(text);
        if (!item.isSuccess()) {
            ready(QStringLiteral("the tour's feed item does not decode"));
            return;
        }
        scene.properties = {{QStringLiteral("feedLearningPath"), QVariant::fromValue(item.value())},
                            {QStringLiteral("showShimmer"), showShimmer}};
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

    // The Browse tab's learning-path category, its cards and the feed's learning-path card.
    const QStringList rows = browseNames();
    const auto addBrowse = [&](const char *file, const char *component, const char *title,
                               TourStep::Prepare prepare, QStringList shown) {
        registry.add({QString::fromLatin1(file), QString::fromLatin1(component), QString::fromLatin1(title),
                      screens, std::move(prepare)},
                     shown);
    };
    addBrowse("lp-browse-loading.png", "LearningPathMainView",
              "The learning paths while their first page loads", browsePage(BrowseState::loading), {});
    addBrowse("lp-browse-list.png", "LearningPathMainView", "The learning paths, one card of each status",
              browsePage(BrowseState::list), rows);
    addBrowse("lp-browse-filtered.png", "LearningPathMainView", "The learning paths under the stored filter",
              browsePage(BrowseState::filtered), rows);
    addBrowse("lp-browse-loading-more.png", "LearningPathMainView",
              "The learning paths with the next page on its way", browsePage(BrowseState::loadingMore), rows);
    addBrowse("lp-browse-empty.png", "LearningPathMainView", "No learning paths",
              browsePage(BrowseState::empty), {});
    addBrowse("lp-browse-error.png", "LearningPathMainView",
              "The learning paths after a failed load, with retry", browsePage(BrowseState::error), {});
    addBrowse("lp-browse-deleted.png", "LearningPathMainView", "The learning paths answered with 404",
              browsePage(BrowseState::deleted), {});
    const char *const statuses[] = {"yet-to-start", "in-progress", "completed", "overdue", "new"};
    for (qsizetype i = 0; i < 5; ++i) {
        const QByteArray file = QByteArray("lp-card-") + statuses[i] + ".png";
        const QByteArray title = QByteArray("A learning-path card: ") + statuses[i];
        addBrowse(file.constData(), "LearningPathCardView", title.constData(), browseCard(i), rows);
    }
    addBrowse("lp-card-foreign-link.png", "LearningPathCardView",
              "A card reached through another platform's link: the deleted page", browseCard(0, true), {});

    const char *const newPath =
        R"j({"type": "new_learning_path_publish", "updated_at": "2026-03-05T09:30:00.000Z",
        "data": {"learning_path_id": 51, "learning_path_name": "New starter path", "learning_path_level": "Beginner",
        "course_count": 3, "learning_activity_count": 2}})j";
    const char *const enrolment = R"j({"type": "learning_path_enrollment", "is_subscribed": true,
        "updated_at": "2026-03-06T09:30:00.000Z", "data": {"learning_path_id": 53,
        "learning_path_name": "Customer care essentials", "learning_path_level": "Intermediate", "course_count": 2}})j";
    const char *const due =
        R"j({"type": "learning_path_due_date_reminder", "updated_at": "2026-03-07T09:30:00.000Z",
        "due_date": "2026-04-01", "data": {"learning_path_id": 54, "learning_path_name": "Warehouse safety path",
        "course_count": 1, "learning_activity_count": 1}})j";
    const QStringList feedNames{
        QStringLiteral("New starter path"), QStringLiteral("Customer care essentials"),
        QStringLiteral("Warehouse safety path"), QStringLiteral("Beginner"), QStringLiteral("Intermediate")};
    addBrowse("lp-feed-new.png", "LearningPathFeedCardView", "A new learning path in the feed, shimmering",
              feedCard(newPath, true), feedNames);
    addBrowse("lp-feed-new-loaded.png", "LearningPathFeedCardView",
              "A new learning path in the feed, no shimmer", feedCard(newPath, false), feedNames);
    addBrowse("lp-feed-enrolment.png", "LearningPathFeedCardView", "An enrolment from a followed topic",
              feedCard(enrolment, true), feedNames);
    addBrowse("lp-feed-enrolment-loaded.png", "LearningPathFeedCardView", "An enrolment, no shimmer",
              feedCard(enrolment, false), feedNames);
    addBrowse("lp-feed-due.png", "LearningPathFeedCardView", "A learning path due soon", feedCard(due, true),
              feedNames);
    addBrowse("lp-feed-due-loaded.png", "LearningPathFeedCardView", "A learning path due soon, no shimmer",
              feedCard(due, false), feedNames);
}
