#include "app/StandardTour.h"

const TourRegistry &standardTour()
{
    static const TourRegistry registry = [] {
        TourRegistry built;
        addAppTourSteps(built);
        addSignInTourSteps(built);
        addAuthTourSteps(built);
        addUiTourSteps(built);
        addChipControlsTourSteps(built);
        addControlSheetsTourSteps(built);
        addMediaTourSteps(built);
        addShellScreenTopBarTourSteps(built);
        return built;
    }();
    return registry;
}
