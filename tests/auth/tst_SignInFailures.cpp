#include "AuthMetaTypes.h"
#include "TestMain.h"
#include "TestMetaTypes.h"
#include "auth/AuthViewModel.h"

#include <QtTest>

using Road = AuthViewModel::Road;
using Outcome = AuthViewModel::FailureOutcome;

Q_DECLARE_METATYPE(AuthViewModel::Road)
Q_DECLARE_METATYPE(AuthViewModel::FailureOutcome)
Q_DECLARE_METATYPE(PartnerHandOff::FailureOutcome)
Q_DECLARE_METATYPE(std::function<bool(const AuthViewModel &)>)

namespace {

Outcome clearAndAlert(ActiveAlert alert)
{
    return Outcome{true, false, false, alert};
}
const Outcome nothing{};
const Outcome inactiveOutcome{true, true, false, std::nullopt};
const Outcome invalidCode{true, false, true, std::nullopt};
// No answer: the login alert tells of the connection and the stored user stays.
const Outcome noConnection{false, false, false, std::nullopt, true};

} // namespace

// What each status of a failed sign-in reply does, road by road.
class TestSignInFailures : public QObject {
    Q_OBJECT

private slots:
    void statusTable_data()
    {
        QTest::addColumn<Road>("road");
        QTest::addColumn<std::optional<int>>("status");
        QTest::addColumn<Outcome>("expected");

        const QList<QPair<const char *, Road>> roads{{"password", Road::password},
                                                     {"code request", Road::codeRequest},
                                                     {"code verification", Road::codeVerification},
                                                     {"microsoft", Road::microsoft},
                                                     {"google", Road::google}};
        for (const auto &[name, road] : roads) {
            const bool singleSignOn = road == Road::microsoft || road == Road::google;
            auto row = [&](int status, const Outcome &expected) {
                QTest::addRow("%s %d", name, status) << road << std::optional<int>(status) << expected;
            };
            row(401, clearAndAlert(ActiveAlert::invalidCredentials));
            row(402, singleSignOn ? clearAndAlert(ActiveAlert::userNotAuthorized) : nothing);
            row(403, inactiveOutcome);
            row(404, road == Road::google ? clearAndAlert(ActiveAlert::loginFailed) : nothing);
            row(405, road == Road::codeVerification ? invalidCode : nothing);
            row(500, clearAndAlert(ActiveAlert::loginFailed));
            row(503, clearAndAlert(ActiveAlert::loginFailed));
            row(0, noConnection);
            QTest::addRow("%s no reply", name) << road << std::optional<int>() << noConnection;
            row(400, nothing);
            row(499, nothing);
        }
    }

    void statusTable()
    {
        QFETCH(Road, road);
        QFETCH(std::optional<int>, status);
        QFETCH(Outcome, expected);
        QCOMPARE(AuthViewModel::signInFailureOutcome(road, status), expected);
    }

    // A refused form raises its alert; a second refusal in a row must leave it shown, not close it.
    void repeatedRefusalsKeepTheAlertShown_data()
    {
        using Attempt = std::function<void(AuthViewModel &)>;
        using Shown = std::function<bool(const AuthViewModel &)>;
        QTest::addColumn<Attempt>("attempt");
        QTest::addColumn<Shown>("shown");
        const Shown loginAlert = [](const AuthViewModel &model) { return model.isLoginAlertPresented(); };
        QTest::newRow("password") << Attempt([](AuthViewModel &model) { model.login(); }) << loginAlert;
        QTest::newRow("code request")
            << Attempt([](AuthViewModel &model) { model.generateLoginCode(false, {}); }) << loginAlert;
        QTest::newRow("forgot password")
            << Attempt([](AuthViewModel &model) { model.forgotPassword(); })
            << Shown([](const AuthViewModel &model) { return model.isForgotPasswordAlertPresented(); });
    }

    void repeatedRefusalsKeepTheAlertShown()
    {
        QFETCH(std::function<void(AuthViewModel &)>, attempt);
        QFETCH(std::function<bool(const AuthViewModel &)>, shown);
        // Empty forms are refused before any request goes out.
        AuthViewModel model;
        attempt(model);
        QVERIFY(shown(model));
        attempt(model);
        QVERIFY(shown(model));
        QVERIFY(!model.isLoadingAnimationPresented());
    }

    // Starting the overlay twice leaves it on.
    void loadingAnimationIsSetNotToggled()
    {
        AuthViewModel model;
        model.toggleLoadingAnimationWithAnimation();
        model.toggleLoadingAnimationWithAnimation();
        QVERIFY(model.isLoadingAnimationPresented());
    }

    // The partner hand-off's own table. keepsSession: another account was signed in when the switch
    // began, and its session must survive this account's refusal.
    void handOffStatusTable_data()
    {
        using HandOff = PartnerHandOff::FailureOutcome;
        QTest::addColumn<std::optional<int>>("status");
        QTest::addColumn<bool>("keepsSession");
        QTest::addColumn<HandOff>("expected");
        const auto row = [](const char *name, std::optional<int> status, bool keeps,
                            const HandOff &expected) { QTest::newRow(name) << status << keeps << expected; };
        const ActiveAlert failed = ActiveAlert::loginFailed;
        // callsFailure, logsUnauthorized, clearsUser, marksSignedOut, showsLoginAlert, alerts
        row("no reply", std::nullopt, false, HandOff{});
        row("no reply, other session", std::nullopt, true, HandOff{});
        // No answer keeps whatever session there is and is told both on the sign-in screen and by
        // the session alert, which a switch from the signed-in screens (card or push) shows.
        row("no answer", 0, false, HandOff{false, false, false, false, true, {failed}});
        row("no answer, other session", 0, true, HandOff{false, false, false, false, true, {failed}});
        row("401", 401, false, HandOff{true, true, true, false, false, {ActiveAlert::userNotAuthorized}});
        row("401, other session", 401, true, HandOff{true, true, false, false, false, {failed}});
        row("403", 403, false, HandOff{false, false, true, true, true, {failed}});
        row("403, other session", 403, true, HandOff{false, false, false, false, true, {failed}});
        row("404", 404, false, HandOff{false, false, true, true, true, {failed}});
        row("402", 402, false, HandOff{false, false, true, true, true, {failed}});
        row("200 without a user", 200, false, HandOff{true, false, true, true, true, {failed, failed}});
        row("500", 500, false, HandOff{true, false, true, true, true, {failed, failed}});
        row("503", 503, false, HandOff{true, false, true, true, true, {failed, failed}});
        row("500, other session", 500, true, HandOff{true, false, false, false, true, {failed}});
    }

    void handOffStatusTable()
    {
        QFETCH(std::optional<int>, status);
        QFETCH(bool, keepsSession);
        QFETCH(PartnerHandOff::FailureOutcome, expected);
        QCOMPARE(PartnerHandOff::failureOutcome(status, keepsSession), expected);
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

VELMORA_TEST_GUILESS_MAIN(TestSignInFailures)
#include "tst_SignInFailures.moc"
