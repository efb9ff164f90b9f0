#pragma once

#include "course/CourseDetailViewModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

class AppState;
class SettingsStore;

// The rules of a self-paced course before enrolment, over the entry screen's detail view model: the
// enrol button (when it shows, its colours, what a tap does), the reload after a successful
// self-enrolment (upon which the entry shows the enrolled view), the alert's message, the toasts'
// flags and the back control.
//
// A tap refuses, with the enrolment-disabled toast and no request, when the stored user has a
// permission list without "self_enroll_courses" (no user or no list lets the server decide), or when
// the course is not available.
class AllCoursesDetailViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CourseDetailViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    // `showEnroll` and a detail without `status`.
    Q_PROPERTY(bool showsEnrollButton READ showsEnrollButton NOTIFY buttonChanged)
    // Palette members of the button's text and background, by the detail's `isAvailable`.
    Q_PROPERTY(QString enrollTextColor READ enrollTextColor NOTIFY buttonChanged)
    Q_PROPERTY(QString enrollBackgroundColor READ enrollBackgroundColor NOTIFY buttonChanged)
    // The alert's message key, by `permissionBasedAlert`.
    Q_PROPERTY(QString alertMessageKey READ alertMessageKey NOTIFY alertChanged)
    // The alert's text: why the server refused the enrolment, when it did; else the key's text.
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY alertChanged)

public:
    explicit AllCoursesDetailViewModel(QObject *parent = nullptr);

    // The state and settings the back control writes; the process-wide ones unless a test gives its own.
    void setAppState(AppState *state) { m_appState = state; }
    void setSettingsStore(SettingsStore *store) { m_store = store; }

    CourseDetailViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(CourseDetailViewModel *viewModel);

    // Every text key the alert's message can be.
    static QStringList textKeys();
    static bool showsEnrollButton(bool showEnroll, const std::optional<CourseDetail> &detail);
    bool showsEnrollButton() const;
    QString enrollTextColor() const;
    QString enrollBackgroundColor() const;
    QString alertMessageKey() const;
    QString alertMessage() const;

    // The screen is shown: the course is no longer reached from the learner's own courses.
    Q_INVOKABLE void shown();
    // The enrol button was tapped.
    Q_INVOKABLE void enrollTapped();
    // The alert's button.
    Q_INVOKABLE void alertButtonTapped();
    // The toasts went (tap or time).
    Q_INVOKABLE void disabledEnrollToastDismissed();
    Q_INVOKABLE void contentLockToastDismissed();
    // The back button: runs the course back control, then asks for the screen to close.
    Q_INVOKABLE void backTapped();

signals:
    void viewModelChanged();
    void buttonChanged();
    void alertChanged();
    void dismissRequested();

private:
    void selfPacedEnrolled(bool enrolled);
    bool isAvailable() const;

    QPointer<CourseDetailViewModel> m_viewModel;
    AppState *m_appState = nullptr;
    SettingsStore *m_store = nullptr;
};
