#include "app/StandardTour.h"

void addAnnouncementTourSteps(TourRegistry &)
{
}
