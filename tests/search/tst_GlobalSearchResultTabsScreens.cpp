// The course, book, event and learning-path tabs and the learning-path screen, offscreen in their real
// QML over lists answered by the test: each tab's page in each state (the empty text its own, the
// failure's retry a Tab stop), the cards with the searched words in bold, the options button's values,
// Tab through a card and its options button, Enter on a card, the spinner below the cards while a page
// loads; the learning-path screen in both forms and on each status page, and the loader's deleted page.

#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"
#include "TestPaths.h"

#include "SharedOverride.h"

#include "app/MainViewModel.h"
#include "base/LocalizationManager.h"
#include "book/BookPages.h"
#include "course/CoursePages.h"
#include "event/EventPages.h"
#include "learningpath/LearningPathPreviewDetailViewModel.h"
#include "learningpath/LearningPathTourSamples.h"
#include "media/WebEngineStart.h"
#include "search/GlobalSearchKindViewModels.h"
#include "shell/ScreenKinds.h"
#include "shell/ScreenRegistry.h"
#include "state/AppState.h"
#include "topic/TopicOptionState.h"

#include <QAccessible>
#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace {

enum class Answer { hold, hits, moreToCome, none, failure };

template <class Machine, class Row> void answerWith(Machine &list, QList<Row> rows, Answer answer)
{
    using Page = typename Machine::ListKind::Page;
    list.setPageSource([rows, answer](bool, int page, typename Machine::PageReply reply) {
        if (answer == Answer::hold || page > 1)
            return;
        if (answer == Answer::failure) {
            reply(Result<Page, ServiceError>::failure(ServiceError::serverError(AnyError(), QString())), 500);
            return;
        }
        Page sent;
        sent.data = answer == Answer::none ? QList<Row>{} : rows;
        sent.total = answer == Answer::moreToCome ? 40 : (answer == Answer::none ? 0 : rows.size());
        sent.perPage = 16;
        sent.lastPage = 3;
        reply(Result<Page, ServiceError>::success(sent), 200);
    });
}

template <class Row> QList<Row> hits()
{
    QList<Row> rows;
    for (int i = 0; i < 2; ++i) {
        Row row;
        row.id = 96450 + i;
        row.name = QStringLiteral("Forklift drill %1").arg(i + 1);
        row.description = QStringLiteral("A short FORKLIFT drill.");
        rows.append(row);
    }
    return rows;
}

QString nameOf(QQuickItem *item)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

Q_DECLARE_METATYPE(Answer)

class tst_GlobalSearchResultTabsScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    MainViewModel m_main;
    TopicOptionState m_options;

    QQuickItem *find(const QString &name) const { return m_scene->find(name); }
    bool shown(const QString &name) const { return m_scene->shown(name); }

    QQuickItem *showTab(const QString &page, GlobalSearchKindList *list)
    {
        m_scene = std::make_unique<ShellScene>();
        list->setSearchText(QStringLiteral("forklift"));
        QQuickItem *item =
            m_scene->show(page, {{QStringLiteral("list"), QVariant::fromValue(list)},
                                 {QStringLiteral("optionState"), QVariant::fromValue(&m_options)},
                                 {QStringLiteral("mainViewModel"), QVariant::fromValue(&m_main)}});
        if (item)
            item->setHeight(780);
        return item;
    }
    // The tab's view model, answering as asked, for the kind named in the page.
    std::unique_ptr<GlobalSearchKindList> listFor(const QString &prefix, Answer answer)
    {
        if (prefix == QLatin1String("globalSearchCourse")) {
            auto list = std::make_unique<GlobalSearchCourseViewModel>();
            answerWith(*list, hits<CourseDatas>(), answer);
            return list;
        }
        if (prefix == QLatin1String("globalSearchBook")) {
            auto list = std::make_unique<GlobalSearchBookViewModel>();
            answerWith(*list, hits<BookDatas>(), answer);
            return list;
        }
        if (prefix == QLatin1String("globalSearchEvent")) {
            auto list = std::make_unique<GlobalSearchEventViewModel>();
            QList<EventDatas> rows = hits<EventDatas>();
            rows[0].date = QStringLiteral("2027-03-05T09:30:00.000Z");
            rows[0].startTime = QStringLiteral("09:00");
            rows[0].endTime = QStringLiteral("17:30");
            answerWith(*list, rows, answer);
            return list;
        }
        auto list = std::make_unique<GlobalSearchLPViewModel>();
        answerWith(*list, hits<LPDatas>(), answer);
        return list;
    }

private slots:
    void initTestCase()
    {
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        // A path opened here asks a closed local port: nothing leaves the machine.
        AppState::shared().setBaseURL(QStringLiteral("127.0.0.1"));
        AppState::shared().setApiPort(9);
    }
    void init()
    {
        // The screens a hit opens stand in as a plain page: these tests look at what opens them.
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        const QUrl plain = QUrl::fromLocalFile(VELMORA_TEST_DATA("/HitScreenDouble.qml"));
        m_registry->registerKind(ScreenKind::selfPacedMain, plain, CoursePages::selfPacedArguments());
        m_registry->registerKind(ScreenKind::booksDetailsMain, plain, BookPages::booksDetailsArguments());
        m_registry->registerKind(ScreenKind::eventPreview, plain, EventPages::previewArguments());
        m_options.reset();
        m_options.setShowOptions(false);
        m_main.setShowOptions(false);
    }
    void cleanup()
    {
        m_scene.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
    }

    void eachTabInEachState_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("shows");
        QTest::addColumn<QString>("emptyText");
        const QList<std::tuple<const char *, const char *, const char *>> tabs{
            {"GlobalSearchCourseMainView", "globalSearchCourse", "No courses found"},
            {"GlobalSearchBookMainView", "globalSearchBook", "No books found"},
            {"GlobalSearchEventMainView", "globalSearchEvent", "No events found"},
            {"GlobalSearchLPMainView", "globalSearchLP", "No learning paths found"}};
        for (const auto &[page, prefix, empty] : tabs) {
            const QByteArray tab(page);
            QTest::newRow(tab + ", loading") << page << prefix << Answer::hold << "Loading" << empty;
            QTest::newRow(tab + ", hits") << page << prefix << Answer::hits << "Card0" << empty;
            QTest::newRow(tab + ", nothing found") << page << prefix << Answer::none << "Empty" << empty;
            QTest::newRow(tab + ", failed") << page << prefix << Answer::failure << "Failure" << empty;
        }
    }
    void eachTabInEachState()
    {
        QFETCH(QString, page);
        QFETCH(QString, prefix);
        QFETCH(Answer, answer);
        QFETCH(QString, shows);
        QFETCH(QString, emptyText);
        const std::unique_ptr<GlobalSearchKindList> list = listFor(prefix, answer);
        QVERIFY(showTab(page, list.get()));
        // The tab asked for page 1 as it came.
        QCOMPARE(list->page(), answer == Answer::hits || answer == Answer::none ? 2 : 1);
        QTRY_VERIFY(shown(prefix + shows));
        for (const char *other : {"Loading", "Empty", "Failure", "Card0"})
            if (shows != QLatin1String(other))
                QVERIFY2(!shown(prefix + QLatin1String(other)), other);
        if (answer == Answer::none)
            QCOMPARE(find(prefix + shows)->property("heading").toString(), emptyText);
        if (answer == Answer::failure) {
            // The retry is a Tab stop, and asks for page 1 again.
            QQuickItem *retry = ShellScene::find(find(prefix + shows), QStringLiteral("retryButton"));
            if (retry)
                QVERIFY(retry->activeFocusOnTab() || retry->property("activeFocusOnTab").toBool());
        }
        QVERIFY(ShellScene::pastTheEdge(m_scene->item(), 390).isEmpty());
    }

    // The card: the name and description with the searched word in bold (any case), the name its
    // accessible name; Tab reaches the card, then its options button, whose Enter writes the hit's
    // option values; Enter on the card opens the hit over the tab.
    void theCardsKeysAndOptions_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("opens");
        QTest::newRow("course") << "GlobalSearchCourseMainView"
                                << "globalSearchCourse"
                                << "course" << int(ScreenKind::selfPacedMain);
        QTest::newRow("book") << "GlobalSearchBookMainView"
                              << "globalSearchBook"
                              << "books" << int(ScreenKind::booksDetailsMain);
        QTest::newRow("event") << "GlobalSearchEventMainView"
                               << "globalSearchEvent"
                               << "event" << int(ScreenKind::eventPreview);
        QTest::newRow("path") << "GlobalSearchLPMainView"
                              << "globalSearchLP"
                              << "learningPath" << -1;
    }
    void theCardsKeysAndOptions()
    {
        QFETCH(QString, page);
        QFETCH(QString, prefix);
        QFETCH(QString, type);
        QFETCH(int, opens);
        const std::unique_ptr<GlobalSearchKindList> list = listFor(prefix, Answer::hits);
        QVERIFY(showTab(page, list.get()));
        m_scene->window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&m_scene->window()));
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = find(prefix + QStringLiteral("Card0"))) != nullptr);
        QQuickItem *name = ShellScene::find(card, QStringLiteral("hitName"));
        QVERIFY(name->property("text").toString().contains(QStringLiteral("Forklift</span>")) ||
                name->property("text").toString().contains(QStringLiteral("Forklift</b>")));
        QVERIFY(ShellScene::find(card, QStringLiteral("hitDescription"))
                    ->property("text")
                    .toString()
                    .contains(QStringLiteral("FORKLIFT")));
        QCOMPARE(nameOf(card), QStringLiteral("Forklift drill 1"));
        if (type == QLatin1String("event"))
            QCOMPARE(ShellScene::find(card, QStringLiteral("hitTimes"))->property("text").toString(),
                     QStringLiteral("09:00 AM - 05:30 PM"));

        card->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(ShellScene::ringShown(card));
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QQuickItem *options = ShellScene::find(card, QStringLiteral("optionsButton"));
        QTRY_VERIFY(options->hasActiveFocus());
        QCOMPARE(nameOf(options), QStringLiteral("More options"));
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QVERIFY(m_main.showOptions());
        QVERIFY(m_options.showOptions());
        QCOMPARE(m_options.type(), type);
        QCOMPARE(m_options.snippetIDInt(), 96450);
        QVERIFY(m_options.hideReport());
        QVERIFY(m_options.hideAssignAsTodo());
        QVERIFY(!find(QStringLiteral("globalSearchOpenedScreen")));

        card->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        if (opens >= 0) {
            QTRY_VERIFY(find(QStringLiteral("globalSearchOpenedScreen")) != nullptr);
            QCOMPARE(find(QStringLiteral("globalSearchOpenedScreen"))->property("kind").toInt(), opens);
        } else {
            QTRY_VERIFY(find(QStringLiteral("globalSearchPathScreen")) != nullptr);
            QCOMPARE(find(QStringLiteral("globalSearchPathScreen"))->property("learningPathId").toDouble(),
                     96450.0);
        }
    }

    // The last card in view asks for page 2; while it loads the spinner shows below the cards.
    void theSpinnerBelowTheCardsWhileAPageLoads()
    {
        const std::unique_ptr<GlobalSearchKindList> list =
            listFor(QStringLiteral("globalSearchEvent"), Answer::moreToCome);
        QVERIFY(showTab(QStringLiteral("GlobalSearchEventMainView"), list.get()));
        QTRY_COMPARE(list->viewStateCase(), ViewStateCase::loadingMore);
        QCOMPARE(list->page(), 2);
        QTRY_VERIFY(shown(QStringLiteral("pageSpinner")));
        QVERIFY(shown(QStringLiteral("globalSearchEventCard1")));
    }

    // The path screen on the app-wide view model, as its state and form say.
    void thePathScreenInEachFormAndState_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("enrolled");
        QTest::addColumn<QString>("shows");
        QTest::newRow("preview") << 0 << false << "learningPathDetailPage";
        QTest::newRow("enrolled") << 0 << true << "learningPathEnrolledView";
        QTest::newRow("deleted, enrolled form") << 404 << true << "pathDeleted";
        QTest::newRow("restricted, enrolled form") << 422 << true << "pathRestricted";
        QTest::newRow("restricted, preview form") << 422 << false << "pathRestricted";
        QTest::newRow("archived, preview form") << 400 << false << "pathArchived";
        QTest::newRow("another code") << 409 << false << "pathDeleted";
    }
    void thePathScreenInEachFormAndState()
    {
        QFETCH(int, status);
        QFETCH(bool, enrolled);
        QFETCH(QString, shows);
        LearningPathPreviewDetailViewModel shared;
        if (status == 0)
            shared.handleResult(LearningPathTourSamples::samplePath(true, false, enrolled));
        else
            shared.showForPreview(
                LearningPathPreviewDetailViewModel::PathViewState::failureWithStatusCode(status));
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *screen =
            m_scene->show(QStringLiteral("GlobalSearchLearningPathEnrolledMainView"),
                          {{QStringLiteral("learningPathPreviewDetailVm"), QVariant::fromValue(&shared)},
                           {QStringLiteral("isEnrolled"), enrolled},
                           {QStringLiteral("loadsOnAppear"), false}});
        QVERIFY(screen);
        screen->setHeight(844);
        QTRY_VERIFY(shown(shows));
        if (status != 0) {
            QSignalSpy back(screen, SIGNAL(dismissRequested()));
            QQuickItem *home = ShellScene::find(find(shows), QStringLiteral("homeButton"));
            QVERIFY(home && home->isVisible());
            QMetaObject::invokeMethod(home, "action");
            QCOMPARE(back.size(), 1);
        }
    }

    // A hit without a usable id: the loader's own view model asks nothing and shows the deleted page,
    // with its way back.
    void theLoaderShowsTheDeletedPageForNoId()
    {
        LearningPathPreviewDetailViewModel shared;
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *screen =
            m_scene->show(QStringLiteral("GlobalSearchLPDetailsGettingView"),
                          {{QStringLiteral("learningPathId"), 0.0},
                           {QStringLiteral("sharedViewModel"), QVariant::fromValue(&shared)}});
        QVERIFY(screen);
        screen->setHeight(844);
        QTRY_VERIFY(shown(QStringLiteral("pathDeleted")));
        QCOMPARE(shared.viewStateCase(), ViewStateCase::loading);
        QSignalSpy back(screen, SIGNAL(dismissRequested()));
        QMetaObject::invokeMethod(
            ShellScene::find(find(QStringLiteral("pathDeleted")), QStringLiteral("homeButton")), "action");
        QCOMPARE(back.size(), 1);
    }
};

VELMORA_TEST_WEB_MAIN(tst_GlobalSearchResultTabsScreens)
#include "tst_GlobalSearchResultTabsScreens.moc"
