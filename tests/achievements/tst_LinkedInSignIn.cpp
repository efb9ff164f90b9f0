// LinkedIn's sign-in for certificate sharing: the authorisation address and the token request's body
// (every value encoded), the redirect matched exactly with its state checked, the meaning of the token
// endpoint's reply, and the flow against the demo provider: a token stored in the secure store and
// one share, a reply without a token, every failure closing with a message, a forged state exchanging
// nothing, a cancel, and no secret, code or token in any log line.

#include "DemoAppFixture.h"
#include "TestMain.h"

#include "achievements/LinkedInSignIn.h"
#include "auth/IdentityClientSettings.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "base/SecureStore.h"
#include "base/ZvUserDefault.h"
#include "course/DocumentViewModel.h"
#include "kit/Console.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

namespace {

const QUrl linkedInRedirect(QStringLiteral("https://learn.fjordline.example/linkedin/callback"));
const QString linkedInSecret = QStringLiteral("demo-linkedin-secret-not-real");

QUrl linkedInAnswer(const QList<std::pair<QString, QString>> &items, QUrl base = linkedInRedirect)
{
    QUrlQuery query;
    for (const auto &[name, value] : items)
        query.addQueryItem(name, value);
    base.setQuery(query);
    return base;
}

// Every message of the process while it is installed.
QStringList &linkedInLogLines()
{
    static QStringList lines;
    return lines;
}
QtMessageHandler linkedInPreviousHandler = nullptr;
void linkedInCapture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    linkedInLogLines().append(message);
    if (linkedInPreviousHandler)
        linkedInPreviousHandler(type, context, message);
}

// The capture and a manual clock for one test, undone however the test ends.
struct LinkedInCaptureScope {
    ManualClock clock;
    LinkedInCaptureScope()
    {
        linkedInLogLines().clear();
        linkedInPreviousHandler = qInstallMessageHandler(linkedInCapture);
        Clock::setShared(&clock);
    }
    ~LinkedInCaptureScope()
    {
        qInstallMessageHandler(linkedInPreviousHandler);
        linkedInPreviousHandler = nullptr;
        Clock::setShared(nullptr);
    }
};

} // namespace

Q_DECLARE_METATYPE(LinkedInSignIn::Redirect)
Q_DECLARE_METATYPE(LinkedInSignIn::Exchange)

class tst_LinkedInSignIn : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    QStringList m_console;

    // Ana signed in, the LinkedIn host pointed at the demo provider.
    bool signedIn()
    {
        if (!m_app.signInByLogin())
            return false;
        ZvUserDefault<QString>(QString(), IdentityClientSettings::linkedInOriginKey())
            .setWrappedValue(m_app.server.baseUrl());
        return true;
    }

    // What the demo provider's page answers to Allow (or Cancel): the redirect it sends.
    QUrl providerAnswer(const QUrl &page, const QString &decision)
    {
        QUrl asked = page;
        QUrlQuery query(asked);
        query.addQueryItem(QStringLiteral("decision"), decision);
        asked.setQuery(query);
        QNetworkAccessManager network;
        QNetworkRequest request(asked);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        std::unique_ptr<QNetworkReply> reply(network.get(request));
        QSignalSpy done(reply.get(), &QNetworkReply::finished);
        if (!done.wait(10000))
            return QUrl();
        return QUrl::fromEncoded(reply->rawHeader("Location"));
    }

private slots:
    void initTestCase()
    {
        Console::setSink([this](const QString &line) { m_console.append(line); });
        QVERIFY(m_app.start());
    }
    void init()
    {
        QVERIFY(m_app.beginTest());
        m_console.clear();
    }
    void cleanup()
    {
        m_app.server.clearFaults();
        m_app.endTest();
    }

    void theAuthorisationAddressIsEncoded()
    {
        const QUrl page = LinkedInSignIn::authorizationAddress(
            QUrl(QStringLiteral("https://idp.example:8443/")), QStringLiteral("client id+1"),
            QStringLiteral("https://learn.example/cb?x=1&y=2"), QStringLiteral("st&ate"));
        QCOMPARE(page.host(), QStringLiteral("idp.example"));
        QCOMPARE(page.port(), 8443);
        QCOMPARE(page.path(), QStringLiteral("/oauth/v2/authorization"));
        const QUrlQuery query(page);
        const auto item = [&query](const char *name) {
            return query.queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
        };
        QCOMPARE(item("response_type"), QStringLiteral("code"));
        QCOMPARE(item("client_id"), QStringLiteral("client id+1"));
        QCOMPARE(item("redirect_uri"), QStringLiteral("https://learn.example/cb?x=1&y=2"));
        QCOMPARE(item("state"), QStringLiteral("st&ate"));
        QCOMPARE(item("scope"), QStringLiteral("r_liteprofile,r_emailaddress,w_member_social"));
        // Nothing of a value escapes into a parameter of its own.
        QCOMPARE(query.queryItems().size(), 5);
        QVERIFY(page.toString(QUrl::FullyEncoded).contains(QLatin1String("client%20id%2B1")));
        QCOMPARE(LinkedInSignIn::tokenAddress(QUrl(QStringLiteral("https://idp.example:8443"))),
                 QUrl(QStringLiteral("https://idp.example:8443/uas/oauth2/accessToken")));
    }

    void theTokenRequestBodyIsEncoded()
    {
        const QByteArray body = LinkedInSignIn::tokenRequestBody(
            QStringLiteral("a&b=c"), QStringLiteral("https://l.example/cb?q=1"), QStringLiteral("id 1"),
            QStringLiteral("se+cret"));
        QCOMPARE(body, QByteArray("grant_type=authorization_code&code=a%26b%3Dc"
                                  "&redirect_uri=https%3A%2F%2Fl.example%2Fcb%3Fq%3D1"
                                  "&client_id=id%201&client_secret=se%2Bcret"));
    }

    void eachNewStartHasANewState()
    {
        const QString first = LinkedInSignIn::newState();
        QVERIFY(first.size() >= 32);
        QVERIFY(first != LinkedInSignIn::newState());
    }

    void theRedirectIsMatchedExactly_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<LinkedInSignIn::Redirect>("kind");
        QTest::addColumn<QString>("code");
        using R = LinkedInSignIn::Redirect;
        const QString state = QStringLiteral("the-state");
        const auto answer = [&](const QString &text) { return QUrl(linkedInRedirect.toString() + text); };
        QTest::newRow("the code") << linkedInAnswer({{"code", "abc"}, {"state", state}}) << R::code << "abc";
        QTest::newRow("extra parameters")
            << linkedInAnswer({{"x", "1"}, {"state", state}, {"code", "a=b&c"}, {"code2", "z"}}) << R::code
            << "a=b&c";
        QTest::newRow("the default port written")
            << QUrl(QStringLiteral("https://learn.fjordline.example:443/linkedin/callback?code=k&state=") +
                    state)
            << R::code << "k";
        QTest::newRow("another host")
            << linkedInAnswer({{"code", "abc"}, {"state", state}},
                              QUrl(QStringLiteral("https://evil.example/linkedin/callback")))
            << R::elsewhere << "";
        QTest::newRow("another port")
            << linkedInAnswer({{"code", "abc"}, {"state", state}},
                              QUrl(QStringLiteral("https://learn.fjordline.example:8443/linkedin/callback")))
            << R::elsewhere << "";
        QTest::newRow("another path")
            << linkedInAnswer({{"code", "abc"}, {"state", state}},
                              QUrl(QStringLiteral("https://learn.fjordline.example/linkedin/callback2")))
            << R::elsewhere << "";
        QTest::newRow("another scheme")
            << linkedInAnswer({{"code", "abc"}, {"state", state}},
                              QUrl(QStringLiteral("http://learn.fjordline.example/linkedin/callback")))
            << R::elsewhere << "";
        QTest::newRow("the provider's own page")
            << QUrl(QStringLiteral("https://www.linkedin.com/oauth/v2/authorization?code=x")) << R::elsewhere
            << "";
        QTest::newRow("another state")
            << linkedInAnswer({{"code", "abc"}, {"state", "forged"}}) << R::wrongState << "";
        QTest::newRow("no state") << linkedInAnswer({{"code", "abc"}}) << R::wrongState << "";
        QTest::newRow("cancelled login")
            << linkedInAnswer({{"error", "user_cancelled_login"}, {"state", state}}) << R::cancelled << "";
        QTest::newRow("cancelled authorisation")
            << linkedInAnswer({{"state", state}, {"error", "user_cancelled_authorize"}}) << R::cancelled
            << "";
        QTest::newRow("another error")
            << linkedInAnswer({{"error", "access_denied"}, {"state", state}}) << R::failed << "";
        QTest::newRow("an error beside a code")
            << linkedInAnswer({{"code", "abc"}, {"error", "server_error"}, {"state", state}}) << R::failed
            << "";
        QTest::newRow("neither code nor error") << linkedInAnswer({{"state", state}}) << R::failed << "";
        QTest::newRow("an empty code") << linkedInAnswer({{"code", ""}, {"state", state}}) << R::failed << "";
        QTest::newRow("'code' only in the text")
            << answer(QStringLiteral("?state=") + state + "&xcode=1") << R::failed << "";
    }
    void theRedirectIsMatchedExactly()
    {
        QFETCH(QUrl, url);
        QFETCH(LinkedInSignIn::Redirect, kind);
        QFETCH(QString, code);
        const LinkedInSignIn::RedirectOutcome outcome =
            LinkedInSignIn::matchRedirect(url, linkedInRedirect, QStringLiteral("the-state"));
        QCOMPARE(outcome.kind, kind);
        QCOMPARE(outcome.code, code);
        // Without a state sent, nothing is taken for a code.
        QVERIFY(LinkedInSignIn::matchRedirect(url, linkedInRedirect, QString()).kind !=
                LinkedInSignIn::Redirect::code);
    }

    void theReplyDecidesTheOutcome_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<LinkedInSignIn::Exchange>("kind");
        QTest::addColumn<QString>("token");
        using E = LinkedInSignIn::Exchange;
        QTest::newRow("a token") << 200 << QByteArray(R"({"access_token": "t1", "expires_in": 60})")
                                 << E::token << "t1";
        QTest::newRow("no token") << 200 << QByteArray(R"({"expires_in": 60})") << E::noToken << "";
        QTest::newRow("an empty token") << 200 << QByteArray(R"({"access_token": ""})") << E::noToken << "";
        QTest::newRow("a token that is no text")
            << 200 << QByteArray(R"({"access_token": 5})") << E::noToken << "";
        QTest::newRow("not JSON") << 200 << QByteArray("<html>busy</html>") << E::failed << "";
        QTest::newRow("no body") << 200 << QByteArray() << E::failed << "";
        QTest::newRow("a JSON list") << 200 << QByteArray("[1]") << E::failed << "";
        QTest::newRow("refused") << 401 << QByteArray(R"({"access_token": "t1"})") << E::failed << "";
        QTest::newRow("server error") << 500 << QByteArray() << E::failed << "";
        QTest::newRow("no HTTP reply") << 0 << QByteArray() << E::failed << "";
    }
    void theReplyDecidesTheOutcome()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(LinkedInSignIn::Exchange, kind);
        QFETCH(QString, token);
        const LinkedInSignIn::ExchangeOutcome outcome = LinkedInSignIn::exchangeOutcome(status, body);
        QCOMPARE(outcome.kind, kind);
        QCOMPARE(outcome.token, token);
    }

    // Against the demo provider: Allow, then the exchange as the endpoint answers it.
    void theExchangeAgainstTheProvider_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("a token") << ""
                                 << "shared";
        QTest::newRow("no token") << "no token"
                                  << "finished";
        QTest::newRow("not JSON") << "html"
                                  << "linkedInSignInFailed";
        QTest::newRow("refused") << "401"
                                 << "linkedInSignInFailed";
        QTest::newRow("no connection") << "drop"
                                       << "linkedInSignInNoConnection";
        QTest::newRow("no answer in time") << "hold"
                                           << "linkedInSignInNoConnection";
    }
    void theExchangeAgainstTheProvider()
    {
        QFETCH(QString, fault);
        QFETCH(QString, outcome);
        QVERIFY(signedIn());
        LinkedInCaptureScope scope;
        const QString route = QStringLiteral("linkedInToken");
        if (fault == QLatin1String("no token")) {
            DemoFault custom = DemoFault::brokenBody(route, QStringLiteral("custom"));
            custom.customBody = R"({"expires_in": 60})";
            custom.contentType = "application/json";
            QVERIFY(m_app.server.addFault(custom));
        } else if (fault == QLatin1String("html")) {
            QVERIFY(m_app.server.addFault(DemoFault::brokenBody(route, QStringLiteral("html"))));
        } else if (fault == QLatin1String("401")) {
            QVERIFY(m_app.server.addFault(DemoFault::forcedStatus(route, 401)));
        } else if (fault == QLatin1String("drop")) {
            QVERIFY(m_app.server.addFault(DemoFault::droppedConnection(route)));
        } else if (fault == QLatin1String("hold")) {
            QVERIFY(m_app.server.addFault(DemoFault::holdUntilCount(route, 99)));
        }
        DocumentViewModel docVM;
        docVM.setLinkedInShareId(9121);
        docVM.setCertificateName(QStringLiteral("Customer care essentials"));
        LinkedInSignIn signIn;
        signIn.setDocVM(&docVM);
        QSignalSpy finished(&signIn, &LinkedInSignIn::finished);
        QSignalSpy dismissed(&signIn, &LinkedInSignIn::dismissRequested);
        signIn.start();
        QCOMPARE(signIn.authorizationUrl().port(), int(m_app.server.port()));
        const QUrl answer = providerAnswer(signIn.authorizationUrl(), QStringLiteral("allow"));
        const QString code = QUrlQuery(answer).queryItemValue(QStringLiteral("code"));
        QVERIFY(!code.isEmpty());
        // The redirect never loads: the code is exchanged here.
        QVERIFY(!signIn.navigationRequested(answer));
        QVERIFY(signIn.isExchanging());
        if (fault == QLatin1String("hold")) {
            QTRY_COMPARE(m_app.server.heldReplies(), 1);
            scope.clock.advance(LinkedInSignIn::exchangeTimeoutMs);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!signIn.isExchanging(), 20000);
        const QString token = docVM.linkedInAccessToken();
        if (outcome == QLatin1String("shared")) {
            QCOMPARE(finished.count(), 1);
            QCOMPARE(finished.at(0).at(0).toBool(), true);
            QVERIFY(token.startsWith(QLatin1String("demo-linkedin-")));
            QCOMPARE(m_app.secrets().value(SecureStore::linkedInTokenAccount()),
                     std::optional<QString>(token));
            QTRY_COMPARE_WITH_TIMEOUT(m_app.server.requestsTo(QStringLiteral("linkedInShare")).size(), 1,
                                      20000);
            QTRY_VERIFY(!docVM.isLoading());
            QCOMPARE(m_app.server.requestsTo(QStringLiteral("linkedInShare")).size(), 1);
        } else if (outcome == QLatin1String("finished")) {
            QCOMPARE(finished.count(), 1);
            QCOMPARE(finished.at(0).at(0).toBool(), false);
            QVERIFY(token.isEmpty());
            QVERIFY(m_app.server.requestsTo(QStringLiteral("linkedInShare")).isEmpty());
        } else {
            QCOMPARE(finished.count(), 0);
            QCOMPARE(signIn.failureMessage(), localized(outcome));
            QVERIFY(token.isEmpty());
            QCOMPARE(dismissed.count(), 0);
            signIn.acknowledgeFailure();
            QCOMPARE(dismissed.count(), 1);
        }
        // One request, without a bearer token. (Qt's HTTP layer sends a request again, once, on a
        // connection the server closed before answering; the app itself never retries.)
        const QList<LoggedRequest> sent = m_app.server.requestsTo(route);
        if (fault == QLatin1String("drop"))
            QVERIFY(!sent.isEmpty() && sent.size() <= 2);
        else
            QCOMPARE(sent.size(), 1);
        QVERIFY(sent.at(0).header(QStringLiteral("Authorization")).isEmpty());
        const QStringList lines = linkedInLogLines() + m_console;
        for (const QString &line : lines) {
            QVERIFY2(!line.contains(code), qPrintable(line));
            QVERIFY2(!line.contains(linkedInSecret), qPrintable(line));
            QVERIFY2(token.isEmpty() || !line.contains(token), qPrintable(line));
        }
    }

    // A redirect with a state other than the one sent exchanges nothing and says why.
    void aForgedStateExchangesNothing()
    {
        QVERIFY(signedIn());
        DocumentViewModel docVM;
        LinkedInSignIn signIn;
        signIn.setDocVM(&docVM);
        signIn.start();
        QUrl answer = providerAnswer(signIn.authorizationUrl(), QStringLiteral("allow"));
        QUrlQuery query(answer);
        query.removeAllQueryItems(QStringLiteral("state"));
        query.addQueryItem(QStringLiteral("state"), QStringLiteral("forged"));
        answer.setQuery(query);
        QVERIFY(!signIn.navigationRequested(answer));
        QVERIFY(!signIn.isExchanging());
        QCOMPARE(signIn.failureMessage(), localized(QStringLiteral("linkedInSignInRefused")));
        QTest::qWait(200);
        QVERIFY(m_app.server.requestsTo(QStringLiteral("linkedInToken")).isEmpty());
    }

    // Cancel on the provider's page closes the sheet; Escape (cancel()) likewise.
    void cancellingClosesTheSheet()
    {
        QVERIFY(signedIn());
        DocumentViewModel docVM;
        LinkedInSignIn signIn;
        signIn.setDocVM(&docVM);
        QSignalSpy dismissed(&signIn, &LinkedInSignIn::dismissRequested);
        signIn.start();
        const QUrl answer = providerAnswer(signIn.authorizationUrl(), QStringLiteral("cancel"));
        QCOMPARE(QUrlQuery(answer).queryItemValue(QStringLiteral("error")),
                 QStringLiteral("user_cancelled_login"));
        QVERIFY(!signIn.navigationRequested(answer));
        QCOMPARE(dismissed.count(), 1);
        QVERIFY(signIn.failureMessage().isEmpty());
        QVERIFY(docVM.linkedInAccessToken().isEmpty());
    }

    // Without a stored user there is no page to show, and nothing else happens.
    void noUserNoPage()
    {
        LinkedInSignIn signIn;
        signIn.start();
        QVERIFY(signIn.authorizationUrl().isEmpty());
        QVERIFY(signIn.navigationRequested(QUrl(QStringLiteral("https://www.linkedin.com/"))));
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_LinkedInSignIn)
#include "tst_LinkedInSignIn.moc"
