// Compiled as a file of the kit: the shared library lies below the kit, so this compiles.
#include "common/Pkce.h"
#include "kit/JSONCoding.h"

int layerProbeDownward()
{
    return Pkce::isValidVerifier(QString()) ? 1 : 0;
}
