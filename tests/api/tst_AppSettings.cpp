#include "TestMain.h"
#include "api/AppSettings.h"
#include "state/AppState.h"

#include <QtTest>

#include <QTemporaryDir>

#include <memory>

class tst_AppSettings : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_store;

    std::unique_ptr<AppSettings> settings()
    {
        return std::make_unique<AppSettings>(AppType::velmoraRelease, QStringLiteral("default.example.com"),
                                             m_store.get());
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_store = std::make_unique<SettingsStore>(m_dir->filePath("settings.json"));
    }

    void startingValues()
    {
        AppState::shared().setBaseURL("api.example.com");
        AppSettings created(builtAppType(), std::nullopt, m_store.get());
        AppState::shared().setBaseURL("elsewhere.example.com");
        QCOMPARE(created.defaultHost(), QStringLiteral("api.example.com"));
        QCOMPARE(created.selectedTab(), MainTabBarItem::home);
        QCOMPARE(created.accessToken(), std::nullopt);
        QCOMPARE(created.host(), std::nullopt);
        QCOMPARE(created.appType(), appTypeNamed(VELMORA_EDITION).value());
        QCOMPARE(AppSettings::shared().appType(), builtAppType());
    }

    void getHostStripsTheScheme_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("host");

        QTest::newRow("nothing stored") << QVariant() << "default.example.com";
        QTest::newRow("scheme and host")
            << QVariant(QByteArray("\"https://mobile.example.com\"")) << "mobile.example.com";
        QTest::newRow("host alone") << QVariant(QByteArray("\"mobile.example.com\"")) << "mobile.example.com";
        QTest::newRow("every occurrence")
            << QVariant(QByteArray("\"https://https://a.example.com/https://b\"")) << "a.example.com/b";
        QTest::newRow("other scheme kept")
            << QVariant(QByteArray("\"http://a.example.com\"")) << "http://a.example.com";
        QTest::newRow("upper-case scheme kept")
            << QVariant(QByteArray("\"HTTPS://a.example.com\"")) << "HTTPS://a.example.com";
        QTest::newRow("empty text stored") << QVariant(QByteArray("\"\"")) << "";
        QTest::newRow("plain text, not JSON bytes")
            << QVariant(QStringLiteral("mobile.example.com")) << "default.example.com";
        QTest::newRow("bytes that are no JSON text")
            << QVariant(QByteArray("mobile.example.com")) << "default.example.com";
        QTest::newRow("JSON of another type") << QVariant(QByteArray("443")) << "default.example.com";
    }

    void getHostStripsTheScheme()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, host);
        QVERIFY(m_store->setValue(AppSettings::hostKey(), stored));
        QCOMPARE(settings()->getHost(), host);
        // The stored value itself is not changed.
        QCOMPARE(m_store->value(AppSettings::hostKey()), stored);
    }

    void hostIsStoredAsJSONAndSurvivesARestart()
    {
        settings()->setHost(QStringLiteral("https://partner.example.com"));
        // The default encoder escapes "/", as the platform's does.
        QCOMPARE(m_store->value("host"), QVariant(QByteArray("\"https:\\/\\/partner.example.com\"")));

        SettingsStore restarted(m_dir->filePath("settings.json"));
        AppSettings again(AppType::quorvex, QStringLiteral("d"), &restarted);
        QCOMPARE(again.host(), QStringLiteral("https://partner.example.com"));
        QCOMPARE(again.getHost(), QStringLiteral("partner.example.com"));
        again.setHost(std::nullopt);
        QVERIFY(!restarted.contains("host"));
        QCOMPARE(again.getHost(), QStringLiteral("d"));
    }

    void partnerTokenIsMemoryOnly()
    {
        auto first = settings();
        QCOMPARE(first->getToken(), QString());
        QVERIFY(first->getToken().isEmpty());
        first->setToken("partner-token");
        QCOMPARE(first->getToken(), QStringLiteral("partner-token"));
        QCOMPARE(first->accessToken(), QStringLiteral("partner-token"));
        first->setToken(QString());
        QCOMPARE(first->getToken(), QString());
        QCOMPARE(first->accessToken(), QString());
        first->setToken("again");
        QVERIFY(m_store->keys().isEmpty());
        QCOMPARE(settings()->getToken(), QString());
    }

    void fieldsAreReadAndWrittenDirectly()
    {
        auto created = settings();
        created->setSelectedTab(MainTabBarItem::myJournal);
        created->setDefaultHost("other.example.com");
        QCOMPARE(created->selectedTab(), MainTabBarItem::myJournal);
        QCOMPARE(created->getHost(), QStringLiteral("other.example.com"));
        QCOMPARE(AppSettings(AppType::velmoraDev, QString(), m_store.get()).appType(), AppType::velmoraDev);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_AppSettings)
#include "tst_AppSettings.moc"
