#include "WebTrust.h"

#include "base/LibraryOnDemand.h"
#include "kit/TlsTrust.h"

#include <QLoggingCategory>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSslCertificate>

Q_LOGGING_CATEGORY(lcWebTrust, "velmora.web.trust", QtWarningMsg)

namespace {

// The error is QtWebEngine's value type, which this program does not link: it is read through its
// meta-object, and its chain through the small library that does link QtWebEngine.
using ChainReader = bool (*)(const QVariant &, QList<QSslCertificate> *);

ChainReader chainReader()
{
    static const auto reader = reinterpret_cast<ChainReader>(
        LibraryOnDemand::resolve(QStringLiteral(VELMORA_WEB_CHAIN_LIBRARY), "velmoraCertificateChain"));
    return reader;
}

QVariant readProperty(const QVariant &gadget, const char *name)
{
    const QMetaObject *meta = gadget.metaType().metaObject();
    const int index = meta ? meta->indexOfProperty(name) : -1;
    return index < 0 ? QVariant() : meta->property(index).readOnGadget(gadget.constData());
}

void call(QVariant &gadget, const char *signature)
{
    const QMetaObject *meta = gadget.metaType().metaObject();
    const int index = meta ? meta->indexOfMethod(signature) : -1;
    if (index >= 0)
        meta->method(index).invokeOnGadget(gadget.data());
}

bool isUnknownAuthority(const QVariant &error)
{
    const QMetaObject *meta = error.metaType().metaObject();
    const int index = meta ? meta->indexOfEnumerator("Type") : -1;
    if (index < 0)
        return false;
    bool known = false;
    const int unknownAuthority = meta->enumerator(index).keyToValue("CertificateAuthorityInvalid", &known);
    return known && readProperty(error, "type").toInt() == unknownAuthority;
}

} // namespace

bool WebTrust::decide(const QVariant &errorValue)
{
    QVariant error = errorValue; // a handle: accepting through the copy accepts the view's error
    if (!error.metaType().metaObject() ||
        qstrcmp(error.metaType().name(), "QWebEngineCertificateError") != 0) {
        qCWarning(lcWebTrust) << "Refused a certificate decision that names no certificate error";
        return false;
    }
    const QUrl url = readProperty(error, "url").toUrl();
    QString reason;
    // Only the address's origin goes to the log: a query may hold anything.
    const QString origin =
        url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
            .toString();
    // Chromium checked the chain against the system's trust already: the added authority can only
    // answer for an issuer Chromium did not know. A date, name, revocation or key fault stays fatal.
    const bool unknownAuthority = isUnknownAuthority(error);
    QList<QSslCertificate> chain;
    const ChainReader reader = unknownAuthority ? chainReader() : nullptr;
    const bool chainRead = reader && reader(error, &chain);
    const bool accepted = chainRead && TlsTrust::verifiesChain(chain, url.host(), &reason);
    if (!unknownAuthority)
        reason = QStringLiteral("not an unknown authority");
    else if (!chainRead)
        reason = QStringLiteral("the chain could not be read");
    if (accepted) {
        qCInfo(lcWebTrust) << "Accepted the certificate of" << origin << "through the added authority";
        call(error, "acceptCertificate()");
    } else {
        qCWarning(lcWebTrust) << "Refused the certificate of" << origin << ":"
                              << readProperty(error, "description").toString() << "/" << reason;
        call(error, "rejectCertificate()");
    }
    emit decided(url, accepted);
    return accepted;
}
