#include "DemoAppFixture.h"
#include "EventWait.h"
#include "TestMain.h"

#include "app/PermissionsViewModel.h"
#include "auth/KeychainViewModel.h"
#include "auth/Perm.h"
#include "base/Auth.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
QByteArray envelope(const QByteArray &record)
{
    return R"({"success": true, "message": "", "result": )" + record + "}";
}
} // namespace

// The permission fetch against the demo server: what a reply stores (record, video token, the two
// protection switches, the stored user's list), what a failure leaves, and the clearing when another
// account signs in.
class TestPermissionsFetch : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;

    bool signIn()
    {
        User user;
        user.permissions = QStringList{QStringLiteral("stale")};
        return m_app.signInLearner(user);
    }

    // Fetches once and waits for the reply to be handled; the failure status, or -1 on success.
    int fetch()
    {
        PermissionsViewModel model;
        QSignalSpy stored(&model, &PermissionsViewModel::permissionsStored);
        QSignalSpy failed(&model, &PermissionsViewModel::permissionsFailed);
        model.getPermissions();
        if (!waitUntil([&] { return stored.size() + failed.size() > 0; }, 20000) || !waitUntilRequestsEnd())
            return -2;
        if (stored.size() + failed.size() != 1)
            return -3;
        return stored.isEmpty() ? failed.first().first().toInt() : -1;
    }

    // What an earlier fetch left behind.
    void storeEarlierFetch()
    {
        Permissions earlier;
        earlier.permissions = QStringList{QStringLiteral("browse_books")};
        earlier.vimeoAccessToken = QStringLiteral("earlier-video-token");
        Perm::setPermission(earlier);
        SettingsStore::standard().setValue(ProtectionSettings::preventScreenshotScreenrecordKey(), true);
        SettingsStore::standard().setValue(ProtectionSettings::preventCopyPasteKey(), true);
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(signIn());
    }

    void cleanup() { m_app.endTest(); }

    void aReplyIsStored_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("screenshots");
        QTest::addColumn<bool>("copyPaste");
        QTest::addColumn<std::optional<QString>>("videoToken");

        QTest::newRow("no protection, no video token") << QByteArray(R"({"permissions": ["browse_events"]})")
                                                       << false << false << std::optional<QString>();
        QTest::newRow("copy and paste only")
            << QByteArray(
                   R"({"content_protection": {"prevent_copy_paste": true}, "vimeo_access_token": "v2"})")
            << false << true << std::optional<QString>("v2");
        QTest::newRow("both, declared keys")
            << QByteArray(
                   R"({"contentProtection": {"preventScreenshotScreenrecord": true, "preventCopyPaste": true}})")
            << true << true << std::optional<QString>();
    }

    void aReplyIsStored()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, screenshots);
        QFETCH(bool, copyPaste);
        QFETCH(std::optional<QString>, videoToken);
        storeEarlierFetch();
        DemoFault reply = DemoFault::brokenBody(QStringLiteral("permissions"), QStringLiteral("custom"));
        reply.customBody = envelope(record);
        reply.contentType = "application/json";
        QVERIFY(m_server.addFault(reply));

        QCOMPARE(fetch(), -1);
        QVERIFY(Perm::permission());
        QCOMPARE(ProtectionSettings::preventScreenshotScreenrecord(), screenshots);
        QCOMPARE(ProtectionSettings::preventCopyPaste(), copyPaste);
        // The switches are real flags, also when false.
        QCOMPARE(SettingsStore::standard().value(ProtectionSettings::preventCopyPasteKey()),
                 QVariant(copyPaste));
        QCOMPARE(Perm::permission()->vimeoAccessToken, videoToken);
        QCOMPARE(m_app.secrets().value(SecureStore::videoTokenAccount()), videoToken);
        // The list lives in Perm now, not in the stored user.
        QVERIFY(Auth::user());
        QVERIFY(!Auth::user()->permissions);
    }

    void theDemoAccountsPermissionsArrive()
    {
        QCOMPARE(fetch(), -1);
        QVERIFY(VelmoraStandalonePermission::allowViewLearningPaths());
        QCOMPARE(SettingsStore::standard().value(ProtectionSettings::ownerKey()),
                 QVariant(ProtectionSettings::currentAccount(AppState::shared()).value()));
    }

    void failures_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("signsOut");

        QTest::newRow("401 after the refresh")
            << DemoFault::forcedStatus(QStringLiteral("permissions"), 401) << 401 << true;
        QTest::newRow("402 from the server")
            << DemoFault::forcedStatus(QStringLiteral("permissions"), 402) << 402 << false;
        QTest::newRow("empty envelope (no data)") << [] {
            DemoFault fault = DemoFault::brokenBody(QStringLiteral("permissions"), QStringLiteral("custom"));
            fault.customBody = R"({"success": true, "message": "nothing"})";
            fault.contentType = "application/json";
            return fault;
        }() << 402 << false;
        QTest::newRow("500") << DemoFault::forcedStatus(QStringLiteral("permissions"), 500) << 500 << false;
        QTest::newRow("offline") << DemoFault::droppedConnection(QStringLiteral("permissions")) << 0 << false;
    }

    void failures()
    {
        QFETCH(DemoFault, fault);
        QFETCH(int, status);
        QFETCH(bool, signsOut);
        storeEarlierFetch();
        const std::optional<Permissions> before = Perm::permission();
        QVERIFY(m_server.addFault(fault));

        QCOMPARE(fetch(), status);
        QCOMPARE(Auth::user().has_value(), !signsOut);
        KeychainViewModel &alerts = KeychainViewModel::sharedInstance();
        QCOMPARE(alerts.showAlert(), signsOut);
        if (signsOut)
            QCOMPARE(alerts.activeAlert(), ActiveAlert::userNotAuthorized);
        // A failure never touches what an earlier fetch stored.
        QCOMPARE(Perm::permission(), before);
        QVERIFY(ProtectionSettings::preventScreenshotScreenrecord());
        QVERIFY(ProtectionSettings::preventCopyPaste());
    }

    void aReplyAfterTheViewModelIsGoneIsDropped()
    {
        QVERIFY(m_server.addFault(DemoFault::delay(QStringLiteral("permissions"), 300)));
        auto model = std::make_unique<PermissionsViewModel>();
        model->getPermissions();
        model.reset();
        QVERIFY(QTest::qWaitFor([&] { return !m_server.requests().isEmpty(); }, 10000));
        QTest::qWait(600);
        QVERIFY(!Perm::permission());
        QVERIFY(Auth::user()->permissions);
    }

    void anotherAccountStartsWithoutThePreviousPermissions_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<bool>("kept");
        const QString same = ProtectionSettings::currentAccount(AppState::shared()).value_or(QString());
        QTest::newRow("same account") << same << true;
        QTest::newRow("another e-mail")
            << QString(same).replace(QStringLiteral("ana."), QStringLiteral("bo.")) << false;
        QTest::newRow("another host") << same + QStringLiteral("1") << false;
        QTest::newRow("nobody recorded") << QString() << false;
    }

    void anotherAccountStartsWithoutThePreviousPermissions()
    {
        QFETCH(QString, owner);
        QFETCH(bool, kept);
        storeEarlierFetch();
        if (!owner.isEmpty())
            SettingsStore::standard().setValue(ProtectionSettings::ownerKey(), owner);

        ProtectionSettings::forgetIfAccountChanged(AppState::shared());
        QCOMPARE(Perm::permission().has_value(), kept);
        QCOMPARE(m_app.secrets().value(SecureStore::videoTokenAccount()).has_value(), kept);
        QCOMPARE(ProtectionSettings::preventScreenshotScreenrecord(), kept);
        QCOMPARE(ProtectionSettings::preventCopyPaste(), kept);
        // The signed-in account is recorded for the next time.
        QCOMPARE(SettingsStore::standard().value(ProtectionSettings::ownerKey()),
                 QVariant(ProtectionSettings::currentAccount(AppState::shared()).value()));
    }

    void permissionChecks()
    {
        // Nothing stored: every check says no.
        Perm::setPermission(std::nullopt);
        QVERIFY(!VelmoraStandalonePermission::allowSnippet());
        QVERIFY(!VelmoraStandalonePermission::isMentor());

        Permissions granted;
        granted.menuPermissions = QStringList{QStringLiteral("Mentor")};
        Perm::setPermission(granted);
        QVERIFY(!VelmoraStandalonePermission::allowBrowseEvents());
        QVERIFY(!VelmoraStandalonePermission::isMentor());

        granted.permissions = QStringList{QStringLiteral("create_snippets"),
                                          QStringLiteral("view_trainings"),
                                          QStringLiteral("view_snippets"),
                                          QStringLiteral("browse_events"),
                                          QStringLiteral("browse_learning_paths"),
                                          QStringLiteral("browse_books"),
                                          QStringLiteral("add_to_do_own_learners"),
                                          QStringLiteral("add_to_do_all_users_own_group"),
                                          QStringLiteral("mentor")};
        granted.menuPermissions = QStringList{QStringLiteral("reports")};
        Perm::setPermission(granted);
        QVERIFY(VelmoraStandalonePermission::allowSnippet());
        QVERIFY(VelmoraStandalonePermission::allowBrowseILT());
        QVERIFY(VelmoraStandalonePermission::allowViewSnippet());
        QVERIFY(VelmoraStandalonePermission::allowBrowseEvents());
        QVERIFY(VelmoraStandalonePermission::allowViewLearningPaths());
        QVERIFY(VelmoraStandalonePermission::allowViewBooks());
        QVERIFY(VelmoraStandalonePermission::addTodoPermissionOwn());
        QVERIFY(VelmoraStandalonePermission::addTodoPermissionGroupOwn());
        // "mentor" counts only among the menu codes.
        QVERIFY(!VelmoraStandalonePermission::isMentor());
        granted.menuPermissions = QStringList{QStringLiteral("mentor")};
        Perm::setPermission(granted);
        QVERIFY(VelmoraStandalonePermission::isMentor());
    }
};

VELMORA_TEST_GUILESS_MAIN(TestPermissionsFetch)
#include "tst_PermissionsFetch.moc"
