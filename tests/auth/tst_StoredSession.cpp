#include "TestMain.h"
#include "auth/Perm.h"
#include "base/Auth.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"

#include <QtTest>

#include <QJsonDocument>
#include <QTemporaryDir>

#include <memory>

namespace {

User storedSampleUser()
{
    User user;
    user.firstName = "Priya";
    user.lastName = "Raman";
    user.email = "priya.raman@example.com";
    user.token = "bearer-7f3a9c";
    user.image = QUrl("https://cdn.example.com/a.png");
    user.permissions = QStringList{"browse_events"};
    user.linkedinCredentials = LinkedCredentials{"https://r.example.com/cb", "id", "secret", true};
    user.learningHome = "v2";
    return user;
}

Permissions samplePermissions()
{
    Permissions permissions;
    permissions.permissions = QStringList{"create_snippets"};
    permissions.vimeoAccessToken = "vimeo-51c0";
    permissions.menuPermissions = QStringList{"mentor"};
    permissions.courseTimeTrackingEnabled = true;
    permissions.contentProtection = ContentProtection{true, std::nullopt};
    return permissions;
}

QJsonObject storedObject(const QString &key)
{
    return QJsonDocument::fromJson(SettingsStore::standard().value(key).toByteArray()).object();
}

} // namespace

class tst_StoredSession : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MemorySecureStore> m_secrets;

    // A new process: settings read from the file again, secrets loaded from the same keyring.
    void restart()
    {
        SettingsStore::standard().reload();
        m_secrets = std::make_unique<MemorySecureStore>(m_secrets->keyring());
        SecureStore::setShared(m_secrets.get());
        m_secrets->load();
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        SettingsStore::standard().setFolder(m_dir->path());
        m_secrets = std::make_unique<MemorySecureStore>();
        SecureStore::setShared(m_secrets.get());
        m_secrets->load();
    }

    void cleanup() { SecureStore::setShared(nullptr); }

    void freshInstallHasNoUserAndNoPermissions()
    {
        QCOMPARE(Auth::user(), std::nullopt);
        QCOMPARE(Perm::permission(), std::nullopt);
    }

    void userSurvivesARestartWithItsTokenInTheSecureStore()
    {
        Auth::setUser(storedSampleUser());
        QCOMPARE(Auth::user(), storedSampleUser());

        const QByteArray stored = SettingsStore::standard().value("user").toByteArray();
        QVERIFY(!stored.contains("bearer-7f3a9c"));
        QCOMPARE(storedObject("user").keys(),
                 QStringList({"email", "firstName", "image", "lastName", "learningHome",
                              "linkedinCredentials", "permissions"}));
        QCOMPARE(m_secrets->keyring()->item(SecureStore::serviceName(), "token"),
                 QByteArray("bearer-7f3a9c"));

        restart();
        QCOMPARE(Auth::user(), storedSampleUser());
    }

    // The LinkedIn client secret is a secret: the settings file keeps the credentials' other fields
    // under the same keys, the secure store keeps the secret, and reading the user puts it back.
    void theLinkedInSecretLivesInTheSecureStore()
    {
        User user = storedSampleUser();
        user.linkedinCredentials->clientSecret = QStringLiteral("li-5ecr3t-94");
        Auth::setUser(user);
        QCOMPARE(Auth::user(), user);

        QFile file(SettingsStore::standard().filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("li-5ecr3t-94"));
        const QJsonObject credentials = storedObject("user").value("linkedinCredentials").toObject();
        QCOMPARE(credentials.keys(), (QStringList{"clientId", "clientSecret", "isEnabled", "redirectUri"}));
        QCOMPARE(credentials.value("clientId").toString(), QStringLiteral("id"));
        QCOMPARE(credentials.value("clientSecret").toString(), QString());
        QCOMPARE(m_secrets->keyring()->item(SecureStore::serviceName(),
                                            SecureStore::linkedInClientSecretAccount()),
                 QByteArray("li-5ecr3t-94"));

        restart();
        QCOMPARE(Auth::user(), user);

        // A user without LinkedIn credentials leaves no secret behind; nor does signing out.
        User withoutLinkedIn = user;
        withoutLinkedIn.linkedinCredentials.reset();
        Auth::setUser(withoutLinkedIn);
        QCOMPARE(m_secrets->value(SecureStore::linkedInClientSecretAccount()), std::nullopt);
        Auth::setUser(user);
        Auth::setUser(std::nullopt);
        QCOMPARE(m_secrets->value(SecureStore::linkedInClientSecretAccount()), std::nullopt);
    }

    // A record an earlier build wrote, secret and all, still reads whole; the next write moves it.
    void aSecretLeftInAnOlderRecordStillReads()
    {
        User user = storedSampleUser();
        user.token.reset();
        JSONEncoder encoder;
        const auto encoded = encoder.encode(user);
        QVERIFY(encoded.isSuccess());
        SettingsStore::standard().setValue("user", encoded.value());
        QCOMPARE(Auth::user()->linkedinCredentials->clientSecret, QStringLiteral("secret"));

        Auth::modifyUser([](User &) {});
        QCOMPARE(
            storedObject("user").value("linkedinCredentials").toObject().value("clientSecret").toString(),
            QString());
        QCOMPARE(m_secrets->value(SecureStore::linkedInClientSecretAccount()),
                 std::optional<QString>("secret"));
        QCOMPARE(Auth::user()->linkedinCredentials->clientSecret, QStringLiteral("secret"));
    }

    void userWithoutTokenDropsTheStoredToken()
    {
        Auth::setUser(storedSampleUser());
        User signedOutOfToken = storedSampleUser();
        signedOutOfToken.token.reset();
        Auth::setUser(signedOutOfToken);
        QCOMPARE(Auth::user(), signedOutOfToken);
        QCOMPARE(m_secrets->value(SecureStore::bearerTokenAccount()), std::nullopt);
    }

    void noUserRemovesTheEntryAndTheToken()
    {
        Auth::setUser(std::nullopt);
        QVERIFY(SettingsStore::standard().keys().isEmpty());
        // The removals of a token and a LinkedIn secret that were not there.
        QCOMPARE(m_secrets->keyring()->changes, 2);

        Auth::setUser(storedSampleUser());
        Perm::setPermission(samplePermissions());
        Auth::setUser(std::nullopt);
        QVERIFY(!SettingsStore::standard().contains("user"));
        QCOMPARE(m_secrets->value(SecureStore::bearerTokenAccount()), std::nullopt);
        QCOMPARE(Auth::user(), std::nullopt);
        // Signing out leaves the permission set.
        QCOMPARE(Perm::permission(), samplePermissions());
        restart();
        QCOMPARE(Auth::user(), std::nullopt);
    }

    void undecodableUserReadsAsNoneAndStays_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("not JSON") << QVariant(QByteArray("garbage"));
        QTest::newRow("no e-mail") << QVariant(QByteArray(R"({"firstName": "a", "lastName": "b"})"));
        QTest::newRow("reply keys") << QVariant(
            QByteArray(R"({"first_name": "a", "last_name": "b", "email": "c"})"));
        QTest::newRow("text, not bytes") << QVariant(QString(R"({"firstName": "a"})"));
    }

    void undecodableUserReadsAsNoneAndStays()
    {
        QFETCH(QVariant, stored);
        QVERIFY(SettingsStore::standard().setValue("user", stored));
        m_secrets->setValue(SecureStore::bearerTokenAccount(), "orphan");
        QCOMPARE(Auth::user(), std::nullopt);
        QCOMPARE(SettingsStore::standard().value("user"), stored);
    }

    void changingTheTokenInPlace()
    {
        Auth::setUser(storedSampleUser());
        int calls = 0;
        Auth::modifyUser([&](User &user) {
            ++calls;
            user.token = "refreshed";
        });
        QCOMPARE(calls, 1);
        User expected = storedSampleUser();
        expected.token = "refreshed";
        QCOMPARE(Auth::user(), expected);
        QVERIFY(!SettingsStore::standard().value("user").toByteArray().contains("refreshed"));
    }

    void changingInPlaceWithoutAUserStoresNothing()
    {
        bool called = false;
        Auth::modifyUser([&](User &user) {
            called = true;
            user.token = "x";
        });
        QVERIFY(!called);
        QCOMPARE(Auth::user(), std::nullopt);
        QVERIFY(SettingsStore::standard().keys().isEmpty());
        QCOMPARE(m_secrets->value(SecureStore::bearerTokenAccount()), std::nullopt);
    }

    void permissionsKeepTheVideoTokenInTheSecureStore()
    {
        Perm::setPermission(samplePermissions());
        QCOMPARE(Perm::permission(), samplePermissions());
        QVERIFY(!SettingsStore::standard().value("permissions").toByteArray().contains("vimeo-51c0"));
        QCOMPARE(storedObject("permissions").keys(),
                 QStringList(
                     {"contentProtection", "courseTimeTrackingEnabled", "menuPermissions", "permissions"}));
        QCOMPARE(m_secrets->value(SecureStore::videoTokenAccount()), QStringLiteral("vimeo-51c0"));

        restart();
        QCOMPARE(Perm::permission(), samplePermissions());

        Permissions withoutToken = samplePermissions();
        withoutToken.vimeoAccessToken.reset();
        Perm::setPermission(withoutToken);
        QCOMPARE(m_secrets->value(SecureStore::videoTokenAccount()), std::nullopt);
        QCOMPARE(Perm::permission(), withoutToken);

        Perm::modifyPermission([](Permissions &permission) { permission.permissions.reset(); });
        QCOMPARE(Perm::permission()->permissions, std::nullopt);

        Perm::setPermission(std::nullopt);
        QCOMPARE(Perm::permission(), std::nullopt);
        QVERIFY(!SettingsStore::standard().contains("permissions"));
    }

    void withoutASecretServiceTheSessionLivesInMemory()
    {
        m_secrets->keyring()->available = false;
        auto secrets = std::make_unique<MemorySecureStore>(m_secrets->keyring());
        SecureStore::setShared(secrets.get());
        QSignalSpy notPersisted(secrets.get(), &SecureStore::secretsNotPersisted);
        secrets->load();
        m_secrets = std::move(secrets);

        Auth::setUser(storedSampleUser());
        Perm::setPermission(samplePermissions());
        QCOMPARE(Auth::user(), storedSampleUser());
        QCOMPARE(Perm::permission(), samplePermissions());
        QCOMPARE(notPersisted.count(), 1);
        QVERIFY(m_secrets->isMemoryOnly());
        QVERIFY(m_secrets->keyring()->items.isEmpty());
        QVERIFY(!SettingsStore::standard().value("user").toByteArray().contains("bearer-7f3a9c"));

        // After quitting, the learner is signed in without a token and must sign in again.
        m_secrets->keyring()->available = true;
        restart();
        QCOMPARE(Auth::user()->token, std::nullopt);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_StoredSession)
#include "tst_StoredSession.moc"
