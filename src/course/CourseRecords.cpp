#include "course/AssignmentRecords.h"
#include "course/Course.h"
#include "course/CourseCompletion.h"
#include "course/CourseDetail.h"
#include "course/Instructor.h"
#include "course/Material.h"
#include "course/MyCoursesCategory.h"
#include "course/Primary.h"
#include "course/RecordTexts.h"
#include "course/Secondary.h"
#include "course/Session.h"
#include "course/TestRecords.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <tuple>

// ---------------------------------------------------------------------------------------------
// Materials

QString Duration::formatted() const
{
    if (hours <= 0)
        return QStringLiteral("%1:%2")
            .arg(minutes, 2, 10, QLatin1Char('0'))
            .arg(seconds, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

std::optional<qint64> Material::maxWatchedTimeInSeconds() const
{
    return RecordTexts::secondsFromClockText(maxWatchedTime);
}

void Material::setMaxWatchedTimeInSeconds(std::optional<qint64> seconds)
{
    maxWatchedTime = RecordTexts::clockText(seconds.value_or(0));
}

std::optional<qint64> Material::recentWatchedTimeInSeconds() const
{
    return RecordTexts::secondsFromClockText(recentWatchedTime);
}

void Material::setRecentWatchedTimeInSeconds(std::optional<qint64> seconds)
{
    recentWatchedTime = RecordTexts::clockText(seconds.value_or(0));
}

qint64 Material::timeInSeconds() const
{
    return RecordTexts::secondsFromClockText(time);
}

void Material::setTimeInSeconds(qint64 seconds)
{
    time = RecordTexts::clockText(seconds);
}

void JSONCoding<std::optional<MaterialExtension>>::decode(const JSONValue &value,
                                                          std::optional<MaterialExtension> &out,
                                                          JSONDecodingContext &context)
{
    out.reset();
    if (value.isNull() || value.isUndefined())
        return;
    if (!value.isString())
        context.failExpected("String", value);
    out = jsonEnumValue<MaterialExtension>(value.toString().toLower());
}

JSONValue JSONCoding<std::optional<MaterialExtension>>::encode(const std::optional<MaterialExtension> &value,
                                                               JSONEncodingContext &context)
{
    return value ? JSONCoding<MaterialExtension>::encode(*value, context) : JSONValue(QJsonValue::Null);
}

QString Material::formattedUploadedOn() const
{
    if (!uploadedOn)
        return QStringLiteral("N/A");
    const QString day = RecordTexts::calendarDay(*uploadedOn);
    return day.isEmpty() ? *uploadedOn : day;
}

QString Material::updatedFileName() const
{
    if (name)
        return *name;
    if (details && details->fileName)
        return *details->fileName;
    return QString();
}

Material Material::sample()
{
    Material material;
    material.name = QStringLiteral("Sample material");
    material.type = MaterialType::document;
    material.extension = MaterialExtension::pdf;
    material.description = QStringLiteral("Sample material description");
    material.order = 1;
    material.isDownloadable = false;
    return material;
}

// ---------------------------------------------------------------------------------------------
// Sessions

SecondarySession SecondarySession::make(QString name, QString date, QString startTime, QString endTime,
                                        Location location, QList<Instructor> instructors,
                                        std::optional<bool> isCompleted, bool isOpen,
                                        std::optional<QString> type, std::optional<QString> description,
                                        std::optional<QString> url, std::optional<bool> active)
{
    return SecondarySession{std::move(name),
                            isCompleted,
                            isOpen,
                            std::move(type),
                            std::move(date),
                            std::move(startTime),
                            std::move(endTime),
                            std::move(description),
                            std::move(url),
                            std::move(location),
                            std::move(instructors),
                            active};
}

QString SecondarySession::onDate() const
{
    return RecordTexts::sessionTimes(date, startTime, endTime).day;
}

QString SecondarySession::fromTime() const
{
    return RecordTexts::sessionTimes(date, startTime, endTime).from;
}

QString SecondarySession::toTime() const
{
    return RecordTexts::sessionTimes(date, startTime, endTime).to;
}

QString SecondarySession::schedule() const
{
    const RecordTexts::SessionTimes times = RecordTexts::sessionTimes(date, startTime, endTime);
    return times.day + QStringLiteral(", ") + times.from + QStringLiteral(" - ") + times.to;
}

QString SecondarySession::address() const
{
    static const QString online = QStringLiteral("Online");
    if (location.location == online)
        return online;
    return location.address.value_or(QString());
}

QString ILTSession::onDate() const
{
    return RecordTexts::sessionTimes(date, startTime, endTime).day;
}

QString ILTSession::fromTime() const
{
    return RecordTexts::sessionTimes(date, startTime, endTime).from;
}

QString ILTSession::toTime() const
{
    return RecordTexts::sessionTimes(date, startTime, endTime).to;
}

// ---------------------------------------------------------------------------------------------
// Tests and assignments

qint64 Test::timeInSeconds() const
{
    return RecordTexts::secondsFromClockText(duration);
}

qint64 Test::timerValue(qint64 spentSeconds) const
{
    return isTimed.value_or(false) ? std::max<qint64>(0, timeInSeconds() - spentSeconds) : spentSeconds;
}

QString AttemptedTest::submittedDate() const
{
    return RecordTexts::localTimestamp(submittedOn, QStringLiteral("dd/MM/yyyy h:mm AP"));
}

QString MenteeAssignments::submittedOnFormatted() const
{
    return RecordTexts::localTimestamp(submittedOn, QStringLiteral("dd MMM yyyy"));
}

QString MenteeAssignments::reviewedOnFormatted() const
{
    return RecordTexts::localTimestamp(reviewedOn, QStringLiteral("dd MMM yyyy"));
}

QString MenteeAssignments::resubmitDateFormatted() const
{
    return RecordTexts::localTimestamp(resubmitDate, QStringLiteral("dd MMM yyyy"));
}

namespace {

MaterialsArray sampleAttachment()
{
    return MaterialsArray{QStringLiteral("Attachment"), 1, QStringLiteral("Ab"),
                          QStringLiteral("sample.pdf")};
}

} // namespace

MenteeAssignments MenteeAssignments::sample()
{
    MenteeAssignments sample;
    sample.id = 100;
    sample.menteeId = 10;
    sample.assignmentId = 10;
    sample.note = QStringLiteral("Sample Note");
    sample.submittedOn = QStringLiteral("10/10/2022");
    sample.reviewedBy = QStringLiteral("Reviewer");
    sample.reviewedOn = QStringLiteral("10/10/2022");
    sample.feedback = QStringLiteral("Awsome");
    sample.resubmitDate = QStringLiteral("10/10/2022");
    sample.score = QStringLiteral("A");
    sample.isSubmitted = true;
    sample.status = MenteeStatus::completed;
    sample.declaration = true;
    sample.material = QList<MaterialsArray>(10, sampleAttachment());
    return sample;
}

QString SecondaryAssignment::submitBeforeFormated() const
{
    return submitBefore ? RecordTexts::calendarDay(*submitBefore) : QString();
}

SecondaryAssignment SecondaryAssignment::sample()
{
    SecondaryAssignment sample;
    sample.assignmentId = 2;
    sample.daysToSubmit = 5;
    sample.name = QStringLiteral("sample name");
    sample.declaration = QStringLiteral("sample declaration");
    sample.publishDate = QStringLiteral("23-05-2020");
    sample.isCompleted = true;
    sample.isPublished = true;
    sample.isOpen = false;
    sample.description = QStringLiteral("sample description");
    sample.submitBefore = QStringLiteral("05/02/2015");
    sample.date = QStringLiteral("05/06/2025");
    sample.menteeAssignments = QList<MenteeAssignments>(10, MenteeAssignments::sample());
    sample.materials = QList<MaterialsArray>{sampleAttachment()};
    return sample;
}

CertificateData CertificateData::certificateSample()
{
    return CertificateData{0, QString(), QString(), QString(), QString(), QString()};
}

CourseCompletion CourseCompletion::sample()
{
    return CourseCompletion{
        1, true, true, QString(), true, QList<CertificateData>(5, CertificateData::certificateSample()), 0};
}

// ---------------------------------------------------------------------------------------------
// Units and items

const SecondaryContent &SecondaryContent::sample()
{
    static const SecondaryContent sample{QStringLiteral("Sample Content name"),
                                         QRandomGenerator::global()->bounded(2) == 1, false,
                                         QList<Material>(10, Material::sample())};
    return sample;
}

Secondary Secondary::sample()
{
    Secondary sample;
    sample.structureSecondaryId = 1;
    sample.order = 1;
    sample.type = SecondaryType::content;
    sample.content = SecondaryContent::sample();
    return sample;
}

PrimaryDetail PrimaryDetail::sample()
{
    return PrimaryDetail{false, 225, QStringLiteral("Sample Primary Detail Name"), true,
                         QList<Secondary>(9, Secondary::sample())};
}

Primary Primary::make(qint64 id, qint64 order, qint64 secondaryCount, bool isAvailable, QString name,
                      bool isCompleted, std::optional<bool> isExpanded,
                      std::optional<QList<Secondary>> secondary, std::optional<QString> description)
{
    return Primary{id,
                   order,
                   secondaryCount,
                   isAvailable,
                   isExpanded,
                   std::move(name),
                   isCompleted,
                   std::move(secondary),
                   std::move(description)};
}

// ---------------------------------------------------------------------------------------------
// Courses

float Course::convertCreditScoreToFloat() const
{
    return RecordTexts::creditScoreValue(creditScore);
}

bool Course::hasSameFields(const Course &other) const
{
    const auto fields = [](const Course &c) {
        return std::tie(c.id, c.name, c.createdAt, c.category, c.level, c.image, c.accessRight, c.isPublished,
                        c.newStatus, c.isArchived, c.isCompleted, c.imageUrl, c.imageUrlSmall, c.status,
                        c.order, c.progress, c.type, c.isLockedCourse, c.isOverdueCourse, c.creditScore);
    };
    return fields(*this) == fields(other);
}

Course Course::knownById(qint64 id, const QString &name, CourseType type)
{
    Course course;
    course.id = id;
    course.name = name;
    course.accessRight = AccessRight::open;
    course.type = type;
    course.isPublished = false;
    course.newStatus = false;
    course.isArchived = false;
    course.isCompleted = false;
    course.isLockedCourse = false;
    course.isOverdueCourse = false;
    course.status = 0;
    course.order = 0;
    course.progress = 0;
    return course;
}

Course Course::sample()
{
    const QUrl image(QStringLiteral("https://images.velmora.invalid/sample/course-placeholder.png"));
    Course course;
    course.id = -1;
    course.name = QStringLiteral("Sample placeholder name");
    course.createdAt = QStringLiteral("2020-06-30T04:23:13.000000Z");
    course.category = QStringLiteral("Project Management");
    course.level = QStringLiteral("Beginner");
    course.image = QStringLiteral("3YucjLw90iSRAsPP8jQWb3p2eAUErdne7PXpQ9az.png");
    course.accessRight = AccessRight::restricted;
    course.isPublished = true;
    course.newStatus = true;
    course.isArchived = false;
    course.isCompleted = false;
    course.imageUrl = image;
    course.imageUrlSmall = image;
    course.status = 1;
    course.order = 2;
    course.progress = 70;
    course.type = CourseType::instructorLed;
    course.isLockedCourse = false;
    course.isOverdueCourse = false;
    course.creditScore = QString();
    return course;
}

QString CourseDetail::toDate() const
{
    return RecordTexts::calendarDay(endDate.value_or(QString()));
}

float CourseDetail::convertCreditScoreToFloat() const
{
    return RecordTexts::creditScoreValue(creditScore);
}

CourseDetail CourseDetail::sample()
{
    CourseDetail detail;
    detail.status = 1;
    detail.enrollmentType = QStringLiteral("self");
    detail.id = 100;
    detail.enrolledStudents = 5;
    detail.name = QStringLiteral("Sample course");
    detail.imageUrl = QStringLiteral("https://images.velmora.invalid/sample/course-placeholder.png");
    detail.categoryName = QStringLiteral("Project Management");
    detail.description = QStringLiteral("<p>Sample course description</p>");
    detail.levelName = QStringLiteral("Beginner");
    detail.image = QStringLiteral("course-placeholder.png");
    detail.startDate = QStringLiteral("2021-01-05");
    detail.endDate = QStringLiteral("2021-02-05");
    detail.contributors = QStringLiteral("Sample contributors");
    detail.subcategory = QStringLiteral("Sample subcategory");
    detail.accessRight = AccessRight::restricted;
    for (qint64 unit = 1; unit <= 5; ++unit) {
        QList<Secondary> items;
        for (qint64 item = 1; item <= 10; ++item) {
            Secondary secondary = Secondary::sample();
            secondary.structureSecondaryId = unit * 10 + item;
            secondary.order = item;
            items.append(secondary);
        }
        detail.structurePrimaryList.append(
            Primary::make(unit, unit, 10, false, QStringLiteral("Sample unit %1").arg(unit), false, false,
                          items, QStringLiteral("Sample unit description")));
    }
    detail.type = CourseType::instructorLed;
    detail.isPublished = true;
    QList<Instructor> instructors;
    for (qint64 i = 1; i <= 5; ++i)
        instructors.append(Instructor{i, QStringLiteral("Sample instructor %1").arg(i), std::nullopt,
                                      QStringLiteral("Sample instructor description")});
    detail.instructors = instructors;
    detail.tags = {QStringLiteral("Sample tag")};
    const Location venue{1, QStringLiteral("Sample venue"), QStringLiteral("Sample address"), 1,
                         QStringLiteral("active")};
    for (int i = 1; i <= 5; ++i) {
        detail.session.append(SecondarySession::make(
            QStringLiteral("Sample session %1").arg(i),
            QStringLiteral("2021-01-%1").arg(5 + i, 2, 10, QLatin1Char('0')), QStringLiteral("10:00"),
            QStringLiteral("11:00"), venue, instructors.mid(0, 1), false, false));
        detail.batchSessionSummary.append(
            ILTSession{QStringLiteral("Sample session %1").arg(i),
                       QStringLiteral("2021-01-%1").arg(5 + i, 2, 10, QLatin1Char('0')),
                       QStringLiteral("10:00"), QStringLiteral("11:00"), std::nullopt, std::nullopt,
                       venue.location, instructors.mid(0, 1), false});
    }
    detail.isCourseCompleted = true;
    for (int i = 1; i <= 2; ++i) {
        Achievement achievement;
        achievement.id = i;
        achievement.createdAt = QStringLiteral("2021-01-05");
        achievement.badgeName = QStringLiteral("Sample");
        detail.achievements.append(achievement);
    }
    detail.isLockedCourse = false;
    detail.isOverdueCourse = false;
    detail.isArchived = false;
    detail.hasManyTodos = false;
    detail.hasPrerequisites = true;
    QList<Prerequisite> prerequisites;
    for (qint64 i = 1; i <= 5; ++i)
        prerequisites.append(Prerequisite{i, 100 + i, false, QStringLiteral("Sample prerequisite %1").arg(i),
                                          QStringLiteral("prerequisite.png"), true,
                                          QStringLiteral("Yet to start"), QStringLiteral("open")});
    detail.prerequisites = prerequisites;
    detail.prerequisiteDescription = QStringLiteral("Sample prerequisite description");
    detail.hasLearningPathPrerequisite = false;
    detail.isLearningPathCourse = false;
    detail.learningPathPrerequisite = QList<learningPathPrerequisiteData>();
    detail.learningPath = QList<learningPathData>();
    detail.lastVisitedUnit = lastVisitData{1, 11};
    detail.creditScore = QStringLiteral("0");
    detail.isStudentEnrolled = false;
    detail.isEnrolled = false;
    detail.enrollmentConfirmation = QString();
    detail.feedbackId = 1;
    detail.hasFeedback = false;
    detail.hasFeedbackBeenSubmitted = false;
    detail.isEnableContentDripping = false;
    detail.isAvailable = false;
    return detail;
}

// ---------------------------------------------------------------------------------------------
// Tabs

namespace {

// The tab titles' keys, marked for the catalogue checks.
[[maybe_unused]] const char *const tabTitleKeys[] = {
    QT_TRID_NOOP("All"),         QT_TRID_NOOP("Activity"),      QT_TRID_NOOP("Course"),
    QT_TRID_NOOP("Snippet"),     QT_TRID_NOOP("Event"),         QT_TRID_NOOP("Session"),
    QT_TRID_NOOP("Assignement"), QT_TRID_NOOP("learn"),         QT_TRID_NOOP("about"),
    QT_TRID_NOOP("instructors"), QT_TRID_NOOP("myAchievements")};

} // namespace

QString title(MyCoursesCategory category)
{
    return qtTrId(jsonRawValue(category).toUtf8().constData());
}

QString id(MyCoursesCategory category)
{
    return jsonRawValue(category);
}

QList<MyCoursesCategory> allCases(MyCoursesCategory)
{
    QList<MyCoursesCategory> cases;
    for (const auto &entry : jsonRawValues(MyCoursesCategory{}))
        cases.append(entry.value);
    return cases;
}

std::optional<MyCoursesCategory> myCoursesCategory(const QString &rawValue)
{
    return jsonEnumValue<MyCoursesCategory>(rawValue);
}

QString title(MyCourseDetailCategory category)
{
    return qtTrId(jsonRawValue(category).toUtf8().constData());
}

QUuid id(MyCourseDetailCategory)
{
    return QUuid::createUuid();
}

QList<MyCourseDetailCategory> allCases(MyCourseDetailCategory)
{
    QList<MyCourseDetailCategory> cases;
    for (const auto &entry : jsonRawValues(MyCourseDetailCategory{}))
        cases.append(entry.value);
    return cases;
}

QList<MyCourseDetailCategory> &selfPacedCases()
{
    static QList<MyCourseDetailCategory> cases{MyCourseDetailCategory::learn, MyCourseDetailCategory::about,
                                               MyCourseDetailCategory::myAchievements};
    return cases;
}

// The codings of the records named in their headers as compiled once, here.
VELMORA_JSON_CODING_DEFINED(Duration)
VELMORA_JSON_CODING_DEFINED(MaterialDetails)
VELMORA_JSON_CODING_DEFINED(Material)
VELMORA_JSON_CODING_DEFINED(lastVisitData)
VELMORA_JSON_CODING_DEFINED(learningPathData)
VELMORA_JSON_CODING_DEFINED(learningPathPrerequisiteData)
VELMORA_JSON_CODING_DEFINED(Prerequisite)
VELMORA_JSON_CODING_DEFINED(CourseDetail)
VELMORA_JSON_CODING_DEFINED(SecondaryContent)
VELMORA_JSON_CODING_DEFINED(Secondary)
VELMORA_JSON_CODING_DEFINED(PrimaryDetail)
VELMORA_JSON_CODING_DEFINED(Location)
VELMORA_JSON_CODING_DEFINED(SecondarySession)
VELMORA_JSON_CODING_DEFINED(ILTSession)
VELMORA_JSON_CODING_DEFINED(AttemptedTest)
VELMORA_JSON_CODING_DEFINED(Test)
VELMORA_JSON_CODING_DEFINED(MaterialsArray)
VELMORA_JSON_CODING_DEFINED(MenteeAssignments)
VELMORA_JSON_CODING_DEFINED(SecondaryAssignment)
VELMORA_JSON_CODING_DEFINED(Primary)
VELMORA_JSON_CODING_DEFINED(Instructor)

JobTitle &JobTitle::sample()
{
    static JobTitle title{1, QStringLiteral("Job title name"), QStringLiteral("2020-07-20"),
                          QStringLiteral("2021-07-21")};
    return title;
}
VELMORA_JSON_CODING_DEFINED(Course)
VELMORA_JSON_CODING_DEFINED(CourseResult)
