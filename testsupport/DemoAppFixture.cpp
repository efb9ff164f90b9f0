#include "DemoAppFixture.h"

#include "EventWait.h"
#include "api/API.h"
#include "api/RequestInterceptorService.h"
#include "api/ServiceCalls.h"
#include "auth/Credential.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/SecureStore.h"
#include "base/SettingsStore.h"
#include "kit/RequestRunner.h"

#include <QTest>

#include <memory>
#include <optional>

bool DemoAppFixture::start(QString *error)
{
    return start(DemoServerProcess::Options(), error);
}

bool DemoAppFixture::start(const DemoServerProcess::Options &options, QString *error)
{
    if (!server.start(options, error) || !server.useForApp(error))
        return false;
    RequestInterceptorService::install(Zv());
    return true;
}

bool DemoAppFixture::beginTest(QString *error)
{
    m_settings = std::make_unique<QTemporaryDir>();
    if (!m_settings->isValid()) {
        if (error)
            *error = QStringLiteral("no temporary settings folder");
        return false;
    }
    SettingsStore::standard().setFolder(m_settings->path());
    // A test that skipped endTest gives its store back first, so the overrides stay nested; the old
    // store itself goes only after the new one is shared.
    m_sharedSecrets.reset();
    auto secrets = std::make_unique<MemorySecureStore>();
    m_sharedSecrets = std::make_unique<SharedOverride<SecureStore>>(*secrets);
    secrets->load();
    m_secrets = std::move(secrets);
    return server.reset(error);
}

void DemoAppFixture::endTest()
{
    m_sharedSecrets.reset();
}

bool DemoAppFixture::signInLearner(User user)
{
    const QString token = server.signIn();
    if (token.isEmpty())
        return false;
    user.email = DemoServerProcess::demoEmail();
    user.token = token;
    Auth::setUser(user);
    return true;
}

bool DemoAppFixture::beginSignedIn()
{
    QString error;
    if ((!server.isRunning() && !start(&error)) || !beginTest(&error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    KeychainViewModel::sharedInstance().setShowAlert(false);
    return signInLearner();
}

User DemoAppFixture::learner()
{
    User user;
    user.firstName = QStringLiteral("Ana");
    return user;
}

bool DemoAppFixture::signInByLogin(const QString &email)
{
    // Shared with the completion, which may still come after a time-out.
    struct Answers {
        int count = 0;
        std::optional<Result<User, ServiceError>> first;
    };
    auto answers = std::make_shared<Answers>();
    Service::urlResult<User>(API::login(Credential(email, DemoServerProcess::demoPassword())), false,
                             [answers](Result<User, ServiceError> result, std::optional<int>) {
                                 if (++answers->count == 1)
                                     answers->first = std::move(result);
                             });
    if (!waitUntil([&] { return answers->count > 0; }, 20000))
        return false;
    // A second answer to one call would be a fault of its own.
    if (!waitUntilRequestsEnd())
        return false;
    if (answers->count != 1 || answers->first->isFailure())
        return false;
    Auth::setUser(answers->first->value());
    return Auth::user() && Auth::user()->token && !Auth::user()->token->isEmpty();
}
