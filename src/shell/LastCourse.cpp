#include "shell/LastCourse.h"

LastCourse LastCourse::sample()
{
    return LastCourse{1, 12, 123,         QStringLiteral("Course name"), QStringLiteral("self paced"),
                      0, 10, std::nullopt};
}
