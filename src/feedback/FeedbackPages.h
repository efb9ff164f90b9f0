#pragma once

#include "course/CourseDetail.h"
#include "shell/ScreenRegistry.h"

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The screens of the feedback area that others reach through the screen registry.
namespace FeedbackPages {

// The session check-in (AttendanceMainView.qml) as the `attendanceMain` kind, given "sectionId".
void registerAttendance(ScreenRegistry &registry);
// The discussion list (DiscussionListView.qml) as the `discussionList` kind, given its "surveys"
// (a list of Survey records, empty when left out). No screen opens it.
void registerDiscussions(ScreenRegistry &registry);

// The course feedback flow (FeedBackShareMainView.qml) as `feedBackShareMain`, given "courseDetails"
// (a CourseDetail), the opener's "isActive" and "isActiveFromFeed", and "feedBackViewModel"; and the
// player's feedback intro (FeedBackShareView.qml) as `feedBackShare`, given the player's page arguments.
void registerFeedback(ScreenRegistry &registry);

} // namespace FeedbackPages

// The feedback screens' typed openers, offered to the screens.
class FeedbackScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FeedbackScreens(QObject *parent = nullptr) : QObject(parent) {}

    // The course a player's or a course screen's view model holds (a CourseDetail), for the flow's
    // "courseDetails"; an invalid value for anything else.
    Q_INVOKABLE static QVariant courseDetailsOf(QObject *source);
    // Whether the feedback card offers the form for the course (a CourseDetail).
    Q_INVOKABLE static bool offersFeedbackCard(const QVariant &courseDetails);
    // The flow's arguments.
    Q_INVOKABLE static QVariantMap flow(const QVariant &courseDetails, QObject *feedBackViewModel,
                                        bool isActive = false, bool isActiveFromFeed = false);
    // The intro's arguments (FeedbackRoutes::openIntro); `courseDetails` a CourseDetail, or anything
    // else for the player's course.
    Q_INVOKABLE static QVariantMap intro(QObject *vm, QObject *containerViewModel, QObject *feedBackViewModel,
                                         bool showCompletionScreen, bool isActiveFromFeed,
                                         const QVariant &courseDetails = QVariant());
};
