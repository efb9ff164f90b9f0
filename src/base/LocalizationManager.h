#pragma once

#include "base/SelectedLanguage.h"
#include "base/ZvUserDefault.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The interface language of the whole process. Assigning a language stores its code under
// "selectedLanguage" (and as the one preferred language under "AppleLanguages") and puts that
// language's catalogue in place of the previous one. Only one catalogue is ever installed, so a key
// the current catalogue lacks shows the key itself, never another language's text.
//
// The app connects retranslate() to QQmlEngine::retranslate(), so every shown screen looks its texts
// up again after a switch.
class LocalizationManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(SelectedLanguageType::SelectedLanguage language READ language WRITE setLanguage NOTIFY
                   languageChanged)
    Q_PROPERTY(QString languageString READ languageString NOTIFY languageChanged)

public:
    static QString selectedLanguageKey() { return QStringLiteral("selectedLanguage"); }
    static QString appleLanguagesKey() { return QStringLiteral("AppleLanguages"); }

    // The process-wide instance, made on first use (after the application object) and never released.
    static LocalizationManager &shared();

    // Starts as English and takes the stored language when "selectedLanguage" holds one of the three
    // codes (writing it back); anything else keeps English and writes nothing. Only shared() is made
    // by the app; tests make their own to watch the start-up rules.
    explicit LocalizationManager(QObject *parent = nullptr);

    SelectedLanguage language() const { return m_language; }
    // Runs the whole switch also when the language does not change, so the stored defaults are
    // always rewritten.
    void setLanguage(SelectedLanguage language);

    // The stored "selectedLanguage", "en" when there is none.
    QString languageString() const;

    // The text of the key in the current language; the key itself when the catalogue lacks it, or
    // when the current language has no catalogue at all.
    Q_INVOKABLE QString localized(const QString &key) const;
    // The locale of the current language, for the dates and numbers inside its texts (a Spanish
    // screen writes "05 ene 2024", whatever the machine's own locale is).
    QLocale locale() const;
    static QLocale localeOf(SelectedLanguage language);

    // Where the compiled catalogues (velmora_<code>.qm) are looked for; ":/i18n" unless a test points
    // elsewhere. Takes effect with the next switch.
    static QString catalogueFolder();
    static void setCatalogueFolder(const QString &folder);
    // The code of the catalogue in place, empty when none is.
    static QString installedCatalogue();
    // What `lookUp` gives while the catalogue of `language` stands before the one in place, which
    // stays; nothing when that catalogue does not load. For texts wanted in every language at once.
    static std::optional<QString> textIn(SelectedLanguage language, const std::function<QString()> &lookUp);

signals:
    void languageChanged();
    // The catalogue in place has changed: texts must be looked up again.
    void retranslate();

private:
    void didSetLanguage();

    SelectedLanguage m_language = SelectedLanguage::english;
    ZvUserDefault<QString> m_languageString{QStringLiteral("en"), selectedLanguageKey()};
};

// The text of the key in the language of LocalizationManager::shared().
QString localized(const QString &key);
// The locale of the language of LocalizationManager::shared().
QLocale currentLocale();
