#include "TestMain.h"
#include "auth/Perm.h"
#include "base/Auth.h"
#include "base/MemorySecureStore.h"
#include "base/SecureStore.h"
#include "base/SettingsStore.h"
#include "controls/CopyLinkSheet.h"
#include "controls/ShareSheet.h"
#include "controls/TodoMoreSheet.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A flag with a change signal, like the app-wide view model's `showOptions` or a host's own flag.
class FlagHolder : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool showOptions READ showOptions WRITE setShowOptions NOTIFY showOptionsChanged)

public:
    bool showOptions() const { return m_value; }
    void setShowOptions(bool value)
    {
        if (m_value == value)
            return;
        m_value = value;
        emit showOptionsChanged();
    }

signals:
    void showOptionsChanged();

private:
    bool m_value = false;
};

Permissions permissionsOf(std::optional<QStringList> permissions, std::optional<QStringList> menu)
{
    Permissions record;
    record.permissions = std::move(permissions);
    record.menuPermissions = std::move(menu);
    return record;
}

QStringList idsOf(const QList<SheetRow> &rows)
{
    QStringList ids;
    for (const SheetRow &row : rows)
        ids.append(row.id);
    return ids;
}

// The item options sheet over a host, both flags up, every call and flag change written down in
// the order it happened.
struct CopyLinkFixture {
    FlagHolder mainViewModel;
    FlagHolder host;
    FlagBinding hostFlag{&host, QStringLiteral("showOptions")};
    CopyLinkSheet sheet;
    QStringList log;

    CopyLinkFixture()
    {
        mainViewModel.setShowOptions(true);
        host.setShowOptions(true);
        sheet.setViewModel(&mainViewModel);
        sheet.setShowOptions(&hostFlag);
        QObject::connect(&mainViewModel, &FlagHolder::showOptionsChanged, &sheet, [this] {
            log.append(QStringLiteral("viewModel=%1").arg(mainViewModel.showOptions()));
        });
        QObject::connect(&host, &FlagHolder::showOptionsChanged, &sheet,
                         [this] { log.append(QStringLiteral("host=%1").arg(host.showOptions())); });
        QObject::connect(&sheet, &CopyLinkSheet::copyLinkTapped, &sheet,
                         [this] { log.append("copyLinkTapped"); });
        QObject::connect(&sheet, &CopyLinkSheet::showCopyToast, &sheet,
                         [this] { log.append("showCopyToast"); });
        QObject::connect(&sheet, &CopyLinkSheet::reportTapped, &sheet,
                         [this] { log.append("reportTapped"); });
        QObject::connect(&sheet, &CopyLinkSheet::assignTodoTapped, &sheet,
                         [this] { log.append("assignTodoTapped"); });
    }
};

} // namespace

class tst_OptionSheets : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    MemorySecureStore m_secrets;

private slots:
    void initTestCase()
    {
        SettingsStore::standard().setFolder(m_settings.path());
        SecureStore::setShared(&m_secrets);
        m_secrets.load();
    }

    void init()
    {
        Perm::setPermission(std::nullopt);
        Auth::setUser(std::nullopt);
    }

    void todoPermissionGate_data()
    {
        QTest::addColumn<std::optional<Permissions>>("permissions");
        QTest::addColumn<bool>("holds");

        QTest::newRow("nothing stored") << std::optional<Permissions>() << false;
        QTest::newRow("no lists") << std::optional(permissionsOf(std::nullopt, std::nullopt)) << false;
        QTest::newRow("all users of own group, no menu")
            << std::optional(permissionsOf(QStringList{"add_to_do_all_users_own_group"}, std::nullopt))
            << true;
        QTest::newRow("own learners as mentor")
            << std::optional(permissionsOf(QStringList{"add_to_do_own_learners"}, QStringList{"mentor"}))
            << true;
        QTest::newRow("own learners without mentor")
            << std::optional(permissionsOf(QStringList{"add_to_do_own_learners"}, QStringList{"reports"}))
            << false;
        QTest::newRow("own learners, no menu list")
            << std::optional(permissionsOf(QStringList{"add_to_do_own_learners"}, std::nullopt)) << false;
        QTest::newRow("mentor alone")
            << std::optional(permissionsOf(QStringList{"browse_courses_all"}, QStringList{"mentor"}))
            << false;
        QTest::newRow("mentor, no permission list")
            << std::optional(permissionsOf(std::nullopt, QStringList{"mentor"})) << false;
    }

    void todoPermissionGate()
    {
        QFETCH(std::optional<Permissions>, permissions);
        QFETCH(bool, holds);
        QCOMPARE(CopyLinkSheet::todoPermissionGate(permissions), holds);
    }

    void itemOptionRows_data()
    {
        QTest::addColumn<bool>("hideReport");
        QTest::addColumn<bool>("hideAssignAsTodo");
        QTest::addColumn<bool>("mayAssign");
        QTest::addColumn<QStringList>("rows");

        QTest::newRow("everything") << false << false << true
                                    << QStringList{"copyLink", "report", "assignTodo"};
        QTest::newRow("no permission") << false << false << false << QStringList{"copyLink", "report"};
        QTest::newRow("report hidden") << true << false << true << QStringList{"copyLink", "assignTodo"};
        QTest::newRow("assign hidden") << false << true << true << QStringList{"copyLink", "report"};
        QTest::newRow("both hidden") << true << true << true << QStringList{"copyLink"};
    }

    void itemOptionRows()
    {
        QFETCH(bool, hideReport);
        QFETCH(bool, hideAssignAsTodo);
        QFETCH(bool, mayAssign);
        QFETCH(QStringList, rows);

        const std::optional<Permissions> permissions =
            mayAssign
                ? std::optional(permissionsOf(QStringList{"add_to_do_all_users_own_group"}, std::nullopt))
                : std::nullopt;
        const QList<SheetRow> found = CopyLinkSheet::rowsFor(hideReport, hideAssignAsTodo, permissions);
        QCOMPARE(idsOf(found), rows);
        QCOMPARE(found.constFirst(), SheetRow({QStringLiteral("copyLink"), QStringLiteral("copyLink"),
                                               QStringLiteral("Linkcopy")}));
    }

    void thePermissionIsReadAfreshWhenTheSheetIsShownAgain()
    {
        CopyLinkFixture fixture;
        QCOMPARE(idsOf(fixture.sheet.rows()), QStringList({"copyLink", "report"}));

        fixture.sheet.tapDimmedLayer();
        Perm::setPermission(permissionsOf(QStringList{"add_to_do_own_learners"}, QStringList{"mentor"}));
        QSignalSpy rowsChanged(&fixture.sheet, &CopyLinkSheet::rowsChanged);
        fixture.mainViewModel.setShowOptions(true);
        QCOMPARE(rowsChanged.count(), 1);
        QCOMPARE(idsOf(fixture.sheet.rows()), QStringList({"copyLink", "report", "assignTodo"}));
    }

    void whatEachWayOfLeavingDoes_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("log");

        QTest::newRow("copy link") << "copyLink"
                                   << QStringList{"copyLinkTapped", "showCopyToast", "viewModel=0", "host=0"};
        QTest::newRow("report") << "report" << QStringList{"reportTapped", "viewModel=0", "host=0"};
        // The host keeps its own flag for the assign screen.
        QTest::newRow("assign as to-do") << "assignTodo" << QStringList{"assignTodoTapped", "viewModel=0"};
        QTest::newRow("dimmed layer") << "dimmed" << QStringList{"host=0", "viewModel=0"};
        QTest::newRow("dragging down") << "dragDown" << QStringList{"viewModel=0", "host=0"};
        QTest::newRow("drag ending down") << "dragEndDown" << QStringList{"viewModel=0", "host=0"};
        QTest::newRow("dragging up") << "dragUp" << QStringList{};
    }

    void whatEachWayOfLeavingDoes()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, log);

        Perm::setPermission(permissionsOf(QStringList{"add_to_do_all_users_own_group"}, std::nullopt));
        CopyLinkFixture fixture;
        QVERIFY(fixture.sheet.isShown());
        if (action == "dimmed") {
            fixture.sheet.tapDimmedLayer();
        } else if (action == "dragDown") {
            fixture.sheet.dragChanged(4);
        } else if (action == "dragEndDown") {
            fixture.sheet.dragEnded(30);
        } else if (action == "dragUp") {
            fixture.sheet.dragChanged(-30);
            fixture.sheet.dragEnded(-30);
        } else {
            fixture.sheet.tapRow(action);
        }
        QCOMPARE(fixture.log, log);
    }

    void shownWhileEitherFlagIsUp_data()
    {
        QTest::addColumn<bool>("viewModelFlag");
        QTest::addColumn<bool>("hostFlag");
        QTest::newRow("neither") << false << false;
        QTest::newRow("app-wide only") << true << false;
        QTest::newRow("host only") << false << true;
        QTest::newRow("both") << true << true;
    }

    void shownWhileEitherFlagIsUp()
    {
        QFETCH(bool, viewModelFlag);
        QFETCH(bool, hostFlag);
        CopyLinkFixture fixture;
        fixture.mainViewModel.setShowOptions(viewModelFlag);
        fixture.host.setShowOptions(hostFlag);
        QCOMPARE(fixture.sheet.isShown(), viewModelFlag || hostFlag);
        if (fixture.sheet.isShown()) {
            QSignalSpy shown(&fixture.sheet, &CopyLinkSheet::isShownChanged);
            fixture.sheet.dragChanged(1);
            QVERIFY(!fixture.sheet.isShown());
            QCOMPARE(shown.count(), 1);
        }
    }

    void todoOptions()
    {
        QCOMPARE(idsOf(TodoMoreSheet::rows()), QStringList({"edit", "delete"}));
        FlagBinding host;
        host.setValue(true);
        TodoMoreSheet sheet;
        sheet.setShowTodoMoreOption(&host);
        QSignalSpy edit(&sheet, &TodoMoreSheet::editTapped);
        QSignalSpy remove(&sheet, &TodoMoreSheet::deleteTapped);

        // The rows leave closing to the host.
        sheet.tapRow(QStringLiteral("edit"));
        sheet.tapRow(QStringLiteral("delete"));
        QCOMPARE(edit.count(), 1);
        QCOMPARE(remove.count(), 1);
        QVERIFY(host.value());
        QVERIFY(!sheet.isDismissed());

        sheet.dragChanged(-20);
        sheet.dragEnded(-20);
        QVERIFY(host.value());
        QVERIFY(!sheet.isDismissed());

        sheet.dragChanged(2);
        QVERIFY(!host.value());
        QVERIFY(sheet.isDismissed());
        host.setValue(true);
        QVERIFY(!sheet.isDismissed());

        // Leaving without a choice closes it as the drag does.
        sheet.cancel();
        QVERIFY(!host.value());
        QVERIFY(sheet.isDismissed());
        QCOMPARE(edit.count(), 1);
        QCOMPARE(remove.count(), 1);
    }

    void linkedInGate_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("hasCredentials");
        QTest::addColumn<std::optional<bool>>("isEnabled");
        QTest::addColumn<bool>("shown");

        QTest::newRow("no user") << false << false << std::optional<bool>() << false;
        QTest::newRow("no credentials") << true << false << std::optional<bool>() << false;
        QTest::newRow("switch missing") << true << true << std::optional<bool>() << false;
        QTest::newRow("switched off") << true << true << std::optional(false) << false;
        QTest::newRow("switched on") << true << true << std::optional(true) << true;
    }

    void linkedInGate()
    {
        QFETCH(bool, signedIn);
        QFETCH(bool, hasCredentials);
        QFETCH(std::optional<bool>, isEnabled);
        QFETCH(bool, shown);

        if (signedIn) {
            User user;
            user.firstName = QStringLiteral("Ana");
            user.email = QStringLiteral("ana.lindqvist@fjordline.example");
            user.token = QStringLiteral("token");
            if (hasCredentials) {
                LinkedCredentials credentials;
                credentials.isEnabled = isEnabled;
                user.linkedinCredentials = credentials;
            }
            Auth::setUser(user);
        }
        FlagBinding host;
        host.setValue(true);
        ShareSheet sheet;
        sheet.setShowSharingOptions(&host);
        QCOMPARE(sheet.linkedInShown(), shown);
        QCOMPARE(idsOf(ShareSheet::rowsFor(Auth::user())),
                 shown ? QStringList({"instagram", "linkedIn"}) : QStringList({"instagram"}));

        // A target calls the host and leaves the sheet up; only the close button closes it.
        QSignalSpy instagram(&sheet, &ShareSheet::toInstagram);
        QSignalSpy linkedIn(&sheet, &ShareSheet::toLinkedIn);
        sheet.tapRow(QStringLiteral("instagram"));
        sheet.tapRow(QStringLiteral("linkedIn"));
        QCOMPARE(instagram.count(), 1);
        QCOMPARE(linkedIn.count(), 1);
        QVERIFY(host.value());
        sheet.close();
        QVERIFY(!host.value());
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_OptionSheets)
#include "tst_OptionSheets.moc"
