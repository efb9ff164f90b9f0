// Compiled as a file of the assessment area, which declares feedback and player: feedback uses
// course and the to-do area uses course too, so both link it, but assessment declares todo nowhere on
// its way, so a to-do header must not compile here.
#include "assessment/TestIntroModel.h"
#include "todo/ToDoMainViewModel.h"

int areaProbeUndeclaredThroughAnother()
{
    return 0;
}
