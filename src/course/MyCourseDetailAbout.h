#pragma once

#include "course/CourseDetail.h"
#include "course/CourseDetailViewModel.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The rows of the about tab of an enrolled self-paced course: which rows show and their texts, read
// from the view model's current detail. The tab calls no server itself; the un-enrol button raises the
// view model's first alert, which the enrolled course screen presents.
//
// Course days are calendar days ("yyyy-MM-dd"), shown as the same day in every time zone.
class MyCourseDetailAbout : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(CourseDetailViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(QString name READ name NOTIFY courseDetailChanged)
    Q_PROPERTY(bool showAuthors READ showAuthors NOTIFY courseDetailChanged)
    Q_PROPERTY(QString authorsText READ authorsText NOTIFY courseDetailChanged)
    Q_PROPERTY(bool showDates READ showDates NOTIFY courseDetailChanged)
    Q_PROPERTY(QString datesText READ datesText NOTIFY courseDetailChanged)
    Q_PROPERTY(QString categoryText READ categoryText NOTIFY courseDetailChanged)
    Q_PROPERTY(QString levelName READ levelName NOTIFY courseDetailChanged)
    Q_PROPERTY(QString learnersText READ learnersText NOTIFY courseDetailChanged)
    Q_PROPERTY(bool showCredit READ showCredit NOTIFY courseDetailChanged)
    Q_PROPERTY(float creditValue READ creditValue NOTIFY courseDetailChanged)
    Q_PROPERTY(bool showTags READ showTags NOTIFY courseDetailChanged)
    Q_PROPERTY(QStringList tags READ tags NOTIFY courseDetailChanged)
    Q_PROPERTY(QString description READ description NOTIFY courseDetailChanged)
    Q_PROPERTY(bool showPrerequisites READ showPrerequisites NOTIFY courseDetailChanged)
    // The prerequisite text, or a single space without one.
    Q_PROPERTY(QString prerequisiteDescription READ prerequisiteDescription NOTIFY courseDetailChanged)
    // The published prerequisites in list order, each as PrerequisiteView reads it.
    Q_PROPERTY(QVariantList prerequisites READ prerequisites NOTIFY courseDetailChanged)
    Q_PROPERTY(bool showSessions READ showSessions NOTIFY courseDetailChanged)
    // The sessions in list order, each as SessionCardView reads it.
    Q_PROPERTY(QVariantList sessions READ sessions NOTIFY courseDetailChanged)
    Q_PROPERTY(bool showUnenroll READ showUnenroll NOTIFY courseDetailChanged)

public:
    explicit MyCourseDetailAbout(QObject *parent = nullptr);

    CourseDetailViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(CourseDetailViewModel *viewModel);
    // Shows this detail instead of the view model's (previews).
    void setCourseDetail(CourseDetail detail);
    const CourseDetail &courseDetail() const { return m_detail; }

    QString name() const { return m_detail.name; }
    bool showAuthors() const { return m_detail.contributors.has_value(); }
    QString authorsText() const;
    bool showDates() const { return m_detail.startDate.has_value(); }
    QString datesText() const;
    QString categoryText() const;
    QString levelName() const { return m_detail.levelName; }
    QString learnersText() const;
    bool showCredit() const { return creditScore(m_detail).has_value(); }
    float creditValue() const { return creditScore(m_detail).value_or(0); }
    bool showTags() const { return !m_detail.tags.isEmpty(); }
    QStringList tags() const { return m_detail.tags; }
    QString description() const { return m_detail.description; }
    bool showPrerequisites() const { return m_detail.hasPrerequisites.value_or(false); }
    QString prerequisiteDescription() const;
    QVariantList prerequisites() const;
    bool showSessions() const { return !m_detail.session.isEmpty(); }
    QVariantList sessions() const;
    bool showUnenroll() const { return showUnenroll(m_detail); }

    // The learning credit the badge shows: the text read as a number that is not zero; absent for no
    // text, a zero in any form, or text that is no number.
    static std::optional<float> creditScore(const CourseDetail &detail);
    // Only a learner who enrolled on their own may leave, and not from a finished, to-do-bound or
    // learning-path course.
    static bool showUnenroll(const CourseDetail &detail);
    // "N learner(s) enrolled", in the current language.
    static QString learnersText(qint64 enrolledStudents);

    // The un-enrol button: the view model presents its first alert.
    Q_INVOKABLE void unenrollTapped();

signals:
    void viewModelChanged();
    void courseDetailChanged();

private:
    void reload();

    QPointer<CourseDetailViewModel> m_viewModel;
    CourseDetail m_detail = CourseDetail::sample();
    bool m_ownDetail = false;
};
