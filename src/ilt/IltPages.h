#pragma once

#include "course/CourseDetail.h"
#include "course/CourseDetailViewModel.h"
#include "home/HomeFeedRecords.h"
#include "ilt/ILTCourses.h"
#include "shell/ScreenRegistry.h"

#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

// The instructor-led course screens this area builds for the screen registry.
namespace IltPages {

// The arguments of the `iltMain` kind: the list item ("iltCourse", an ILTCourses), and optionally the
// course detail view model ("viewModel"), whether the course was reached from the feedback flow
// ("isFromFeedBack") and the copy link's host ("copyLinkHost", checked by the landing).
ScreenArguments entryArguments();

// Registers the entry (ILTMainView.qml) as the `iltMain` kind, the destination of the browse list's
// cards, the landing's "iltCourse" links, pushes, learning-path items and to-do entries. A refused
// open shows the deleted-course page.
// Also registers the enrolled detail (ILTCourseDetailsEnrolledView.qml) as `iltCourseDetailsEnrolled`,
// the Browse tab's instructor-led category (ILTCourseView.qml) as `iltCourse` and the
// feed's instructor-led card (ILTFeedCardView.qml) as `iltFeedCard`.
void registerEntry(ScreenRegistry &registry);

// The `iltCourseDetailsEnrolled` kind, which the entry shows for an enrolled learner: the entry's
// detail view model ("viewModel"), the detail it loaded ("courseDetails"), and optionally the
// from-feedback, back and feed flags and the language model the bar's capsule raises.
ScreenArguments enrolledArguments();

// The `iltCourse` kind: the root's list view model ("viewModel"), and the host's option state
// ("hostState") and main view model ("mainViewModel") the cards' "more" buttons write.
ScreenArguments browseArguments();
// The `iltFeedCard` kind: the feed item ("feedCourse"), the option state as above, and whether the
// picture's shimmer starts shown ("showShimmer", true by default).
ScreenArguments feedCardArguments();

} // namespace IltPages

// The instructor-led screens' typed openers, offered to the screens: each gives the arguments of its
// kind.
class IltScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit IltScreens(QObject *parent = nullptr) : QObject(parent) {}

    // IltRoutes::openEntry's arguments; `course` is an ILTCourses.
    Q_INVOKABLE static QVariantMap entry(const QVariant &course, bool isFromFeedBack = false);
    // IltRoutes::openEnrolledDetail's; `courseDetails` is the CourseDetail the entry loaded.
    Q_INVOKABLE static QVariantMap enrolledDetail(CourseDetailViewModel *viewModel,
                                                  const QVariant &courseDetails, bool isFromFeedBack = false,
                                                  bool backBool = false, bool isActiveFromFeed = false);
    Q_INVOKABLE static QVariantMap browseList(QObject *viewModel, QObject *hostState = nullptr,
                                              QObject *mainViewModel = nullptr);
    // IltRoutes::openFeedCard's; `item` is a FeedData.
    Q_INVOKABLE static QVariantMap feedCard(const QVariant &item, bool showShimmer = true);
};
