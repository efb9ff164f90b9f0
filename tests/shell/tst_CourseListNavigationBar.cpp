#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "ShellMetaTypes.h"
#include "ShellScene.h"
#include "TestMain.h"
#include "TestMetaTypes.h"

#include "app/MainViewModel.h"
#include "base/AnnouncementsOpener.h"
#include "base/UnseenAnnouncementCount.h"
#include "shell/CourseListNavigationBarModel.h"

#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(MyCoursesCategory)
Q_DECLARE_METATYPE(AppType)
Q_DECLARE_METATYPE(CourseListNavigationBarModel::ProfileTap)

namespace {

using Bar = CourseListNavigationBarModel;

std::optional<User> userWithPermissions(std::optional<QStringList> permissions)
{
    User userWithPermissions;
    userWithPermissions.firstName = QStringLiteral("Ana");
    userWithPermissions.lastName = QStringLiteral("Lindqvist");
    userWithPermissions.email = QStringLiteral("ana.lindqvist@fjordline.example");
    userWithPermissions.image = QUrl(QStringLiteral("https://127.0.0.1/storage/avatars/1.png"));
    userWithPermissions.permissions = std::move(permissions);
    return userWithPermissions;
}

// A count the test sets, as the announcement list would publish it.
class FixedCount : public UnseenAnnouncementCount {
public:
    std::optional<qint64> count;
    std::optional<qint64> unseenCount() const override { return count; }
    void publish(std::optional<qint64> value)
    {
        count = value;
        emit unseenCountChanged();
    }
};

// Records each opening and keeps its close-call for the test to run.
class RecordingOpener : public AnnouncementsOpener {
public:
    int opened = 0;
    std::function<void()> closed;
    void openAnnouncements(std::function<void()> onClosed) override
    {
        ++opened;
        closed = std::move(onClosed);
    }
};

} // namespace

// The main top bar: its elements by tab and search state, the unseen badge, and what its search,
// bell and profile taps do in each edition; then the bar as drawn.
class TestCourseListNavigationBar : public QObject {
    Q_OBJECT

private slots:
    // tab × search shown × to-do category → left element and right cluster.
    void elementsByTab_data()
    {
        QTest::addColumn<MainTabBarItem>("tab");
        QTest::addColumn<MyCoursesCategory>("category");
        QTest::addColumn<bool>("searchShown");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QStringList>("right");

        using M = MainTabBarItem;
        using C = MyCoursesCategory;
        const QStringList homeCluster{"searchButton", "bell", "profileButton"};
        QTest::newRow("home") << M::home << C::All << false << "nameImage" << homeCluster;
        QTest::newRow("home, course search open") << M::home << C::All << true << "nameImage" << homeCluster;
        QTest::newRow("journal") << M::myJournal << C::All << false << "title"
                                 << QStringList{"profileButton"};
        QTest::newRow("journal, course search open")
            << M::myJournal << C::All << true << "" << QStringList{"profileButton"};
        QTest::newRow("browse") << M::browse << C::All << false << "" << QStringList();
        QTest::newRow("to-dos, all") << M::mytodos << C::All << false << ""
                                     << QStringList{"courseSearchButton", "profileButton"};
        QTest::newRow("to-dos, all, search open")
            << M::mytodos << C::All << true << "" << QStringList{"courseSearch", "profileButton"};
        QTest::newRow("to-dos, activity")
            << M::mytodos << C::Activity << false << "" << QStringList{"courseSearchButton", "profileButton"};
        QTest::newRow("to-dos, course, search open")
            << M::mytodos << C::Course << true << "" << QStringList{"courseSearch", "profileButton"};
        QTest::newRow("to-dos, snippet")
            << M::mytodos << C::Snippet << false << "" << QStringList{"profileButton"};
        QTest::newRow("to-dos, event, search open")
            << M::mytodos << C::Event << true << "" << QStringList{"profileButton"};
        QTest::newRow("to-dos, session")
            << M::mytodos << C::Session << false << "" << QStringList{"profileButton"};
        QTest::newRow("to-dos, assignment")
            << M::mytodos << C::Assignement << false << "" << QStringList{"profileButton"};
    }
    void elementsByTab()
    {
        QFETCH(MainTabBarItem, tab);
        QFETCH(MyCoursesCategory, category);
        QFETCH(bool, searchShown);
        QFETCH(QString, left);
        QFETCH(QStringList, right);

        // Through the bar over a main view model, which it follows.
        MainViewModel main;
        Bar bar;
        bar.setViewModel(&main);
        QSignalSpy changed(&bar, &Bar::elementsChanged);
        main.setSelectedMainTabBarItem(tab);
        main.setSelectedMyCoursesCategory(category);
        main.setIsMySearchShown(searchShown);
        QCOMPARE(bar.leftElement(), left);
        QCOMPARE(bar.rightElements(), right);
        if (tab != MainTabBarItem::home || category != MyCoursesCategory::All || searchShown)
            QVERIFY(!changed.isEmpty());
    }

    void searchTaps()
    {
        MainViewModel main;
        Bar bar;
        bar.setViewModel(&main);
        bar.toggleGlobalSearch();
        QVERIFY(main.isGlobalSearchShown());
        bar.toggleGlobalSearch();
        QVERIFY(!main.isGlobalSearchShown());

        main.setSelectedMainTabBarItem(MainTabBarItem::mytodos);
        bar.showCourseSearch();
        QVERIFY(main.isMySearchShown());
        QCOMPARE(bar.rightElements(), QStringList({"courseSearch", "profileButton"}));
        bar.showCourseSearch();
        QVERIFY(main.isMySearchShown());
    }

    void badge_data()
    {
        QTest::addColumn<std::optional<qint64>>("count");
        QTest::addColumn<QString>("text");

        QTest::newRow("no count") << std::optional<qint64>() << "";
        QTest::newRow("zero") << std::optional<qint64>(0) << "";
        QTest::newRow("seven") << std::optional<qint64>(7) << "7";
        QTest::newRow("all four digits") << std::optional<qint64>(1500) << "1500";
        QTest::newRow("beyond 32 bits") << std::optional<qint64>(5000000000) << "5000000000";
    }
    void badge()
    {
        QFETCH(std::optional<qint64>, count);
        QFETCH(QString, text);
        QCOMPARE(Bar::badgeText(count), text);

        // The bar follows the installed count as it is published.
        FixedCount fixed;
        SharedOverride<UnseenAnnouncementCount> installed(fixed);
        Bar bar;
        QCOMPARE(bar.badgeText(), QString());
        QSignalSpy changed(&bar, &Bar::badgeChanged);
        fixed.publish(count);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(bar.badgeText(), text);
    }

    void noCountInstalledShowsNoBadge()
    {
        FixedCount fixed;
        fixed.count = 3;
        Bar bar;
        QCOMPARE(bar.badgeText(), QString());
        {
            // Installing a count later reaches a bar that is already there.
            SharedOverride<UnseenAnnouncementCount> installed(fixed);
            QCOMPARE(bar.badgeText(), QStringLiteral("3"));
        }
        QCOMPARE(bar.badgeText(), QString());
    }

    void bellOpensTheAnnouncementsUntilClosed()
    {
        RecordingOpener opener;
        SharedOverride<AnnouncementsOpener> installed(opener);
        Bar bar;
        bar.openAnnouncements();
        QCOMPARE(opener.opened, 1);
        QVERIFY(bar.navToAnnouncement());
        QVERIFY(opener.closed);
        opener.closed();
        QVERIFY(!bar.navToAnnouncement());
    }

    // edition × the userWithPermissions's permission list → what the profile picture does.
    void profileTap_data()
    {
        QTest::addColumn<AppType>("edition");
        QTest::addColumn<std::optional<User>>("stored");
        QTest::addColumn<Bar::ProfileTap>("expected");

        const QStringList with{QStringLiteral("view_profile_own")};
        const QStringList lacking{QStringLiteral("browse_courses_all")};
        for (AppType edition : {AppType::velmoraDemo, AppType::velmoraDev, AppType::velmoraRelease}) {
            const QByteArray name = jsonRawValue(edition).toUtf8();
            QTest::newRow(name + ", with")
                << edition << userWithPermissions(with) << Bar::ProfileTap::navigate;
            QTest::newRow(name + ", lacking")
                << edition << userWithPermissions(lacking) << Bar::ProfileTap::showAlert;
            QTest::newRow(name + ", empty list")
                << edition << userWithPermissions(QStringList()) << Bar::ProfileTap::showAlert;
            QTest::newRow(name + ", no list")
                << edition << userWithPermissions(std::nullopt) << Bar::ProfileTap::navigate;
            QTest::newRow(name + ", no user")
                << edition << std::optional<User>() << Bar::ProfileTap::navigate;
        }
        for (AppType edition : {AppType::quorvex, AppType::release}) {
            const QByteArray name = jsonRawValue(edition).toUtf8();
            QTest::newRow(name + ", with")
                << edition << userWithPermissions(with) << Bar::ProfileTap::switchAccount;
            QTest::newRow(name + ", lacking")
                << edition << userWithPermissions(lacking) << Bar::ProfileTap::switchAccount;
            QTest::newRow(name + ", no user")
                << edition << std::optional<User>() << Bar::ProfileTap::switchAccount;
        }
    }
    void profileTap()
    {
        QFETCH(AppType, edition);
        QFETCH(std::optional<User>, stored);
        QFETCH(Bar::ProfileTap, expected);
        QCOMPARE(Bar::profileTap(edition, stored), expected);

        // Through the bar: the host's alert flag, the bar's own push flag, or the account switch.
        Bar bar(edition);
        bar.setUserReader([stored] { return stored; });
        int reloads = 0;
        bar.setAccounts(
            {[&reloads](std::function<void()>) { ++reloads; }, [] { return QStringList(); }, [] {}});
        bar.openProfile();
        QCOMPARE(bar.showAlert(), expected == Bar::ProfileTap::showAlert);
        QCOMPARE(bar.navigate(), expected == Bar::ProfileTap::navigate);
        QCOMPARE(reloads, expected == Bar::ProfileTap::switchAccount ? 1 : 0);
        QCOMPARE(bar.displayItem(), -1);
    }

    void accountSwitch_data()
    {
        QTest::addColumn<bool>("itemThere");
        QTest::addColumn<QStringList>("emails");
        QTest::addColumn<int>("displayItem");
        QTest::addColumn<int>("checks");

        QTest::newRow("accounts") << true << QStringList{"ana@fjordline.example", "bo@fjordline.example"} << 0
                                  << 0;
        QTest::newRow("no account left") << true << QStringList() << -1 << 1;
        QTest::newRow("no shared item") << false << QStringList{"ana@fjordline.example"} << -1 << 0;
    }
    void accountSwitch()
    {
        QFETCH(bool, itemThere);
        QFETCH(QStringList, emails);
        QFETCH(int, displayItem);
        QFETCH(int, checks);

        Bar bar(AppType::quorvex);
        int checked = 0;
        bar.setAccounts({[itemThere](std::function<void()> done) {
                             if (itemThere)
                                 done();
                         },
                         [emails] { return emails; }, [&checked] { ++checked; }});
        QSignalSpy shown(&bar, &Bar::displayItemChanged);
        bar.openProfile();
        QCOMPARE(bar.displayItem(), displayItem);
        QCOMPARE(checked, checks);
        QCOMPARE(shown.size(), displayItem == 0 ? 1 : 0);
        QVERIFY(!bar.navigate());
    }

    void pictureOfTheStoredUser()
    {
        Bar bar;
        bar.setUserReader([] { return userWithPermissions(std::nullopt); });
        QCOMPARE(bar.userImage(), QUrl(QStringLiteral("https://127.0.0.1/storage/avatars/1.png")));
        bar.setUserReader([] { return std::optional<User>(); });
        QCOMPARE(bar.userImage(), QUrl());
    }

    // The bar as drawn: which elements show for the selected tab and search state.
    void drawsTheElementsOfTheTab_data()
    {
        QTest::addColumn<MainTabBarItem>("tab");
        QTest::addColumn<MyCoursesCategory>("category");
        QTest::addColumn<bool>("searchShown");
        QTest::addColumn<QStringList>("shownElements");

        using M = MainTabBarItem;
        using C = MyCoursesCategory;
        QTest::newRow("home") << M::home << C::All << false
                              << QStringList{"nameImage", "searchButton", "bell", "profileButton"};
        QTest::newRow("journal") << M::myJournal << C::All << false
                                 << QStringList{"barTitle", "profileButton"};
        QTest::newRow("journal, search open")
            << M::myJournal << C::All << true << QStringList{"profileButton"};
        QTest::newRow("browse") << M::browse << C::All << false << QStringList();
        QTest::newRow("to-dos") << M::mytodos << C::All << false
                                << QStringList{"courseSearchButton", "profileButton"};
        QTest::newRow("to-dos, search open")
            << M::mytodos << C::Course << true << QStringList{"courseSearch", "profileButton"};
        QTest::newRow("to-dos, snippet") << M::mytodos << C::Snippet << false << QStringList{"profileButton"};
    }
    void drawsTheElementsOfTheTab()
    {
        QFETCH(MainTabBarItem, tab);
        QFETCH(MyCoursesCategory, category);
        QFETCH(bool, searchShown);
        QFETCH(QStringList, shownElements);

        MainViewModel main;
        main.setSelectedMainTabBarItem(tab);
        main.setSelectedMyCoursesCategory(category);
        main.setIsMySearchShown(searchShown);
        ShellScene scene;
        QVERIFY(scene.show(QStringLiteral("CourseListNavigationBarView"),
                           {{QStringLiteral("viewModel"), QVariant::fromValue(&main)},
                            {QStringLiteral("title"), qtTrId("myJournal")}}));
        const QStringList elements{"barTitle",     "nameImage", "searchButton", "courseSearchButton",
                                   "courseSearch", "bell",      "profileButton"};
        for (const QString &name : elements)
            QVERIFY2(scene.shown(name) == shownElements.contains(name), qPrintable(name));
        if (shownElements.contains(QStringLiteral("barTitle")))
            QCOMPARE(scene.find(QStringLiteral("barTitle"))->property("text").toString(),
                     qtTrId("myJournal"));

        // The shown icons are Tab stops, each ringed while it has the keys.
        QStringList buttons;
        for (const char *name : {"searchButton", "courseSearchButton", "bell", "profileButton"})
            if (shownElements.contains(QLatin1String(name)))
                buttons.append(QLatin1String(name));
        QStringList reached;
        for (int press = 0; press < 2 * int(elements.size()); ++press) {
            QTest::keyClick(&scene.window(), Qt::Key_Tab);
            QQuickItem *focused = scene.window().activeFocusItem();
            if (!focused || !buttons.contains(focused->objectName()) ||
                reached.contains(focused->objectName()))
                continue;
            reached.append(focused->objectName());
            QVERIFY2(ShellScene::find(focused, QStringLiteral("focusRing"))->isVisible(),
                     qPrintable(focused->objectName()));
        }
        reached.sort();
        buttons.sort();
        QCOMPARE(reached, buttons);
    }

    void drawsTheBadge_data()
    {
        QTest::addColumn<std::optional<qint64>>("count");
        QTest::addColumn<QString>("text");

        QTest::newRow("none") << std::optional<qint64>() << "";
        QTest::newRow("zero") << std::optional<qint64>(0) << "";
        QTest::newRow("seven") << std::optional<qint64>(7) << "7";
        QTest::newRow("1500") << std::optional<qint64>(1500) << "1500";
    }
    void drawsTheBadge()
    {
        QFETCH(std::optional<qint64>, count);
        QFETCH(QString, text);

        FixedCount fixed;
        fixed.count = count;
        SharedOverride<UnseenAnnouncementCount> installed(fixed);
        MainViewModel main;
        ShellScene scene;
        QVERIFY(scene.show(QStringLiteral("CourseListNavigationBarView"),
                           {{QStringLiteral("viewModel"), QVariant::fromValue(&main)}}));
        QCOMPARE(scene.shown(QStringLiteral("unseenBadge")), !text.isEmpty());
        if (!text.isEmpty())
            QCOMPARE(scene.find(QStringLiteral("unseenCount"))->property("text").toString(), text);
        fixed.publish(12);
        QTRY_VERIFY(scene.shown(QStringLiteral("unseenBadge")));
        QCOMPARE(scene.find(QStringLiteral("unseenCount"))->property("text").toString(),
                 QStringLiteral("12"));
    }

    // A tap on the picture pushes the profile kind once per set edge; its way back pops it and lowers
    // the flag.
    void profileTapPushesTheProfileKind()
    {
        MainViewModel main;
        auto *bar = new CourseListNavigationBarModel(AppType::velmoraRelease);
        bar->setUserReader([] { return userWithPermissions(std::nullopt); });
        ShellScene scene;
        // The tab screen the bar sits on is the stack's first page.
        QQuickItem tabScreen;
        QQuickItem *stack = scene.show(QStringLiteral("StackView"),
                                       {{QStringLiteral("initialItem"), QVariant::fromValue(&tabScreen)}},
                                       "QtQuick.Controls");
        QVERIFY(stack);
        stack->setHeight(700);
        QQmlComponent made(scene.engine());
        ShellScene::load(made, QStringLiteral("CourseListNavigationBarView"));
        std::unique_ptr<QObject> view(
            made.createWithInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue(&main)},
                                              {QStringLiteral("bar"), QVariant::fromValue(bar)},
                                              {QStringLiteral("stack"), QVariant::fromValue(stack)}}));
        QVERIFY2(view, qPrintable(made.errorString()));
        bar->setParent(view.get());
        auto *viewItem = qobject_cast<QQuickItem *>(view.get());
        viewItem->setParentItem(scene.window().contentItem());
        viewItem->setWidth(390);

        bar->openProfile();
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        QVERIFY(bar->navigate());
        QTRY_VERIFY(scene.shown(QStringLiteral("unregisteredScreen")));
        QVERIFY(scene.find(QStringLiteral("unregisteredKind"))
                    ->property("text")
                    .toString()
                    .contains(QStringLiteral("profileContent")));
        // A second render, or the same flag written again, pushes nothing more.
        bar->setNavigate(true);
        QCOMPARE(stack->property("depth").toInt(), 2);

        QQuickItem *back = scene.find(QStringLiteral("unregisteredBack"));
        QVERIFY(QTest::qWaitForWindowExposed(&scene.window()));
        QVERIFY(back);
        QVERIFY(QMetaObject::invokeMethod(back, "action"));
        QTRY_VERIFY(!bar->navigate());
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
        QCOMPARE(stack->property("currentItem").value<QQuickItem *>(), &tabScreen);

        // Pushed anew on the next set edge; a flag lowered elsewhere pops it too.
        bar->openProfile();
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        bar->setNavigate(false);
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
    }

    void refusedProfileRaisesTheHostsAlert()
    {
        MainViewModel main;
        auto *bar = new CourseListNavigationBarModel(AppType::velmoraDemo);
        bar->setUserReader(
            [] { return userWithPermissions(QStringList{QStringLiteral("browse_courses_all")}); });
        ShellScene scene;
        QQuickItem *view = scene.show(QStringLiteral("CourseListNavigationBarView"),
                                      {{QStringLiteral("viewModel"), QVariant::fromValue(&main)},
                                       {QStringLiteral("bar"), QVariant::fromValue(bar)}});
        QVERIFY(view);
        bar->setParent(view);
        bar->openProfile();
        QVERIFY(view->property("showAlert").toBool());
        QCOMPARE(view->property("displayItem").toInt(), -1);
        view->setProperty("showAlert", false);
        QVERIFY(!bar->showAlert());
    }
};

VELMORA_TEST_MAIN(TestCourseListNavigationBar)
#include "tst_CourseListNavigationBar.moc"
