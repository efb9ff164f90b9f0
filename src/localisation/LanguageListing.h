#pragma once

#include "base/SelectedLanguage.h"
#include "base/StoredKeys.h"
#include "localisation/LanguageData.h"
#include "localisation/LocalizationViewModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class LocalizationManager;
class SettingsStore;

// The rules of the language screens. The screen loads the offered languages with a view model of its
// own; a tap switches the interface language at once, stores it under "currentLanguage" and tells the
// server through the hosting screen's view model. When the server accepts, the root is rebuilt in the
// new language (replaced, not stacked on the old one); when it does not, the previous language comes
// back and the screen says so.
class LanguageListing : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LocalizationViewModel *listingViewModel READ listingViewModel CONSTANT)
    Q_PROPERTY(LocalizationViewModel *hostViewModel READ hostViewModel WRITE setHostViewModel NOTIFY
                   hostViewModelChanged)
    Q_PROPERTY(Shown shown READ shown NOTIFY shownChanged)
    // True once the server has accepted a change.
    Q_PROPERTY(bool isChagesUpdated READ isChagesUpdated NOTIFY isChagesUpdatedChanged)
    // Why the last change did not reach the server; empty otherwise.
    Q_PROPERTY(QString updateFailedMessage READ updateFailedMessage NOTIFY updateFailedMessageChanged)

public:
    // What the screen shows for the list's state. A failed load shows the error screen with a retry.
    enum Shown { Loading, List, Empty, Failed };
    Q_ENUM(Shown)

    static QString currentLanguageKey() { return StoredKeys::currentLanguage(); }

    explicit LanguageListing(QObject *parent = nullptr);
    ~LanguageListing() override;

    // The manager and the settings the taps write; the process-wide ones unless a test gives its own.
    void setLocalizationManager(LocalizationManager *manager) { m_manager = manager; }
    void setSettingsStore(SettingsStore *store) { m_store = store; }

    LocalizationViewModel *listingViewModel() const { return m_listing; }
    LocalizationViewModel *hostViewModel() const { return m_host; }
    void setHostViewModel(LocalizationViewModel *host);
    Shown shown() const;
    bool isChagesUpdated() const { return m_isChagesUpdated; }
    QString updateFailedMessage() const { return m_updateFailedMessage; }

    // The row's text: the upper-cased code, a hyphen and the name ("HI-Hindi").
    static QString rowText(const LanguageData &language);
    // The languages as the screen hands them over: LanguageData values, or maps with "code" and "name".
    static QList<LanguageData> languages(const QVariantList &rows);
    // The language a code switches the interface to: "es" Spanish, "hi" Hindi, anything else English.
    static SelectedLanguage languageFor(const std::optional<QString> &code);

    // Each time the screen appears: loads the list.
    Q_INVOKABLE void appear();
    // [{text, separatorBelow}]: a separator under every row but one equal to the last.
    Q_INVOKABLE QVariantList rowsFor(const QVariantList &languages) const;
    // A tap on a row of those languages.
    Q_INVOKABLE void select(const QVariantList &languages, int row);
    // The vertical movement of a drag on the overlay, as it changes and when it ends: downwards closes.
    Q_INVOKABLE void dragged(qreal translationY);

signals:
    void hostViewModelChanged();
    void shownChanged();
    void isChagesUpdatedChanged();
    void updateFailedMessageChanged();

private:
    LocalizationManager &manager() const;
    void accepted(bool updated);
    void refused(const QString &message);
    void setUpdateFailedMessage(const QString &message);

    LocalizationViewModel *m_listing;
    QPointer<LocalizationViewModel> m_host;
    QList<QMetaObject::Connection> m_hostConnections;
    LocalizationManager *m_manager = nullptr;
    SettingsStore *m_store = nullptr;
    bool m_isChagesUpdated = false;
    QString m_updateFailedMessage;
    // What a refused change goes back to: the language and the stored "currentLanguage".
    std::optional<std::pair<SelectedLanguage, std::optional<QString>>> m_beforeChange;
};
