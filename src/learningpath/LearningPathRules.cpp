#include "learningpath/LearningPathRules.h"

#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "course/Course.h"
#include "course/CourseRoutes.h"
#include "ilt/ILTCourses.h"
#include "ilt/IltRoutes.h"
#include "kit/Console.h"
#include "learningpath/LearningPathCatagories.h"
#include "state/AppState.h"
#include "state/AppStateBack.h"
#include "todo/TodoRoutes.h"
#include "ui/DateHelpers.h"
#include "ui/TextHelpers.h"

namespace {

const QString activityType = QStringLiteral("learning_activity");
const QString courseType = QStringLiteral("course");

void storeTrue(const QString &key, SettingsStore *store)
{
    ZvUserDefault<bool>(false, key, store).setWrappedValue(true);
}

} // namespace

LearningPathRules::StatusPage LearningPathRules::statusPage(int statusCode)
{
    if (statusCode == 400)
        return StatusPage::archived;
    if (statusCode == 422)
        return StatusPage::restricted;
    return StatusPage::deleted;
}

LearningPathRules::EnrollDecision
LearningPathRules::enrollDecision(const std::optional<LearningPathData> &shown)
{
    if (!shown || !shown->can || !shown->can->enroll ||
        *shown->can->enroll != EnrollmentStatus(EnrollmentStatus::Case::isAvailable))
        return EnrollDecision::unavailable;
    if (shown->id.value_or(0) <= 0)
        return EnrollDecision::missingId;
    return EnrollDecision::enroll;
}

LearningPathRules::EnrollLook LearningPathRules::enrollLook(bool isAvailable)
{
    if (isAvailable)
        return {QStringLiteral("neutralsBase0"), QStringLiteral("primary")};
    return {QStringLiteral("neutrals500"), QStringLiteral("neutrals200")};
}

QString LearningPathRules::countLine(const std::optional<Summary> &summary)
{
    if (!summary)
        return {};
    const qint64 courses = summary->totalCourses.value_or(0);
    const qint64 activities = summary->totalActivities.value_or(0);
    // No count of 1 or more: the row is left out.
    if (courses < 1 && activities < 1)
        return {};
    // Each count is one sentence with its number, singular for 1 and plural from 2.
    const QString courseText =
        courses < 2 ? qtTrId("lpCourseCount").arg(courses) : qtTrId("lpCoursesCount").arg(courses);
    const QString activityText = activities < 2 ? qtTrId("lpActivityCount").arg(activities)
                                                : qtTrId("lpActivitiesCount").arg(activities);
    if (courses != 0 && activities != 0)
        return qtTrId("lpCountsJoined").arg(courseText, activityText);
    return courses != 0 ? courseText : activityText;
}

QString LearningPathRules::categoryLine(const std::optional<Summary> &summary)
{
    if (!summary)
        return QString();
    return categoryPath(summary->category.value_or(QString()), summary->subcategory.value_or(QString()));
}

QString LearningPathRules::durationLine(std::optional<qint64> daysToComplete)
{
    return qtTrId("lpApproxDays").arg(daysToComplete.value_or(0));
}

QString LearningPathRules::itemsHeading(const std::optional<QList<LPItems>> &items)
{
    // The word in the learner's language (the catalogue's "item" and "items").
    return items && items->size() == 1 ? qtTrId("item") : qtTrId("items");
}

double LearningPathRules::descriptionHeight(double descHeight, bool isExpanded)
{
    if (isExpanded)
        return descHeight;
    return descHeight > 50 ? 100 : descHeight;
}

bool LearningPathRules::showsReadMore(double descHeight)
{
    return descHeight > 100;
}

LearningPathRules::CardStatus LearningPathRules::cardStatus(const LPItems &item)
{
    if (item.type == activityType) {
        if (item.isCompleted == false)
            return {false, 0, qtTrId("yetToComplete"), QStringLiteral("priorityHigh")};
        return {false, 0, qtTrId("completed"), QStringLiteral("priorityLow")};
    }
    const qint64 progress = item.courseProgress.value_or(0);
    if (progress == 0)
        return {false, 0, qtTrId("yetToStart"), QStringLiteral("priorityHigh")};
    if (progress == 100)
        return {false, 0, qtTrId("completed"), QStringLiteral("priorityLow")};
    return {true, progress, QString(), QString()};
}

LearningPathRules::ItemRoute LearningPathRules::itemRoute(const LPItems &item,
                                                          const std::optional<LearningPathData> &path)
{
    ItemRoute route;
    if (LearningPathLock::isLocked(item, path))
        return route;
    if (item.type == activityType) {
        route.kind = ScreenKind::todoActivityDetailMain;
        if (item.id.value_or(0) <= 0) {
            route.action = ItemRoute::Action::missingId;
            return route;
        }
        route.action = ItemRoute::Action::open;
        route.id = *item.id;
        route.arguments = TodoRoutes::openActivityDetail(route.id, std::nullopt, false, true).arguments;
        return route;
    }
    // Every other kind is a course; its screen is the self-paced one for "self_paced" exactly.
    const bool selfPaced = item.typeDetails && item.typeDetails->type == QStringLiteral("self_paced");
    route.kind = selfPaced ? ScreenKind::selfPacedMain : ScreenKind::iltMain;
    const qint64 id = item.typeDetails ? item.typeDetails->id.value_or(0) : 0;
    if (id <= 0) {
        route.action = ItemRoute::Action::missingId;
        return route;
    }
    route.action = ItemRoute::Action::open;
    route.id = id;
    if (selfPaced) {
        Course course = Course::sample();
        course.id = id;
        course.name = path ? path->name.value_or(QString()) : QString();
        course.createdAt = course.category = course.level = QString();
        course.creditScore = QString();
        course.image = QString();
        course.accessRight = AccessRight::open;
        course.isPublished = true;
        course.newStatus = false;
        course.isArchived = course.isCompleted = course.isLockedCourse = course.isOverdueCourse = false;
        course.imageUrl.reset();
        course.imageUrlSmall.reset();
        course.status = course.order = course.progress = 0;
        course.type = CourseType::selfPaced;
        route.arguments = CourseRoutes::openSelfPaced(course, false).arguments;
    } else {
        route.arguments = IltRoutes::openEntry(ILTCourses::placeholder(id), false).arguments;
    }
    return route;
}

bool LearningPathRules::offersUnEnroll(const std::optional<LearningPathData> &path)
{
    return path && path->isEnrolled.value_or(false) && path->enrollmentType == QStringLiteral("self");
}

bool LearningPathRules::showsCertificate(const std::optional<LearningPathData> &path)
{
    return path && path->certificate && path->isCompleted.value_or(false);
}

QString LearningPathRules::certificateFileName(const std::optional<LearningPathData> &path)
{
    const QString name =
        path && path->certificateTemplate ? path->certificateTemplate->name.value_or(QString()) : QString();
    // The download service reduces the name to one safe file name in the documents folder. The
    // extension is the file's kind, not a text of the learner's language.
    return name + QStringLiteral(".png");
}

const BackRule::Kind &LearningPathRules::backKind()
{
    // A copied link to a path does not rebuild the root.
    static const BackRule::Kind path{.area = lcLearningPath,
                                     .screen = QStringLiteral("learning path"),
                                     .rebuildingPushes = {QStringLiteral("learning_path_assigned"),
                                                          QStringLiteral("nudge_learning_path_reminder")},
                                     .copyLinkRebuilds = false,
                                     .clears = BackRule::Clears::whenDue};
    return path;
}

bool LearningPathRules::backRebuildsRoot(const std::optional<QString> &fromPush)
{
    return BackRule::rebuildsRoot(backKind(), {fromPush, false});
}

void LearningPathRules::storeUnEnrolled(SettingsStore *store)
{
    storeTrue(StoredKeys::disableCourseListReload(), store);
}

LearningPathRules::BackOutcome LearningPathRules::goBack(AppState &state, SettingsStore *store)
{
    return BackRule::leave(
        backKind(), AppStateBack::entryOf(state),
        [&state] {
            state.setCourse(std::nullopt);
            state.setFromPush(std::nullopt);
            state.setAnnouncementId(std::nullopt);
            state.setFromCopyLink(false);
            state.setTodoEvent(std::nullopt);
            state.setLearningPathId(std::nullopt);
        },
        store);
}

// ---- for the screens

std::optional<LearningPathData> LearningPathScreenRules::recordOf(const QVariant &record)
{
    if (record.metaType() != QMetaType::fromType<LearningPathData>())
        return std::nullopt;
    return record.value<LearningPathData>();
}

QVariantList LearningPathScreenRules::rows(const std::optional<LearningPathData> &path)
{
    QVariantList rows;
    if (!path || !path->items)
        return rows;
    const bool mandatory = path->isMandatory.value_or(false);
    rows.reserve(path->items->size());
    for (qsizetype i = 0; i < path->items->size(); ++i) {
        const LPItems &item = path->items->at(i);
        const LearningPathRules::CardStatus status = LearningPathRules::cardStatus(item);
        const bool activity = item.type == activityType;
        rows.append(QVariantMap{
            {QStringLiteral("index"), int(i)},
            {QStringLiteral("id"), item.id.value_or(0)},
            {QStringLiteral("name"),
             item.typeDetails ? item.typeDetails->name.value_or(QString()) : QString()},
            {QStringLiteral("icon"),
             activity ? QStringLiteral("todoActivity") : QStringLiteral("todoCourse")},
            {QStringLiteral("previewShown"), activity || item.type == courseType},
            {QStringLiteral("locked"), LearningPathLock::isLocked(item, path->items)},
            {QStringLiteral("hasDuration"), item.daysToComplete.has_value()},
            {QStringLiteral("durationLine"), LearningPathRules::durationLine(item.daysToComplete)},
            {QStringLiteral("isProgress"), status.isProgress},
            {QStringLiteral("progress"), status.progress},
            {QStringLiteral("statusText"), status.textKey},
            {QStringLiteral("statusColour"), status.colour},
            {QStringLiteral("dueDate"), item.lpDateUpdated()},
            {QStringLiteral("mandatory"), mandatory}});
    }
    return rows;
}

QVariantMap LearningPathScreenRules::page(const QVariant &record)
{
    const std::optional<LearningPathData> path = recordOf(record);
    const LearningPathData shown = path.value_or(LearningPathData());
    QStringList tags;
    if (shown.tags)
        for (const Tag &tag : *shown.tags)
            if (tag.tag)
                tags.append(*tag.tag);
    const LearningPathRules::EnrollLook look = LearningPathRules::enrollLook(shown.isAvailable);
    // The summary of a page without a record is the placeholder's.
    const std::optional<Summary> summary = path ? shown.summary : LearningPathData::sample().summary;
    return {{QStringLiteral("hasRecord"), path.has_value()},
            {QStringLiteral("id"), shown.id.value_or(0)},
            {QStringLiteral("name"), shown.name.value_or(QString())},
            {QStringLiteral("description"), shown.description.value_or(QString())},
            {QStringLiteral("image"), shown.image.value_or(QString())},
            {QStringLiteral("hasTags"), shown.tags.has_value()},
            {QStringLiteral("tags"), tags},
            {QStringLiteral("itemsHeading"), LearningPathRules::itemsHeading(shown.items)},
            {QStringLiteral("isAvailable"), shown.isAvailable},
            {QStringLiteral("enrollForeground"), look.foreground},
            {QStringLiteral("enrollFace"), look.face},
            {QStringLiteral("offersUnEnroll"), LearningPathRules::offersUnEnroll(path)},
            {QStringLiteral("isCompleted"), shown.isCompleted.value_or(false)},
            {QStringLiteral("isEnrolled"), shown.isEnrolled.value_or(false)},
            {QStringLiteral("countLine"), LearningPathRules::countLine(summary)},
            {QStringLiteral("categoryLine"), LearningPathRules::categoryLine(summary)},
            {QStringLiteral("levelLine"), summary ? summary->level.value_or(QString()) : QString()},
            {QStringLiteral("durationLine"),
             LearningPathRules::durationLine(summary ? summary->daysToComplete : std::nullopt)},
            {QStringLiteral("hasCertificate"), summary && summary->hasCertificate.value_or(false)},
            {QStringLiteral("items"), rows(path)}};
}

QVariant LearningPathScreenRules::itemRoute(const QVariant &record, int index)
{
    const std::optional<LearningPathData> path = recordOf(record);
    if (!path || !path->items || index < 0 || index >= path->items->size())
        return QVariantMap{{QStringLiteral("action"), QStringLiteral("missingId")}};
    const LearningPathRules::ItemRoute route = LearningPathRules::itemRoute(path->items->at(index), path);
    using A = LearningPathRules::ItemRoute::Action;
    const QString action = route.action == A::lock   ? QStringLiteral("lock")
                           : route.action == A::open ? QStringLiteral("open")
                                                     : QStringLiteral("missingId");
    return QVariantMap{{QStringLiteral("action"), action},
                       {QStringLiteral("kind"), int(route.kind)},
                       {QStringLiteral("identifier"), QString::number(route.id)},
                       {QStringLiteral("arguments"), route.arguments}};
}

bool LearningPathScreenRules::isLocked(const QVariant &record, int index)
{
    const std::optional<LearningPathData> path = recordOf(record);
    if (!path || !path->items || index < 0 || index >= path->items->size())
        return false;
    return LearningPathLock::isLocked(path->items->at(index), path);
}

QVariantMap LearningPathScreenRules::certificate(const QVariant &record)
{
    const std::optional<LearningPathData> path = recordOf(record);
    const std::optional<LearningCertificate> certificate = path ? path->certificate : std::nullopt;
    const QString earnedOn =
        certificate ? Date::toLocalTime(certificate->earnedOn.value_or(QString()),
                                        QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd MMM yyyy"))
                    : QString();
    return {{QStringLiteral("shown"), LearningPathRules::showsCertificate(path)},
            {QStringLiteral("earnedOn"), earnedOn},
            {QStringLiteral("hasCertificateUrl"), certificate && certificate->certificateUrl.has_value()},
            {QStringLiteral("certificateUrl"),
             certificate ? certificate->certificateUrl.value_or(QString()) : QString()},
            {QStringLiteral("imageUrl"),
             certificate ? certificate->certificateImageUrl.value_or(QString()) : QString()},
            {QStringLiteral("certificateId"), certificate ? certificate->certificateId.value_or(0) : 0},
            {QStringLiteral("certificateName"), path && path->certificateTemplate
                                                    ? path->certificateTemplate->name.value_or(QString())
                                                    : QString()},
            {QStringLiteral("fileName"), LearningPathRules::certificateFileName(path)}};
}

int LearningPathScreenRules::offsetMultiplier(int index, int selectedIndex)
{
    const QList<LearningPathCatagories> cases = allCases(LearningPathCatagories::learn);
    if (index < 0 || index >= cases.size() || selectedIndex < 0 || selectedIndex >= cases.size())
        return 0;
    return ::offsetMultiplier(cases.at(index), cases.at(selectedIndex));
}
