#include "viewers/DocumentViewController.h"

#include "course/DownloadService.h"
#include "kit/Console.h"

#include <QFileInfo>
#include <QPointer>

DocumentViewController::DocumentViewController(QObject *parent) : QObject(parent) {}

void DocumentViewController::setUrl(const QUrl &url)
{
    if (m_url == url)
        return;
    m_url = url;
    emit urlChanged();
    fetch();
}

QString DocumentViewController::fileName() const
{
    return m_file.isEmpty() ? QString() : QFileInfo(m_file.toLocalFile()).fileName();
}

QString DocumentViewController::handOffName(const QUrl &url)
{
    const QString name = url.fileName();
    return name.isEmpty() ? QStringLiteral("document") : name;
}

void DocumentViewController::fetch()
{
    m_file.clear();
    m_failureMessage.clear();
    m_isLoading = !m_url.isEmpty();
    emit stateChanged();
    if (m_url.isEmpty())
        return;
    const QUrl url = m_url;
    const QPointer<DocumentViewController> self(this);
    // The server's suggested name is not used: the name comes from the address, made safe by the
    // service, inside the app's own temporary folder.
    DownloadService::shared().download(url, DownloadService::Target::temporary, handOffName(url), this,
                                       [self, url](Result<DownloadedFile, AnyError> result) {
                                           if (!self || self->m_url != url)
                                               return;
                                           self->m_isLoading = false;
                                           if (result.isFailure()) {
                                               Console::print(lcViewers,
                                                              result.error().localizedDescription());
                                               //% "This file could not be downloaded. Please try again
                                               // later."
                                               self->m_failureMessage = qtTrId("handOffDownloadFailed");
                                               emit self->stateChanged();
                                               return;
                                           }
                                           self->m_file = result.value().fileUrl();
                                           emit self->stateChanged();
                                           emit self->share(self->m_file);
                                       });
}
