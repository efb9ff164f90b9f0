#include "app/StandardTour.h"

// Each viewer's steps, in a file of its own.
void addVideoFilePlayerTourSteps(TourRegistry &registry);
void addUploadedVideoTourSteps(TourRegistry &registry);
// The YouTube players (YouTubeTourSteps.cpp).
void addYouTubeTourSteps(TourRegistry &registry);
// The video card and the video page (VideoPageTourSteps.cpp).
void addVideoPageTourSteps(TourRegistry &registry);
void addDocumentViewerTourSteps(TourRegistry &registry);

// The learn-item viewers' steps: each viewer keeps its steps in a file of its own and adds them here.
void addViewersTourSteps(TourRegistry &registry)
{
    addContentTourSteps(registry);
    addVideoFilePlayerTourSteps(registry);
    addUploadedVideoTourSteps(registry);
    addYouTubeTourSteps(registry);
    addVideoPageTourSteps(registry);
    addDocumentViewerTourSteps(registry);
}
