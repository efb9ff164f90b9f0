#include "SharedOverride.h"
#include "TestMain.h"

#include "auth/ForcedSignOut.h"
#include "auth/KeychainViewModel.h"
#include "base/Analytics.h"
#include "base/Auth.h"
#include "base/MemorySecureStore.h"
#include "base/SecureStore.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QString token(const QByteArray &payload)
{
    const auto part = [](const QByteArray &json) {
        return QString::fromLatin1(
            json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    };
    return part(R"({"alg":"HS256","typ":"JWT"})") + "." + part(payload) + ".c2ln";
}

} // namespace

// The one forced sign-out and the analytics event that may come before it.
class tst_ForcedSignOut : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    std::unique_ptr<MemorySecureStore> m_secrets;
    Analytics m_analytics;
    SharedOverride<Analytics> m_analyticsOverride{m_analytics};
    QStringList m_console;

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        SettingsStore::standard().setFolder(m_settings.path());
        m_secrets = std::make_unique<MemorySecureStore>();
        SecureStore::setShared(m_secrets.get());
        m_secrets->load();
        Console::setSink([this](const QString &line) { m_console.append(line); });
    }

    void cleanupTestCase()
    {
        Console::setSink(nullptr);
        SecureStore::setShared(nullptr);
    }

    void clearsTheUserAndRaisesTheAlert()
    {
        User user;
        user.email = QStringLiteral("learner@example.com");
        user.token = QStringLiteral("bearer-1");
        Auth::setUser(user);
        KeychainViewModel &alerts = KeychainViewModel::sharedInstance();
        alerts.setShowAlert(false);
        alerts.raiseAlert(ActiveAlert::loginFailed);
        alerts.setShowAlert(false);
        m_console.clear();

        forcedSignOut(401);

        QCOMPARE(Auth::user(), std::nullopt);
        QCOMPARE(SettingsStore::standard().contains(QStringLiteral("user")), false);
        QCOMPARE(alerts.showAlert(), true);
        QCOMPARE(alerts.activeAlert(), ActiveAlert::userNotAuthorized);
        QCOMPARE(m_console, QStringList{QStringLiteral("this is 401")});
        QVERIFY(m_analytics.events().isEmpty());
    }

    void unauthorizedEvent_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("expiry");

        QTest::newRow("token with an expiry")
            << token(R"({"sub":"1","exp":1935630121})") << QStringLiteral("2031-05-04 03:02:01 +0000");
        QTest::newRow("token without an expiry") << token(R"({"sub":"1"})") << QString();
        QTest::newRow("expiry that is no number") << token(R"({"exp":"tomorrow"})") << QString();
        QTest::newRow("not a token") << QStringLiteral("opaque-token") << QString();
        QTest::newRow("no token") << QString() << QString();
    }

    void unauthorizedEvent()
    {
        QFETCH(QString, token);
        QFETCH(QString, expiry);
        m_analytics.clear();

        QCOMPARE(logUnauthorizedEvent(token, QStringLiteral("learn.example.com:8443")), !expiry.isEmpty());

        if (expiry.isEmpty()) {
            QVERIFY(m_analytics.events().isEmpty());
            return;
        }
        QCOMPARE(m_analytics.events().size(), 1);
        const Analytics::Event event = m_analytics.events().first();
        QCOMPARE(event.name, QStringLiteral("UN_AUTH_iOS"));
        QCOMPARE(event.parameters,
                 (QVariantMap{{QStringLiteral("BASE_URL"), QStringLiteral("learn.example.com:8443")},
                              {QStringLiteral("EXPIRY_DATE_ON"), expiry},
                              {QStringLiteral("API"), QStringLiteral("LAST_COURSE")}}));
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_ForcedSignOut)
#include "tst_ForcedSignOut.moc"
