#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>

// One request of a player for a source that answers byte ranges itself (a caching item), in the
// shape of a resource loader's loading request: a content-information part (type, length, whether
// ranges work), filled once, and a data part, the range the player asked for, answered in one or
// more slices. The relay makes it on its own thread when the player's request comes; the source
// answers on its own thread; the answers go out on the player's connection. Thread-safe.
class MediaLoadingRequest {
public:
    virtual ~MediaLoadingRequest() = default;

    // The first byte the player asked for.
    virtual qint64 requestedOffset() const = 0;
    // How many bytes it asked for; -1 for everything to the end of the source.
    virtual qint64 requestedLength() const = 0;
    // The next byte to answer: requestedOffset() plus what respond() has given.
    virtual qint64 currentOffset() const = 0;
    // True until fillContentInformation() has been called.
    virtual bool wantsContentInformation() const = 0;

    // The source's content type and whole length (-1 when unknown). Needed before the first slice.
    virtual void fillContentInformation(const QByteArray &contentType, qint64 contentLength,
                                        bool byteRangeAccessSupported) = 0;
    // The next slice, from currentOffset() on; bytes past the requested range are cut off.
    virtual void respond(const QByteArray &bytes) = 0;
    // The range is answered: the reply ends.
    virtual void finishLoading() = 0;
    // The source cannot answer: a reply not yet begun becomes 502, one under way is cut off.
    virtual void finishLoadingWithError(const QString &error) = 0;

    virtual bool isFinished() const = 0;
    virtual bool isCancelled() const = 0;
};

// What the relay asks of a source that answers byte ranges itself. Its calls come on the thread of
// the QObject that add() was given.
class MediaRangeSource {
public:
    virtual ~MediaRangeSource() = default;
    // A player's request: answer it now or keep it until the bytes come.
    virtual void shouldWaitForLoading(const std::shared_ptr<MediaLoadingRequest> &request) = 0;
    // The player went away before the request was finished: never answer it again.
    virtual void didCancel(const std::shared_ptr<MediaLoadingRequest> &request) = 0;
};
