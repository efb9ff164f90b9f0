#pragma once

#include <QtGlobal>

// The not-found outcome of the course screens: an id that cannot name a course (0, or the -1 of the
// placeholder course) sends nothing and ends in this status, which no course route answers. The
// course screens show it as the deleted-course page.
constexpr int courseNotFoundStatus = 410;

// Whether `id` can name a course on the server at all.
constexpr bool canNameCourse(qint64 id)
{
    return id > 0;
}
