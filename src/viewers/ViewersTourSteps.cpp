#include "app/StandardTour.h"

// The YouTube players (YouTubeTourSteps.cpp).
void addYouTubeTourSteps(TourRegistry &registry);

// The learn-item viewers' steps: each viewer keeps its steps in a file of its own and adds them here.
void addViewersTourSteps(TourRegistry &registry)
{
    Q_UNUSED(registry);
    addYouTubeTourSteps(registry);
}
