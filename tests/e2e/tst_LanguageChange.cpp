#include "DemoAppFixture.h"
#include "EventWait.h"
#include "TestMain.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "base/Auth.h"
#include "kit/Console.h"
#include "localisation/LocalizationViewModel.h"

#include <QSignalSpy>
#include <QtTest>

// The language list and the language change of the language screens, against the real demo server.
class TestLanguageChange : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));

        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        QVERIFY(m_app.signInByLogin());
    }

    void cleanupTestCase() { m_app.endTest(); }

    void theListComesFromTheServerAndAChangeReachesIt()
    {
        LocalizationViewModel viewModel;
        QSignalSpy listed(&viewModel, &LocalizationViewModel::languageDataChanged);
        viewModel.getAllLanguages();
        QVERIFY(waitUntil([&] { return !viewModel.languageDataList().isEmpty(); }, 20000));

        QVERIFY(m_server.clearRequests());
        QSignalSpy updated(&viewModel, &LocalizationViewModel::isUpdated);
        QSignalSpy failed(&viewModel, &LocalizationViewModel::updateFailed);
        viewModel.updateLanguageData(QStringLiteral("es"));
        QVERIFY(waitUntil([&] { return updated.count() + failed.count() > 0; }, 20000));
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

VELMORA_TEST_GUILESS_MAIN(TestLanguageChange)
#include "tst_LanguageChange.moc"
