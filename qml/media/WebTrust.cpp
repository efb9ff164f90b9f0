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
    // Chromium checked the chain against the system's trust already: the added authority can only
    // answer for an issuer Chromium did not know. A date, name, revocation or key fault stays fatal.
    const bool unknownAuthority = error.type() == QWebEngineCertificateError::CertificateAuthorityInvalid;
    const bool accepted =
        unknownAuthority && TlsTrust::verifiesChain(error.certificateChain(), url.host(), &reason);
    if (!unknownAuthority)
        reason = QStringLiteral("not an unknown authority");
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
