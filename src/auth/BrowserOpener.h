#pragma once

#include <QUrl>

// Shows a provider's sign-in page to the learner. The desktop opens the system browser; tests
// install a double that follows the page themselves.
class BrowserOpener {
public:
    virtual ~BrowserOpener() = default;

    // False when no browser could be asked to open the page.
    virtual bool openUrl(const QUrl &url);

    // The process-wide instance: the one installed by setShared(), else the system browser.
    static BrowserOpener &shared();
    // The caller keeps ownership; nullptr goes back to the system browser.
    static void setShared(BrowserOpener *opener);
};
