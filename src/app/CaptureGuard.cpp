#include "app/CaptureGuard.h"

#include "kit/Console.h"

namespace {
CaptureGuard *installedGuard = nullptr;
}

CaptureGuard &CaptureGuard::shared()
{
    static DesktopCaptureGuard desktop;
    return installedGuard ? *installedGuard : desktop;
}

void CaptureGuard::setShared(CaptureGuard *guard)
{
    installedGuard = guard;
}

void DesktopCaptureGuard::protectedContentShown()
{
    if (m_told)
        return;
    m_told = true;
    Console::print(lcApp,
                   QStringLiteral("screen capture protection: this desktop can neither detect nor block "
                                  "screenshots and screen recordings; protected content appears in them"));
}
