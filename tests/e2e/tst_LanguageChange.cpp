#include "DemoServerProcess.h"

#include "api/API.h"
#include "api/RequestInterceptorService.h"
#include "api/ServiceCalls.h"
#include "auth/Auth.h"
#include "auth/MemorySecureStore.h"
#include "kit/Console.h"
#include "localisation/LocalizationViewModel.h"
#include "ui/SettingsStore.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The language list and the language change of the language screens, against the real demo server.
class TestLanguageChange : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    MemorySecureStore m_secrets;
    DemoServerProcess m_server;

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        SettingsStore::standard().setFolder(m_settings.path());
        SecureStore::setShared(&m_secrets);
        m_secrets.load();
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
        QVERIFY2(m_server.useForApp(&error), qPrintable(error));
        RequestInterceptorService::install(Zv());

        std::optional<Result<User, ServiceError>> signedIn;
        Service::urlResult<User>(
            API::login(Credential(DemoServerProcess::demoEmail(), DemoServerProcess::demoPassword())), false,
            [&signedIn](Result<User, ServiceError> result, std::optional<int>) {
                signedIn = std::move(result);
            });
        QTRY_VERIFY_WITH_TIMEOUT(signedIn.has_value(), 20000);
        QVERIFY(signedIn->isSuccess());
        Auth::setUser(signedIn->value());
    }

    void theListComesFromTheServerAndAChangeReachesIt()
    {
        LocalizationViewModel viewModel;
        QSignalSpy listed(&viewModel, &LocalizationViewModel::languageDataChanged);
        viewModel.getAllLanguages();
        QTRY_VERIFY_WITH_TIMEOUT(!viewModel.languageDataList().isEmpty(), 20000);

        QVERIFY(m_server.clearRequests());
        QSignalSpy updated(&viewModel, &LocalizationViewModel::isUpdated);
        QSignalSpy failed(&viewModel, &LocalizationViewModel::updateFailed);
        viewModel.updateLanguageData(QStringLiteral("es"));
        QTRY_VERIFY_WITH_TIMEOUT(updated.count() + failed.count() > 0, 20000);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(updated.constFirst().constFirst().toBool(), true);

        const QList<LoggedRequest> log = m_server.requests();
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.constFirst().method, QStringLiteral("PATCH"));
        QVERIFY2(log.constFirst().path.endsWith(QStringLiteral("/user/update-current-language")),
                 qPrintable(log.constFirst().path));
        QVERIFY(log.constFirst().query.contains(QStringLiteral("language=es")) ||
                log.constFirst().body.contains(QStringLiteral("language=es")));
    }
};

QTEST_GUILESS_MAIN(TestLanguageChange)
#include "tst_LanguageChange.moc"
