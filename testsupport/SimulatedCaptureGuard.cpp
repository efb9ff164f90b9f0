#include "SimulatedCaptureGuard.h"

int SimulatedCaptureGuard::screenshotListeners() const
{
    return receivers(SIGNAL(screenshotTaken()));
}
