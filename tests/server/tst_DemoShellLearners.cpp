#include "DemoServerProcess.h"
#include "ServiceCallProbe.h"
#include "TestMain.h"

#include "api/API.h"
#include "auth/Credential.h"
#include "base/Auth.h"
#include "base/Permissions.h"
#include "base/User.h"
#include "kit/Console.h"

#include <QtTest>

// The demo server's learners for the signed-in host: with and without learning home "v2", and with
// permission lists lacking "browse_courses_all" or "view_profile_own", or no list at all, as the
// client reads them from the sign-in reply.
class TestDemoShellLearners : public QObject {
    Q_OBJECT

    DemoServerProcess m_server;

    std::optional<User> signIn(const QString &email)
    {
        std::optional<User> signedIn;
        bool answered = false;
        Service::urlResult<User>(API::login(Credential(email, DemoServerProcess::demoPassword())), false,
                                 [&](Result<User, ServiceError> result, std::optional<int>) {
                                     answered = true;
                                     if (result.isSuccess())
                                         signedIn = result.value();
                                 });
        if (!QTest::qWaitFor([&] { return answered; }, 15000))
            qWarning("no answer to the sign-in");
        return signedIn;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
        QVERIFY2(m_server.useForApp(&error), qPrintable(error));
    }

    void learnersAsTheHostReadsThem_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("learningHome");
        QTest::addColumn<bool>("hasList");
        QTest::addColumn<bool>("browse");
        QTest::addColumn<bool>("profile");
        QTest::addColumn<std::optional<QString>>("webUrl");
        const std::optional<QString> organisation = QStringLiteral("https://learn.fjordline.example");
        QTest::newRow("demo learner, v2, full list")
            << DemoServerProcess::demoEmail() << "v2" << true << true << true << organisation;
        QTest::newRow("not v2") << "noor.haddad@fjordline.example"
                                << "v1" << true << true << true << organisation;
        QTest::newRow("lacks browse, another platform's web site")
            << "tomas.varga@fjordline.example"
            << "v2" << true << false << true
            << std::optional<QString>(QStringLiteral("https://learn.harbourline.example"));
        QTest::newRow("lacks profile, no web site")
            << "ines.moreau@fjordline.example"
            << "v2" << true << true << false << std::optional<QString>();
        QTest::newRow("no list") << "kofi.mensah@fjordline.example"
                                 << "v2" << false << false << false << organisation;
    }
    void learnersAsTheHostReadsThem()
    {
        QFETCH(QString, email);
        QFETCH(QString, learningHome);
        QFETCH(bool, hasList);
        QFETCH(bool, browse);
        QFETCH(bool, profile);
        QFETCH(std::optional<QString>, webUrl);
        const std::optional<User> user = signIn(email);
        QVERIFY(user);
        QCOMPARE(user->learningHome.value_or(QString()), learningHome);
        QCOMPARE(user->permissions.has_value(), hasList);
        if (hasList) {
            QCOMPARE(user->permissions->contains(QStringLiteral("browse_courses_all")), browse);
            QCOMPARE(user->permissions->contains(QStringLiteral("view_profile_own")), profile);
        }
        // The web site the share links are composed on.
        QCOMPARE(user->webUrl, webUrl);

        // The list fetched after sign-in, which the app's gates read from then on, is the learner's
        // own where the sign-in record has one, and the role's otherwise.
        Auth::setUser(user);
        std::optional<Permissions> fetched;
        bool answered = false;
        Service::urlResult<Permissions>(API::permissions(), false,
                                        [&](Result<Permissions, ServiceError> result, std::optional<int>) {
                                            answered = true;
                                            if (result.isSuccess())
                                                fetched = result.value();
                                        });
        QVERIFY(QTest::qWaitFor([&] { return answered; }, 15000));
        Auth::setUser(std::nullopt);
        QVERIFY(fetched && fetched->permissions);
        if (hasList)
            QCOMPARE(*fetched->permissions, *user->permissions);
        else
            QVERIFY(fetched->permissions->contains(QStringLiteral("browse_courses_all")));
    }
};

VELMORA_TEST_MAIN(TestDemoShellLearners)
#include "tst_DemoShellLearners.moc"
