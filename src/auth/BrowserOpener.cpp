#include "auth/BrowserOpener.h"

#include <QDesktopServices>

namespace {
BrowserOpener *installed = nullptr;
}

bool BrowserOpener::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

BrowserOpener &BrowserOpener::shared()
{
    static BrowserOpener system;
    return installed ? *installed : system;
}

void BrowserOpener::setShared(BrowserOpener *opener)
{
    installed = opener;
}
