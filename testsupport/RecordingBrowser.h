#pragma once

#include "auth/BrowserOpener.h"

#include <QList>
#include <QUrl>

// A browser opener for tests: it opens nothing and keeps every address it was asked to open, in order.
// With `refuse` it stands for a device without a browser: it keeps nothing and answers that it could
// not open the address.
class RecordingBrowser : public BrowserOpener {
public:
    bool openUrl(const QUrl &url) override
    {
        if (refuse) {
            ++refused;
            return false;
        }
        opened.append(url);
        return true;
    }
    QList<QUrl> opened;
    bool refuse = false;
    int refused = 0;
};
