#include "base/LocalizationManager.h"

#include "kit/Console.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace {

// The one catalogue installed in the application, whichever manager put it there.
struct Catalogue {
    std::unique_ptr<QTranslator> translator;
    QString code;
    QString folder = QStringLiteral(":/i18n");
    bool folderChanged = false;
};

Catalogue &catalogue()
{
    static Catalogue installed;
    return installed;
}

QString catalogueFile(const QString &code)
{
    return QStringLiteral("velmora_%1.qm").arg(code);
}

// Replaces the installed catalogue by the one of `code`; without one for `code`, none stays
// installed. Returns whether anything changed.
bool installCatalogue(const QString &code)
{
    Catalogue &current = catalogue();
    if (current.translator && current.code == code && !current.folderChanged)
        return false;
    current.folderChanged = false;
    const bool hadOne = bool(current.translator);
    if (current.translator) {
        QCoreApplication::removeTranslator(current.translator.get());
        current.translator.reset();
        current.code.clear();
    }
    auto translator = std::make_unique<QTranslator>();
    // Installing needs the application object; without it the catalogue counts as missing.
    if (!translator->load(catalogueFile(code), current.folder) ||
        !QCoreApplication::installTranslator(translator.get()))
        return hadOne;
    current.translator = std::move(translator);
    current.code = code;
    return true;
}

} // namespace

LocalizationManager &LocalizationManager::shared()
{
    static LocalizationManager *const instance = new LocalizationManager;
    return *instance;
}

LocalizationManager::LocalizationManager(QObject *parent) : QObject(parent)
{
    const std::optional<SelectedLanguage> stored = SelectedLanguageType::fromRawValue(languageString());
    if (!stored) {
        installCatalogue(SelectedLanguageType::rawValue(m_language));
        return;
    }
    Console::print(lcBase, QStringLiteral("user.language Init ") + SelectedLanguageType::caseName(*stored));
    m_language = *stored;
    didSetLanguage();
}

void LocalizationManager::setLanguage(SelectedLanguage language)
{
    m_language = language;
    didSetLanguage();
    emit languageChanged();
}

void LocalizationManager::didSetLanguage()
{
    const QString code = SelectedLanguageType::rawValue(m_language);
    m_languageString.setWrappedValue(code);
    Console::print(lcBase, QStringLiteral("user.language didSet ") + code);
    ZvUserDefault<QStringList>(QStringList(), appleLanguagesKey()).setWrappedValue(QStringList{code});
    // The settings store writes through at once: there is nothing further to synchronise.
    if (installCatalogue(code))
        emit retranslate();
}

QString LocalizationManager::languageString() const
{
    return m_languageString.wrappedValue();
}

QString LocalizationManager::localized(const QString &key) const
{
    const QString code = SelectedLanguageType::rawValue(m_language);
    if (catalogue().code != code) {
        Console::print(lcBase, QStringLiteral("Failed to find path for language: ") + code);
        return key;
    }
    return qtTrId(key.toUtf8().constData());
}

QLocale LocalizationManager::locale() const
{
    return localeOf(m_language);
}

QLocale LocalizationManager::localeOf(SelectedLanguage language)
{
    switch (language) {
    case SelectedLanguage::spanish:
        return QLocale(QLocale::Spanish, QLocale::Spain);
    case SelectedLanguage::hindi:
        return QLocale(QLocale::Hindi, QLocale::India);
    case SelectedLanguage::english:
        break;
    }
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

QString LocalizationManager::catalogueFolder()
{
    return catalogue().folder;
}

void LocalizationManager::setCatalogueFolder(const QString &folder)
{
    Catalogue &current = catalogue();
    if (current.folder == folder)
        return;
    current.folder = folder;
    current.folderChanged = true;
}

QString LocalizationManager::installedCatalogue()
{
    return catalogue().code;
}

std::optional<QString> LocalizationManager::textIn(SelectedLanguage language,
                                                   const std::function<QString()> &lookUp)
{
    // The catalogue installed last is asked first.
    QTranslator translator;
    if (!translator.load(catalogueFile(SelectedLanguageType::rawValue(language)), catalogue().folder) ||
        !QCoreApplication::installTranslator(&translator))
        return std::nullopt;
    QString text = lookUp();
    QCoreApplication::removeTranslator(&translator);
    return text;
}

QString localized(const QString &key)
{
    return LocalizationManager::shared().localized(key);
}

QLocale currentLocale()
{
    return LocalizationManager::shared().locale();
}
