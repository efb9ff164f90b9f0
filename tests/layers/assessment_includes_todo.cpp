// Compiled as a file of the assessment area, which declares feedback and player: feedback uses
// course, course uses browse and browse uses todo, but assessment declares none of those, so a to-do
// header must not compile here, though every area on the way links it.
#include "assessment/TestIntroModel.h"
#include "todo/ToDoMainViewModel.h"

int areaProbeUndeclaredThroughAnother()
{
    return 0;
}
