// Compiled as a file of the assessment area, which declares feedback and player: feedback uses
// course and course uses browse, but assessment declares neither of those, so a browse header must not
// compile here, though every area on the way links it.
#include "assessment/TestIntroModel.h"
#include "browse/CategorySelectorModel.h"

int areaProbeUndeclaredThroughAnother()
{
    return 0;
}
