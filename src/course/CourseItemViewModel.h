#pragma once

#include "base/MainTabBarItem.h"
#include "course/Course.h"
#include "kit/AnyError.h"
#include "kit/Result.h"
#include "shell/ScreenRegistry.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

class ImageLoader;

// One course card: the course's cover picture, loaded once without a token. Until it has loaded, and
// again after a failed load, the card shows the "courseItem" placeholder; the placeholder course
// (id -1) loads nothing and pulses instead.
//
// It also holds the card's rules: the bottom row of the tab the card is shown in, the status element,
// the credit badge, the option sheet's values and what a tap does. Every way of opening the course
// from the card (its body and its forward arrow) goes through tap(), so one gate decides.
class CourseItemViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The card's course (a Course) and the tab it is shown in (a MainTabBarItem); a list's card is
    // given both by its row.
    Q_PROPERTY(QVariant course READ courseValue WRITE setCourseValue NOTIFY cardChanged)
    Q_PROPERTY(int mainTabBarItem READ mainTabBarItemIndex WRITE setMainTabBarItemIndex NOTIFY cardChanged)
    Q_PROPERTY(qint64 courseId READ courseId NOTIFY cardChanged)
    Q_PROPERTY(QString name READ name NOTIFY cardChanged)
    Q_PROPERTY(QString category READ category NOTIFY cardChanged)
    Q_PROPERTY(QString level READ level NOTIFY cardChanged)
    Q_PROPERTY(QString imageUrl READ imageUrlText NOTIFY cardChanged)
    Q_PROPERTY(bool isArchived READ isArchived NOTIFY cardChanged)
    // "none" (home, journal), "todo" (type tag and overdue tag) or "browse" (level, status, arrow).
    Q_PROPERTY(QString bottomRow READ bottomRow NOTIFY cardChanged)
    // The options button; not in the to-do tab.
    Q_PROPERTY(bool showsOptions READ showsOptions NOTIFY cardChanged)
    Q_PROPERTY(bool isSelfPaced READ isSelfPaced NOTIFY cardChanged)
    // The type tag's text in the current language.
    Q_PROPERTY(QString typeText READ typeText NOTIFY cardChanged)
    Q_PROPERTY(bool isOverdue READ isOverdue NOTIFY cardChanged)
    // The browse row's status element: "overdue", "new", "chip" or "none".
    Q_PROPERTY(QString statusElement READ statusElement NOTIFY cardChanged)
    // The status chip (when statusElement is "chip"): picture, text and the colour names of both.
    Q_PROPERTY(QString statusAsset READ statusAsset NOTIFY cardChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY cardChanged)
    Q_PROPERTY(QString statusTextColor READ statusTextColor NOTIFY cardChanged)
    Q_PROPERTY(QString statusIconColor READ statusIconColor NOTIFY cardChanged)
    Q_PROPERTY(bool showsCreditBadge READ showsCreditBadge NOTIFY cardChanged)
    Q_PROPERTY(double creditValue READ creditValue NOTIFY cardChanged)
    // The no-permission alert.
    Q_PROPERTY(bool showAlert READ showAlert WRITE setShowAlert NOTIFY showAlertChanged)

    // The loaded cover; a null image while the placeholder shows.
    Q_PROPERTY(QImage image READ image NOTIFY imageChanged)
    Q_PROPERTY(bool showsPlaceholder READ showsPlaceholder NOTIFY imageChanged)
    Q_PROPERTY(QString placeholderName READ placeholderName CONSTANT)
    Q_PROPERTY(double opacity READ opacity NOTIFY opacityChanged)
    // The placeholder course's card fades in and out (0.75 s each way, for ever) while true.
    Q_PROPERTY(bool isPulsing READ isPulsing NOTIFY isPulsingChanged)
    Q_PROPERTY(bool isDetailActive READ isDetailActive WRITE setIsDetailActive NOTIFY isDetailActiveChanged)

public:
    // What a tap on the card (or its forward arrow) does.
    enum class Tap { open, archivedToast, noPermissionAlert, nothing };
    Q_ENUM(Tap)

    // The tap rules: an archived course toasts in the browse tab; a course id that cannot name a
    // course opens nothing; archived courses elsewhere and every course in the to-do tab open; in the
    // other tabs the preview permission decides (alert without it).
    static Tap tapOutcome(const Course &course, MainTabBarItem tab, bool allowPreview);
    // The course screen of the course's type: `selfPacedMain` or `iltMain`.
    static ScreenOpen openFor(const Course &course);
    // The status chip of a status value: asset, text key, text colour, icon colour; empty for a value
    // without a chip.
    struct StatusChip {
        QString asset;
        QString textKey;
        QString textColor;
        QString iconColor;
    };
    static StatusChip statusChip(qint64 status);
    static QString statusElement(const Course &course, MainTabBarItem tab);
    static QString bottomRow(MainTabBarItem tab);

    explicit CourseItemViewModel(QObject *parent = nullptr);
    CourseItemViewModel(Course course, MainTabBarItem mainTabBarItem, QObject *parent = nullptr);
    ~CourseItemViewModel() override;

    QVariant courseValue() const { return QVariant::fromValue(m_course); }
    // Anything but a Course is ignored.
    void setCourseValue(const QVariant &course);
    int mainTabBarItemIndex() const { return int(m_mainTabBarItem); }
    void setMainTabBarItemIndex(int index);
    qint64 courseId() const { return m_course.id; }
    QString name() const { return m_course.name; }
    QString category() const { return m_course.category; }
    QString level() const { return m_course.level; }
    QString imageUrlText() const;
    bool isArchived() const { return m_course.isArchived.value_or(false); }
    QString bottomRow() const { return bottomRow(m_mainTabBarItem); }
    bool showsOptions() const { return m_mainTabBarItem != MainTabBarItem::mytodos; }
    bool isSelfPaced() const { return m_course.type == CourseType::selfPaced; }
    QString typeText() const;
    bool isOverdue() const { return m_course.isOverdueCourse.value_or(false); }
    QString statusElement() const { return statusElement(m_course, m_mainTabBarItem); }
    QString statusAsset() const;
    QString statusText() const;
    QString statusTextColor() const;
    QString statusIconColor() const;
    bool showsCreditBadge() const { return creditValue() != 0; }
    double creditValue() const;
    bool showAlert() const { return m_showAlert; }
    void setShowAlert(bool show);

    // The option sheet's values for this course, by the host's names: snipID, type ("course"),
    // hideReport (true), hideAssignAsTodo, isCourse, isEvent, isSnippet, imageUrl, courseName.
    Q_INVOKABLE QVariantMap optionValues() const;
    // Applies the tap rules with the stored user's preview permission: raises the archived toast or
    // the alert, or asks for the course screen (openRequested). Returns the outcome (a Tap).
    Q_INVOKABLE int tap();
    // The preview permission the rules ask; the stored user's by default (tests swap it).
    void setPreviewPermission(std::function<bool()> allowPreview)
    {
        m_allowPreview = std::move(allowPreview);
    }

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
    void cardChanged();
    void showAlertChanged();
    // The course screen to open: a ScreenKinds value and its arguments.
    void openRequested(int kind, const QVariantMap &arguments);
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
    bool m_showAlert = false;
    std::function<bool()> m_allowPreview;
    ImageLoader *m_imageLoader = nullptr;
};
