#pragma once

#include "course/CourseDetailViewModel.h"
#include "course/MyCourseDetailViewModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

// The rules of the enrolled detail of an instructor-led course as far as its about tab needs a host:
// the content under the bar by the detail view model's state, the alert the about tab's un-enrol
// button raises (refused without "self_enroll_courses" in the current permission list, as for a
// self-paced course), its "yes" leaving the course by the instructor-led request, the un-enrolled
// notice closing the screen, and the back control.
class ILTEnrolledDetailRules : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(CourseDetailViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    // The detail the creator loaded (a CourseDetail): the bar's title, and the id for retry and
    // un-enrolment.
    Q_PROPERTY(QVariant courseDetails READ courseDetails WRITE setCourseDetails NOTIFY courseDetailsChanged)
    Q_PROPERTY(QString title READ title NOTIFY courseDetailsChanged)
    Q_PROPERTY(qint64 courseId READ courseId NOTIFY courseDetailsChanged)
    Q_PROPERTY(Content content READ content NOTIFY contentChanged)
    Q_PROPERTY(QString alertTitleKey READ alertTitleKey NOTIFY alertChanged)
    Q_PROPERTY(QString alertMessageKey READ alertMessageKey NOTIFY alertChanged)
    Q_PROPERTY(bool alertAsks READ alertAsks NOTIFY alertChanged)

public:
    // What shows under the bar: the course (the about tab), the loading animation, the error page
    // with its retry, the server's empty message, the archived, deleted or restricted page, or
    // nothing (any other status).
    enum class Content { course, loading, failure, noData, archived, deleted, restricted, none };
    Q_ENUM(Content)

    explicit ILTEnrolledDetailRules(QObject *parent = nullptr);

    static Content contentFor(const CourseDetailViewModel &viewModel);

    CourseDetailViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(CourseDetailViewModel *viewModel);
    QVariant courseDetails() const { return m_courseDetails; }
    void setCourseDetails(const QVariant &courseDetails);
    QString title() const;
    qint64 courseId() const;
    Content content() const;
    MyCourseDetailViewModel::AlertContent alert() const;
    QString alertTitleKey() const;
    QString alertMessageKey() const;
    bool alertAsks() const { return alert() == MyCourseDetailViewModel::unenrolConfirmation; }

    Q_INVOKABLE void retry();
    // "yes" of the confirmation.
    Q_INVOKABLE void alertConfirmed();
    // "no", the one button of a notice, or Escape. Closing the un-enrolled notice closes the screen.
    Q_INVOKABLE void alertDismissed();
    // The back control's steps; the screen then closes.
    Q_INVOKABLE void back();

signals:
    void viewModelChanged();
    void courseDetailsChanged();
    void contentChanged();
    void alertChanged();
    void dismissRequested();

private:
    QPointer<CourseDetailViewModel> m_viewModel;
    QVariant m_courseDetails;
};
