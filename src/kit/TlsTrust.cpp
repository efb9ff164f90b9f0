#include "kit/TlsTrust.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QStringList>

namespace TlsTrust {

bool addCaCertificatesFromFile(const QString &pemFile, QString *errorMessage)
{
    QFile file(pemFile);
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorMessage)
            *errorMessage = QStringLiteral("cannot read %1: %2").arg(pemFile, file.errorString());
        return false;
    }
    const QList<QSslCertificate> extra = QSslCertificate::fromData(file.readAll(), QSsl::Pem);
    if (extra.isEmpty()) {
        if (errorMessage)
            *errorMessage = QStringLiteral("%1 holds no PEM certificate").arg(pemFile);
        return false;
    }
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Setting the list explicitly keeps the system's roots beside the extra ones.
    QList<QSslCertificate> trusted = configuration.caCertificates();
    if (trusted.isEmpty())
        trusted = QSslConfiguration::systemCaCertificates();
    for (const QSslCertificate &certificate : extra) {
        if (!trusted.contains(certificate))
            trusted.append(certificate);
    }
    configuration.setCaCertificates(trusted);
    QSslConfiguration::setDefaultConfiguration(configuration);
    return true;
}

bool verifiesChain(const QList<QSslCertificate> &chain, const QString &host, QString *reason)
{
    if (chain.isEmpty() || host.isEmpty()) {
        if (reason)
            *reason = chain.isEmpty() ? QStringLiteral("no certificate") : QStringLiteral("no host");
        return false;
    }
    // Checks against the default configuration's authorities: the system's, and the extra ones once
    // added.
    const QList<QSslError> errors = QSslCertificate::verify(chain, host);
    if (errors.isEmpty())
        return true;
    if (reason) {
        QStringList texts;
        for (const QSslError &error : errors)
            texts.append(error.errorString());
        *reason = texts.join(QStringLiteral("; "));
    }
    return false;
}

} // namespace TlsTrust
