#include "auth/BrowserOpener.h"

#include "ui/RichTextLabels.h"

#include <QDesktopServices>

namespace {
BrowserOpener *installed = nullptr;

// The links tapped in server and learner text (after the labels' own scheme check) open through the
// one opener too, so a test's double sees them.
const bool labelLinksOpenHere = [] {
    RichTextLabels::setLinkOpener([](const QUrl &url) { BrowserOpener::shared().openUrl(url); });
    return true;
}();
} // namespace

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
