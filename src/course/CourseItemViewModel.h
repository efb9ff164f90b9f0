#pragma once

#include "base/MainTabBarItem.h"
#include "course/Course.h"
#include "kit/AnyError.h"
#include "kit/Result.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

class ImageLoader;

// One course card: the course's cover picture, loaded once without a token. Until it has loaded, and
// again after a failed load, the card shows the "courseItem" placeholder; the placeholder course
// (id -1) loads nothing and pulses instead.
class CourseItemViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made for a course in C++")

    // The loaded cover; a null image while the placeholder shows.
    Q_PROPERTY(QImage image READ image NOTIFY imageChanged)
    Q_PROPERTY(bool showsPlaceholder READ showsPlaceholder NOTIFY imageChanged)
    Q_PROPERTY(QString placeholderName READ placeholderName CONSTANT)
    Q_PROPERTY(double opacity READ opacity NOTIFY opacityChanged)
    // The placeholder course's card fades in and out (0.75 s each way, for ever) while true.
    Q_PROPERTY(bool isPulsing READ isPulsing NOTIFY isPulsingChanged)
    Q_PROPERTY(bool isDetailActive READ isDetailActive WRITE setIsDetailActive NOTIFY isDetailActiveChanged)

public:
    CourseItemViewModel(Course course, MainTabBarItem mainTabBarItem, QObject *parent = nullptr);
    ~CourseItemViewModel() override;

    const Course &course() const { return m_course; }
    MainTabBarItem mainTabBarItem() const { return m_mainTabBarItem; }
    QImage image() const { return m_image; }
    bool showsPlaceholder() const { return m_image.isNull(); }
    static QString placeholderName() { return QStringLiteral("courseItem"); }
    double opacity() const { return m_opacity; }
    bool isPulsing() const { return m_isPulsing; }
    bool isDetailActive() const { return m_isDetailActive; }
    void setIsDetailActive(bool active);
    ImageLoader &imageLoader() { return *m_imageLoader; }

    // Loads the cover while the placeholder shows; nothing once it has loaded, while a load is on its
    // way, or for a course without a cover address.
    Q_INVOKABLE void loadImage();
    void handleImageLoaderResult(const Result<QImage, AnyError> &result);

signals:
    void imageChanged();
    void opacityChanged();
    void isPulsingChanged();
    void isDetailActiveChanged();

private:
    void setOpacity(double opacity);

    Course m_course;
    MainTabBarItem m_mainTabBarItem;
    QImage m_image;
    double m_opacity = 1.0;
    bool m_isPulsing = false;
    bool m_isDetailActive = false;
    bool m_isLoadingImage = false;
    ImageLoader *m_imageLoader = nullptr;
};
