#include "auth/AuthViewModel.h"

#include <QtTest>

using Road = AuthViewModel::Road;
using Outcome = AuthViewModel::FailureOutcome;

Q_DECLARE_METATYPE(AuthViewModel::Road)
Q_DECLARE_METATYPE(AuthViewModel::FailureOutcome)

namespace {

Outcome clearAndAlert(ActiveAlert alert)
{
    return Outcome{true, false, false, alert};
}
const Outcome nothing{};
const Outcome inactive{true, true, false, std::nullopt};
const Outcome invalidCode{true, false, true, std::nullopt};

} // namespace

// What each status of a failed sign-in reply does, road by road.
class TestSignInFailures : public QObject {
    Q_OBJECT

private slots:
    void statusTable_data()
    {
        QTest::addColumn<Road>("road");
        QTest::addColumn<int>("status");
        QTest::addColumn<Outcome>("expected");

        const QList<QPair<const char *, Road>> roads{{"password", Road::password},
                                                     {"code request", Road::codeRequest},
                                                     {"code verification", Road::codeVerification},
                                                     {"microsoft", Road::microsoft},
                                                     {"google", Road::google}};
        for (const auto &[name, road] : roads) {
            const bool singleSignOn = road == Road::microsoft || road == Road::google;
            auto row = [&](int status, const Outcome &expected) {
                QTest::addRow("%s %d", name, status) << road << status << expected;
            };
            row(401, clearAndAlert(ActiveAlert::invalidCredentials));
            row(402, singleSignOn ? clearAndAlert(ActiveAlert::userNotAuthorized) : nothing);
            row(403, inactive);
            row(404, road == Road::google ? clearAndAlert(ActiveAlert::loginFailed) : nothing);
            row(405, road == Road::codeVerification ? invalidCode : nothing);
            row(500, clearAndAlert(ActiveAlert::loginFailed));
            row(503, clearAndAlert(ActiveAlert::loginFailed));
            row(0, nothing);
            row(400, nothing);
            row(499, nothing);
        }
    }

    void statusTable()
    {
        QFETCH(Road, road);
        QFETCH(int, status);
        QFETCH(Outcome, expected);
        QCOMPARE(AuthViewModel::signInFailureOutcome(road, status), expected);
    }

    void languageCode_data()
    {
        QTest::addColumn<std::optional<QString>>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en") << std::optional<QString>("en") << "en";
        QTest::newRow("es") << std::optional<QString>("es") << "es";
        QTest::newRow("hi") << std::optional<QString>("hi") << "hi";
        QTest::newRow("fr") << std::optional<QString>("fr") << "en";
        QTest::newRow("none") << std::optional<QString>() << "en";
    }

    void languageCode()
    {
        QFETCH(std::optional<QString>, language);
        QFETCH(QString, expected);
        QCOMPARE(AuthViewModel::languageCode(language), expected);
    }
};

QTEST_GUILESS_MAIN(TestSignInFailures)
#include "tst_SignInFailures.moc"
