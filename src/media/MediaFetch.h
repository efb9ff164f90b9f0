#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

// The relay's streaming fetch of one address, as a caching item uses it: the same rules for
// schemes, redirects, trust and the bearer token as the relay's own requests. Its reports come on
// the receiver's thread, in order; none comes after cancel() or once the receiver is gone.
struct MediaFetchReports {
    // Each response: the status, the content type and the length it announces (-1 when none).
    std::function<void(int status, const QByteArray &contentType, qint64 expectedLength)> response;
    std::function<void(const QByteArray &bytes)> bytes;
    // The end: an empty text when the fetch completed, else why it failed.
    std::function<void(const QString &error)> finished;
};

class MediaFetch {
public:
    virtual ~MediaFetch() = default;
    virtual void cancel() = 0;
};
