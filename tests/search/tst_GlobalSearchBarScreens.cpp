// The global search bar offscreen through its real QML, over the search screen's stand-in: what it
// shows empty, with a text and over results; the field's, clear button's and back button's names;
// Tab through them with their focus rings; Escape as back; typed leading spaces dropped; the keys
// given to the field half a second after the bar comes, on a clock the test moves. (Return's search
// runs end to end, against the demo server.)

#include "ImportVelmoraPlugin.h"
#include "SearchBarScene.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "search/GlobalSearchBarRules.h"

#include <QAccessible>
#include <QQuickItem>
#include <QtTest>

#include <memory>

class tst_GlobalSearchBarScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<MainViewModel> m_main;
    std::unique_ptr<GlobalSearchViewModel> m_search;
    std::unique_ptr<SearchBarScene> m_scene;

    bool show(bool keysAtStart = false)
    {
        m_scene = std::make_unique<SearchBarScene>(m_main.get(), m_search.get());
        return m_scene->show(keysAtStart);
    }
    bool active() { return m_scene->active(); }
    QWindow *window() const { return &m_scene->scene.window(); }
    QQuickItem *find(const char *name) const { return m_scene->find(name); }
    QQuickItem *bar() const { return find("globalSearchBar"); }
    QQuickItem *field() const { return m_scene->field(); }
    static QString nameOf(QQuickItem *item)
    {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
        return accessible ? accessible->text(QAccessible::Name) : QString();
    }

private slots:
    void initTestCase() { LocalizationManager::shared().setLanguage(SelectedLanguage::english); }

    void init()
    {
        m_main = std::make_unique<MainViewModel>();
        m_search = std::make_unique<GlobalSearchViewModel>();
    }
    void cleanup()
    {
        m_scene.reset();
        m_search.reset();
        m_main.reset();
    }

    void theBarInEachState_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("results");
        QTest::addColumn<bool>("clears");
        QTest::addColumn<qreal>("height");
        // 10 above the row, 16 above the field, the field's 44, and 16 below it unless results show.
        QTest::newRow("empty: the search icon") << "" << false << false << qreal(86);
        QTest::newRow("a text: the clear button") << "forklift" << false << true << qreal(86);
        QTest::newRow("over results: flush") << "forklift" << true << true << qreal(70);
        QTest::newRow("results, the text cleared") << "" << true << false << qreal(70);
    }
    void theBarInEachState()
    {
        QFETCH(QString, text);
        QFETCH(bool, results);
        QFETCH(bool, clears);
        QFETCH(qreal, height);
        m_search->setSearchText(text);
        m_search->setShowResultView(results);
        QVERIFY(show());
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QCOMPARE(field()->property("text").toString(), text);
        QCOMPARE(field()->property("placeholderText").toString(), qtTrId("globalSearchPlace"));
        QVERIFY(qtTrId("globalSearchPlace") != QLatin1String("globalSearchPlace"));
        QCOMPARE(find("globalSearchClearButton")->isVisible(), clears);
        QCOMPARE(find("globalSearchIcon")->isVisible(), !clears);
        QVERIFY(find("globalSearchBackButton")->isVisible());
        QCOMPARE(bar()->height(), height);
        QCOMPARE(find("globalSearchBody")->y(), height);
        QVERIFY(ShellScene::pastTheEdge(bar(), 390).isEmpty());
    }

    void theControlsNames()
    {
        m_search->setSearchText(QStringLiteral("forklift"));
        QVERIFY(show());
        QCOMPARE(nameOf(field()), qtTrId("globalSearchPlace"));
        QCOMPARE(nameOf(find("globalSearchClearButton")), qtTrId("clearSearch"));
        QCOMPARE(nameOf(find("globalSearchBackButton")), qtTrId("goBack"));
    }

    // Field, clear, back, each with its ring; without a text the clear button is not there to stop at.
    void tabGoesFieldClearBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("order");
        const QString back = QStringLiteral("globalSearchBackButton");
        const QString field = QStringLiteral("globalSearchTextField");
        QTest::newRow("with a text") << "forklift"
                                     << QStringList{QStringLiteral("globalSearchClearButton"), back, field};
        QTest::newRow("empty") << "" << QStringList{back, field};
    }
    void tabGoesFieldClearBack()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, order);
        m_search->setSearchText(text);
        QVERIFY(show(true));
        QVERIFY(active());
        QTRY_VERIFY(field()->hasActiveFocus());
        QVERIFY(ShellScene::ringShown(find("globalSearchField")));
        for (const QString &next : order) {
            QTest::keyClick(window(), Qt::Key_Tab);
            QQuickItem *focused = m_scene->scene.window().activeFocusItem();
            QVERIFY(focused);
            QCOMPARE(focused->objectName(), next);
            if (next != QLatin1String("globalSearchTextField"))
                QVERIFY2(ShellScene::ringShown(focused), qPrintable(next));
        }
        // And back again.
        QTest::keyClick(window(), Qt::Key_Backtab);
        QCOMPARE(m_scene->scene.window().activeFocusItem()->objectName(), order.at(order.size() - 2));
    }

    // Escape is back: the flag stored and the presenting flag cleared, the results hidden, the text
    // emptied, the tab back to all; the recent searches stay.
    void escapeGoesBack()
    {
        ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload()).setWrappedValue(false);
        m_main->setIsGlobalSearchShown(true);
        m_search->setSearchText(QStringLiteral("forklift"));
        m_search->setShowResultView(true);
        m_search->setGlobalSearchSelector(GlobalSearchSelector::event);
        const QStringList history = m_search->searchHistory();
        QVERIFY(show(true));
        QVERIFY(active());
        QTRY_VERIFY(field()->hasActiveFocus());
        QSignalSpy closed(bar(), SIGNAL(closeRequested()));
        QTest::keyClick(window(), Qt::Key_Escape);
        QCOMPARE(closed.size(), 1);
        QVERIFY(!m_main->isGlobalSearchShown());
        QVERIFY(ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload()).wrappedValue());
        QVERIFY(!m_search->showResultView());
        QCOMPARE(m_search->searchText(), QString());
        QCOMPARE(field()->property("text").toString(), QString());
        QCOMPARE(m_search->globalSearchSelector(), GlobalSearchSelector::all);
        QCOMPARE(m_search->searchHistory(), history);
    }

    // The clear button from the keys: the text goes, the results stay, the keys return to the field.
    void clearFromTheKeys()
    {
        m_search->setSearchText(QStringLiteral("forklift"));
        m_search->setShowResultView(true);
        QVERIFY(show(true));
        QVERIFY(active());
        QTRY_VERIFY(field()->hasActiveFocus());
        QTest::keyClick(window(), Qt::Key_Tab);
        QTest::keyClick(window(), Qt::Key_Space);
        QCOMPARE(m_search->searchText(), QString());
        QVERIFY(m_search->showResultView());
        QVERIFY(field()->hasActiveFocus());
        QVERIFY(!find("globalSearchClearButton")->isVisible());
        QVERIFY(!find("globalSearchBarHost")->property("showSuggetion").toBool());
    }

    // Leading white space typed is not kept, in the view model or on screen; the host's suggestion
    // values follow the text.
    void typingDropsLeadingSpaces()
    {
        QVERIFY(show(true));
        QVERIFY(active());
        QTRY_VERIFY(field()->hasActiveFocus());
        m_scene->type("  ");
        QCOMPARE(field()->property("text").toString(), QString());
        m_scene->type("fork lift ");
        QCOMPARE(m_search->searchText(), QStringLiteral("fork lift "));
        QCOMPARE(field()->property("text").toString(), QStringLiteral("fork lift "));
        QQuickItem *host = find("globalSearchBarHost");
        QVERIFY(host->property("showSuggetion").toBool());
        QCOMPARE(host->property("searchContent").toString(), QStringLiteral("fork lift "));
        QVERIFY(find("globalSearchClearButton")->isVisible());
        // Typing searched nothing.
        QVERIFY(!m_search->showResultView());
        QCOMPARE(m_search->searchHistory(), QStringList());
    }

    void theFieldTakesTheKeysAfterHalfASecond_data()
    {
        QTest::addColumn<bool>("results");
        QTest::addColumn<bool>("focused");
        QTest::newRow("no results") << false << true;
        QTest::newRow("over results") << true << false;
    }
    void theFieldTakesTheKeysAfterHalfASecond()
    {
        QFETCH(bool, results);
        QFETCH(bool, focused);
        ManualClock clock;
        SharedOverride<Clock> installed(clock);
        m_search->setShowResultView(results);
        QVERIFY(show());
        QVERIFY(active());
        clock.advance(GlobalSearchBarRules::focusDelayMs - 1);
        QVERIFY(!field()->hasActiveFocus());
        clock.advance(1);
        QCOMPARE(field()->hasActiveFocus(), focused);
        QCOMPARE(ShellScene::ringShown(find("globalSearchField")), focused);
        QCOMPARE(bar()->property("keyboardFocused").toBool(), focused);
        // The bar goes with its scene; nothing is left planned.
        m_scene.reset();
        clock.advance(GlobalSearchBarRules::focusDelayMs);
        QCOMPARE(clock.pendingTimers(), 0);
    }
};

VELMORA_TEST_MAIN(tst_GlobalSearchBarScreens)
#include "tst_GlobalSearchBarScreens.moc"
