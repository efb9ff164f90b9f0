#include "ImportVelmoraPlugin.h"
#include "ScreenHarness.h"
#include "TestMain.h"

#include "auth/AuthViewModel.h"
#include "auth/LoginSubViewState.h"
#include "base/Clock.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "state/AppState.h"
#include "ui/ColorCatalogue.h"

#include <QQmlProperty>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QColor palette(const char *member)
{
    return *ColorCatalogue::member(QString::fromLatin1(member), ColorScheme::light);
}

QColor borderOf(QQuickItem *item)
{
    return QQmlProperty::read(item, QStringLiteral("border.color")).value<QColor>();
}

// Puts an app-wide flag back when the test ends, whatever it asserted.
struct RestoreEdition {
    bool standalone = AppState::shared().isBrantholmStandalone();
    bool partner = AppState::shared().isQuorvexLoginView();
    ~RestoreEdition()
    {
        AppState::shared().setIsBrantholmStandalone(standalone);
        AppState::shared().setIsQuorvexLoginView(partner);
    }
};

} // namespace

// The signed-out screens drawn offscreen with a sign-in view model in a known state: what they show,
// and what a tap or a typed text does.
class TestSignInScreens : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    MemorySecureStore m_secrets;

private slots:
    void initTestCase()
    {
        SettingsStore::standard().setFolder(m_folder.path());
        SecureStore::setShared(&m_secrets);
        m_secrets.load();
        Console::setSink([](const QString &) {});
        AppState::shared().setBaseURL(QStringLiteral("127.0.0.1"));
        AppState::shared().setApiPort(9);
    }

    void theRootShowsTheScreenOfTheEdition_data()
    {
        QTest::addColumn<bool>("partner");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("absent");

        QTest::newRow("password sign-in") << false << "loginView"
                                          << "partnerLoginView";
        QTest::newRow("partner sign-in") << true << "partnerLoginView"
                                         << "loginView";
    }

    void theRootShowsTheScreenOfTheEdition()
    {
        QFETCH(bool, partner);
        QFETCH(QString, shown);
        QFETCH(QString, absent);

        RestoreEdition restore;
        AppState::shared().setIsQuorvexLoginView(partner);
        AuthViewModel viewModel;
        ScreenHarness screen;
        QString error;
        QVERIFY2(screen.load(QStringLiteral("AuthView"),
                             {{"viewModel", QVariant::fromValue<QObject *>(&viewModel)}}, &error),
                 qPrintable(error));
        QVERIFY(screen.isShown(shown));
        QVERIFY(!screen.item(absent));

        // The waiting animation covers either screen while the view model waits.
        QQuickItem *overlay = screen.item(QStringLiteral("loadingOverlay"));
        QVERIFY(!overlay->property("item").value<QObject *>());
        viewModel.setIsLoadingAnimationPresented(true);
        QVERIFY(overlay->property("item").value<QObject *>());
        viewModel.setIsLoadingAnimationPresented(false);
        QVERIFY(!overlay->property("item").value<QObject *>());
    }

    void theSignInFormAndItsFields()
    {
        AuthViewModel viewModel;
        ScreenHarness screen;
        QString error;
        QVERIFY2(screen.load(QStringLiteral("LoginView"),
                             {{"viewModel", QVariant::fromValue<QObject *>(&viewModel)}}, &error),
                 qPrintable(error));
        QCOMPARE(screen.text(QStringLiteral("title")), qtTrId("Login"));
        QQuickItem *emailField = screen.item(QStringLiteral("emailField"));
        QQuickItem *passwordField = screen.item(QStringLiteral("passwordField"));
        QCOMPARE(screen.item(QStringLiteral("label"), emailField)->property("text").toString(),
                 qtTrId("email"));
        QCOMPARE(screen.item(QStringLiteral("label"), passwordField)->property("text").toString(),
                 qtTrId("password"));
        // No placeholder in either entry; no eye on the e-mail field.
        QVERIFY(!screen.item(QStringLiteral("eyeButton"), emailField)->isVisible());
        QCOMPARE(screen.text(QStringLiteral("title")), qtTrId("Login"));
        QVERIFY(screen.isShown(QStringLiteral("googleButton")));
        QVERIFY(screen.isShown(QStringLiteral("microsoftButton")));
        QCOMPARE(screen.item(QStringLiteral("title"), screen.item(QStringLiteral("googleButton")))
                     ->property("text")
                     .toString(),
                 qtTrId("ContinueWithGoogle"));
        QCOMPARE(screen.item(QStringLiteral("title"), screen.item(QStringLiteral("microsoftButton")))
                     ->property("text")
                     .toString(),
                 qtTrId("ContinueWithMicrosoft"));
        QVERIFY(!screen.isShown(QStringLiteral("deactivatedBanner")));

        // What is typed lands in the view model's sign-in body.
        QVERIFY(screen.type(screen.item(QStringLiteral("entry"), emailField),
                            QStringLiteral("ana@fjordline.example")));
        QQuickItem *passwordEntry = screen.item(QStringLiteral("entry"), passwordField);
        QVERIFY(screen.type(passwordEntry, QStringLiteral("s3cret")));
        QCOMPARE(viewModel.credential().email, QStringLiteral("ana@fjordline.example"));
        QCOMPARE(viewModel.credential().password, QStringLiteral("s3cret"));

        // The password shows as dots until the eye is tapped; the text survives the switch.
        QCOMPARE(passwordEntry->property("echoMode").toInt(), 2);
        QCOMPARE(screen.item(QStringLiteral("eyeImage"), passwordField)->property("name").toString(),
                 QStringLiteral("passwordEye"));
        QVERIFY(screen.click(QStringLiteral("eyeButton"), passwordField));
        QCOMPARE(passwordEntry->property("echoMode").toInt(), 0);
        QCOMPARE(screen.item(QStringLiteral("eyeImage"), passwordField)->property("name").toString(),
                 QStringLiteral("passwordEyeCross"));
        QCOMPARE(passwordEntry->property("text").toString(), QStringLiteral("s3cret"));
    }

    void aDeactivatedAccountShowsTheBannerAndRedFrames()
    {
        AuthViewModel viewModel;
        ScreenHarness screen;
        QVERIFY(screen.load(QStringLiteral("LoginView"),
                            {{"viewModel", QVariant::fromValue<QObject *>(&viewModel)}}));
        QQuickItem *emailBox = screen.item(QStringLiteral("box"), screen.item(QStringLiteral("emailField")));
        QCOMPARE(borderOf(emailBox), palette("neutrals100"));
        viewModel.setIsInactive(true);
        QVERIFY(screen.isShown(QStringLiteral("deactivatedBanner")));
        QCOMPARE(screen.text(QStringLiteral("deactivatedTitle")), qtTrId("deactivatedAccount"));
        QCOMPARE(screen.text(QStringLiteral("deactivatedMessage")), qtTrId("deactivatedMsg"));
        QCOMPARE(borderOf(emailBox), palette("error"));
        QCOMPARE(borderOf(screen.item(QStringLiteral("box"), screen.item(QStringLiteral("passwordField")))),
                 palette("error"));
    }

    void aRejectedAddressShowsTheErrorAlert()
    {
        AuthViewModel viewModel;
        ScreenHarness screen;
        QVERIFY(screen.load(QStringLiteral("LoginView"),
                            {{"viewModel", QVariant::fromValue<QObject *>(&viewModel)}}));
        QVERIFY(!screen.isShown(QStringLiteral("errorAlert")));
        QVERIFY(screen.type(screen.item(QStringLiteral("entry"), screen.item(QStringLiteral("emailField"))),
                            QStringLiteral("abc")));
        QVERIFY(screen.click(QStringLiteral("loginButton")));
        QVERIFY(screen.isShown(QStringLiteral("errorAlert")));
        QCOMPARE(screen.text(QStringLiteral("alertTitle")), qtTrId("error"));
        QCOMPARE(screen.text(QStringLiteral("alertMessage")), qtTrId("invalidEmailOrPassword"));
        QCOMPARE(screen.text(QStringLiteral("alertButton")), qtTrId("okayy"));
        QVERIFY(screen.click(QStringLiteral("alertButton")));
        QVERIFY(!viewModel.isLoginAlertPresented());
        QVERIFY(!screen.isShown(QStringLiteral("errorAlert")));
    }

    void theForgotPasswordPage_data()
    {
        QTest::addColumn<bool>("standalone");
        QTest::addColumn<QString>("linkText");
        QTest::addColumn<QString>("returnTarget");

        QTest::newRow("standalone edition") << true << qtTrId("forgotPassword") << qtTrId("forgotlogin");
        QTest::newRow("other editions") << false << QString() << QString();
    }

    void theForgotPasswordPage()
    {
        QFETCH(bool, standalone);
        QFETCH(QString, linkText);
        QFETCH(QString, returnTarget);

        RestoreEdition restore;
        AppState::shared().setIsBrantholmStandalone(standalone);
        AuthViewModel viewModel;
        ScreenHarness screen;
        QVERIFY(screen.load(QStringLiteral("LoginView"),
                            {{"viewModel", QVariant::fromValue<QObject *>(&viewModel)}}));
        QCOMPARE(screen.item(QStringLiteral("label"), screen.item(QStringLiteral("forgotPasswordLink")))
                     ->property("text")
                     .toString(),
                 linkText);
        QQuickItem *pageLoader = screen.item(QStringLiteral("forgotPasswordPage"));
        screen.click(QStringLiteral("label"), screen.item(QStringLiteral("forgotPasswordLink")));
        auto *page = pageLoader->property("item").value<QQuickItem *>();
        if (!standalone) {
            QVERIFY(!page);
            QVERIFY(!viewModel.isForgotPasswordPresented());
            return;
        }
        QVERIFY(page);
        QVERIFY(viewModel.isForgotPasswordPresented());
        QCOMPARE(screen.item(QStringLiteral("description"), page)->property("text").toString(),
                 qtTrId("forgotMessage"));
        QCOMPARE(screen.item(QStringLiteral("returnTo"), page)->property("text").toString(),
                 qtTrId("ReturnTo"));
        QCOMPARE(screen.item(QStringLiteral("returnTarget"), page)->property("text").toString(),
                 returnTarget);
        QQuickItem *pageEntry =
            screen.item(QStringLiteral("entry"), screen.item(QStringLiteral("emailField"), page));
        QCOMPARE(pageEntry->property("text").toString(), QString());
        QVERIFY(screen.type(pageEntry, QStringLiteral("ana@fjordline.example")));
        QCOMPARE(viewModel.forgotPasswordCredential().email, QStringLiteral("ana@fjordline.example"));

        // Back: the page goes, the flag was toggled once more; opened again, the field is empty.
        QVERIFY(screen.click(QStringLiteral("returnTarget"), page));
        QVERIFY(!pageLoader->property("item").value<QObject *>());
        QVERIFY(!viewModel.isForgotPasswordPresented());
        QVERIFY(screen.isShown(QStringLiteral("loginButton")));
        QVERIFY(screen.click(QStringLiteral("label"), screen.item(QStringLiteral("forgotPasswordLink"))));
        page = pageLoader->property("item").value<QQuickItem *>();
        QVERIFY(page);
        QCOMPARE(screen.item(QStringLiteral("entry"), screen.item(QStringLiteral("emailField"), page))
                     ->property("text")
                     .toString(),
                 QString());
        QCOMPARE(viewModel.forgotPasswordCredential().email, QString());
        // The page's field never takes the inactive look.
        viewModel.setIsInactive(true);
        QCOMPARE(
            borderOf(screen.item(QStringLiteral("box"), screen.item(QStringLiteral("emailField"), page))),
            palette("neutrals100"));
    }

    void thePartnerSignInSteps()
    {
        AuthViewModel viewModel;
        ManualClock clock;
        ScreenHarness screen;
        QString error;
        QVERIFY2(screen.load(QStringLiteral("QuorvexStandaloneLoginView"),
                             {{"viewModel", QVariant::fromValue<QObject *>(&viewModel)},
                              {"clock", QVariant::fromValue<QObject *>(&clock)}},
                             &error),
                 qPrintable(error));
        auto *form = screen.root()->property("form").value<LoginSubViewState *>();
        QVERIFY(form);

        // The e-mail step.
        QCOMPARE(screen.text(QStringLiteral("title")), qtTrId("Login"));
        QCOMPARE(screen.text(QStringLiteral("message")), qtTrId("emailVerification"));
        QVERIFY(screen.isShown(QStringLiteral("emailPlaceholder")));
        QCOMPARE(screen.text(QStringLiteral("emailPlaceholder")), qtTrId("emailFieldPlaceholder"));
        QVERIFY(!screen.isShown(QStringLiteral("codeStep")));
        QCOMPARE(screen.text(QStringLiteral("title"), screen.item(QStringLiteral("mainButton"))),
                 qtTrId("sendCode"));
        QVERIFY(screen.click(QStringLiteral("mainButton")));
        QVERIFY(!viewModel.isLoginAlertPresented());
        QVERIFY(screen.type(QStringLiteral("emailEntry"), QStringLiteral("ana@fjordline.example")));
        QCOMPARE(viewModel.otpCredential().email, QStringLiteral("ana@fjordline.example"));
        QVERIFY(!screen.isShown(QStringLiteral("emailPlaceholder")));

        // The code step, as a confirmed request opens it.
        form->codeRequestAnswered(true);
        QCOMPARE(screen.text(QStringLiteral("title")), qtTrId("verification"));
        QCOMPARE(screen.text(QStringLiteral("sentToEmail")), QStringLiteral("ana@fjordline.example"));
        QVERIFY(!screen.isShown(QStringLiteral("emailStep")));
        QCOMPARE(screen.text(QStringLiteral("seconds")), QStringLiteral("30 ") + qtTrId("sec"));
        QVERIFY(!screen.isShown(QStringLiteral("resendRow")));
        for (int box = 0; box < 6; ++box)
            QCOMPARE(screen.item(QStringLiteral("digit"), screen.item(QStringLiteral("box%1").arg(box)))
                         ->property("text")
                         .toString(),
                     QStringLiteral("-"));
        QCOMPARE(screen.text(QStringLiteral("title"), screen.item(QStringLiteral("mainButton"))),
                 qtTrId("verifyCode"));

        // Typing: letters are dropped, the boxes fill, the button is dimmed until six digits.
        QVERIFY(screen.type(QStringLiteral("codeField"), QStringLiteral("12a3")));
        QCOMPARE(form->otp(), QStringLiteral("123"));
        QCOMPARE(screen.item(QStringLiteral("digit"), screen.item(QStringLiteral("box2")))
                     ->property("text")
                     .toString(),
                 QStringLiteral("3"));
        QCOMPARE(screen.item(QStringLiteral("digit"), screen.item(QStringLiteral("box3")))
                     ->property("text")
                     .toString(),
                 QStringLiteral("-"));
        QVERIFY(qAbs(screen.item(QStringLiteral("buttonFill"))->property("color").value<QColor>().alphaF() -
                     0.5) < 0.01);
        QVERIFY(screen.type(QStringLiteral("codeField"), QStringLiteral("4567")));
        QCOMPARE(form->otp(), QStringLiteral("123456"));
        QCOMPARE(screen.item(QStringLiteral("buttonFill"))->property("color").value<QColor>(),
                 palette("primary"));
        // A complete code puts a phone's keyboard away; at a desktop keyboard the field keeps the keys,
        // so that Enter sends the code and Backspace mends it.
        QVERIFY(screen.item(QStringLiteral("codeField"))->hasActiveFocus());

        // The countdown, tick by tick, then the resend row.
        clock.advance(1000);
        QCOMPARE(screen.text(QStringLiteral("seconds")), QStringLiteral("29 ") + qtTrId("sec"));
        clock.advance(29000);
        QVERIFY(!screen.isShown(QStringLiteral("countdownRow")));
        QVERIFY(screen.isShown(QStringLiteral("resendRow")));
        QCOMPARE(screen.text(QStringLiteral("resendButton")), qtTrId("resendCode"));

        // A wrong code: every box outlined in the error colour and the text under them.
        QVERIFY(!screen.isShown(QStringLiteral("codeError")));
        viewModel.setIsInvalidOTP(true);
        QVERIFY(screen.isShown(QStringLiteral("codeError")));
        QCOMPARE(screen.text(QStringLiteral("codeError")), qtTrId("codeError"));
        QCOMPARE(borderOf(screen.item(QStringLiteral("box5"))), palette("error"));

        // The edit button goes back to the e-mail step with the address kept and the error gone.
        QVERIFY(screen.click(QStringLiteral("editButton")));
        QVERIFY(screen.isShown(QStringLiteral("emailStep")));
        QCOMPARE(screen.item(QStringLiteral("emailEntry"))->property("text").toString(),
                 QStringLiteral("ana@fjordline.example"));
        QVERIFY(!viewModel.isInvalidOTP());
        QCOMPARE(form->otp(), QString());
        QCOMPARE(screen.text(QStringLiteral("title")), qtTrId("Login"));
    }

    void theSixFieldCodeEntry()
    {
        ScreenHarness screen;
        QString error;
        QVERIFY2(screen.load(QStringLiteral("OTPInputView"), {}, &error), qPrintable(error));
        QSignalSpy edited(screen.root(), SIGNAL(otpEdited(QString)));
        QQuickItem *first = screen.item(QStringLiteral("entry"), screen.item(QStringLiteral("field0")));
        QQuickItem *second = screen.item(QStringLiteral("entry"), screen.item(QStringLiteral("field1")));
        // The first field has the focus from the start; a digit moves it on.
        QVERIFY(first->hasActiveFocus());
        QTest::keyClick(screen.view(), '7');
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited.last().first().toString(), QStringLiteral("7"));
        QVERIFY(second->hasActiveFocus());
        QCOMPARE(first->property("text").toString(), QStringLiteral("7"));
        QTest::keyClick(screen.view(), 'x');
        QCOMPARE(second->property("text").toString(), QString());
        QCOMPARE(edited.count(), 1);
    }

    void theNewCodeBanner()
    {
        AuthViewModel viewModel;
        viewModel.otpCredential().email = QStringLiteral("ana@fjordline.example");
        ScreenHarness screen;
        QVERIFY(screen.load(QStringLiteral("QuorvexStandaloneLoginView"),
                            {{"viewModel", QVariant::fromValue<QObject *>(&viewModel)}}));
        QVERIFY(!screen.isShown(QStringLiteral("newCodeToast")));
        viewModel.setIsOtpResentSuccessfully(true);
        QVERIFY(screen.isShown(QStringLiteral("newCodeToast")));
        QCOMPARE(screen.text(QStringLiteral("toastText")),
                 qtTrId("newCodeSentToast") + " ana@fjordline.example");
        QCOMPARE(screen.item(QStringLiteral("newCodeToast"))->property("duration").toInt(), 3000);
        QVERIFY(screen.click(QStringLiteral("newCodeToast")));
        QVERIFY(!viewModel.isOtpResentSuccessfully());
        QVERIFY(!screen.isShown(QStringLiteral("newCodeToast")));
    }

    void theDeactivatedBannerOnThePartnerScreen()
    {
        AuthViewModel viewModel;
        ScreenHarness screen;
        QVERIFY(screen.load(QStringLiteral("QuorvexStandaloneLoginView"),
                            {{"viewModel", QVariant::fromValue<QObject *>(&viewModel)}}));
        QVERIFY(!screen.isShown(QStringLiteral("deactivatedBanner")));
        QCOMPARE(borderOf(screen.item(QStringLiteral("emailBox"))), palette("neutrals100"));
        viewModel.setIsInactive(true);
        QVERIFY(screen.isShown(QStringLiteral("deactivatedBanner")));
        QCOMPARE(borderOf(screen.item(QStringLiteral("emailBox"))), palette("error"));
    }
};

VELMORA_TEST_MAIN(TestSignInScreens)
#include "tst_SignInScreens.moc"
