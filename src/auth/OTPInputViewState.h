#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

// The second code-entry control: one visible one-digit field per position, the focus moving from field
// to field. It keeps the fields' entries and the focus, in step with the code its creator owns: an
// edited field writes the joined entries into the code, and every change of the code is spread over
// the fields again.
class OTPInputViewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString otp READ otp WRITE setOtp NOTIFY otpChanged)
    Q_PROPERTY(QStringList otpEntries READ otpEntries NOTIFY otpEntriesChanged)
    // The field with the focus; -1 for none.
    Q_PROPERTY(int focusedField READ focusedField NOTIFY focusedFieldChanged)
    Q_PROPERTY(int numberOfFields READ numberOfFields CONSTANT)

public:
    explicit OTPInputViewState(QObject *parent = nullptr);

    QString otp() const { return m_otp; }
    // The creator's code changed: the fields follow it.
    void setOtp(const QString &otp);
    QStringList otpEntries() const { return m_otpEntries; }
    int focusedField() const { return m_focusedField; }
    int numberOfFields() const { return 6; }

    // The control appears: the focus goes to the first field and the fields take the code.
    Q_INVOKABLE void appear();
    // Field `index` was edited to `text`: it keeps the first of its ASCII digits, or nothing.
    Q_INVOKABLE void write(int index, const QString &text);
    Q_INVOKABLE void setFocusedField(int index);

signals:
    void otpChanged();
    void otpEntriesChanged();
    void focusedFieldChanged();
    // The code as the fields made it, for the creator to store.
    void otpEdited(const QString &otp);

private:
    void fillFromOtp();
    void setEntry(int index, const QString &entry, QList<int> *changed);
    // Joins the entries into the code when they differ from it.
    void updateOTPString();
    // The code changed: every field takes its character of it (or empties), then the fields whose
    // entry changed apply the clear rule.
    void syncFields();
    void clearRule(int index);

    QString m_otp;
    QStringList m_otpEntries;
    int m_focusedField = -1;
};
