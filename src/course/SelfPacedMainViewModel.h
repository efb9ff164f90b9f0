#pragma once

#include "course/Course.h"
#include "course/CourseDetailViewModel.h"
#include "shell/ScreenRegistry.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The one screen through which a self-paced course opens. It makes the course's detail view model
// once, for as long as the screen lives, and the course screens below it share that instance. Each
// appearance of the screen (the first show, and each return from a screen pushed above it) loads the
// detail again; until the reply comes, what was shown stays. What the screen shows follows the
// detail's state alone: the pre-enrolment and enrolled views swap in place when `isEnrolled` changes.
class SelfPacedMainViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The course to open, a Course; only its id is read. Absent is Course::sample() (a routed push
    // that carries no course), which ends on the deleted-course page. A value that is not a Course is
    // refused: the deleted-course page at once, with no request and never the sample's.
    Q_PROPERTY(QVariant selfPacedCourse READ selfPacedCourseValue WRITE setSelfPacedCourse NOTIFY
                   selfPacedCourseChanged)
    Q_PROPERTY(CourseDetailViewModel *viewModel READ viewModel CONSTANT)
    Q_PROPERTY(Content content READ content NOTIFY contentChanged)
    // The status of a status page (400, 404, 410, …); 0 otherwise.
    Q_PROPERTY(int statusCode READ statusCode NOTIFY contentChanged)
    // The failure page's reason is the connection: the detail got no answer at all.
    Q_PROPERTY(bool failureIsNoConnection READ failureIsNoConnection NOTIFY contentChanged)
    // The opener did not know the course's kind: an instructor-led detail hands the screen over to the
    // instructor-led entry (Content::instructorLed), for good.
    Q_PROPERTY(
        bool handsOverByKind READ handsOverByKind WRITE setHandsOverByKind NOTIFY selfPacedCourseChanged)
    // The instructor-led entry's open once handed over (a ScreenKinds value and its arguments).
    Q_PROPERTY(int handOverKind READ handOverKind NOTIFY contentChanged)
    Q_PROPERTY(QVariantMap handOverArguments READ handOverArguments NOTIFY contentChanged)

public:
    // What the screen shows.
    enum class Content {
        loading,
        // The enrolled course (MyCourseDetailView).
        enrolled,
        // The course before enrolment (AllCoursesDetailView).
        notEnrolled,
        // The error page with a retry.
        failure,
        // The empty page.
        noData,
        // The status pages: 404, 400, and the not-found outcome with every other code.
        restricted,
        archived,
        deleted,
        // The course is instructor-led: its own entry is shown in place of this one.
        instructorLed,
    };
    Q_ENUM(Content)

    explicit SelfPacedMainViewModel(QObject *parent = nullptr);

    // The content for a detail state: only `isEnrolled` true opens the enrolled view.
    static Content contentFor(const CourseDetailViewModel::DetailState &state);
    // A failure without any answer from the server (no connection, a time-out).
    static bool isNoConnection(const CourseDetailViewModel::DetailState &state);
    // The instructor-led entry an instructor-led detail hands over to, when the opener asked for it;
    // none for a self-paced detail, any other state, or an opener that knew the kind.
    static std::optional<ScreenOpen> handOverFor(const CourseDetailViewModel::DetailState &state,
                                                 bool handsOverByKind);

    QVariant selfPacedCourseValue() const { return QVariant::fromValue(m_course); }
    const Course &selfPacedCourse() const { return m_course; }
    void setSelfPacedCourse(const QVariant &course);
    CourseDetailViewModel *viewModel() const { return m_viewModel; }
    Content content() const { return m_content; }
    int statusCode() const { return m_viewModel->viewStateStatusCode(); }
    bool failureIsNoConnection() const { return isNoConnection(m_viewModel->viewState()); }
    bool handsOverByKind() const { return m_handsOverByKind; }
    void setHandsOverByKind(bool handsOver);
    int handOverKind() const { return m_handOver ? int(m_handOver->kind) : -1; }
    QVariantMap handOverArguments() const { return m_handOver ? m_handOver->arguments : QVariantMap(); }

    // The screen came on screen (first show or return): the detail loads again.
    Q_INVOKABLE void appeared();
    // The error page's action: the same course again.
    Q_INVOKABLE void retry();

signals:
    void selfPacedCourseChanged();
    void contentChanged();

private:
    void updateContent();

    Course m_course = Course::sample();
    // The course given was not a Course: nothing is loaded.
    bool m_refused = false;
    bool m_handsOverByKind = false;
    // Set once the detail said the course is instructor-led; nothing is loaded here after it.
    std::optional<ScreenOpen> m_handOver;
    CourseDetailViewModel *m_viewModel = nullptr;
    Content m_content = Content::loading;
};
