#pragma once

#include "DemoServerProcess.h"
#include "SharedOverride.h"

#include "base/MemorySecureStore.h"
#include "base/User.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// What the tests against the demo server set up alike: the server, started once and made the app's
// server (AppState, AppSettings, the request interceptor), and for every test a fresh database, a
// settings folder of its own and a memory secure store.
class DemoAppFixture {
public:
    DemoServerProcess server;

    // From initTestCase.
    bool start(QString *error = nullptr);
    bool start(const DemoServerProcess::Options &options, QString *error = nullptr);
    // From init: a fresh database, settings folder and secure store.
    bool beginTest(QString *error = nullptr);
    // From cleanup: the secure store is no longer the shared one; what was shared before is again.
    void endTest();

    // Signs the demo learner in on the server and stores `user` with that e-mail and token as the
    // signed-in user; false when the server gave no token.
    bool signInLearner(User user = learner());
    // First name "Ana", no e-mail or token yet.
    static User learner();
    // Signs the demo learner (or another seeded learner, by e-mail, with the demo password) in through
    // the app's login route and stores the user the server gave, as the sign-in screen does; false
    // without exactly one answer, on a refusal or without a token.
    bool signInByLogin(const QString &email = DemoServerProcess::demoEmail());

    // What a test function against the server needs in one call: the server started on first use, a
    // fresh test (beginTest), no keyring alert in the way, and the demo learner signed in; false, with
    // a warning, when any step fails.
    bool beginSignedIn();

    MemorySecureStore &secrets() { return *m_secrets; }
    QString settingsFolder() const { return m_settings ? m_settings->path() : QString(); }

private:
    std::unique_ptr<QTemporaryDir> m_settings;
    std::unique_ptr<MemorySecureStore> m_secrets;
    std::unique_ptr<SharedOverride<SecureStore>> m_sharedSecrets;
};
