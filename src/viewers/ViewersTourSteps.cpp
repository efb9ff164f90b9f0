#include "app/StandardTour.h"

void addDocumentViewerTourSteps(TourRegistry &registry);

// The learn-item viewers' steps: each viewer keeps its steps in a file of its own and adds them here.
void addViewersTourSteps(TourRegistry &registry)
{
    addDocumentViewerTourSteps(registry);
}
