#include "course/CourseItemViewModel.h"

#include "kit/Console.h"
#include "ui/ImageLoader.h"
#include "ui/PublishedValue.h"

#include <QPointer>

#include <utility>

CourseItemViewModel::CourseItemViewModel(Course course, MainTabBarItem mainTabBarItem, QObject *parent)
    : QObject(parent), m_course(std::move(course)), m_mainTabBarItem(mainTabBarItem),
      m_imageLoader(new ImageLoader(QImage(), nullptr, nullptr, this))
{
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
