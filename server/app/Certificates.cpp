#include "server/app/Certificates.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>

namespace Certificates {

namespace {

constexpr int validDays = 365;

bool runOpenssl(const QString &folder, const QStringList &arguments, QString *error)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForStarted(10000)) {
        *error = QStringLiteral("cannot run openssl: %1").arg(process.errorString());
        return false;
    }
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        *error = QStringLiteral("openssl %1 failed: %2")
                     .arg(arguments.value(0), QString::fromLocal8Bit(process.readAll()).trimmed());
        return false;
    }
    return true;
}

QSslCertificate readCertificate(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QSslCertificate();
    return QSslCertificate(&file, QSsl::Pem);
}

bool stillGood(const QString &folder)
{
    const QDir dir(folder);
    const QSslCertificate ca = readCertificate(dir.filePath(QStringLiteral("ca.crt")));
    const QSslCertificate server = readCertificate(dir.filePath(QStringLiteral("server.crt")));
    if (ca.isNull() || server.isNull() || !QFile::exists(dir.filePath(QStringLiteral("server.key"))))
        return false;
    const QDateTime soon = QDateTime::currentDateTimeUtc().addDays(7);
    return ca.expiryDate() > soon && server.expiryDate() > soon &&
           server.issuerInfo(QSslCertificate::CommonName) == ca.subjectInfo(QSslCertificate::CommonName);
}

bool ensureAuthority(const QString &folder, const QString &authority, QString *error)
{
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot make the data folder %1").arg(folder);
        return false;
    }
    if (stillGood(folder))
        return true;

    const QString days = QString::number(validDays);
    const QDir dir(folder);
    QFile extensions(dir.filePath(QStringLiteral("server.ext")));
    if (!extensions.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = QStringLiteral("cannot write %1").arg(extensions.fileName());
        return false;
    }
    extensions.write("subjectAltName=DNS:localhost,IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                     "extendedKeyUsage=serverAuth\n");
    extensions.close();

    const bool made =
        runOpenssl(folder,
                   {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                    QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                    QStringLiteral("ca.key"), QStringLiteral("-out"), QStringLiteral("ca.crt"),
                    QStringLiteral("-days"), days, QStringLiteral("-subj"),
                    QStringLiteral("/CN=") + authority},
                   error) &&
        runOpenssl(folder,
                   {QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                    QStringLiteral("-nodes"), QStringLiteral("-keyout"), QStringLiteral("server.key"),
                    QStringLiteral("-out"), QStringLiteral("server.csr"), QStringLiteral("-subj"),
                    QStringLiteral("/CN=localhost")},
                   error) &&
        runOpenssl(folder,
                   {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                    QStringLiteral("server.csr"), QStringLiteral("-CA"), QStringLiteral("ca.crt"),
                    QStringLiteral("-CAkey"), QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"),
                    QStringLiteral("-out"), QStringLiteral("server.crt"), QStringLiteral("-days"), days,
                    QStringLiteral("-extfile"), QStringLiteral("server.ext")},
                   error);
    for (const char *leftover : {"server.csr", "server.ext", "ca.srl"})
        QFile::remove(dir.filePath(QLatin1String(leftover)));
    for (const char *key : {"ca.key", "server.key"})
        QFile::setPermissions(dir.filePath(QLatin1String(key)),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return made;
}

} // namespace

bool ensure(const QString &folder, QString *error)
{
    return ensureAuthority(folder, QStringLiteral("Velmora Demo Server CA"), error);
}

QString otherAuthorityFolder(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("other-ca"));
}

bool ensureOtherAuthority(const QString &folder, QString *error)
{
    return ensureAuthority(otherAuthorityFolder(folder), QStringLiteral("Velmora Other CA"), error);
}

} // namespace Certificates
