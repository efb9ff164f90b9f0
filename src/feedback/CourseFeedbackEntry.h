#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

class CourseDetailViewModel;
struct CourseDetail;

// How an enrolled course screen offers its feedback form. The feedback card shows for a completed
// course whose form is still to be given. A course opened from a feedback link (isFromFeedBack) says
// on each appearance that its feedback was given already, or that it has no form; on its first
// appearance it opens the form at once when there is one to give, so a link opens the form at most
// once per screen. The form, once closed, leaves the flag down, so that the card opens it again.
class CourseFeedbackEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(CourseDetailViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(bool isFromFeedBack READ isFromFeedBack WRITE setIsFromFeedBack NOTIFY isFromFeedBackChanged)
    // The view model's course (a CourseDetail) as the feedback card and the form take it; invalid
    // until it is loaded.
    Q_PROPERTY(QVariant courseDetails READ courseDetails NOTIFY courseDetailsChanged)
    Q_PROPERTY(bool cardShown READ cardShown NOTIFY courseDetailsChanged)
    // While true the feedback form covers the screen.
    Q_PROPERTY(bool showFeedBack READ showFeedBack WRITE setShowFeedBack NOTIFY showFeedBackChanged)
    Q_PROPERTY(bool feedbackAlredySubmittedToast READ feedbackAlredySubmittedToast WRITE
                   setFeedbackAlredySubmittedToast NOTIFY feedbackAlredySubmittedToastChanged)
    Q_PROPERTY(bool noFeedBack READ noFeedBack WRITE setNoFeedBack NOTIFY noFeedBackChanged)

public:
    explicit CourseFeedbackEntry(QObject *parent = nullptr) : QObject(parent) {}

    // The card's rule: a completed course with a form whose feedback was not given yet.
    static bool offersCard(const CourseDetail &detail);
    // The same rule for a course handed over as a value (a CourseDetail); false for anything else.
    static bool offersCard(const QVariant &courseDetails);

    CourseDetailViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(CourseDetailViewModel *viewModel);
    bool isFromFeedBack() const { return m_isFromFeedBack; }
    void setIsFromFeedBack(bool value);
    QVariant courseDetails() const;
    bool cardShown() const;
    bool showFeedBack() const { return m_showFeedBack; }
    void setShowFeedBack(bool value);
    bool feedbackAlredySubmittedToast() const { return m_alreadySubmittedToast; }
    void setFeedbackAlredySubmittedToast(bool value);
    bool noFeedBack() const { return m_noFeedBack; }
    void setNoFeedBack(bool value);

    // The screen came into view: its first show, and each return from a screen that covered it.
    Q_INVOKABLE void appeared();
    // The same, for the course given; nothing is loaded yet while it is null.
    void appearedWith(const CourseDetail *course);
    // The feedback card's button.
    Q_INVOKABLE void openForm() { setShowFeedBack(true); }
    // The form asked to be dismissed (left or submitted).
    Q_INVOKABLE void formClosed() { setShowFeedBack(false); }

signals:
    void viewModelChanged();
    void isFromFeedBackChanged();
    void courseDetailsChanged();
    void showFeedBackChanged();
    void feedbackAlredySubmittedToastChanged();
    void noFeedBackChanged();

private:
    const CourseDetail *detail() const;

    QPointer<CourseDetailViewModel> m_viewModel;
    QMetaObject::Connection m_detailConnection;
    bool m_isFromFeedBack = false;
    bool m_showFeedBack = false;
    bool m_alreadySubmittedToast = false;
    bool m_noFeedBack = false;
    bool m_hasLoadedOnce = false;
};
