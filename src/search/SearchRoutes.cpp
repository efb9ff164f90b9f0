#include "search/SearchRoutes.h"

ScreenOpen SearchRoutes::openGlobalSearch()
{
    return {ScreenKind::globalSearchMain, {}};
}
