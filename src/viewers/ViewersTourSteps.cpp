#include "app/StandardTour.h"

// The learn-item viewers' steps: each viewer keeps its steps in a file of its own and adds them here.
void addViewersTourSteps(TourRegistry &registry)
{
    addContentTourSteps(registry);
}
