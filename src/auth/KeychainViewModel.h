#pragma once

#include "auth/KeychainData.h"
#include "ui/Alerts.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

class SignedInFlag;

// The app's one root alert, presented by the root view: whether it is up and which one it is. A
// forced sign-out, a failed sign-in or a password-reset answer anywhere in the app raises it here.
//
// It also holds the accounts the partner program hands over through the shared keyring item: one
// entry per host ("SharedData_<host>"), each a list of accounts. The lists are rebuilt from the item
// on every reload, in the partner editions only; emails, baseUrls, tokens and keychainData always
// describe the same account at the same index.
class KeychainViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showAlert READ showAlert WRITE setShowAlert NOTIFY showAlertChanged)
    Q_PROPERTY(AlertSelectors::ActiveAlert activeAlert READ activeAlert WRITE setActiveAlert NOTIFY
                   activeAlertChanged)
    Q_PROPERTY(QStringList emails READ emails NOTIFY accountsChanged)
    Q_PROPERTY(QStringList baseUrls READ baseUrls NOTIFY accountsChanged)
    Q_PROPERTY(QString appEmail READ appEmail NOTIFY selectionChanged)
    Q_PROPERTY(QString appBaseUrl READ appBaseUrl NOTIFY selectionChanged)
    // The model's own sign-in flag, which the session check clears.
    Q_PROPERTY(QObject *viewModel READ viewModelObject CONSTANT)
    Q_PROPERTY(bool openedFromQuorvex READ openedFromQuorvex WRITE setOpenedFromQuorvex NOTIFY
                   openedFromQuorvexChanged)

public:
    // The prefix of an entry key; the host follows it.
    static QString entryKeyPrefix() { return QStringLiteral("SharedData_"); }

    // A host as the partner writes it in entry keys and in "sharedBaseURL": every "https://" and then
    // every "/" taken out.
    static QString bareHost(QString host);

    // The one instance, made on first use and kept for the process.
    static KeychainViewModel &sharedInstance();

    explicit KeychainViewModel(QObject *parent = nullptr);
    ~KeychainViewModel() override;

    bool showAlert() const { return m_showAlert; }
    void setShowAlert(bool showAlert);
    ActiveAlert activeAlert() const { return m_activeAlert; }
    void setActiveAlert(ActiveAlert activeAlert);

    // Shows `alert`. The kind is set before the alert goes up, so whoever reacts to showAlertChanged
    // already reads the alert it is meant to show.
    void raiseAlert(ActiveAlert alert);

    QStringList emails() const { return m_emails; }
    QStringList baseUrls() const { return m_baseUrls; }
    QStringList tokens() const { return m_tokens; }
    QList<KeychainData> keychainData() const { return m_keychainData; }
    QString appEmail() const { return m_appEmail; }
    QString appBaseUrl() const { return m_appBaseUrl; }
    QString appToken() const { return m_appToken; }
    bool openedFromQuorvex() const { return m_openedFromQuorvex; }
    void setOpenedFromQuorvex(bool opened);
    QList<QUrl> URLContexts() const { return m_URLContexts; }
    void setURLContexts(const QList<QUrl> &contexts);
    // The model's own sign-in state: only whether the learner is signed in is written here.
    SignedInFlag *viewModel() const;

    // Whether this build's edition takes accounts from the partner: quorvex and release.
    bool handsOverAccounts() const;

    // Empties the four account lists; the partner's selection stays.
    Q_INVOKABLE void reset();
    // Rebuilds the lists from the shared item, then calls `onCompletion`. Outside the partner editions,
    // and when the item is there but holds no text, it returns without calling it.
    void getValueFromKeychain(const std::function<void()> &onCompletion);
    // Adds the accounts of one entry, and takes the partner's selection from it when the opening URL
    // names `key`.
    void addQuorvexAccountDetails(const QJsonArray &array, const QString &key);
    Q_INVOKABLE void addQuorvexAccountDetails(const QVariantList &array, const QString &key);
    // Reloads, then checks the signed-in session against the handed-over accounts.
    Q_INVOKABLE void checkKeychainUpdates();
    // The item's text as a JSON object; absent when it is not one.
    static std::optional<QJsonObject> convertToDictionary(const QString &text);
    // Takes the current host's entry out of the shared item.
    void removeValueFromKeychain();

    // The entry key a partner's opening URL names: its query, split at its one "=", with a name before
    // and "SharedData_<host>" after. Absent for any other form. The query is compared as it arrived,
    // escapes included, so no escape stands in for "=" or for a host's characters.
    static std::optional<QString> partnerEntryKey(const QUrl &url);
    // The partner opened the app with `urls`. Accepted only in the partner editions, when the first
    // URL names an entry that the shared item holds: then the opening is recorded and the session
    // checked. Anything else is ignored with a log line and changes nothing. Whether it was accepted.
    bool openFromPartner(const QList<QUrl> &urls);

signals:
    void showAlertChanged();
    void activeAlertChanged();
    // False when the session check signs the session out.
    void isUserLoggedIn(bool loggedIn);
    void accountsChanged();
    void selectionChanged();
    void openedFromQuorvexChanged();
    void URLContextsChanged();

private:
    QObject *viewModelObject() const;
    // The item's text, as the reload reads it.
    std::optional<QString> loadItem() const;

    bool m_showAlert = false;
    ActiveAlert m_activeAlert = ActiveAlert::noAccounts;
    QStringList m_emails;
    QStringList m_baseUrls;
    QStringList m_tokens;
    QList<KeychainData> m_keychainData;
    QString m_appEmail;
    QString m_appBaseUrl;
    QString m_appToken;
    bool m_openedFromQuorvex = false;
    QList<QUrl> m_URLContexts;
    mutable SignedInFlag *m_viewModel = nullptr;
};
