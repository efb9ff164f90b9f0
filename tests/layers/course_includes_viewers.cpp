// Compiled as a file of the course area: viewers uses course, and course does not declare viewers,
// so this must not compile.
#include "course/CourseDetailViewModel.h"
#include "viewers/ContentsRules.h"

int areaProbeUndeclared()
{
    return 0;
}
