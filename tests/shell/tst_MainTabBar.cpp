#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "ShellMetaTypes.h"
#include "ShellScene.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "base/Auth.h"
#include "base/LocalizationManager.h"
#include "base/MainTabBarItem.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "shell/MainTabBarModel.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A stored user with the given learning home and permission list (absent: none).
std::optional<User> user(std::optional<QString> learningHome, std::optional<QStringList> permissions = {})
{
    User user;
    user.firstName = QStringLiteral("Ana");
    user.lastName = QStringLiteral("Lindqvist");
    user.email = QStringLiteral("ana.lindqvist@fjordline.example");
    user.learningHome = std::move(learningHome);
    user.permissions = std::move(permissions);
    return user;
}

QStringList rawValues(const QList<MainTabBarItem> &items)
{
    QStringList values;
    for (MainTabBarItem item : items)
        values << rawValue(item);
    return values;
}

const QStringList withBrowse{QStringLiteral("browse_courses_all")};
const QStringList withoutBrowse{QStringLiteral("view_profile_own")};

} // namespace

// The bottom tab bar: the tab enumeration, which tabs a learner sees, what a tap does to the host's
// selection, re-tap and alert flags, and the bar as drawn.
class TestMainTabBar : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_settings;
    MemorySecureStore m_secrets;
    std::unique_ptr<SharedOverride<SecureStore>> m_sharedSecrets;

private slots:
    void init()
    {
        m_settings = std::make_unique<QTemporaryDir>();
        SettingsStore::standard().setFolder(m_settings->path());
        m_sharedSecrets = std::make_unique<SharedOverride<SecureStore>>(m_secrets);
        m_secrets.load();
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }

    void rawValuesRoundTripExactly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("known");

        QTest::newRow("home") << "home" << true;
        QTest::newRow("mytodos") << "mytodos" << true;
        QTest::newRow("browse") << "browse" << true;
        QTest::newRow("myJournal") << "myJournal" << true;
        QTest::newRow("other case") << "Home" << false;
        QTest::newRow("journal lower case") << "myjournal" << false;
        QTest::newRow("trailing space") << "browse " << false;
        QTest::newRow("empty") << "" << false;
    }
    void rawValuesRoundTripExactly()
    {
        QFETCH(QString, text);
        QFETCH(bool, known);
        const std::optional<MainTabBarItem> item = mainTabBarItem(text);
        QCOMPARE(item.has_value(), known);
        if (item)
            QCOMPARE(rawValue(*item), text);
    }

    void listsAndPictures()
    {
        QCOMPARE(rawValues(MainTabBarItems::allCases()),
                 QStringList({"home", "mytodos", "browse", "myJournal"}));
        QCOMPARE(rawValues(MainTabBarItems::noHomeCase()), QStringList({"mytodos", "browse", "myJournal"}));
        QCOMPARE(rawValues(MainTabBarItems::onlyMyCoursesCase()), QStringList({"mytodos"}));
        QCOMPARE(imageName(MainTabBarItem::home), QStringLiteral("home"));
        QCOMPARE(imageName(MainTabBarItem::mytodos), QStringLiteral("todo"));
        QCOMPARE(imageName(MainTabBarItem::browse), QStringLiteral("allCourses"));
        QCOMPARE(imageName(MainTabBarItem::myJournal), QStringLiteral("journalTab"));
        // A fresh identity on every read, while the items themselves stay equal.
        QVERIFY(mainTabBarItemId(MainTabBarItem::home) != mainTabBarItemId(MainTabBarItem::home));
    }

    void itemsFollowTheLearningHome_data()
    {
        QTest::addColumn<std::optional<User>>("stored");
        QTest::addColumn<QStringList>("expected");

        const QStringList four{"home", "mytodos", "browse", "myJournal"};
        const QStringList three{"mytodos", "browse", "myJournal"};
        QTest::newRow("v2") << user(QStringLiteral("v2")) << four;
        QTest::newRow("v1") << user(QStringLiteral("v1")) << three;
        QTest::newRow("upper case") << user(QStringLiteral("V2")) << three;
        QTest::newRow("with a space") << user(QStringLiteral("v2 ")) << three;
        QTest::newRow("empty") << user(QStringLiteral("")) << three;
        QTest::newRow("no learning home") << user(std::nullopt) << three;
        QTest::newRow("no stored user") << std::optional<User>() << three;
    }
    void itemsFollowTheLearningHome()
    {
        QFETCH(std::optional<User>, stored);
        QFETCH(QStringList, expected);
        QCOMPARE(rawValues(MainTabBarModel::items(stored)), expected);

        // The bar reads the stored user itself.
        Auth::setUser(stored);
        MainTabBarModel model;
        QCOMPARE(model.rowCount(), expected.size());
        QCOMPARE(model.data(model.index(0), MainTabBarModel::RawValueRole).toString(), expected.first());
    }

    // tab tapped × tab selected × the user's permission list (with, lacking, absent, no user).
    void taps_data()
    {
        QTest::addColumn<MainTabBarItem>("tapped");
        QTest::addColumn<MainTabBarItem>("selected");
        QTest::addColumn<std::optional<User>>("stored");
        QTest::addColumn<MainTabBarItem>("selectionAfter");
        QTest::addColumn<bool>("refresh");
        QTest::addColumn<bool>("alert");

        using M = MainTabBarItem;
        const auto withList = user(QStringLiteral("v2"), withBrowse);
        const auto lacking = user(QStringLiteral("v2"), withoutBrowse);
        const auto emptyList = user(QStringLiteral("v2"), QStringList());
        const auto noList = user(QStringLiteral("v2"));
        const std::optional<User> nobody;

        QTest::newRow("home again") << M::home << M::home << withList << M::home << true << false;
        QTest::newRow("todos again") << M::mytodos << M::mytodos << lacking << M::mytodos << true << false;
        QTest::newRow("journal again")
            << M::myJournal << M::myJournal << noList << M::myJournal << true << false;
        QTest::newRow("home to todos") << M::mytodos << M::home << withList << M::mytodos << false << false;
        QTest::newRow("browse to journal")
            << M::myJournal << M::browse << lacking << M::myJournal << false << false;
        QTest::newRow("browse, permitted") << M::browse << M::home << withList << M::browse << false << false;
        QTest::newRow("browse again, permitted")
            << M::browse << M::browse << withList << M::browse << true << false;
        QTest::newRow("browse, lacking") << M::browse << M::mytodos << lacking << M::mytodos << false << true;
        QTest::newRow("browse again, lacking")
            << M::browse << M::browse << lacking << M::browse << false << true;
        QTest::newRow("browse, empty list") << M::browse << M::home << emptyList << M::home << false << true;
        QTest::newRow("browse, no list") << M::browse << M::home << noList << M::browse << false << false;
        QTest::newRow("browse again, no list")
            << M::browse << M::browse << noList << M::browse << true << false;
        QTest::newRow("browse, no user")
            << M::browse << M::myJournal << nobody << M::browse << false << false;
    }
    void taps()
    {
        QFETCH(MainTabBarItem, tapped);
        QFETCH(MainTabBarItem, selected);
        QFETCH(std::optional<User>, stored);
        QFETCH(MainTabBarItem, selectionAfter);
        QFETCH(bool, refresh);
        QFETCH(bool, alert);

        // Through the bar, as the host wires it: the main view model's selection and re-tap flag, the
        // host's alert flag, and the stored default that every tap clears.
        SettingsStore::standard().setValue(StoredKeys::disableCourseListReload(), true);
        MainViewModel main;
        main.setSelectedMainTabBarItem(selected);
        MainTabBarModel model;
        model.setUserReader([stored] { return stored; });
        model.setViewModel(&main);
        QSignalSpy retaps(&main, &MainViewModel::refreshPageAsAgainClicked);

        model.tap(rawValue(tapped));

        QCOMPARE(main.selectedMainTabBarItem(), selectionAfter);
        QCOMPARE(retaps.size(), refresh ? 1 : 0);
        QCOMPARE(model.showAlert(), alert);
        QCOMPARE(SettingsStore::standard().value(StoredKeys::disableCourseListReload()), QVariant(false));
    }

    void unknownTapChangesNothing()
    {
        MainViewModel main;
        MainTabBarModel model;
        model.setViewModel(&main);
        QSignalSpy retaps(&main, &MainViewModel::refreshPageAsAgainClicked);
        model.tap(QStringLiteral("Browse"));
        QCOMPARE(main.selectedMainTabBarItem(), MainTabBarItem::home);
        QCOMPARE(retaps.size(), 0);
        QVERIFY(!model.showAlert());
    }

    // The bar as drawn: three or four tabs, which one is marked, the alert, and taps through the faces.
    void drawsTheTabsOfTheLearner_data()
    {
        QTest::addColumn<std::optional<User>>("stored");
        QTest::addColumn<MainTabBarItem>("selected");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QString>("marked");

        QTest::newRow("four, home selected")
            << user(QStringLiteral("v2")) << MainTabBarItem::home
            << QStringList{"home", "mytodos", "browse", "myJournal"} << "home";
        QTest::newRow("three, journal selected")
            << user(QStringLiteral("v1")) << MainTabBarItem::myJournal
            << QStringList{"mytodos", "browse", "myJournal"} << "myJournal";
        // The bar does not correct a selection it does not show.
        QTest::newRow("three, home selected") << user(std::nullopt) << MainTabBarItem::home
                                              << QStringList{"mytodos", "browse", "myJournal"} << "";
    }
    void drawsTheTabsOfTheLearner()
    {
        QFETCH(std::optional<User>, stored);
        QFETCH(MainTabBarItem, selected);
        QFETCH(QStringList, tabs);
        QFETCH(QString, marked);

        Auth::setUser(stored);
        MainViewModel main;
        main.setSelectedMainTabBarItem(selected);
        ShellScene scene;
        QQuickItem *bar = scene.show(QStringLiteral("MainTabBarView"),
                                     {{QStringLiteral("viewModel"), QVariant::fromValue(&main)}});
        QVERIFY(bar);
        for (MainTabBarItem item : MainTabBarItems::allCases()) {
            const QString name = rawValue(item);
            QQuickItem *tab = scene.find(QStringLiteral("tab_") + name);
            QCOMPARE(tab != nullptr, tabs.contains(name));
            if (tab)
                QCOMPARE(tab->property("isSelected").toBool(), name == marked);
        }
        // Spread evenly: each tab right of the one before it.
        qreal previous = -1;
        for (const QString &name : tabs) {
            QQuickItem *tab = scene.find(QStringLiteral("tab_") + name);
            const qreal x = tab->mapToItem(bar, QPointF(0, 0)).x();
            QVERIFY2(x > previous, qPrintable(name));
            previous = x;
        }
        QQuickItem *firstTitle =
            ShellScene::find(scene.find(QStringLiteral("tab_") + tabs.first()), QStringLiteral("tabTitle"));
        QVERIFY(firstTitle);
        QCOMPARE(firstTitle->property("text").toString(), title(*mainTabBarItem(tabs.first())));
    }

    void refusedBrowseTapShowsTheAlertUntilDismissed()
    {
        Auth::setUser(user(QStringLiteral("v2"), withoutBrowse));
        MainViewModel main;
        main.setSelectedMainTabBarItem(MainTabBarItem::mytodos);
        ShellScene scene;
        QQuickItem *bar = scene.show(QStringLiteral("MainTabBarView"),
                                     {{QStringLiteral("viewModel"), QVariant::fromValue(&main)}});
        QVERIFY(bar);
        QVERIFY(!scene.shown(QStringLiteral("alertMessage")));

        QQuickItem *browse = scene.find(QStringLiteral("tab_browse"));
        QVERIFY(browse);
        QVERIFY(QTest::qWaitForWindowExposed(&scene.window()));
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {},
                          browse->mapToScene(QPointF(browse->width() / 2, browse->height() / 2)).toPoint());
        QTRY_VERIFY(bar->property("showAlert").toBool());
        QCOMPARE(main.selectedMainTabBarItem(), MainTabBarItem::mytodos);
        QTRY_VERIFY(scene.shown(QStringLiteral("alertMessage")));
        QCOMPARE(scene.find(QStringLiteral("alertMessage"))->property("text").toString(),
                 qtTrId("noPermissionMessage"));

        QQuickItem *ok = scene.find(QStringLiteral("noPermissionAlertButton"));
        QVERIFY(ok);
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {},
                          ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2)).toPoint());
        QTRY_VERIFY(!bar->property("showAlert").toBool());
        QCOMPARE(main.selectedMainTabBarItem(), MainTabBarItem::mytodos);
    }

    // Tab walks the tabs in order, each with its ring; Space, Enter and Return tap the one in focus. A
    // refused tab's alert takes the keys on its one answer: Escape closes it, and so does Enter.
    void tabsAndTheirAlertWorkFromTheKeyboard_data()
    {
        QTest::addColumn<int>("selectKey");
        QTest::addColumn<int>("dismissKey");

        QTest::newRow("space, escape") << int(Qt::Key_Space) << int(Qt::Key_Escape);
        QTest::newRow("return, return") << int(Qt::Key_Return) << int(Qt::Key_Return);
        QTest::newRow("enter, space") << int(Qt::Key_Enter) << int(Qt::Key_Space);
    }
    void tabsAndTheirAlertWorkFromTheKeyboard()
    {
        QFETCH(int, selectKey);
        QFETCH(int, dismissKey);

        Auth::setUser(user(QStringLiteral("v2"), withoutBrowse));
        MainViewModel main;
        main.setSelectedMainTabBarItem(MainTabBarItem::home);
        ShellScene scene;
        QQuickItem *bar = scene.show(QStringLiteral("MainTabBarView"),
                                     {{QStringLiteral("viewModel"), QVariant::fromValue(&main)}});
        QVERIFY(bar);
        QVERIFY(QTest::qWaitForWindowExposed(&scene.window()));
        scene.window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&scene.window()));

        const QStringList order{QStringLiteral("home"), QStringLiteral("mytodos"), QStringLiteral("browse"),
                                QStringLiteral("myJournal")};
        for (const QString &name : order) {
            QTest::keyClick(&scene.window(), Qt::Key_Tab);
            QQuickItem *tab = scene.find(QStringLiteral("tab_") + name);
            QVERIFY2(tab, qPrintable(name));
            QTRY_VERIFY2(tab->hasActiveFocus(), qPrintable(name));
            QVERIFY2(ShellScene::find(tab, QStringLiteral("focusRing"))->isVisible(), qPrintable(name));
        }

        QTest::keyClick(&scene.window(), Qt::Key_Backtab);
        QTRY_VERIFY(scene.find(QStringLiteral("tab_browse"))->hasActiveFocus());
        QTest::keyClick(&scene.window(), Qt::Key_Backtab);
        QTRY_VERIFY(scene.find(QStringLiteral("tab_mytodos"))->hasActiveFocus());
        QTest::keyClick(&scene.window(), Qt::Key(selectKey));
        QTRY_COMPARE(main.selectedMainTabBarItem(), MainTabBarItem::mytodos);

        // Browse is refused to this learner: its alert opens on its answer.
        QTest::keyClick(&scene.window(), Qt::Key_Tab);
        QTRY_VERIFY(scene.find(QStringLiteral("tab_browse"))->hasActiveFocus());
        QTest::keyClick(&scene.window(), Qt::Key(selectKey));
        QTRY_VERIFY(bar->property("showAlert").toBool());
        QQuickItem *ok = scene.find(QStringLiteral("noPermissionAlertButton"));
        QVERIFY(ok);
        QTRY_VERIFY(ok->hasActiveFocus());
        QVERIFY(ShellScene::find(ok, QStringLiteral("focusRing"))->isVisible());
        QTest::keyClick(&scene.window(), Qt::Key(dismissKey));
        QTRY_VERIFY(!bar->property("showAlert").toBool());
        QTRY_VERIFY(!scene.shown(QStringLiteral("alertMessage")));
        QCOMPARE(main.selectedMainTabBarItem(), MainTabBarItem::mytodos);
    }

    void titlesFollowTheLanguage()
    {
        Auth::setUser(user(QStringLiteral("v2")));
        MainViewModel main;
        ShellScene scene;
        QVERIFY(scene.show(QStringLiteral("MainTabBarView"),
                           {{QStringLiteral("viewModel"), QVariant::fromValue(&main)}}));
        QQuickItem *title =
            ShellScene::find(scene.find(QStringLiteral("tab_myJournal")), QStringLiteral("tabTitle"));
        QVERIFY(title);
        const QString english = title->property("text").toString();
        QCOMPARE(scene.find(QStringLiteral("tab_myJournal"))->property("language").toString(),
                 QStringLiteral("en"));
        QObject::connect(&LocalizationManager::shared(), &LocalizationManager::retranslate, scene.item(),
                         [&scene] { qmlEngine(scene.item())->retranslate(); });
        LocalizationManager::shared().setLanguage(SelectedLanguage::spanish);
        QTRY_VERIFY(title->property("text").toString() != english);
        QCOMPARE(title->property("text").toString(), qtTrId("myJournal"));
        QCOMPARE(scene.find(QStringLiteral("tab_myJournal"))->property("language").toString(),
                 QStringLiteral("es"));
    }

    void cleanup()
    {
        Auth::setUser(std::nullopt);
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        m_sharedSecrets.reset();
    }
};

VELMORA_TEST_MAIN(TestMainTabBar)
#include "tst_MainTabBar.moc"
