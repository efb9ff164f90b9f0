#pragma once

#include "media/RelayCredentials.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

class QNetworkAccessManager;
class QObject;

// What the parts beside the relay's server ask of it: the link that carries calls to its thread, a
// range source's loading requests and the relay's own fetches reach the server through this alone, so
// the server's file is the only one that names them both ways. Every call is on the relay's thread.
class RelayServerFace {
public:
    virtual ~RelayServerFace() = default;

    // The object living on the relay's thread: what is posted to the server runs on its thread, and
    // the relay's own fetches are its children.
    virtual QObject &context() = 0;
    virtual QNetworkAccessManager *network() const = 0;
    virtual int maxRedirects() const = 0;

    // A loading request's answers for the player's connection `id`.
    virtual void informed(quint64 id, const QByteArray &type, qint64 length, bool ranges) = 0;
    virtual void answered(quint64 id, const QByteArray &bytes) = 0;
    virtual void finished(quint64 id, const std::optional<QString> &error) = 0;

    // The present token of `source` for connection `id`, which the main thread was asked for.
    virtual void retryWith(quint64 id, const QByteArray &source,
                           const relaydetail::Credentials &credentials) = 0;
    // The source is gone: its connections end.
    virtual void forget(const QByteArray &sourceId) = 0;
};
