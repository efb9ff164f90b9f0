#include "EventWait.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "api/ApiEndpoint.h"
#include "auth/AuthViewModel.h"
#include "auth/BrowserOpener.h"
#include "auth/LoginSubViewState.h"
#include "auth/LoginViewState.h"
#include "auth/OTPCode.h"
#include "auth/SignInKinds.h"
#include "base/Clock.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QtTest>

#include <QTemporaryDir>

Q_DECLARE_METATYPE(std::optional<AuthTextFieldType>)

namespace {

// Takes the provider's sign-in page instead of a browser.
struct RecordingBrowser : BrowserOpener {
    QList<QUrl> opened;
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }
};

} // namespace

// The rules behind the signed-out screens: header and field kinds, what the code entry keeps, the
// countdown and the steps of the partner's form, and the sign-in screen's own decisions.
class TestSignInRules : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    MemorySecureStore m_secrets;
    QStringList m_console;

private slots:
    void initTestCase()
    {
        SettingsStore::standard().setFolder(m_folder.path());
        SecureStore::setShared(&m_secrets);
        m_secrets.load();
        Console::setSink([this](const QString &line) { m_console.append(line); });
        // Nothing here may reach a real server: requests end at once on a closed local port.
        AppState::shared().setBaseURL(QStringLiteral("127.0.0.1"));
        AppState::shared().setApiPort(9);
    }

    void init() { m_console.clear(); }

    void headerTexts_data()
    {
        QTest::addColumn<AuthHeaderType>("type");
        QTest::addColumn<bool>("standalone");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");

        QTest::newRow("login, standalone") << AuthHeaderType::login << true << "Login"
                                           << "welcomeBadge";
        QTest::newRow("login, other editions") << AuthHeaderType::login << false << "Login"
                                               << "emailVerification";
        QTest::newRow("forgot password") << AuthHeaderType::forgotPassword << true << "forgotPassword"
                                         << "forgotMessage";
        QTest::newRow("verification") << AuthHeaderType::verification << false << "verification"
                                      << "verificationMessage";
    }

    void headerTexts()
    {
        QFETCH(AuthHeaderType, type);
        QFETCH(bool, standalone);
        QFETCH(QString, title);
        QFETCH(QString, description);

        QCOMPARE(AuthHeaderTypes::titleKey(type), title);
        QCOMPARE(AuthHeaderTypes::descriptionKey(type, standalone), description);
    }

    void theCodeStepsExplainThemselvesAlikeInEveryEdition()
    {
        QCOMPARE(AuthLoginTypesText::descriptionKey(AuthLoginTypes::login),
                 QStringLiteral("emailVerification"));
        QCOMPARE(AuthLoginTypesText::titleKey(AuthLoginTypes::verification), QStringLiteral("verification"));
        QCOMPARE(AuthLoginTypesText::descriptionKey(AuthLoginTypes::verification),
                 QStringLiteral("verificationMessage"));
    }

    void textFieldKinds_data()
    {
        QTest::addColumn<QString>("rawValue");
        QTest::addColumn<std::optional<AuthTextFieldType>>("type");

        QTest::newRow("email") << "email" << std::optional<AuthTextFieldType>(AuthTextFieldType::email);
        QTest::newRow("password") << "password"
                                  << std::optional<AuthTextFieldType>(AuthTextFieldType::password);
        QTest::newRow("capital first letter") << "Email" << std::optional<AuthTextFieldType>();
        QTest::newRow("empty") << "" << std::optional<AuthTextFieldType>();
        QTest::newRow("padded") << "email " << std::optional<AuthTextFieldType>();
    }

    void textFieldKinds()
    {
        QFETCH(QString, rawValue);
        QFETCH(std::optional<AuthTextFieldType>, type);
        QCOMPARE(AuthTextFieldTypes::fromRawValue(rawValue), type);
    }

    void textFieldKindsCarryTheirLookAndKeys()
    {
        QCOMPARE(AuthTextFieldTypes::allCases(),
                 (QList<AuthTextFieldType>{AuthTextFieldType::email, AuthTextFieldType::password}));
        QCOMPARE(AuthTextFieldTypes::placeholderKey(AuthTextFieldType::email),
                 QStringLiteral("EmailPlaceHolder"));
        QCOMPARE(AuthTextFieldTypes::placeholderKey(AuthTextFieldType::password),
                 QStringLiteral("passwordHolder"));
        QCOMPARE(AuthTextFieldTypes::image(AuthTextFieldType::email), QStringLiteral("envelope"));
        QCOMPARE(AuthTextFieldTypes::keyboardType(AuthTextFieldType::email),
                 SignInKinds::KeyboardType::emailAddress);
        QCOMPARE(AuthTextFieldTypes::keyboardType(AuthTextFieldType::password),
                 SignInKinds::KeyboardType::default_);
        QCOMPARE(AuthTextFieldTypes::textContentType(AuthTextFieldType::password),
                 SignInKinds::TextContentType::password);
        // With the catalogue's texts, label and placeholder differ: the entry has the normal colour.
        QVERIFY(!AuthTextFieldTypes::usesMutedTextColor(AuthTextFieldType::email));
    }

    void codeEntryKeepsAsciiDigits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("maxDigits");
        QTest::addColumn<QString>("code");

        QTest::newRow("digits") << "123456" << 6 << "123456";
        QTest::newRow("pasted with a separator") << "123-456" << 6 << "123456";
        QTest::newRow("too long") << "1234567" << 6 << "123456";
        QTest::newRow("a letter") << "12a" << 6 << "12";
        QTest::newRow("only letters") << "abc" << 6 << "";
        QTest::newRow("spaces and a message") << "Your code: 48 21 93." << 6 << "482193";
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0664\u0668\u0662\u0661") << 6 << "4821";
        QTest::newRow("Devanagari digits") << QString::fromUtf8("\u0967\u0968\u0969") << 6 << "123";
        QTest::newRow("full-width digits") << QString::fromUtf8("\uFF17\uFF18") << 6 << "78";
        QTest::newRow("digits outside the basic plane")
            << QString::fromUtf8("\U0001D7CE\U0001D7CF") << 6 << "01";
        QTest::newRow("fractions and numerals dropped")
            << QString::fromUtf8("1\u00BD2\u216B3\u00B2") << 6 << "123";
        QTest::newRow("cut to the box count") << "98765" << 4 << "9876";
    }

    void codeEntryKeepsAsciiDigits()
    {
        QFETCH(QString, typed);
        QFETCH(int, maxDigits);
        QFETCH(QString, code);
        QCOMPARE(OTPCode::filtered(typed, maxDigits), code);
    }

    void digitBoxes_data()
    {
        QTest::addColumn<QString>("otp");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("digit");
        QTest::addColumn<QString>("shown");

        QTest::newRow("empty code") << "" << 0 << ""
                                    << "-";
        QTest::newRow("first digit") << "482" << 0 << "4"
                                     << "4";
        QTest::newRow("last digit") << "482" << 2 << "2"
                                    << "2";
        QTest::newRow("past the end") << "482" << 3 << ""
                                      << "-";
        QTest::newRow("negative") << "482" << -1 << ""
                                  << "-";
    }

    void digitBoxes()
    {
        QFETCH(QString, otp);
        QFETCH(int, index);
        QFETCH(QString, digit);
        QFETCH(QString, shown);
        QCOMPARE(OTPCode::digitAt(otp, index), digit);
        QCOMPARE(OTPCode::boxText(OTPCode::digitAt(otp, index)), shown);
    }

    void theSubscriptCountsWhatTheReaderSees()
    {
        const QString text = QString::fromUtf8("a\U0001F44D\U0001F3FDe\u0301z");
        QCOMPARE(OTPCode::characterCount(text), 4);
        QCOMPARE(OTPCode::characterAt(text, 1), QString::fromUtf8("\U0001F44D\U0001F3FD"));
        QCOMPARE(OTPCode::characterAt(text, 2), QString::fromUtf8("e\u0301"));
        QCOMPARE(OTPCode::characterAt(text, 3), QStringLiteral("z"));
    }

    // The countdown counts only while its row is shown; 30 ticks after the code step appeared the
    // resend row replaces it.
    void countdown_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("timeRemaining");
        QTest::addColumn<bool>("timerRunning");
        QTest::addColumn<QString>("secondsText");

        QTest::newRow("just sent") << 0 << 30 << true << "30 sec";
        QTest::newRow("one tick") << 1 << 29 << true << "29 sec";
        QTest::newRow("shows 1") << 29 << 1 << true << "1 sec";
        QTest::newRow("the tick after 1") << 30 << 1 << false << "1 sec";
        QTest::newRow("long after") << 45 << 1 << false << "1 sec";
    }

    void countdown()
    {
        QFETCH(int, ticks);
        QFETCH(int, timeRemaining);
        QFETCH(bool, timerRunning);
        QFETCH(QString, secondsText);

        AuthViewModel viewModel;
        ManualClock clock;
        LoginSubViewState form;
        form.setViewModel(&viewModel);
        form.setClock(&clock);
        // The e-mail step shows no countdown, so nothing counts there.
        QVERIFY(!form.isCounting());
        clock.advance(5000);
        QCOMPARE(form.timeRemaining(), 30);

        form.codeRequestAnswered(true);
        QVERIFY(form.isCounting());
        // A second is a whole second: a millisecond short of it, nothing has changed.
        clock.advance(999);
        QCOMPARE(form.timeRemaining(), 30);
        if (ticks > 0)
            clock.advance(1 + (ticks - 1) * 1000);
        QCOMPARE(form.timeRemaining(), timeRemaining);
        QCOMPARE(form.timerRunning(), timerRunning);
        QCOMPARE(form.isCounting(), timerRunning);
        QCOMPARE(form.countdownText(), secondsText);
    }

    // What the form's steps do to its own state and the view model's flags.
    void formSteps()
    {
        AuthViewModel viewModel;
        ManualClock clock;
        LoginSubViewState form;
        form.setViewModel(&viewModel);
        form.setClock(&clock);
        form.setEmail(QStringLiteral("ana@fjordline.example"));
        QCOMPARE(viewModel.otpCredential().email, QStringLiteral("ana@fjordline.example"));
        QCOMPARE(form.type(), AuthLoginTypes::login);
        QCOMPARE(form.mainButtonTitleKey(), QStringLiteral("sendCode"));
        QVERIFY(!form.isMainButtonDimmed());

        // A request not (yet) confirmed: the e-mail step stays, with a console line.
        form.codeRequestAnswered(false);
        QVERIFY(!form.isOtpSentSuccessfully());
        QVERIFY(!viewModel.isOtpSentSuccessfully());
        QCOMPARE(m_console, QStringList{QStringLiteral("Failed to send OTP.")});

        form.codeRequestAnswered(true);
        QVERIFY(form.isOtpSentSuccessfully());
        QVERIFY(viewModel.isOtpSentSuccessfully());
        QCOMPARE(form.type(), AuthLoginTypes::verification);
        QCOMPARE(form.titleKey(), QStringLiteral("verification"));
        QCOMPARE(form.mainButtonTitleKey(), QStringLiteral("verifyCode"));
        QVERIFY(form.isMainButtonDimmed());

        form.setOtp(QStringLiteral("12345"));
        QVERIFY(form.isMainButtonDimmed());
        form.setOtp(QStringLiteral("123456"));
        QVERIFY(!form.isMainButtonDimmed());
        form.setOtp(QStringLiteral("12a34x"));
        QCOMPARE(form.otp(), QStringLiteral("1234"));

        clock.advance(10000);
        viewModel.setIsInvalidOTP(true);
        form.editTapped();
        QVERIFY(!form.isOtpSentSuccessfully());
        QVERIFY(!viewModel.isOtpSentSuccessfully());
        QVERIFY(!viewModel.isInvalidOTP());
        QCOMPARE(form.otp(), QString());
        QCOMPARE(form.timeRemaining(), 30);
        // The address typed before stays, ready to be changed.
        QCOMPARE(form.email(), QStringLiteral("ana@fjordline.example"));
        QVERIFY(!form.isCounting());
        QVERIFY(form.timerRunning());

        // Sending again starts the new countdown at 30.
        form.codeRequestAnswered(true);
        QCOMPARE(form.timeRemaining(), 30);
        clock.advance(1000);
        QCOMPARE(form.timeRemaining(), 29);
    }

    // The main button acts only when the field of its step has something in it.
    void mainButtonWithAnEmptyFieldDoesNothing()
    {
        AuthViewModel viewModel;
        LoginSubViewState form;
        form.setViewModel(&viewModel);
        QSignalSpy loading(&viewModel, &AuthViewModel::isLoadingAnimationPresentedChanged);

        form.mainButtonTapped();
        QVERIFY(!viewModel.isLoginAlertPresented());
        QCOMPARE(loading.count(), 0);

        form.setEmail(QStringLiteral("ana@fjordline.example"));
        form.codeRequestAnswered(true);
        form.mainButtonTapped();
        QCOMPARE(loading.count(), 0);
    }

    void aMalformedAddressIsTheViewModelsToRefuse()
    {
        AuthViewModel viewModel;
        LoginSubViewState form;
        form.setViewModel(&viewModel);
        form.setEmail(QStringLiteral("ana at fjordline"));
        form.mainButtonTapped();
        QVERIFY(viewModel.isLoginAlertPresented());
        QCOMPARE(viewModel.loginErrorMessage(), qtTrId("invalidEmailOrPassword"));
        QVERIFY(!form.isOtpSentSuccessfully());
    }

    void scrollDecision_data()
    {
        QTest::addColumn<double>("screenHeight");
        QTest::addColumn<double>("contentHeight");
        QTest::addColumn<double>("deviceHeight");
        QTest::addColumn<bool>("scrolls");

        QTest::newRow("fits") << 812.0 << 700.0 << 762.0 << false;
        QTest::newRow("exactly the space") << 812.0 << 762.0 << 762.0 << false;
        QTest::newRow("one point taller") << 812.0 << 763.0 << 762.0 << true;
        QTest::newRow("small screen") << 568.0 << 600.0 << 518.0 << true;
    }

    void scrollDecision()
    {
        QFETCH(double, screenHeight);
        QFETCH(double, contentHeight);
        QFETCH(double, deviceHeight);
        QFETCH(bool, scrolls);

        LoginViewState screen;
        QVERIFY(!screen.isScrollNeeded());
        screen.appear(screenHeight);
        QCOMPARE(screen.deviceHeight(), deviceHeight);
        screen.contentSizeChanged(contentHeight);
        QCOMPARE(screen.isScrollNeeded(), scrolls);
        // A later, smaller size goes back to the plain layout.
        screen.contentSizeChanged(100);
        QVERIFY(!screen.isScrollNeeded());
    }

    void forgotPasswordPageByEdition_data()
    {
        QTest::addColumn<bool>("standalone");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("returnKey");

        QTest::newRow("standalone edition") << true << true << "forgotlogin";
        QTest::newRow("other editions") << false << false << "SignIN";
    }

    void forgotPasswordPageByEdition()
    {
        QFETCH(bool, standalone);
        QFETCH(bool, opens);
        QFETCH(QString, returnKey);

        // The edition's path form lives on the API endpoint; this test's own leaves the process's alone.
        ApiEndpoint endpoint;
        SharedOverride<ApiEndpoint> useEndpoint(endpoint);
        AppState appState;
        appState.setIsBrantholmStandalone(standalone);
        AuthViewModel viewModel;
        LoginViewState screen;
        screen.setAppState(&appState);
        screen.setViewModel(&viewModel);
        QCOMPARE(screen.isForgotPasswordLinkShown(), standalone);
        QCOMPARE(screen.returnLinkKey(), returnKey);

        screen.forgotPasswordTapped();
        QCOMPARE(screen.isForgotPasswordToggle(), opens);
        QCOMPARE(viewModel.isForgotPasswordPresented(), opens);
    }

    void thePageStartsEmptyAndTheWayBackTogglesOnce()
    {
        AppState appState;
        AuthViewModel viewModel;
        LoginViewState screen;
        screen.setAppState(&appState);
        screen.setViewModel(&viewModel);

        screen.forgotPasswordTapped();
        screen.forgotPasswordPageShown();
        screen.setForgotPasswordEmail(QStringLiteral("ana@fjordline.example"));
        QCOMPARE(viewModel.forgotPasswordCredential().email, QStringLiteral("ana@fjordline.example"));
        screen.returnTapped();
        QVERIFY(!screen.isForgotPasswordToggle());
        QVERIFY(!viewModel.isForgotPasswordPresented());

        screen.forgotPasswordTapped();
        QSignalSpy changed(&screen, &LoginViewState::credentialChanged);
        screen.forgotPasswordPageShown();
        QCOMPARE(screen.forgotPasswordEmail(), QString());
        QCOMPARE(changed.count(), 1);
    }

    // Each tap sets the page it means: a second tap on the link keeps the page open, a second tap on
    // the way back keeps it closed.
    void repeatedTapsDoNotFlipTheForgotPasswordPage()
    {
        AppState appState;
        AuthViewModel viewModel;
        LoginViewState screen;
        screen.setAppState(&appState);
        screen.setViewModel(&viewModel);
        if (!screen.isForgotPasswordLinkShown())
            QSKIP("this edition shows no forgot-password link");

        screen.forgotPasswordTapped();
        screen.forgotPasswordTapped();
        QVERIFY(screen.isForgotPasswordToggle());
        QVERIFY(viewModel.isForgotPasswordPresented());
        screen.returnTapped();
        screen.returnTapped();
        QVERIFY(!screen.isForgotPasswordToggle());
        QVERIFY(!viewModel.isForgotPasswordPresented());
    }

    // The Microsoft step's success starts the server sign-in once; a failure starts nothing.
    void microsoftSuccessSignsInOnce_data()
    {
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<int>("signIns");

        QTest::newRow("one success") << QList<bool>{true} << 1;
        QTest::newRow("a failure") << QList<bool>{false} << 0;
        QTest::newRow("failure then success") << QList<bool>{false, true} << 1;
    }

    void microsoftSuccessSignsInOnce()
    {
        QFETCH(QList<bool>, answers);
        QFETCH(int, signIns);

        AuthViewModel viewModel;
        LoginViewState screen;
        screen.setViewModel(&viewModel);
        QSignalSpy loading(&viewModel, &AuthViewModel::isLoadingAnimationPresentedChanged);
        for (const bool answer : answers)
            emit viewModel.authSuccess(answer);
        QCOMPARE(loading.count(), signIns);
        QCOMPARE(viewModel.isLoadingAnimationPresented(), signIns > 0);
        QVERIFY(waitUntil([&] { return !viewModel.isLoadingAnimationPresented(); }, 15000));
    }

    // The screen's Google and Microsoft buttons start the view model's own sign-in in the browser.
    void theSingleSignOnButtonsReachTheViewModel_data()
    {
        QTest::addColumn<bool>("microsoft");
        QTest::newRow("Google") << false;
        QTest::newRow("Microsoft") << true;
    }

    void theSingleSignOnButtonsReachTheViewModel()
    {
        QFETCH(bool, microsoft);
        RecordingBrowser browser;
        SharedOverride<BrowserOpener> browserOverride(browser);
        AuthViewModel viewModel;
        LoginViewState screen;
        screen.setViewModel(&viewModel);

        if (microsoft)
            screen.microsoftTapped();
        else
            screen.googleTapped();
        QTRY_COMPARE_WITH_TIMEOUT(browser.opened.size(), 1, 5000);
        QVERIFY(viewModel.identitySignInRunning());
        QVERIFY(m_console.filter(QStringLiteral("not available")).isEmpty());
        viewModel.cancelIdentitySignIn();
        QVERIFY(!viewModel.identitySignInRunning());
    }

    void theTextsLiveInTheViewModelsBodies()
    {
        AuthViewModel viewModel;
        LoginViewState screen;
        screen.setViewModel(&viewModel);
        screen.setEmail(QStringLiteral("ana@fjordline.example"));
        screen.setPassword(QStringLiteral("secret"));
        QCOMPARE(viewModel.credential().email, QStringLiteral("ana@fjordline.example"));
        QCOMPARE(viewModel.credential().password, QStringLiteral("secret"));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestSignInRules)
#include "tst_SignInRules.moc"
