#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

// The small rules of the signed-out screens, for QML to bind to. Kinds are passed by their case name
// ("login", "email"); texts come back as keys of the string tables, so that the screens translate
// them and follow a language change.
class SignInRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isQuorvexLoginView READ isQuorvexLoginView NOTIFY isQuorvexLoginViewChanged)

public:
    explicit SignInRules(QObject *parent = nullptr);

    // The signed-out root shows the partner's sign-in instead of the password sign-in.
    bool isQuorvexLoginView() const;

    Q_INVOKABLE QString headerTitleKey(const QString &type) const;
    Q_INVOKABLE QString headerDescriptionKey(const QString &type) const;
    Q_INVOKABLE QString fieldTitleKey(const QString &type) const;
    Q_INVOKABLE QString fieldPlaceholderKey(const QString &type) const;
    Q_INVOKABLE QString fieldImage(const QString &type) const;
    Q_INVOKABLE bool fieldUsesMutedTextColor(const QString &type) const;
    // Only password fields can hide what is typed.
    Q_INVOKABLE bool fieldCanHide(const QString &type) const;
    // The eye button's picture: the open eye while the entry is hidden.
    Q_INVOKABLE QString eyeImage(bool isSecure) const;

    Q_INVOKABLE QString filteredCode(const QString &text, int maxDigits) const;
    // Whether a code just written fills every box (the entry then lets the focus go).
    Q_INVOKABLE bool isCodeComplete(const QString &otp, int maxDigits) const;
    Q_INVOKABLE QString digitAt(const QString &otp, int index) const;
    Q_INVOKABLE QString boxText(const QString &digit) const;

signals:
    void isQuorvexLoginViewChanged();
};
