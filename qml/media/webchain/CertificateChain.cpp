// The one call of the web views' certificate check that needs QtWebEngine's own library: the chain a
// certificate error carries is reachable from C++ only. This small library is loaded by WebTrust
// when a web view first reports such an error, by which time QtWebEngine's QML module has loaded
// QtWebEngine itself; the program does not link QtWebEngine, so its start does not pay for it.

#include <QList>
#include <QSslCertificate>
#include <QVariant>
#include <QtWebEngineCore/qwebenginecertificateerror.h>

extern "C" Q_DECL_EXPORT bool velmoraCertificateChain(const QVariant &error, QList<QSslCertificate> *chain)
{
    if (!chain || error.metaType() != QMetaType::fromType<QWebEngineCertificateError>())
        return false;
    *chain = static_cast<const QWebEngineCertificateError *>(error.constData())->certificateChain();
    return true;
}
