#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "ScreenHarness.h"
#include "TestHttpsServer.h"
#include "TestMain.h"

#include "auth/AuthViewModel.h"
#include "auth/LoginSubViewState.h"
#include "auth/LoginViewState.h"
#include "base/Clock.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "state/AppState.h"
#include "ui/ColorCatalogue.h"

#include <QAccessible>
#include <QQmlProperty>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Puts the app-wide edition flags back when a test ends, whatever it asserted.
struct KeyboardRestoreEdition {
    bool standalone = AppState::shared().isBrantholmStandalone();
    bool partner = AppState::shared().isQuorvexLoginView();
    ~KeyboardRestoreEdition()
    {
        AppState::shared().setIsBrantholmStandalone(standalone);
        AppState::shared().setIsQuorvexLoginView(partner);
    }
};

// One sign-in screen in an offscreen window, as a learner at a desktop keyboard meets it:
//   "signIn"          the password sign-in of the edition that offers the forgot-password page,
//   "signInNoLink"    the same where the edition offers no forgot-password page,
//   "forgotPassword"  the forgot-password page opened over the sign-in,
//   "emailStep"       the e-mail step of the code sign-in,
//   "codeStep"        its code step with the resend countdown running,
//   "codeStepResend"  its code step once the countdown is over and the resend button shows.
struct KeyScreen {
    KeyboardRestoreEdition restore;
    AuthViewModel viewModel;
    ManualClock clock;
    ScreenHarness harness;

    bool open(const QString &name, QString *error)
    {
        const bool codeRoad = name.startsWith(QLatin1String("code")) || name == QLatin1String("emailStep");
        AppState::shared().setIsBrantholmStandalone(name != QLatin1String("signInNoLink"));
        if (codeRoad) {
            if (!harness.load(QStringLiteral("QuorvexStandaloneLoginView"),
                              {{"viewModel", QVariant::fromValue<QObject *>(&viewModel)},
                               {"clock", QVariant::fromValue<QObject *>(&clock)}},
                              error))
                return false;
            auto *form = harness.root()->property("form").value<LoginSubViewState *>();
            if (name != QLatin1String("emailStep"))
                form->codeRequestAnswered(true);
            if (name == QLatin1String("codeStepResend"))
                clock.advance(LoginSubViewState::startingSeconds * 1000);
        } else {
            if (!harness.load(QStringLiteral("LoginView"),
                              {{"viewModel", QVariant::fromValue<QObject *>(&viewModel)}}, error))
                return false;
            if (name == QLatin1String("forgotPassword"))
                harness.root()->property("screenState").value<LoginViewState *>()->forgotPasswordTapped();
        }
        return QTest::qWaitForWindowActive(harness.view());
    }

    // An item by its object names from the root down, e.g. "passwordField>eyeButton"; each name is
    // looked for under the item before it.
    QQuickItem *at(const QString &path) const
    {
        QQuickItem *found = harness.root();
        for (const QString &name : path.split(QLatin1Char('>'))) {
            found = harness.item(name, found);
            if (!found)
                return nullptr;
        }
        return found;
    }

    QQuickItem *focused() const { return harness.view()->activeFocusItem(); }
    QString focusedName() const { return focused() ? focused()->objectName() : QStringLiteral("<none>"); }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(harness.view(), Qt::Key(key), modifiers);
    }
    void tab() { press(Qt::Key_Tab); }
    void backtab() { press(Qt::Key_Backtab, Qt::ShiftModifier); }
    // Typed key by key into whatever has the focus.
    void typeKeys(const QString &text)
    {
        for (const QChar character : text)
            QTest::keyClick(harness.view(), character.toLatin1());
    }
};

bool ringShown(const KeyScreen &screen, const QString &path)
{
    const QQuickItem *ring = screen.at(path);
    return ring && ring->isVisible();
}

QString accessibleName(QQuickItem *item)
{
    QAccessibleInterface *accessible = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("<not accessible>");
}

QAccessible::Role accessibleRole(QQuickItem *item)
{
    QAccessibleInterface *accessible = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return accessible ? accessible->role() : QAccessible::NoRole;
}

} // namespace

// The sign-in, code and forgot-password screens at a desktop keyboard: Tab walks the form in a set
// order with a visible focus ring, Enter does what the form's button does (and sends nothing when the
// button would not), an alert takes Enter and Escape, and every control has a name for screen readers.
class TestSignInKeyboard : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    MemorySecureStore m_secrets;
    TestHttpsServer m_server;

    int requestsTo(const QByteArray &pathEnd) const
    {
        int count = 0;
        for (const RecordedRequest &request : m_server.requests())
            count += request.path().endsWith(pathEnd) ? 1 : 0;
        return count;
    }

private slots:
    void initTestCase()
    {
        SettingsStore::standard().setFolder(m_folder.path());
        SecureStore::setShared(&m_secrets);
        m_secrets.load();
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(TestHttpsServer::trustTestCa(&error), qPrintable(error));
        QVERIFY2(m_server.start(&error), qPrintable(error));
        // Every sign-in call is refused, so that each screen ends its wait with its failure.
        m_server.setResponder([](const RecordedRequest &) {
            return TestResponse::json(400, R"({"success":false,"message":"Refused here"})");
        });
        AppState::shared().setBaseURL(m_server.host());
        AppState::shared().setApiPort(m_server.port());
    }
    void cleanupTestCase() { SecureStore::setShared(nullptr); }
    void init() { m_server.clearRequests(); }

    // Each row lists the Tab stops in order, each as "control|its focus ring"; the first is where the
    // focus starts and the last is the first again.
    void tabWalksTheFormInOrder_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("stops");

        QTest::newRow("sign-in: e-mail, password, button, then the rest as read")
            << "signIn"
            << QStringList{"emailField>entry|emailField>focusRing",
                           "passwordField>entry|passwordField>focusRing",
                           "loginButton|loginButton>focusRing",
                           "passwordField>eyeButton|passwordField>toggleFocusRing",
                           "forgotPasswordLink|forgotPasswordLink>focusRing",
                           "googleButton|googleButton>focusRing",
                           "microsoftButton|microsoftButton>focusRing",
                           "emailField>entry|emailField>focusRing"};
        QTest::newRow("sign-in without the forgot-password page: the empty link is no stop")
            << "signInNoLink" << QStringList{"emailField>entry|emailField>focusRing",
                                             "passwordField>entry|passwordField>focusRing",
                                             "loginButton|loginButton>focusRing",
                                             "passwordField>eyeButton|passwordField>toggleFocusRing",
                                             "googleButton|googleButton>focusRing",
                                             "microsoftButton|microsoftButton>focusRing",
                                             "emailField>entry|emailField>focusRing"};
        QTest::newRow("forgot password: e-mail, send, the way back")
            << "forgotPassword"
            << QStringList{"forgotPasswordPage>emailField>entry|forgotPasswordPage>emailField>focusRing",
                           "forgotPasswordPage>sendButton|forgotPasswordPage>sendButton>focusRing",
                           "forgotPasswordPage>returnLink|forgotPasswordPage>returnLink>focusRing",
                           "forgotPasswordPage>emailField>entry|forgotPasswordPage>emailField>focusRing"};
        QTest::newRow("code sign-in, e-mail step: e-mail, send code")
            << "emailStep"
            << QStringList{"emailEntry|emailBox>focusRing", "mainButton|mainButton>focusRing",
                           "emailEntry|emailBox>focusRing"};
        QTest::newRow("code step while counting down: code, verify, change e-mail")
            << "codeStep"
            << QStringList{"otpView>codeField|otpView>focusRing", "mainButton|mainButton>focusRing",
                           "editButton|editButton>focusRing", "otpView>codeField|otpView>focusRing"};
        QTest::newRow("code step after the countdown: the resend button joins")
            << "codeStepResend"
            << QStringList{"otpView>codeField|otpView>focusRing", "mainButton|mainButton>focusRing",
                           "resendButton|resendButton>focusRing", "editButton|editButton>focusRing",
                           "otpView>codeField|otpView>focusRing"};
    }

    void tabWalksTheFormInOrder()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, stops);

        KeyScreen keys;
        QString error;
        QVERIFY2(keys.open(screen, &error), qPrintable(error));
        QList<QQuickItem *> controls;
        QStringList rings;
        for (const QString &stop : stops) {
            const QStringList parts = stop.split(QLatin1Char('|'));
            controls.append(keys.at(parts[0]));
            QVERIFY2(controls.last(), qPrintable(parts[0]));
            rings.append(parts[1]);
            QVERIFY2(keys.at(parts[1]), qPrintable(parts[1]));
        }

        // The focus starts in the first field, ringed in the theme's colour.
        QTRY_COMPARE(keys.focused(), controls.first());
        QVERIFY(ringShown(keys, rings.first()));
        QCOMPARE(QQmlProperty::read(keys.at(rings.first()), QStringLiteral("border.color")).value<QColor>(),
                 *ColorCatalogue::member(QStringLiteral("primary"), ColorScheme::light));

        for (qsizetype stop = 1; stop < controls.size(); ++stop) {
            keys.tab();
            QVERIFY2(keys.focused() == controls[stop], qPrintable(QStringLiteral("Tab %1 reached %2, not %3")
                                                                      .arg(stop)
                                                                      .arg(keys.focusedName(), stops[stop])));
            QVERIFY2(ringShown(keys, rings[stop]), qPrintable(rings[stop]));
            if (rings[stop] != rings[stop - 1])
                QVERIFY2(!ringShown(keys, rings[stop - 1]), qPrintable(rings[stop - 1]));
        }
        // Shift+Tab walks the same stops backwards.
        for (qsizetype stop = controls.size() - 2; stop >= 0; --stop) {
            keys.backtab();
            QVERIFY2(
                keys.focused() == controls[stop],
                qPrintable(
                    QStringLiteral("Shift+Tab reached %1, not %2").arg(keys.focusedName(), stops[stop])));
        }
    }

    // The texts are typed into the form's fields in order (Tab between them), then the key is pressed:
    // what the button would send goes, and goes once when the key comes again while the screen waits
    // for the answer; or nothing goes and the alerts are those the button gives.
    void enterDoesWhatTheButtonDoes_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("loginAlert");
        QTest::addColumn<bool>("forgotPasswordAlert");

        const QString address = QStringLiteral("ana@fjordline.example");
        QTest::newRow("sign-in, filled in") << "signIn" << QStringList{address, "s3cret"}
                                            << int(Qt::Key_Return) << QByteArray("/login") << false << false;
        QTest::newRow("sign-in, keypad Enter")
            << "signIn" << QStringList{address, "s3cret"} << int(Qt::Key_Enter) << QByteArray("/login")
            << false << false;
        QTest::newRow("sign-in, address not valid") << "signIn" << QStringList{"abc", "s3cret"}
                                                    << int(Qt::Key_Return) << QByteArray() << true << false;
        QTest::newRow("sign-in, nothing typed")
            << "signIn" << QStringList{} << int(Qt::Key_Return) << QByteArray() << true << false;
        QTest::newRow("forgot password, filled in")
            << "forgotPassword" << QStringList{address} << int(Qt::Key_Return)
            << QByteArray("/forgot-password") << false << false;
        QTest::newRow("forgot password, address not valid")
            << "forgotPassword" << QStringList{"abc"} << int(Qt::Key_Return) << QByteArray() << false << true;
        QTest::newRow("code sign-in, e-mail typed")
            << "emailStep" << QStringList{address} << int(Qt::Key_Return) << QByteArray("/generate-code")
            << false << false;
        QTest::newRow("code sign-in, address not valid")
            << "emailStep" << QStringList{"abc"} << int(Qt::Key_Return) << QByteArray() << true << false;
        QTest::newRow("code sign-in, nothing typed: the button does nothing either")
            << "emailStep" << QStringList{} << int(Qt::Key_Return) << QByteArray() << false << false;
        QTest::newRow("code step, code typed") << "codeStep" << QStringList{"123456"} << int(Qt::Key_Enter)
                                               << QByteArray("/verify-login") << false << false;
        QTest::newRow("code step, nothing typed")
            << "codeStep" << QStringList{} << int(Qt::Key_Return) << QByteArray() << false << false;
    }

    void enterDoesWhatTheButtonDoes()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, typed);
        QFETCH(int, key);
        QFETCH(QByteArray, sent);
        QFETCH(bool, loginAlert);
        QFETCH(bool, forgotPasswordAlert);

        KeyScreen keys;
        QString error;
        QVERIFY2(keys.open(screen, &error), qPrintable(error));
        QVERIFY(waitUntil([&] { return keys.focused(); }, 5000));
        for (qsizetype field = 0; field < typed.size(); ++field) {
            if (field > 0)
                keys.tab();
            keys.typeKeys(typed[field]);
        }
        // Every road raises its waiting flag before it sends: no raise, nothing sent.
        QSignalSpy waits(&keys.viewModel, &AuthViewModel::isLoadingAnimationPresentedChanged);
        keys.press(key);

        if (!sent.isEmpty()) {
            QVERIFY(keys.viewModel.isLoadingAnimationPresented());
            keys.press(key);
            QTRY_COMPARE(requestsTo(sent), 1);
            // The refusal ends the wait; the second press, made while waiting, sent nothing.
            QVERIFY(waitUntil([&] { return !keys.viewModel.isLoadingAnimationPresented(); }, 5000));
            QCOMPARE(m_server.requests().size(), 1);
            // What was typed is what went (the sign-in form encodes its "@").
            const QByteArray body = m_server.requests().first().body;
            const QByteArray first = typed.first().toUtf8();
            QVERIFY2(body.contains(first) || body.contains(QByteArray(first).replace("@", "%40")),
                     body.constData());
            return;
        }
        QCOMPARE(waits.count(), 0);
        QCOMPARE(m_server.requests().size(), 0);
        // As the button, a form that cannot go says why, or (an empty code form) does nothing.
        QCOMPARE(keys.viewModel.isLoginAlertPresented(), loginAlert);
        QCOMPARE(keys.viewModel.isForgotPasswordAlertPresented(), forgotPasswordAlert);
    }

    // A key on a focused control is that control's, not the form's.
    void aFocusedControlTakesItsOwnKeys()
    {
        KeyScreen keys;
        QString error;
        QVERIFY2(keys.open(QStringLiteral("signIn"), &error), qPrintable(error));
        QQuickItem *passwordEntry = keys.at(QStringLiteral("passwordField>entry"));
        QQuickItem *eye = keys.at(QStringLiteral("passwordField>eyeButton"));
        QSignalSpy waits(&keys.viewModel, &AuthViewModel::isLoadingAnimationPresentedChanged);

        // The eye: Space and Enter show and hide the password; the form is not sent.
        eye->forceActiveFocus(Qt::TabFocusReason);
        QCOMPARE(passwordEntry->property("echoMode").toInt(), 2);
        keys.press(Qt::Key_Space);
        QCOMPARE(passwordEntry->property("echoMode").toInt(), 0);
        QCOMPARE(accessibleName(eye), qtTrId("hidePassword"));
        keys.press(Qt::Key_Return);
        QCOMPARE(passwordEntry->property("echoMode").toInt(), 2);
        QCOMPARE(accessibleName(eye), qtTrId("showPassword"));
        QVERIFY(!keys.viewModel.isLoginAlertPresented());

        // The forgot-password link opens its page with the focus in the page's field; the way back,
        // pressed with Space, returns to the sign-in with the focus in its first field.
        keys.at(QStringLiteral("forgotPasswordLink"))->forceActiveFocus(Qt::TabFocusReason);
        keys.press(Qt::Key_Return);
        QVERIFY(keys.viewModel.isForgotPasswordPresented());
        QTRY_COMPARE(keys.focused(), keys.at(QStringLiteral("forgotPasswordPage>emailField>entry")));
        keys.backtab();
        QCOMPARE(keys.focused(), keys.at(QStringLiteral("forgotPasswordPage>returnLink")));
        keys.press(Qt::Key_Space);
        QVERIFY(!keys.viewModel.isForgotPasswordPresented());
        QTRY_COMPARE(keys.focused(), keys.at(QStringLiteral("emailField>entry")));

        // The login button pressed with Space is the button.
        keys.at(QStringLiteral("loginButton"))->forceActiveFocus(Qt::TabFocusReason);
        keys.press(Qt::Key_Space);
        QVERIFY(keys.viewModel.isLoginAlertPresented());
        QCOMPARE(waits.count(), 0);
    }

    // The alert comes up from a key (Enter on a form that cannot be sent) and goes with a key.
    void theAlertTakesEnterAndEscape_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");

        QTest::newRow("sign-in, Return") << "signIn"
                                         << ""
                                         << "emailField>entry" << int(Qt::Key_Return);
        QTest::newRow("sign-in, keypad Enter") << "signIn"
                                               << ""
                                               << "emailField>entry" << int(Qt::Key_Enter);
        QTest::newRow("sign-in, Escape") << "signIn"
                                         << ""
                                         << "emailField>entry" << int(Qt::Key_Escape);
        QTest::newRow("code sign-in, Return") << "emailStep"
                                              << "abc"
                                              << "emailEntry" << int(Qt::Key_Return);
        QTest::newRow("code sign-in, Escape") << "emailStep"
                                              << "abc"
                                              << "emailEntry" << int(Qt::Key_Escape);
    }

    void theAlertTakesEnterAndEscape()
    {
        QFETCH(QString, screen);
        QFETCH(QString, typed);
        QFETCH(QString, field);
        QFETCH(int, key);

        KeyScreen keys;
        QString error;
        QVERIFY2(keys.open(screen, &error), qPrintable(error));
        QQuickItem *entry = keys.at(field);
        QTRY_COMPARE(keys.focused(), entry);
        keys.typeKeys(typed);
        keys.press(Qt::Key_Return);
        QVERIFY(keys.viewModel.isLoginAlertPresented());
        QQuickItem *alertButton = keys.at(QStringLiteral("errorAlert>alertButton"));
        QTRY_COMPARE(keys.focused(), alertButton);
        QVERIFY(ringShown(keys, QStringLiteral("errorAlert>focusRing")));

        // While it is up, no key reaches the form behind it.
        keys.tab();
        QCOMPARE(keys.focused(), alertButton);
        keys.typeKeys(QStringLiteral("zz"));
        QCOMPARE(entry->property("text").toString(), typed);

        keys.press(key);
        QVERIFY(!keys.viewModel.isLoginAlertPresented());
        QVERIFY(!keys.at(QStringLiteral("errorAlert"))->isVisible());
        // The key closed the alert and did not send the form again (that would bring the alert back);
        // the focus is back in the field.
        QTRY_COMPARE(keys.focused(), entry);
        QVERIFY(!keys.viewModel.isLoginAlertPresented());
        QCOMPARE(m_server.requests().size(), 0);
    }

    void everyControlHasAName_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");

        const int edit = QAccessible::EditableText;
        const int button = QAccessible::Button;
        const int link = QAccessible::Link;
        QTest::newRow("e-mail field") << "signIn"
                                      << "emailField>entry" << qtTrId("email") << edit;
        QTest::newRow("password field") << "signIn"
                                        << "passwordField>entry" << qtTrId("password") << edit;
        QTest::newRow("show or hide the password")
            << "signIn"
            << "passwordField>eyeButton" << qtTrId("showPassword") << button;
        QTest::newRow("sign-in button") << "signIn"
                                        << "loginButton" << qtTrId("Login") << button;
        QTest::newRow("forgot-password link") << "signIn"
                                              << "forgotPasswordLink" << qtTrId("forgotPassword") << link;
        QTest::newRow("Google") << "signIn"
                                << "googleButton" << qtTrId("ContinueWithGoogle") << button;
        QTest::newRow("Microsoft") << "signIn"
                                   << "microsoftButton" << qtTrId("ContinueWithMicrosoft") << button;
        QTest::newRow("reset e-mail field")
            << "forgotPassword"
            << "forgotPasswordPage>emailField>entry" << qtTrId("email") << edit;
        QTest::newRow("send button") << "forgotPassword"
                                     << "forgotPasswordPage>sendButton" << qtTrId("Send") << button;
        QTest::newRow("way back") << "forgotPassword"
                                  << "forgotPasswordPage>returnLink"
                                  << qtTrId("ReturnTo") + " " + qtTrId("forgotlogin") << link;
        QTest::newRow("code road e-mail field") << "emailStep"
                                                << "emailEntry" << qtTrId("email") << edit;
        QTest::newRow("send code button") << "emailStep"
                                          << "mainButton" << qtTrId("sendCode") << button;
        QTest::newRow("code field") << "codeStep"
                                    << "otpView>codeField" << qtTrId("emailCode") << edit;
        QTest::newRow("verify button") << "codeStep"
                                       << "mainButton" << qtTrId("verifyCode") << button;
        QTest::newRow("change e-mail") << "codeStep"
                                       << "editButton" << qtTrId("changeEmail") << button;
        QTest::newRow("resend") << "codeStepResend"
                                << "resendButton" << qtTrId("resendCode") << button;
    }

    void everyControlHasAName()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(int, role);

        KeyScreen keys;
        QString error;
        QVERIFY2(keys.open(screen, &error), qPrintable(error));
        QQuickItem *item = keys.at(control);
        QVERIFY(item);
        QVERIFY(!name.isEmpty());
        QCOMPARE(accessibleName(item), name);
        QCOMPARE(int(accessibleRole(item)), role);
    }
};

VELMORA_TEST_MAIN(TestSignInKeyboard)
#include "tst_SignInKeyboard.moc"
