#include "WebTrust.h"

#include "kit/TlsTrust.h"

#include <QLoggingCategory>
#include <QtWebEngineCore/qwebenginecertificateerror.h>

Q_LOGGING_CATEGORY(lcWebTrust, "velmora.web.trust")

bool WebTrust::decide(QWebEngineCertificateError error)
{
    const QUrl url = error.url();
    QString reason;
    // Only the address's origin goes to the log: a query may hold anything.
    const QString origin =
        url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
            .toString();
    const bool accepted = TlsTrust::verifiesChain(error.certificateChain(), url.host(), &reason);
    if (accepted) {
        qCInfo(lcWebTrust) << "Accepted the certificate of" << origin << "through the added authority";
        error.acceptCertificate();
    } else {
        qCWarning(lcWebTrust) << "Refused the certificate of" << origin << ":" << error.description() << "/"
                              << reason;
        error.rejectCertificate();
    }
    emit decided(url, accepted);
    return accepted;
}
