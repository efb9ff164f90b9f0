#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <QVariant>

// The one path that may accept a web view's certificate error. The view's handler defers the error
// and hands it over here: `onCertificateError: error => { error.defer(); WebTrust.decide(error) }`.
// The chain is checked for the page's host against the system's trust plus the process's extra
// authority (a demo or test CA from --ca-file); the error is accepted when it verifies and rejected
// otherwise. Only an error about an unknown authority can be accepted: any other fault of the
// certificate (dates, name, revocation, weak key) is refused.
class WebTrust : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit WebTrust(QObject *parent = nullptr) : QObject(parent) {}

    // Accepts or rejects the (deferred) error, a WebEngineCertificateError; true when it was accepted.
    // Anything else is refused.
    Q_INVOKABLE bool decide(const QVariant &error);

signals:
    // After each decision, for the log and the tests.
    void decided(const QUrl &url, bool accepted);
};
