// Compiled as a file of the kit: the app's root lies above the kit, so this must not compile.
#include "app/ContentViewModel.h"
#include "state/AppState.h"

int layerProbeUpward()
{
    return 0;
}
