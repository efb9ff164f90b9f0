#include "course/CourseItemViewModel.h"

#include "auth/ArchiveObserver.h"
#include "base/User.h"
#include "course/CourseIdentity.h"
#include "course/CourseRoutes.h"
#include "course/RecordTexts.h"
#include "ilt/ILTCourses.h"
#include "ilt/IltRoutes.h"
#include "kit/Console.h"
#include "ui/ImageLoader.h"
#include "ui/PublishedValue.h"

#include <QPointer>

#include <utility>

CourseItemViewModel::Tap CourseItemViewModel::tapOutcome(const Course &course, MainTabBarItem tab,
                                                         bool allowPreview)
{
    const bool archived = course.isArchived.value_or(false);
    if (archived && tab == MainTabBarItem::browse)
        return Tap::archivedToast;
    // No screen is opened for an id that names no course (the placeholder's -1, or 0).
    if (!canNameCourse(course.id))
        return Tap::nothing;
    if (archived || tab == MainTabBarItem::mytodos)
        return Tap::open;
    return allowPreview ? Tap::open : Tap::noPermissionAlert;
}

ScreenOpen CourseItemViewModel::openFor(const Course &course)
{
    if (course.type == CourseType::selfPaced)
        return CourseRoutes::openSelfPaced(course, false);
    ILTCourses iltCourse = ILTCourses::placeholder(course.id);
    iltCourse.name = course.name;
    return IltRoutes::openEntry(iltCourse, false);
}

CourseItemViewModel::StatusChip CourseItemViewModel::statusChip(qint64 status)
{
    switch (status) {
    case 0:
        return {QStringLiteral("yetToStart"), QStringLiteral("yetToStart"), QStringLiteral("priorityHigh"),
                QStringLiteral("priorityHigh")};
    case 1:
        return {QStringLiteral("inProgress"), QStringLiteral("ongoing"), QStringLiteral("priorityMedium"),
                QStringLiteral("priorityMedium")};
    case 2:
        return {QStringLiteral("completedStatus"), QStringLiteral("completed"), QStringLiteral("success"),
                QStringLiteral("priorityLow")};
    default:
        return {};
    }
}

QString CourseItemViewModel::statusElement(const Course &course, MainTabBarItem tab)
{
    if (course.isOverdueCourse.value_or(false))
        return QStringLiteral("overdue");
    if (!course.status)
        return course.newStatus && tab == MainTabBarItem::browse ? QStringLiteral("new")
                                                                 : QStringLiteral("none");
    return statusChip(*course.status).asset.isEmpty() ? QStringLiteral("none") : QStringLiteral("chip");
}

QString CourseItemViewModel::bottomRow(MainTabBarItem tab)
{
    switch (tab) {
    case MainTabBarItem::mytodos:
        return QStringLiteral("todo");
    case MainTabBarItem::browse:
        return QStringLiteral("browse");
    case MainTabBarItem::home:
    case MainTabBarItem::myJournal:
        break;
    }
    return QStringLiteral("none");
}

CourseItemViewModel::CourseItemViewModel(QObject *parent)
    : CourseItemViewModel(Course::sample(), MainTabBarItem::home, parent)
{
}

CourseItemViewModel::CourseItemViewModel(Course course, MainTabBarItem mainTabBarItem, QObject *parent)
    : QObject(parent), m_course(std::move(course)), m_mainTabBarItem(mainTabBarItem),
      m_allowPreview([] { return Permission::allowPreviewCourse(); }),
      m_imageLoader(new ImageLoader(QImage(), nullptr, nullptr, this))
{
}

void CourseItemViewModel::setCourseValue(const QVariant &course)
{
    if (!course.canConvert<Course>())
        return;
    Course next = course.value<Course>();
    if (next.hasSameFields(m_course))
        return;
    const bool otherCover = next.imageUrl != m_course.imageUrl || next.id != m_course.id;
    m_course = std::move(next);
    if (otherCover && !m_image.isNull()) {
        m_image = QImage();
        emit imageChanged();
    }
    emit cardChanged();
}

void CourseItemViewModel::setMainTabBarItemIndex(int index)
{
    if (index < 0 || index > int(MainTabBarItem::myJournal) || index == int(m_mainTabBarItem))
        return;
    m_mainTabBarItem = MainTabBarItem(index);
    emit cardChanged();
}

QString CourseItemViewModel::imageUrlText() const
{
    return m_course.imageUrl ? m_course.imageUrl->toString() : QString();
}

QString CourseItemViewModel::typeText() const
{
    return isSelfPaced() ? qtTrId("selfPaced") : qtTrId("instructorLed");
}

QString CourseItemViewModel::statusAsset() const
{
    return m_course.status ? statusChip(*m_course.status).asset : QString();
}

QString CourseItemViewModel::statusText() const
{
    // Literal ids, so that the catalogue check finds each one.
    switch (m_course.status.value_or(-1)) {
    case 0:
        return qtTrId("yetToStart");
    case 1:
        return qtTrId("ongoing");
    case 2:
        return qtTrId("completed");
    default:
        return QString();
    }
}

QString CourseItemViewModel::statusTextColor() const
{
    return m_course.status ? statusChip(*m_course.status).textColor : QString();
}

QString CourseItemViewModel::statusIconColor() const
{
    return m_course.status ? statusChip(*m_course.status).iconColor : QString();
}

double CourseItemViewModel::creditValue() const
{
    return double(RecordTexts::creditScoreValue(m_course.creditScore));
}

void CourseItemViewModel::setShowAlert(bool show)
{
    assignAndNotify(this, m_showAlert, show, &CourseItemViewModel::showAlertChanged);
}

QVariantMap CourseItemViewModel::optionValues() const
{
    return {{QStringLiteral("snipID"), m_course.id},      {QStringLiteral("type"), QStringLiteral("course")},
            {QStringLiteral("hideReport"), true},         {QStringLiteral("hideAssignAsTodo"), false},
            {QStringLiteral("isCourse"), true},           {QStringLiteral("isEvent"), false},
            {QStringLiteral("isSnippet"), false},         {QStringLiteral("imageUrl"), imageUrlText()},
            {QStringLiteral("courseName"), m_course.name}};
}

int CourseItemViewModel::tap()
{
    const Tap outcome = tapOutcome(m_course, m_mainTabBarItem, m_allowPreview ? m_allowPreview() : true);
    switch (outcome) {
    case Tap::archivedToast:
        ArchiveObserver::sharedInstance().setShowAlert(true);
        break;
    case Tap::noPermissionAlert:
        setShowAlert(true);
        break;
    case Tap::open: {
        const ScreenOpen open = openFor(m_course);
        setIsDetailActive(true);
        emit openRequested(int(open.kind), open.arguments);
        break;
    }
    case Tap::nothing:
        break;
    }
    return int(outcome);
}

CourseItemViewModel::~CourseItemViewModel() = default;

void CourseItemViewModel::setIsDetailActive(bool active)
{
    assignAndNotify(this, m_isDetailActive, active, &CourseItemViewModel::isDetailActiveChanged);
}

void CourseItemViewModel::setOpacity(double opacity)
{
    assignAndNotify(this, m_opacity, opacity, &CourseItemViewModel::opacityChanged);
}

void CourseItemViewModel::loadImage()
{
    if (m_course.id == -1) {
        setOpacity(1.0);
        assignAndNotify(this, m_isPulsing, true, &CourseItemViewModel::isPulsingChanged);
        return;
    }
    if (!showsPlaceholder() || m_isLoadingImage)
        return;
    if (!m_course.imageUrl || !m_course.imageUrl->isValid() || m_course.imageUrl->isEmpty()) {
        Console::print(lcCourse, QStringLiteral("Course %1 has no cover address").arg(m_course.id));
        return;
    }
    setOpacity(1.0);
    m_isLoadingImage = true;
    QPointer<CourseItemViewModel> self(this);
    m_imageLoader->load(*m_course.imageUrl, [self](Result<QImage, AnyError> result) {
        if (self)
            self->handleImageLoaderResult(result);
    });
}

void CourseItemViewModel::handleImageLoaderResult(const Result<QImage, AnyError> &result)
{
    m_isLoadingImage = false;
    // A failure brings the placeholder back, so that a later load tries again.
    m_image = result.isSuccess() ? result.value() : QImage();
    emit imageChanged();
}
