#pragma once

#include "course/CourseDetail.h"
#include "course/CourseDetailViewModel.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// What the about tab of an enrolled instructor-led course shows, read from the detail it is given (or,
// without one, the view model's current detail). The tab loads nothing; its un-enrol button only
// raises the view model's first alert, which the hosting detail presents.
//
// Course days are calendar days ("yyyy-MM-dd"), the same day in every time zone.
class InstructorLedAbout : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(CourseDetailViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    // The course shown, a CourseDetail; an empty value follows the view model's detail.
    Q_PROPERTY(
        QVariant courseDetail READ courseDetailValue WRITE setCourseDetailValue NOTIFY courseDetailChanged)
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
    Q_PROPERTY(bool showPrerequisiteDescription READ showPrerequisiteDescription NOTIFY courseDetailChanged)
    Q_PROPERTY(QString prerequisiteDescription READ prerequisiteDescription NOTIFY courseDetailChanged)
    // The published prerequisites in list order, each as PrerequisiteViewNew reads it; none while the
    // section is hidden.
    Q_PROPERTY(QVariantList prerequisites READ prerequisites NOTIFY courseDetailChanged)
    Q_PROPERTY(bool showSessions READ showSessions NOTIFY courseDetailChanged)
    // The batch sessions in list order, each as SessionCardViewNew reads it.
    Q_PROPERTY(QVariantList sessions READ sessions NOTIFY courseDetailChanged)
    // The rows of the card list below the description, in order: each published prerequisite, then,
    // when there are sessions, the sessions heading and each session. Each row is a map with "kind"
    // ("prerequisite", "sessionsHeading" or "session") and, for a card, its "fields".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY courseDetailChanged)
    Q_PROPERTY(bool showUnenroll READ showUnenroll NOTIFY courseDetailChanged)
    // A loaded instructor-led course: the self-paced detail shows this tab as its about tab for one.
    Q_PROPERTY(bool isInstructorLed READ isInstructorLed NOTIFY courseDetailChanged)

public:
    explicit InstructorLedAbout(QObject *parent = nullptr);

    CourseDetailViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(CourseDetailViewModel *viewModel);
    QVariant courseDetailValue() const;
    void setCourseDetailValue(const QVariant &detail);
    void setCourseDetail(CourseDetail detail);
    const CourseDetail &courseDetail() const { return m_detail; }

    QString name() const { return m_detail.name; }
    bool showAuthors() const { return m_detail.contributors.has_value(); }
    QString authorsText() const;
    bool showDates() const { return !datesText().isEmpty(); }
    QString datesText() const { return datesText(m_detail.startDate, m_detail.endDate); }
    QString categoryText() const { return categoryText(m_detail.categoryName, m_detail.subcategory); }
    QString levelName() const { return m_detail.levelName; }
    QString learnersText() const { return learnersText(m_detail.enrolledStudents); }
    bool showCredit() const;
    float creditValue() const;
    bool showTags() const { return !m_detail.tags.isEmpty(); }
    QStringList tags() const { return m_detail.tags; }
    QString description() const { return m_detail.description; }
    bool showPrerequisites() const { return m_detail.hasPrerequisites.value_or(false); }
    bool showPrerequisiteDescription() const { return m_detail.prerequisiteDescription.has_value(); }
    QString prerequisiteDescription() const { return m_detail.prerequisiteDescription.value_or(QString()); }
    QVariantList prerequisites() const;
    bool showSessions() const { return !m_detail.batchSessionSummary.isEmpty(); }
    QVariantList sessions() const;
    QVariantList rows() const;
    bool showUnenroll() const { return showUnenroll(m_detail); }
    bool isInstructorLed() const;

    // The run-date chip: start day, " - ", end day; an absent or unreadable day is an empty text, and
    // with neither day the chip has no text at all (the row is then left out).
    static QString datesText(const std::optional<QString> &startDate, const std::optional<QString> &endDate);
    // "category > subcategory"; without a subcategory (absent or empty) the category alone.
    static QString categoryText(const QString &categoryName, const std::optional<QString> &subcategory);
    // The count, a blank, "learner" for exactly one and "learners" otherwise, then "enrolled" as it
    // stands (the catalogue carries its own leading blank).
    static QString learnersText(qint64 enrolledStudents);
    // Only a learner who joined on their own leaves from here, and not from a finished, to-do-bound or
    // learning-path course; the enrolment type is compared exactly.
    static bool showUnenroll(const CourseDetail &detail);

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
