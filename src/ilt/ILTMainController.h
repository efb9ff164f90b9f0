#pragma once

#include "course/CourseDetailViewModel.h"
#include "ilt/ILTCourses.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The rules of the entry screen of one instructor-led course (`iltMain`): it loads the course's detail
// by the list item's id on each appearance and chooses what to show from the detail's state. The
// enrolled detail shows when the detail says so, or when the pre-enrolment detail hands over after an
// enrolment, whichever comes first, and only once. The seat and registration flags come from the list
// item the screen was opened with.
class ILTMainController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The list item, an ILTCourses; only its id, seat flag and enrolment confirmation are read.
    Q_PROPERTY(QVariant iltCourse READ iltCourseValue WRITE setIltCourse NOTIFY iltCourseChanged)
    // The course detail view model the screens below share; one of its own (made for the sample
    // course) when the opener gives none.
    Q_PROPERTY(CourseDetailViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(Content content READ content NOTIFY contentChanged)
    Q_PROPERTY(bool cantEnrolle READ cantEnrolle NOTIFY iltCourseChanged)
    Q_PROPERTY(bool isSeatNotAvailable READ isSeatNotAvailable NOTIFY iltCourseChanged)
    // The error page's texts: the server's words for a refused enrolment, else the general ones.
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY contentChanged)
    // The loaded detail (a CourseDetail) the shown view is made with; invalid before one has come.
    Q_PROPERTY(QVariant courseDetails READ courseDetails NOTIFY contentChanged)
    // The course id as text, for the unregistered-screen page.
    Q_PROPERTY(QString courseIdentifier READ courseIdentifier NOTIFY iltCourseChanged)
    // The id of the detail shown (0 before one has come): a reused view model's reply for the course
    // now opened replaces the previous course's detail.
    Q_PROPERTY(QString shownDetailId READ shownDetailId NOTIFY contentChanged)

public:
    enum class Content {
        loading,
        // The enrolled detail (`iltCourseDetailsEnrolled`).
        enrolled,
        // The detail before enrolment (ILTCourseDetailsEnrollView).
        notEnrolled,
        // The error page with a retry: a failed load, or an enrolment the server refused.
        failure,
        noData,
        // The course is over (400).
        completed,
        // The course is gone: 404, the not-found outcome and every other code.
        deleted,
    };
    Q_ENUM(Content)

    explicit ILTMainController(QObject *parent = nullptr);

    // "REGISTRATION_CLOSE" exactly; any other value or none is false.
    static bool cantEnrolleFor(const ILTCourses &course);
    // The list item's attendee limit is reached (absent is false).
    static bool isSeatNotAvailableFor(const ILTCourses &course);
    // The content of a detail state; `handedOff` is the pre-enrolment detail's hand-off after an
    // enrolment.
    static Content contentFor(const CourseDetailViewModel::DetailState &state, bool handedOff);

    QVariant iltCourseValue() const { return QVariant::fromValue(m_course); }
    const ILTCourses &iltCourse() const { return m_course; }
    void setIltCourse(const QVariant &course);
    CourseDetailViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(CourseDetailViewModel *viewModel);
    Content content() const { return m_content; }
    bool cantEnrolle() const { return cantEnrolleFor(m_course); }
    bool isSeatNotAvailable() const { return isSeatNotAvailableFor(m_course); }
    QString failureMessage() const;
    QVariant courseDetails() const;
    QString shownDetailId() const { return QString::number(m_detailId); }
    qint64 courseId() const { return m_course.id; }
    QString courseIdentifier() const { return QString::number(m_course.id); }

    // The screen came on screen (first show or return): the detail loads again.
    Q_INVOKABLE void appeared();
    // The error page's action: the detail of this course again (a refused enrolment is answered).
    Q_INVOKABLE void retry();
    // The pre-enrolment detail's timed hand-off after an enrolment.
    Q_INVOKABLE void handOff();

signals:
    void iltCourseChanged();
    void viewModelChanged();
    void contentChanged();

private:
    void updateContent();

    ILTCourses m_course = ILTCourses::placeholder(0);
    CourseDetailViewModel *m_ownViewModel = nullptr;
    QPointer<CourseDetailViewModel> m_viewModel;
    QMetaObject::Connection m_stateConnection;
    QMetaObject::Connection m_refusalConnection;
    bool m_handedOff = false;
    QString m_failureMessage;
    qint64 m_detailId = 0;
    Content m_content = Content::loading;
};
