#pragma once

#include "auth/BrowserOpener.h"

#include <QList>
#include <QUrl>

// A browser opener for tests: it opens nothing and keeps every address it was asked to open, in order.
class RecordingBrowser : public BrowserOpener {
public:
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }
    QList<QUrl> opened;
};
