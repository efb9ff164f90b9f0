#pragma once

#include "learningpath/LearningPathPreviewDetailViewModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// The learning path a search hit opens, in two steps that keep their view models apart.
//
// The loader owns a path view model of its own: it asks for the hit's path each time it appears, and
// once that path has come the detail shows, starting in the form the path's enrolment says. Until then
// it shows the loading page, the failure page (whose retry loads again on its own view model), or the
// deleted (404, any other status, no data), restricted (422) or archived (400) page, each with its way
// back.
class GlobalSearchLPDetailsGetting : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(double learningPathId READ learningPathIdValue WRITE setLearningPathIdValue NOTIFY
                   learningPathIdChanged)
    Q_PROPERTY(LearningPathPreviewDetailViewModel *learningPathPreviewDetailVm READ viewModel CONSTANT)
    // The path has come: the detail shows.
    Q_PROPERTY(bool showsDetail READ showsDetail NOTIFY stateChanged)
    // The form the detail starts in: whether the learner is enrolled in the path that came (a missing
    // flag counts as not).
    Q_PROPERTY(bool startsEnrolled READ startsEnrolled NOTIFY stateChanged)

public:
    explicit GlobalSearchLPDetailsGetting(QObject *parent = nullptr);

    double learningPathIdValue() const { return double(m_learningPathId); }
    void setLearningPathIdValue(double id);
    qint64 learningPathId() const { return m_learningPathId; }
    LearningPathPreviewDetailViewModel *viewModel() { return &m_viewModel; }
    bool showsDetail() const;
    bool startsEnrolled() const;

    // The loader appeared (first shown, or on top again): its own view model asks for the path; what
    // shows stays until the reply.
    Q_INVOKABLE void appear();
    // The failure page's retry: loading, then the path again, on the loader's own view model.
    Q_INVOKABLE void retry();

signals:
    void learningPathIdChanged();
    void stateChanged();

private:
    LearningPathPreviewDetailViewModel m_viewModel;
    qint64 m_learningPathId = 0;
};

// The detail, on the app-wide path view model: it shows the path again each time it appears (loading,
// then the path), in the enrolled form or the preview form as `isEnrolled` says, and follows the
// learner: a true from `passSelfEnrolled` loads the path again and switches to the enrolled form, a true
// from `passUnEnrolled` to the preview form; a false changes nothing. Both forms show the shared view
// model's state through the path pages' one mapping (LearningPathPreviewDetailViewModel::Content); the
// failure page's retry loads the path again on the shared view model.
class GlobalSearchLPEnrolledDetail : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(LearningPathPreviewDetailViewModel *learningPathPreviewDetailVm READ viewModel WRITE
                   setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(double learningPathId READ learningPathIdValue WRITE setLearningPathIdValue NOTIFY
                   learningPathIdChanged)
    Q_PROPERTY(bool isEnrolled READ isEnrolled WRITE setIsEnrolled NOTIFY isEnrolledChanged)
    // Set at the first appearance; nothing reads it.
    Q_PROPERTY(bool initHasRun READ initHasRun NOTIFY initHasRunChanged)
    // "loading", "enrolled", "preview", "failure", "deleted", "restricted" or "archived".
    Q_PROPERTY(QString page READ page NOTIFY pageChanged)

public:
    // Which enrolment subject spoke.
    enum class Subject { selfEnrolled, unEnrolled };

    explicit GlobalSearchLPEnrolledDetail(QObject *parent = nullptr);

    LearningPathPreviewDetailViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(LearningPathPreviewDetailViewModel *viewModel);
    double learningPathIdValue() const { return double(m_learningPathId); }
    void setLearningPathIdValue(double id);
    bool isEnrolled() const { return m_isEnrolled; }
    void setIsEnrolled(bool enrolled);
    bool initHasRun() const { return m_initHasRun; }
    QString page() const;

    // The page for the shared view model's content in a form.
    static QString pageOf(LearningPathPreviewDetailViewModel::Content content, bool isEnrolled);
    // The form after a subject spoke `value`: a true moves to its form (and the path loads again), a
    // false keeps the form (and nothing loads).
    static bool enrolledAfter(Subject subject, bool value, bool isEnrolled);

    // The detail appeared: loading, then the path again, on the shared view model.
    Q_INVOKABLE void appear();
    // The failure page's retry: the path again, on the shared view model.
    Q_INVOKABLE void retry();

signals:
    void viewModelChanged();
    void learningPathIdChanged();
    void isEnrolledChanged();
    void initHasRunChanged();
    void pageChanged();

private:
    void subjectSpoke(Subject subject, bool value);

    QPointer<LearningPathPreviewDetailViewModel> m_viewModel;
    QMetaObject::Connection m_stateWatch;
    QMetaObject::Connection m_selfEnrolledWatch;
    QMetaObject::Connection m_unEnrolledWatch;
    qint64 m_learningPathId = 0;
    bool m_isEnrolled = false;
    bool m_initHasRun = false;
};
