#include "TestMain.h"
#include "api/ServiceError.h"
#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"

#include <QtTest>

#include <QLibraryInfo>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <TestPaths.h>
#include <memory>

Q_DECLARE_METATYPE(std::optional<SelectedLanguage>)

namespace {

const QString defaultCatalogues = QStringLiteral(":/i18n");

// Console lines written while it lives.
class ConsoleCapture {
public:
    ConsoleCapture()
    {
        Console::setSink([this](const QString &line) { lines.append(line); });
    }
    ~ConsoleCapture() { Console::setSink({}); }
    QStringList lines;
};

QVariant stored(const QString &key)
{
    return SettingsStore::standard().value(key);
}

} // namespace

class tst_Localization : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_settings;
    // The probe catalogues compiled for this run: English and Spanish, no Hindi.
    QTemporaryDir m_probeCatalogues;

    // A screen with one text bound to a key, re-translated as the app's engine is.
    struct Screen {
        QQmlEngine engine;
        std::unique_ptr<QObject> root;
        QString text() const { return root->property("text").toString(); }
    };
    std::unique_ptr<Screen> showScreen(const QByteArray &key)
    {
        auto screen = std::make_unique<Screen>();
        QObject::connect(&LocalizationManager::shared(), &LocalizationManager::retranslate, &screen->engine,
                         &QQmlEngine::retranslate);
        QQmlComponent component(&screen->engine);
        component.setData("import QtQuick\nItem { property string text: qsTrId(\"" + key + "\") }", QUrl());
        screen->root.reset(component.create());
        if (!screen->root)
            qWarning() << component.errors();
        return screen;
    }

private slots:
    void initTestCase()
    {
        // The same tool and options as the build, on catalogues made for these tests.
        const QString lrelease = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
        QVERIFY2(QFileInfo::exists(lrelease), qPrintable(lrelease));
        for (const char *code : {"en", "es"}) {
            const QString name = QStringLiteral("velmora_") + QLatin1String(code);
            QProcess process;
            process.start(lrelease, {QStringLiteral("-idbased"), QStringLiteral("-nounfinished"),
                                     VELMORA_TEST_DATA("/probe-i18n/") + name + ".ts", QStringLiteral("-qm"),
                                     m_probeCatalogues.filePath(name + ".qm")});
            QVERIFY(process.waitForFinished(30000));
            QCOMPARE(process.exitCode(), 0);
        }
    }

    void init()
    {
        m_settings = std::make_unique<QTemporaryDir>();
        QVERIFY(m_settings->isValid());
        SettingsStore::standard().setFolder(m_settings->path());
        LocalizationManager::setCatalogueFolder(defaultCatalogues);
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }

    void cleanup()
    {
        LocalizationManager::setCatalogueFolder(defaultCatalogues);
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }

    void languageCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<std::optional<SelectedLanguage>>("language");
        QTest::newRow("es") << "es" << std::optional(SelectedLanguage::spanish);
        QTest::newRow("en") << "en" << std::optional(SelectedLanguage::english);
        QTest::newRow("hi") << "hi" << std::optional(SelectedLanguage::hindi);
        QTest::newRow("upper case") << "EN" << std::optional<SelectedLanguage>();
        QTest::newRow("other language") << "fr" << std::optional<SelectedLanguage>();
        QTest::newRow("padded") << " en" << std::optional<SelectedLanguage>();
        QTest::newRow("empty") << "" << std::optional<SelectedLanguage>();
    }

    void languageCodes()
    {
        QFETCH(QString, code);
        QFETCH(std::optional<SelectedLanguage>, language);
        QCOMPARE(SelectedLanguageType::fromRawValue(code), language);
        if (language) {
            QCOMPARE(SelectedLanguageType::rawValue(*language), code);
            QCOMPARE(qHash(*language, 7), qHash(code, 7));
        }
    }

    void startUpTakesTheStoredLanguage_data()
    {
        QTest::addColumn<QVariant>("storedLanguage");
        QTest::addColumn<SelectedLanguage>("language");
        QTest::addColumn<QVariant>("selectedAfter");
        QTest::addColumn<QVariant>("appleLanguagesAfter");
        QTest::addColumn<QStringList>("trace");

        const QVariant none;
        QTest::newRow("nothing stored reads en")
            << none << SelectedLanguage::english << QVariant("en") << QVariant(QVariantList{"en"})
            << QStringList{"user.language Init english", "user.language didSet en"};
        QTest::newRow("hi") << QVariant("hi") << SelectedLanguage::hindi << QVariant("hi")
                            << QVariant(QVariantList{"hi"})
                            << QStringList{"user.language Init hindi", "user.language didSet hi"};
        QTest::newRow("es") << QVariant("es") << SelectedLanguage::spanish << QVariant("es")
                            << QVariant(QVariantList{"es"})
                            << QStringList{"user.language Init spanish", "user.language didSet es"};
        QTest::newRow("unknown code")
            << QVariant("fr") << SelectedLanguage::english << QVariant("fr") << none << QStringList();
        QTest::newRow("upper case") << QVariant("EN") << SelectedLanguage::english << QVariant("EN") << none
                                    << QStringList();
        // A value of another type reads as the default "en", which is then written back.
        QTest::newRow("not text") << QVariant(qint64(2)) << SelectedLanguage::english << QVariant("en")
                                  << QVariant(QVariantList{"en"})
                                  << QStringList{"user.language Init english", "user.language didSet en"};
    }

    void startUpTakesTheStoredLanguage()
    {
        QFETCH(QVariant, storedLanguage);
        QFETCH(SelectedLanguage, language);
        QFETCH(QVariant, selectedAfter);
        QFETCH(QVariant, appleLanguagesAfter);
        QFETCH(QStringList, trace);

        SettingsStore &settings = SettingsStore::standard();
        settings.remove(LocalizationManager::selectedLanguageKey());
        settings.remove(LocalizationManager::appleLanguagesKey());
        if (storedLanguage.isValid())
            settings.setValue(LocalizationManager::selectedLanguageKey(), storedLanguage);

        ConsoleCapture console;
        LocalizationManager manager;
        QCOMPARE(manager.language(), language);
        QCOMPARE(stored(LocalizationManager::selectedLanguageKey()), selectedAfter);
        QCOMPARE(stored(LocalizationManager::appleLanguagesKey()), appleLanguagesAfter);
        QCOMPARE(console.lines, trace);
        // Whatever was stored, the texts shown are those of the language the manager holds.
        QCOMPARE(LocalizationManager::installedCatalogue(), SelectedLanguageType::rawValue(language));
    }

    void everyAssignmentRewritesTheStoredDefaults()
    {
        LocalizationManager &manager = LocalizationManager::shared();
        QSignalSpy changed(&manager, &LocalizationManager::languageChanged);
        QSignalSpy retranslate(&manager, &LocalizationManager::retranslate);

        manager.setLanguage(SelectedLanguage::spanish);
        SettingsStore::standard().remove(LocalizationManager::selectedLanguageKey());
        SettingsStore::standard().setValue(LocalizationManager::appleLanguagesKey(),
                                           QVariantList{"en", "es"});

        ConsoleCapture console;
        manager.setLanguage(SelectedLanguage::spanish);
        QCOMPARE(stored(LocalizationManager::selectedLanguageKey()), QVariant("es"));
        QCOMPARE(stored(LocalizationManager::appleLanguagesKey()), QVariant(QVariantList{"es"}));
        QCOMPARE(manager.languageString(), QStringLiteral("es"));
        QCOMPARE(console.lines, QStringList{"user.language didSet es"});
        QCOMPARE(changed.size(), 2);
        // The catalogue was already in place: nothing to look up again.
        QCOMPARE(retranslate.size(), 1);
    }

    void switchingReTranslatesShownTexts_data()
    {
        QTest::addColumn<SelectedLanguage>("language");
        QTest::addColumn<QString>("refresh");
        QTest::addColumn<QString>("okayy");
        QTest::newRow("hindi") << SelectedLanguage::hindi << QStringLiteral("रीफ़्रेश करें")
                               << QStringLiteral("ठीक है");
        QTest::newRow("spanish") << SelectedLanguage::spanish << QStringLiteral("Actualizar")
                                 << QStringLiteral("Aceptar");
    }

    void switchingReTranslatesShownTexts()
    {
        QFETCH(SelectedLanguage, language);
        QFETCH(QString, refresh);
        QFETCH(QString, okayy);

        const std::unique_ptr<Screen> screen = showScreen("refresh");
        QVERIFY(screen->root);
        QCOMPARE(screen->text(), QStringLiteral("Refresh"));

        LocalizationManager::shared().setLanguage(language);
        QCOMPARE(screen->text(), refresh);
        QCOMPARE(qtTrId("refresh"), refresh);
        QCOMPARE(localized(QStringLiteral("okayy")), okayy);
        QCOMPARE(LocalizationManager::shared().localized(QStringLiteral("refresh")), refresh);

        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        QCOMPARE(screen->text(), QStringLiteral("Refresh"));
        QCOMPARE(localized(QStringLiteral("okayy")), QStringLiteral("OK"));
    }

    void keyMissingFromTheCatalogueShowsTheKey()
    {
        LocalizationManager::setCatalogueFolder(m_probeCatalogues.path());
        LocalizationManager &manager = LocalizationManager::shared();
        manager.setLanguage(SelectedLanguage::english);
        const std::unique_ptr<Screen> screen = showScreen("probeFarewell");
        QVERIFY(screen->root);
        QCOMPARE(screen->text(), QStringLiteral("See you soon"));
        QCOMPARE(localized(QStringLiteral("probeGreeting")), QStringLiteral("Hello, learner"));

        // Spanish has the greeting but not the farewell: the key shows, not the English text.
        manager.setLanguage(SelectedLanguage::spanish);
        QCOMPARE(localized(QStringLiteral("probeGreeting")), QStringLiteral("Hola, estudiante"));
        QCOMPARE(localized(QStringLiteral("probeFarewell")), QStringLiteral("probeFarewell"));
        QCOMPARE(screen->text(), QStringLiteral("probeFarewell"));

        // A key no catalogue has shows itself in every language.
        manager.setLanguage(SelectedLanguage::english);
        QCOMPARE(localized(QStringLiteral("noSuchKey")), QStringLiteral("noSuchKey"));
    }

    void languageWithoutCatalogueShowsKeys()
    {
        LocalizationManager::setCatalogueFolder(m_probeCatalogues.path());
        LocalizationManager &manager = LocalizationManager::shared();
        manager.setLanguage(SelectedLanguage::english);
        const std::unique_ptr<Screen> screen = showScreen("probeGreeting");
        QVERIFY(screen->root);

        manager.setLanguage(SelectedLanguage::hindi);
        QCOMPARE(LocalizationManager::installedCatalogue(), QString());
        QCOMPARE(screen->text(), QStringLiteral("probeGreeting"));
        ConsoleCapture console;
        QCOMPARE(localized(QStringLiteral("probeGreeting")), QStringLiteral("probeGreeting"));
        QCOMPARE(console.lines, QStringList{"Failed to find path for language: hi"});
        // The language is still switched and stored.
        QCOMPARE(manager.language(), SelectedLanguage::hindi);
        QCOMPARE(stored(LocalizationManager::selectedLanguageKey()), QVariant("hi"));

        manager.setLanguage(SelectedLanguage::english);
        QCOMPARE(screen->text(), QStringLiteral("Hello, learner"));
    }

    void noNetworkTextFollowsTheLanguage_data()
    {
        QTest::addColumn<SelectedLanguage>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("english") << SelectedLanguage::english
                                 << QStringLiteral(
                                        "No internet connection. Check your connection and try again.");
        QTest::newRow("spanish")
            << SelectedLanguage::spanish
            << QStringLiteral("No hay conexión a internet. Comprueba tu conexión e inténtalo de nuevo.");
        QTest::newRow("hindi") << SelectedLanguage::hindi
                               << QStringLiteral("इंटरनेट कनेक्शन नहीं है। अपना कनेक्शन जाँचें और फिर से कोशिश करें।");
    }

    void noNetworkTextFollowsTheLanguage()
    {
        QFETCH(SelectedLanguage, language);
        QFETCH(QString, text);
        LocalizationManager::shared().setLanguage(language);
        const ServiceError error =
            ServiceError::noInternetConnection(AnyError(), QStringLiteral("timed out"));
        QCOMPARE(error.localizedDescription(), text);
        QCOMPARE(error.errorDescription(), std::optional<QString>(text));
    }
};

VELMORA_TEST_MAIN(tst_Localization)
#include "tst_Localization.moc"
