// The topic page offscreen, its tabs stood in for: the expanded header with the tag's name and the
// summary tab first, the compact header, the follow button's faces and its wait for the summary; the
// strip scrolling to the selected tab; the option sheet with three, two and one entries; the report
// sheet; each toast; the keys (Tab through the header and the strip, Escape closing the report sheet,
// then the option sheet, then the page).

#include "../browse/StripRevealChecks.h"
#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "auth/Perm.h"
#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "media/WebEngineStart.h"
#include "shell/ScreenRegistry.h"
#include "topic/TopicLandingMainContentModel.h"
#include "topic/TopicPages.h"
#include "topic/TopicRoutes.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QString textOf(QQuickItem *item)
{
    return item ? item->property("text").toString() : QStringLiteral("<missing>");
}

} // namespace

class tst_TopicScreens : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<TopicLandingMainContentModel> m_page;

    // The page over a model of the test's, its summary arrived.
    QQuickItem *showPage(bool subscribed = false)
    {
        m_page = std::make_unique<TopicLandingMainContentModel>();
        m_page->setTagTitle(QStringLiteral("cold chain"));
        TopicLandingData summary;
        summary.id = 31;
        summary.tag = QStringLiteral("cold chain");
        summary.isSubscribed = subscribed;
        m_page->topicLandingMainViewModel()->handleResult(summary);
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *root = m_scene->show(QStringLiteral("TopicLandingMainContentView"),
                                         {{QStringLiteral("page"), QVariant::fromValue(m_page.get())},
                                          {QStringLiteral("tagTitle"), QStringLiteral("cold chain")},
                                          {QStringLiteral("selectedTag"), QStringLiteral("cold chain")}});
        if (root)
            root->setHeight(844);
        return root;
    }

private slots:
    void initTestCase()
    {
        SettingsStore::standard().setFolder(m_settings.path());
        Console::setSink([](const QString &) {});
    }
    void init()
    {
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        TopicPages::registerTopicPage(*m_registry);
        for (TopicLandingSelector tab : allCases(TopicLandingSelector::all))
            m_registry->registerKind(TopicRoutes::tabKind(tab),
                                     QUrl(QStringLiteral("qrc:/Velmora/TopicTabTourDouble.qml")),
                                     TopicPages::tabArguments(tab));
    }
    void cleanup()
    {
        m_scene.reset();
        m_page.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        Perm::setPermission(std::nullopt);
    }

    // A new page: the expanded header, the tag as its title, the summary tab shown.
    void opensOnTheSummaryTab()
    {
        QQuickItem *root = showPage();
        QVERIFY(root);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("topicBarExpanded")));
        QVERIFY(!m_scene->find(QStringLiteral("topicBarCompact")));
        QCOMPARE(textOf(ShellScene::find(m_scene->find(QStringLiteral("topicBarExpanded")),
                                         QStringLiteral("title"))),
                 QStringLiteral("cold chain"));
        QQuickItem *tab = m_scene->find(QStringLiteral("topicTab"));
        QCOMPARE(tab->property("kind").toInt(), int(ScreenKind::topicLandingAllMain));
        QVERIFY(tab->property("registered").toBool());
        QVERIFY(!tab->property("refused").toBool());
        QTRY_VERIFY(m_scene->shown(QStringLiteral("topicTabTourDouble")));
        QVERIFY(m_scene->shown(QStringLiteral("topicCategorySelector")));
        QVERIFY(!m_scene->shown(QStringLiteral("topicSummaryFailure")));
    }

    // Each tab of the strip opens its kind with the page's arguments.
    void theStripOpensEachTab()
    {
        QVERIFY(showPage());
        QQuickItem *tab = m_scene->find(QStringLiteral("topicTab"));
        for (TopicLandingSelector each : allCases(TopicLandingSelector::all)) {
            m_page->tabs()->select(int(allCases(TopicLandingSelector::all).indexOf(each)));
            QTRY_COMPARE(tab->property("kind").toInt(), int(TopicRoutes::tabKind(each)));
            QVERIFY2(!tab->property("refused").toBool(), qPrintable(rawValue(each)));
            QTRY_VERIFY(m_scene->shown(QStringLiteral("topicTabTourDouble")));
        }
    }

    // What a tab draws past its top edge (a card scrolled up under the strip, whose shapes its list
    // does not cut off everywhere) stays beneath the strip and the header.
    void theStripAndHeaderAreDrawnOverTheTab()
    {
        QVERIFY(showPage());
        QTRY_VERIFY(m_scene->shown(QStringLiteral("topicTabTourDouble")));
        QQuickItem *tab = m_scene->find(QStringLiteral("topicTab"));
        QQuickItem *strip = m_scene->find(QStringLiteral("topicCategorySelector"));
        // The page laid out: the tab below the header and the strip.
        QTRY_VERIFY(tab->mapToScene(QPointF()).y() >= strip->mapToScene(QPointF()).y() + strip->height());
        QQmlComponent component(qmlEngine(tab));
        component.setData("import QtQuick\nRectangle { color: \"#ff0000\"; x: 0; width: 120 }", QUrl());
        std::unique_ptr<QObject> made(component.create());
        auto *over = qobject_cast<QQuickItem *>(made.get());
        QVERIFY2(over, qPrintable(component.errorString()));
        // From the header's top to the tab's own top.
        over->setParentItem(tab);
        over->setY(-tab->mapToScene(QPointF()).y());
        over->setHeight(tab->mapToScene(QPointF()).y() + 10);
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        const QImage shot = m_scene->window().grabWindow();
        const auto redIn = [&](QQuickItem *item) {
            const QRect area = item->mapRectToScene(QRectF(0, 0, 120, item->height())).toRect();
            int red = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    red += shot.pixelColor(x, y) == QColor(Qt::red);
            return red;
        };
        QCOMPARE(redIn(strip), 0);
        QCOMPARE(redIn(m_scene->find(QStringLiteral("topicHeader"))), 0);
        // The tab itself shows it: the check sees what is drawn.
        const QRect below = tab->mapRectToScene(QRectF(0, 0, 120, 10)).toRect();
        QCOMPARE(shot.pixelColor(below.center()), QColor(Qt::red));
    }

    // The strip scrolls to show the selected tab, whether Right, a tap or the page chose it; the last
    // tab (books) stands past the edge of a phone's width in every language.
    void theStripShowsTheSelectedTab_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(SelectedLanguage::english);
        QTest::newRow("Spanish") << int(SelectedLanguage::spanish);
        QTest::newRow("Hindi") << int(SelectedLanguage::hindi);
    }
    void theStripShowsTheSelectedTab()
    {
        QFETCH(int, language);
        LocalizationManager::shared().setLanguage(SelectedLanguage(language));
        const auto english =
            qScopeGuard([] { LocalizationManager::shared().setLanguage(SelectedLanguage::english); });
        QVERIFY(showPage());
        m_scene->window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&m_scene->window()));
        QQuickItem *strip = m_scene->find(QStringLiteral("topicCategorySelector"));
        const QList<TopicLandingSelector> tabs = allCases(TopicLandingSelector::all);
        // The page's view-all buttons select a tab from outside the strip.
        StripRevealChecks::checkTheStripRevealsItsSelection(
            m_scene->window(), strip, int(tabs.size()),
            [&] {
                for (int i = 0; i < tabs.size(); ++i)
                    if (rawValue(tabs.at(i)) == m_page->selectedTab())
                        return i;
                return -1;
            },
            [&](int index) { m_page->selectTab(rawValue(tabs.at(index))); });
    }

    void headerForms_data()
    {
        QTest::addColumn<bool>("ishide");
        QTest::addColumn<bool>("subscribed");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("titleKey");
        QTest::newRow("expanded") << false << false << "topicBarExpanded"
                                  << "TopicSubscribe";
        QTest::newRow("expanded, followed") << false << true << "topicBarExpanded"
                                            << "TopicSubscribed";
        QTest::newRow("compact") << true << false << "topicBarCompact"
                                 << "TopicSubscribe";
        QTest::newRow("compact, followed") << true << true << "topicBarCompact"
                                           << "TopicSubscribed";
    }
    void headerForms()
    {
        QFETCH(bool, ishide);
        QFETCH(bool, subscribed);
        QFETCH(QString, bar);
        QFETCH(QString, titleKey);
        QVERIFY(showPage(subscribed));
        m_page->setIshide(ishide);
        QTRY_VERIFY(m_scene->shown(bar));
        QQuickItem *shownBar = m_scene->find(bar);
        QCOMPARE(textOf(ShellScene::find(shownBar, QStringLiteral("subscribeTitle"))), localized(titleKey));
        QVERIFY(ShellScene::find(shownBar, QStringLiteral("subscribeButton"))->isEnabled());
    }

    // Before the summary the follow button waits: no tap goes through, and it is no Tab stop.
    void theFollowButtonWaitsForTheSummary()
    {
        QVERIFY(showPage());
        m_page->setTagId(0);
        QQuickItem *button = m_scene->find(QStringLiteral("subscribeButton"));
        QVERIFY(button);
        QTRY_VERIFY(!button->isEnabled());
        QVERIFY(!button->activeFocusOnTab());
    }

    void optionSheetEntries_data()
    {
        QTest::addColumn<bool>("hideReport");
        QTest::addColumn<bool>("hideAssign");
        QTest::addColumn<bool>("mayAssign");
        QTest::addColumn<QStringList>("rows");
        const QStringList three{"row_copyLink", "row_report", "row_assignTodo"};
        QTest::newRow("three") << false << false << true << three;
        QTest::newRow("no permission")
            << false << false << false << QStringList{"row_copyLink", "row_report"};
        QTest::newRow("report hidden")
            << true << false << true << QStringList{"row_copyLink", "row_assignTodo"};
        QTest::newRow("one") << true << true << true << QStringList{"row_copyLink"};
    }
    void optionSheetEntries()
    {
        QFETCH(bool, hideReport);
        QFETCH(bool, hideAssign);
        QFETCH(bool, mayAssign);
        QFETCH(QStringList, rows);
        Permissions permissions;
        permissions.permissions =
            mayAssign ? QStringList{QStringLiteral("add_to_do_all_users_own_group")} : QStringList();
        Perm::setPermission(permissions);
        QVERIFY(showPage());
        TopicOptionState *state = m_page->optionState();
        state->writeOptions({{QStringLiteral("snipID"), 42},
                             {QStringLiteral("type"), QStringLiteral("snippet")},
                             {QStringLiteral("hideReport"), hideReport},
                             {QStringLiteral("hideAssignAsTodo"), hideAssign},
                             {QStringLiteral("isSnippet"), true}});
        state->setShowOptions(true);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("row_copyLink")));
        for (const QString &row :
             {QStringLiteral("row_copyLink"), QStringLiteral("row_report"), QStringLiteral("row_assignTodo")})
            QCOMPARE(m_scene->shown(row), rows.contains(row));
    }

    // Escape closes the report sheet first, then the option sheet, then the page.
    void escapeClosesFromTheTop()
    {
        QQuickItem *root = showPage();
        QSignalSpy dismissed(root, SIGNAL(dismissRequested()));
        TopicOptionState *state = m_page->optionState();
        state->setSnippetID(42);
        state->setShowOptions(true);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("row_copyLink")));
        state->setShowReport(true);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("topicReportPanel")));
        root->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QTRY_VERIFY(!state->showReport());
        QVERIFY(state->showOptions());
        root->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QTRY_VERIFY(!state->showOptions());
        QCOMPARE(dismissed.size(), 0);
        root->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QTRY_COMPARE(dismissed.size(), 1);
    }

    // The option rows take the keys: Tab reaches copy link, Enter copies and closes the sheet.
    void theSheetFromTheKeyboard()
    {
        SettingsStore::standard().setValue(QStringLiteral("BaseUrl"),
                                           QStringLiteral("https://learn.fjordline.example"));
        QVERIFY(showPage());
        TopicOptionState *state = m_page->optionState();
        state->writeOptions(
            {{QStringLiteral("snipID"), 42}, {QStringLiteral("type"), QStringLiteral("snippet")}});
        state->setShowOptions(true);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("row_copyLink")));
        QQuickItem *row = m_scene->find(QStringLiteral("row_copyLink"));
        for (int i = 0; i < 12 && !row->hasActiveFocus(); ++i)
            QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QVERIFY(row->hasActiveFocus());
        QVERIFY(ShellScene::ringShown(row));
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY(!state->showOptions());
        QTRY_VERIFY(state->showCopyToast());
        QTRY_VERIFY(m_scene->shown(QStringLiteral("topicCopiedToast")));
    }

    // The header's controls are Tab stops in order: back, follow, then the strip.
    void theHeaderFromTheKeyboard()
    {
        QQuickItem *root = showPage();
        QVERIFY(root);
        QQuickWindow &window = m_scene->window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(root->hasActiveFocus());
        const auto focused = [&window] {
            return window.activeFocusItem() ? window.activeFocusItem()->objectName() : QString();
        };
        QTest::keyClick(&window, Qt::Key_Tab);
        QTRY_COMPARE(focused(), QStringLiteral("backButton"));
        QTest::keyClick(&window, Qt::Key_Tab);
        QTRY_COMPARE(focused(), QStringLiteral("subscribeButton"));
        QTest::keyClick(&window, Qt::Key_Tab);
        QTRY_COMPARE(focused(), QStringLiteral("topicCategorySelector"));
        QTest::keyClick(&window, Qt::Key_Right);
        QTRY_COMPARE(m_page->selectedTab(), QStringLiteral("snippet"));
    }

    void toasts_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("key");
        QTest::newRow("copied") << "showCopyToast"
                                << "topicCopiedToast"
                                << "copiedToClip";
        QTest::newRow("reported") << "showReportToast"
                                  << "topicReportedToast"
                                  << "reported";
        QTest::newRow("snippet") << "showAssignedSnippetToast"
                                 << "topicSnippetAssignedToast"
                                 << "snippetAssigned";
        QTest::newRow("event") << "showAssignedEventToast"
                               << "topicEventAssignedToast"
                               << "eventAssigned";
        QTest::newRow("course") << "showAssignedCourseToast"
                                << "topicCourseAssignedToast"
                                << "courseAssigned";
    }
    // Each toast shows its text while its flag is up; a tap takes it away and lowers the flag.
    void toasts()
    {
        QFETCH(QString, flag);
        QFETCH(QString, toast);
        QFETCH(QString, key);
        QVERIFY(showPage());
        m_page->optionState()->setProperty(flag.toLatin1().constData(), true);
        QTRY_VERIFY(m_scene->shown(toast));
        QQuickItem *shownToast = m_scene->find(toast);
        QCOMPARE(textOf(ShellScene::find(shownToast, QStringLiteral("toastText"))), localized(key));
        QVERIFY(QMetaObject::invokeMethod(shownToast, "finish"));
        QTRY_VERIFY(!m_page->optionState()->property(flag.toLatin1().constData()).toBool());
        QTRY_VERIFY(!m_scene->shown(toast));
    }

    // A failed toggle: the refusal over the page, the summary tab kept.
    void aFailedToggleIsTold()
    {
        QVERIFY(showPage());
        m_page->topicLandingMainViewModel()->setSubscriptionRefusal(QStringLiteral("No such topic"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("topicSubscriptionRefusedToast")));
        QCOMPARE(textOf(ShellScene::find(m_scene->find(QStringLiteral("topicSubscriptionRefusedToast")),
                                         QStringLiteral("toastText"))),
                 QStringLiteral("No such topic"));
        QVERIFY(m_scene->shown(QStringLiteral("topicTabTourDouble")));
    }
};

VELMORA_TEST_WEB_MAIN(tst_TopicScreens)
#include "tst_TopicScreens.moc"
