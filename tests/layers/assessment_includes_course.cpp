// Compiled as a file of the assessment area: feedback, which assessment declares, uses course, and
// assessment does not declare course, so a course header must not compile here.
#include "assessment/TestIntroModel.h"
#include "course/CourseDetailViewModel.h"

int areaProbeUsedByADeclaredArea()
{
    return 0;
}
