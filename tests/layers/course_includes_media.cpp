// Compiled as a file of the course area, which declares that it uses media: this compiles.
#include "course/CourseDetailViewModel.h"
#include "media/MediaPlayer.h"

int areaProbeDeclared()
{
    return 0;
}
