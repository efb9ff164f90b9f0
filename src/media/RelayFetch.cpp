#include "media/RelayFetch.h"

#include "media/RelayServerFace.h"
#include "media/Upstream.h"

void RelayFetch::start(RelayServerFace &server, const QUrl &url, const relaydetail::Credentials &credentials)
{
    auto *upstream =
        new Upstream(server.network(), url, credentials, false, QByteArray(), 0, server.maxRedirects());
    upstream->setParent(&server.context());
    const std::weak_ptr<RelayFetch> self = weak_from_this();
    // The fetch while it is wanted; a dropped or cancelled one ends its transfer.
    const auto wanted = [self, upstream]() -> std::shared_ptr<RelayFetch> {
        std::shared_ptr<RelayFetch> fetch = self.lock();
        if (fetch && !fetch->cancelled() && fetch->m_receiver->isOpen())
            return fetch;
        // Its reply is let go: no report of it comes again.
        upstream->abort();
        upstream->deleteLater();
        return nullptr;
    };
    upstream->responded = [upstream, wanted] {
        const std::shared_ptr<RelayFetch> fetch = wanted();
        if (!fetch)
            return;
        bool ok = false;
        const qint64 length = upstream->header("Content-Length").toLongLong(&ok);
        fetch->m_status = upstream->status();
        fetch->deliver([status = upstream->status(), type = upstream->header("Content-Type"),
                        length = ok ? length : -1](const MediaFetchReports &reports) {
            if (reports.response)
                reports.response(status, type, length);
        });
    };
    upstream->readable = [upstream, wanted] {
        const std::shared_ptr<RelayFetch> fetch = wanted();
        if (fetch)
            fetch->deliverBytes(upstream->read(upstream->available()));
    };
    upstream->done = [upstream, wanted] {
        const std::shared_ptr<RelayFetch> fetch = wanted();
        if (!fetch)
            return;
        fetch->deliverBytes(upstream->read(upstream->available()));
        QString error = upstream->error();
        if (error.isEmpty() && (fetch->m_status < 200 || fetch->m_status > 299))
            error = QStringLiteral("The server answered %1.").arg(fetch->m_status);
        fetch->deliver([error](const MediaFetchReports &reports) {
            if (reports.finished)
                reports.finished(error);
        });
        upstream->deleteLater();
    };
    upstream->start();
}

void RelayFetch::deliverBytes(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    deliver([bytes](const MediaFetchReports &reports) {
        if (reports.bytes)
            reports.bytes(bytes);
    });
}

void RelayFetch::deliver(std::function<void(const MediaFetchReports &)> report)
{
    m_receiver->post([fetch = shared_from_this(), report = std::move(report)] {
        if (!fetch->cancelled())
            report(fetch->m_reports);
    });
}
