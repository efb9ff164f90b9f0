#include "home/HomeRoutes.h"

ScreenOpen HomeRoutes::openMain()
{
    return {ScreenKind::homeMain, {}};
}
