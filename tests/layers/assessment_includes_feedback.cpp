// Compiled as a file of the assessment area, which declares that it uses feedback: this compiles.
#include "assessment/TestIntroModel.h"
#include "feedback/FeedBackViewModel.h"

int areaProbeDeclaredByAssessment()
{
    return 0;
}
