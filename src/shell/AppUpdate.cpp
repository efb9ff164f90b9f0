#include "shell/AppUpdate.h"

AppUpdate AppUpdate::sample()
{
    return AppUpdate{
        QStringLiteral("sample url"), true, false, QStringLiteral("ios"), QStringLiteral("sample note"),
        QStringLiteral("01-02-2020"), 100};
}
