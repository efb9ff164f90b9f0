#include "course/CourseScreenSamples.h"

namespace {

QString sampleCourseName()
{
    return QStringLiteral("Safe lifting at the depot");
}

QString sampleCourseDescription()
{
    return QStringLiteral("<p>How to lift, carry and set down loads <b>without strain</b>, with the checks "
                          "that come before every lift.</p>");
}

QString sampleUnitName(int unit)
{
    return QStringLiteral("Unit %1").arg(unit);
}

} // namespace

CourseDetail CourseScreenSamples::detail(bool enrolled, bool available, int units, int itemsPerUnit)
{
    CourseDetail detail;
    detail.id = 4101;
    detail.name = sampleCourseName();
    detail.categoryName = QStringLiteral("Warehouse");
    detail.levelName = QStringLiteral("Beginner");
    detail.description = sampleCourseDescription();
    detail.type = CourseType::selfPaced;
    detail.accessRight = AccessRight::open;
    detail.isPublished = true;
    detail.enrolledStudents = 12;
    detail.isAvailable = available;
    detail.isEnrolled = enrolled;
    detail.isStudentEnrolled = enrolled;
    detail.isLockedCourse = false;
    detail.hasLearningPathPrerequisite = false;
    if (enrolled) {
        detail.status = 1;
        detail.enrollmentType = QStringLiteral("self");
    }
    detail.tags = {QStringLiteral("Safety"), QStringLiteral("Warehouse")};
    detail.creditScore = QStringLiteral("2.5");
    for (int unit = 1; unit <= units; ++unit)
        detail.structurePrimaryList.append(
            Primary::make(unit, unit, itemsPerUnit, enrolled || unit == 1, sampleUnitName(unit), false));
    return detail;
}

QStringList CourseScreenSamples::shownNames(int units)
{
    QStringList names{sampleCourseName(), QStringLiteral("Warehouse"), QStringLiteral("Beginner"),
                      sampleCourseDescription(), QStringLiteral("Safety")};
    for (int unit = 1; unit <= units; ++unit)
        names.append(sampleUnitName(unit));
    return names;
}
