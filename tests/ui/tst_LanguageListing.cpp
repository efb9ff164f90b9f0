#include "TestHttpsServer.h"
#include "TestMain.h"
#include "base/Auth.h"
#include "base/LocalizationManager.h"
#include "base/MemorySecureStore.h"
#include "base/RootRebuilder.h"
#include "base/SettingsStore.h"
#include "base/ZvUserDefault.h"
#include "localisation/LanguageListing.h"
#include "localisation/LocalizationViewModel.h"
#include "state/AppState.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantMap>

namespace {

QVariantMap language(const QVariant &code, const QVariant &name)
{
    QVariantMap row;
    if (code.isValid())
        row.insert(QStringLiteral("code"), code);
    if (name.isValid())
        row.insert(QStringLiteral("name"), name);
    return row;
}

struct CountingRebuilder final : RootRebuilder {
    CountingRebuilder() { RootRebuilder::setShared(this); }
    ~CountingRebuilder() override { RootRebuilder::setShared(nullptr); }
    void setContentViewAsRoot() override { ++rebuilds; }
    int rebuilds = 0;
};

} // namespace

class TestLanguageListing : public QObject {
    Q_OBJECT

    TestHttpsServer m_server;
    QTemporaryDir m_settings;
    MemorySecureStore m_secrets;
    TestResponse m_next = TestResponse::json(200, R"({"success":true,"message":"Updated"})");

    static std::optional<QString> storedLanguage()
    {
        return ZvOptionalUserDefault<QString>(LanguageListing::currentLanguageKey()).wrappedValue();
    }
    QList<RecordedRequest> updates() const
    {
        QList<RecordedRequest> found;
        for (const RecordedRequest &request : m_server.requests()) {
            if (request.path() == "/api/mobile/user/update-current-language")
                found.append(request);
        }
        return found;
    }

private slots:
    void initTestCase()
    {
        SettingsStore::standard().setFolder(m_settings.path());
        SecureStore::setShared(&m_secrets);
        QString error;
        QVERIFY2(TestHttpsServer::trustTestCa(&error), qPrintable(error));
        QVERIFY2(m_server.start(&error), qPrintable(error));
        m_server.setResponder([this](const RecordedRequest &) { return m_next; });
        AppState::shared().setBaseURL(m_server.host());
        AppState::shared().setApiPort(m_server.port());
    }
    void cleanupTestCase() { SecureStore::setShared(nullptr); }
    void init()
    {
        User user;
        user.email = QStringLiteral("asha.verma@example.com");
        user.token = QStringLiteral("token-of-asha");
        Auth::setUser(user);
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        ZvOptionalUserDefault<QString>(LanguageListing::currentLanguageKey()).setWrappedValue(std::nullopt);
        m_next = TestResponse::json(200, R"({"success":true,"message":"Updated"})");
        m_server.clearRequests();
    }

    void rows_data()
    {
        QTest::addColumn<QVariantList>("languages");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<bool>>("separators");
        QTest::newRow("one language, no separator")
            << QVariantList{language("hi", "Hindi")} << QStringList{"HI-Hindi"} << QList<bool>{false};
        QTest::newRow("three: separators under the first two")
            << QVariantList{language("en", "English"), language("es", "Español"), language("hi", "हिन्दी")}
            << QStringList{"EN-English", "ES-Español", "HI-हिन्दी"} << QList<bool>{true, true, false};
        QTest::newRow("missing code or name")
            << QVariantList{language(QVariant(), "Deutsch"), language("fr", QVariant())}
            << QStringList{"-Deutsch", "FR-"} << QList<bool>{true, false};
        QTest::newRow("a row equal to the last has none either")
            << QVariantList{language("en", "English"), language("es", "Español"), language("en", "English")}
            << QStringList{"EN-English", "ES-Español", "EN-English"} << QList<bool>{false, true, false};
        QTest::newRow("nothing") << QVariantList{} << QStringList{} << QList<bool>{};
    }

    void rows()
    {
        QFETCH(QVariantList, languages);
        QFETCH(QStringList, texts);
        QFETCH(QList<bool>, separators);
        LanguageListing listing;
        const QVariantList rows = listing.rowsFor(languages);
        QCOMPARE(rows.size(), texts.size());
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].toMap().value("text").toString(), texts[i]);
            QCOMPARE(rows[i].toMap().value("separatorBelow").toBool(), separators[i]);
        }
    }

    void taps_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QVariant>("code");
        QTest::addColumn<QString>("selectedText");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<int>("applied");
        QTest::addColumn<QString>("storedAfter");
        QTest::newRow("the stored language: nothing changes")
            << "en" << QVariant("en") << "EN" << false << int(SelectedLanguage::english) << "en";
        QTest::newRow("nothing stored, Spanish")
            << "" << QVariant("es") << "ES" << true << int(SelectedLanguage::spanish) << "es";
        QTest::newRow("Hindi") << "en" << QVariant("hi") << "HI" << true << int(SelectedLanguage::hindi)
                               << "hi";
        QTest::newRow("an unknown code switches to English")
            << "hi" << QVariant("fr") << "FR" << true << int(SelectedLanguage::english) << "en";
        QTest::newRow("upper case is another code")
            << "en" << QVariant("EN") << "EN" << true << int(SelectedLanguage::english) << "en";
        QTest::newRow("no code and nothing stored")
            << "" << QVariant() << "" << false << int(SelectedLanguage::english) << "";
    }

    void taps()
    {
        QFETCH(QString, stored);
        QFETCH(QVariant, code);
        QFETCH(QString, selectedText);
        QFETCH(bool, sent);
        QFETCH(int, applied);
        QFETCH(QString, storedAfter);
        if (!stored.isEmpty())
            ZvOptionalUserDefault<QString>(LanguageListing::currentLanguageKey()).setWrappedValue(stored);
        CountingRebuilder rebuilder;
        LocalizationViewModel host;
        LanguageListing listing;
        listing.setHostViewModel(&host);
        QSignalSpy updated(&host, &LocalizationViewModel::isUpdated);

        listing.select(QVariantList{language("en", "English"), language(code, "Chosen")}, 1);

        QCOMPARE(host.selectedText(), selectedText);
        QCOMPARE(int(LocalizationManager::shared().language()), applied);
        QCOMPARE(storedLanguage().value_or(QString()), storedAfter);
        if (!sent) {
            QTest::qWait(100);
            QVERIFY(updates().isEmpty());
            QCOMPARE(rebuilder.rebuilds, 0);
            return;
        }
        QVERIFY(updated.wait(10000));
        QCOMPARE(updates().size(), 1);
        QCOMPARE(updates().first().method, QByteArray("PATCH"));
        QVERIFY(updates().first().body.contains("language=" + code.toString().toUtf8()));
        // The server accepted: the root is rebuilt once, in the new language.
        QVERIFY(listing.isChagesUpdated());
        QCOMPARE(rebuilder.rebuilds, 1);
    }

    void aRefusedChangeGoesBack()
    {
        ZvOptionalUserDefault<QString>(LanguageListing::currentLanguageKey())
            .setWrappedValue(QStringLiteral("en"));
        m_next = TestResponse::json(200, R"({"success":false,"message":"Language not available"})");
        CountingRebuilder rebuilder;
        LocalizationViewModel host;
        LanguageListing listing;
        listing.setHostViewModel(&host);
        QSignalSpy failed(&host, &LocalizationViewModel::updateFailed);
        listing.select(QVariantList{language("hi", "Hindi")}, 0);
        // At once on the device...
        QCOMPARE(LocalizationManager::shared().language(), SelectedLanguage::hindi);
        QVERIFY(failed.wait(10000));
        // ...and back when the server refuses.
        QCOMPARE(LocalizationManager::shared().language(), SelectedLanguage::english);
        QCOMPARE(storedLanguage(), std::optional<QString>(QStringLiteral("en")));
        QCOMPARE(listing.updateFailedMessage(), QStringLiteral("Language not available"));
        QVERIFY(!listing.isChagesUpdated());
        QCOMPARE(rebuilder.rebuilds, 0);
    }

    void aDownwardDragCloses()
    {
        LocalizationViewModel host;
        LanguageListing listing;
        listing.setHostViewModel(&host);
        host.setShowList(true);
        listing.dragged(-20);
        listing.dragged(0);
        QVERIFY(host.showList());
        listing.dragged(12);
        QVERIFY(!host.showList());
    }

    void whatTheScreenShows_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("shown");
        QTest::newRow("languages")
            << QByteArray(R"({"success":true,"result":[{"id":1,"code":"en","name":"English"}]})") << 200
            << int(LanguageListing::List);
        QTest::newRow("none") << QByteArray(R"({"success":true,"result":[]})") << 200
                              << int(LanguageListing::Empty);
        QTest::newRow("a server error")
            << QByteArray(R"({"success":false,"message":"down"})") << 500 << int(LanguageListing::Failed);
    }

    void whatTheScreenShows()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        QFETCH(int, shown);
        m_next = TestResponse::json(status, reply);
        LanguageListing listing;
        QCOMPARE(listing.shown(), LanguageListing::Loading);
        QSignalSpy changed(&listing, &LanguageListing::shownChanged);
        listing.appear();
        QVERIFY(changed.wait(10000));
        QCOMPARE(int(listing.shown()), shown);
    }
};

VELMORA_TEST_MAIN(TestLanguageListing)
#include "tst_LanguageListing.moc"
