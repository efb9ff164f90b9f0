// Staying signed in across a restart, with the desktop's real secret service (testsupport/with-keyring.sh
// gives the test a private one) or with none at all; VELMORA_SECRET_SERVICE says which.

#include "DemoAppFixture.h"
#include "EventWait.h"
#include "SharedOverride.h"

#include "app/ContentViewModel.h"
#include "auth/AuthViewModel.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "base/KeychainSecureStore.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

bool withKeyring()
{
    return qEnvironmentVariable("VELMORA_SECRET_SERVICE") == QLatin1String("keyring");
}

// What one run of the app holds: its secure store, shared while the run lasts, and its root.
struct Run {
    std::unique_ptr<KeychainSecureStore> secrets;
    std::unique_ptr<SharedOverride<SecureStore>> sharedSecrets;
    std::unique_ptr<ContentViewModel> root;
};

} // namespace

class itst_StayingSignedIn : public QObject {
    Q_OBJECT

    // Only the server comes from the fixture: this test keeps one profile and the real secret store.
    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    QTemporaryDir m_profile;
    ManualClock m_clock;
    SharedOverride<Clock> m_sharedClock{m_clock};

    // Starts the app's object graph as main() does: the secrets loaded first, then the root.
    std::unique_ptr<Run> start()
    {
        auto run = std::make_unique<Run>();
        SettingsStore::standard().reload();
        run->secrets = std::make_unique<KeychainSecureStore>();
        run->sharedSecrets = std::make_unique<SharedOverride<SecureStore>>(*run->secrets);
        run->secrets->load();
        if (!run->secrets->waitForLoaded(20000))
            return nullptr;
        run->root = std::make_unique<ContentViewModel>();
        run->root->appeared();
        m_clock.advance(ContentViewModel::splashMilliseconds);
        return run;
    }

    // The whole graph goes, as when the app quits; the keyring's writes have landed by then.
    void quit(std::unique_ptr<Run> run)
    {
        SecureStore::ItemResult last;
        bool done = false;
        run->secrets->readItem(SecureStore::serviceName(), SecureStore::bearerTokenAccount(),
                               [&](const SecureStore::ItemResult &result) {
                                   last = result;
                                   done = true;
                               });
        QVERIFY(waitUntil([&] { return done; }, 20000));
        // The root goes first, then the store stops being shared, then the store itself.
        run.reset();
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        SettingsStore::standard().setFolder(m_profile.path());
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void aSignInOutlivesTheAppOnlyWithASecretService()
    {
        std::unique_ptr<Run> first = start();
        QVERIFY(first);
        QCOMPARE(first->root->content(), ContentViewModel::Content::SignedOut);
        // Without a secret service the learner is told before signing in.
        QCOMPARE(first->root->secretsNoticeShown(), !withKeyring());
        QCOMPARE(first->secrets->isMemoryOnly(), !withKeyring());

        AuthViewModel &auth = *first->root->authViewModel();
        auth.credential().email = DemoServerProcess::demoEmail();
        auth.credential().password = DemoServerProcess::demoPassword();
        auth.login();
        QVERIFY(waitUntil([&] { return auth.isUserLoggedIn(); }, 20000));
        QCOMPARE(first->root->content(), ContentViewModel::Content::SignedIn);
        const std::optional<QString> token = Auth::token();
        QVERIFY(token);
        // Nothing secret reaches the settings file.
        QFile settings(SettingsStore::standard().filePath());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(!settings.readAll().contains(token->toUtf8()));
        settings.close();
        quit(std::move(first));

        std::unique_ptr<Run> second = start();
        QVERIFY(second);
        if (withKeyring()) {
            QVERIFY(second->root->authViewModel()->isUserLoggedIn());
            QCOMPARE(Auth::token(), token);
            QCOMPARE(second->root->content(), ContentViewModel::Content::SignedIn);
            QVERIFY(!second->root->secretsNoticeShown());
        } else {
            QVERIFY(!second->root->authViewModel()->isUserLoggedIn());
            QVERIFY(!Auth::user());
            QCOMPARE(second->root->content(), ContentViewModel::Content::SignedOut);
            QVERIFY(second->root->secretsNoticeShown());
        }
        quit(std::move(second));
    }
};

QTEST_GUILESS_MAIN(itst_StayingSignedIn)
#include "itst_StayingSignedIn.moc"
