// The Browse tab through the real host against the demo server: the categories a learner is offered,
// the resets when a list comes on screen, the search header (submit, clear, keyboard), a list's error
// page and its retry, a learner refused by the server, the filter sheets' hosts, the snippets' capture
// guard, the app-wide category left alone, and the copied-link toast.

#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "SharedOverride.h"
#include "SignedInScene.h"
#include "SimulatedCaptureGuard.h"
#include "TestMain.h"
#include "TestPaths.h"

#include "app/ContentViewModel.h"
#include "app/MainViewModel.h"
#include "app/ProgramScreens.h"
#include "auth/KeychainViewModel.h"
#include "auth/Perm.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "base/StoredProtection.h"
#include "browse/BrowseCourseCategorySelecterModel.h"
#include "browse/NewSearchViewRules.h"
#include "course/CoursesViewModel.h"
#include "event/EventViewmodel.h"
#include "filter/FilterKeys.h"
#include "filter/FilterPages.h"
#include "kit/Console.h"
#include "shell/HostState.h"
#include "snippet/SnippetViewModel.h"
#include "state/AppState.h"

#include <QQuickItem>
#include <QUrlQuery>
#include <QtTest>

namespace {

void collectNamed(QQuickItem *under, const QString &name, QList<QQuickItem *> &found)
{
    if (!under)
        return;
    if (under->objectName() == name)
        found.append(under);
    for (QQuickItem *child : under->childItems())
        collectNamed(child, name, found);
}

QString searchOf(const LoggedRequest &request)
{
    return QUrlQuery(request.query).queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded);
}

QString browseQueryValue(const LoggedRequest &request, const QString &key)
{
    for (const auto &[name, value] : QUrlQuery(request.query).queryItems(QUrl::FullyDecoded)) {
        if (name == key)
            return value;
    }
    return QString();
}

QSet<qint64> browseCourseIds(const CoursesViewModel &list)
{
    QSet<qint64> ids;
    for (const Course &course : list.courses())
        ids.insert(course.id);
    return ids;
}

} // namespace

class tst_BrowseTabEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    QTemporaryDir m_folder;
    SignedInScene m_launched;

    QQuickItem *rootItem() const { return m_launched.rootItem(); }

    // The first item of that name that is on screen; nullptr when none is.
    QQuickItem *shown(const QString &name) const
    {
        QList<QQuickItem *> found;
        collectNamed(rootItem(), name, found);
        for (QQuickItem *item : std::as_const(found)) {
            if (item->isVisible() && item->window())
                return item;
        }
        return nullptr;
    }
    // Including the popups' layer.
    QQuickItem *anywhere(const QString &name) const
    {
        QList<QQuickItem *> found;
        collectNamed(m_launched.scene()->window()->contentItem(), name, found);
        for (QQuickItem *item : std::as_const(found)) {
            if (item->isVisible())
                return item;
        }
        return nullptr;
    }
    QQuickWindow *window() const { return m_launched.scene()->window(); }
    void click(QQuickItem *item) const
    {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window(), Qt::LeftButton, {}, centre.toPoint());
    }
    void typeText(const QString &text) const
    {
        for (const QChar character : text)
            QTest::keyClick(window(), character.toLatin1());
    }
    ContentViewModel *root() const { return m_launched.scene()->root(); }
    BrowseCourseCategorySelecterModel *selecter() const
    {
        QQuickItem *tab = shown(QStringLiteral("browseSearchView"));
        return tab ? tab->property("selecter").value<BrowseCourseCategorySelecterModel *>() : nullptr;
    }
    NewSearchViewRules *header() const
    {
        QQuickItem *tab = shown(QStringLiteral("browseSearchView"));
        return tab ? tab->property("headerRules").value<NewSearchViewRules *>() : nullptr;
    }
    QStringList offered() const
    {
        QStringList raw;
        if (BrowseCourseCategorySelecterModel *strip = selecter()) {
            for (const CategorySelectorModel::Entry &entry : strip->categories()->entries())
                raw.append(entry.id.toString());
        }
        return raw;
    }
    // The learner picks the Browse tab (as the tab bar does, through the app-wide main view model).
    bool openBrowse()
    {
        if (!waitUntil([&] { return shown(QStringLiteral("tab_browse")) != nullptr; }, replyTimeoutMs))
            return false;
        root()->mainViewModel()->setSelectedMainTabBarItem(MainTabBarItem::browse);
        return waitUntil([&] { return shown(QStringLiteral("browseSearchView")) != nullptr; },
                         replyTimeoutMs);
    }
    // Picks the strip's category of that raw value, as a tap on it does.
    void tapCategory(const QString &raw)
    {
        const int index = int(offered().indexOf(raw));
        QVERIFY2(index >= 0, qPrintable(raw));
        selecter()->select(index);
        QTRY_COMPARE(selecter()->shownCategory(), int(*browseCourseCategoryFromRaw(raw)));
    }
    // Presses a control from the keyboard.
    void press(QQuickItem *item) const
    {
        QVERIFY(item);
        item->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window(), Qt::Key_Return);
    }
    bool launch(const QString &email = QString())
    {
        // Signed in as the sign-in screen signs in: the learner's record as the server gives it.
        if (!m_app.signInByLogin(email.isEmpty() ? DemoServerProcess::demoEmail() : email))
            return false;
        return m_launched.launch(m_app, {.signIn = false});
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QVERIFY(m_folder.isValid());
        QVERIFY(usePrivateRuntimeFolder(m_folder));
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        registerProgramScreens(m_launched.registry);
        const QUrl sheet = QUrl::fromLocalFile(VELMORA_TEST_DATA("/FilterSheetDouble.qml"));
        for (const ScreenKind kind :
             {ScreenKind::courseFilterMain, ScreenKind::snippetFilterMain, ScreenKind::eventFilterMain})
            m_launched.registry.registerKind(kind, {sheet, kind == ScreenKind::courseFilterMain
                                                               ? FilterPages::courseFilterMainArguments()
                                                               : FilterPages::snippetFilterMainArguments()});
    }

    void init()
    {
        QString error;
        QVERIFY2(m_server.reset(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        AppState::shared().setSelectedBrowseTab(std::nullopt);
        // No course to resume: the resume page would cover the tabs.
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("lastVisitedCourse"), 404)));
        // No snippet cards: a video card's player would reach past loopback.
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("browseSnippet"), 500)));
    }

    void cleanup()
    {
        m_launched.quit();
        m_server.clearFaults();
        Perm::setPermission(std::nullopt);
        m_app.endTest();
    }

    void theStripOffersThePermittedCategories_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("missing");
        QTest::newRow("every permission") << QString() << QString();
        QTest::newRow("no browse_courses_all") << "lena.dahl@fjordline.example"
                                               << "courses";
        QTest::newRow("no view_trainings") << "marek.novak@fjordline.example"
                                           << "instructorLedCourses";
        QTest::newRow("view_snippet only") << "sofia.rossi@fjordline.example"
                                           << "snippets";
        QTest::newRow("browse_event only") << "omar.farouk@fjordline.example"
                                           << "events";
        QTest::newRow("no browse_learning_paths") << "hana.sato@fjordline.example"
                                                  << "learningPath";
        QTest::newRow("no browse_books") << "pavel.dvorak@fjordline.example"
                                         << "book";
        // No permission record on the server: the user's own list (all six) decides.
        QTest::newRow("no permissions record") << "rui.costa@fjordline.example" << QString();
    }
    void theStripOffersThePermittedCategories()
    {
        QFETCH(QString, email);
        QFETCH(QString, missing);
        QVERIFY(launch(email));
        QVERIFY(openBrowse());
        // Once the permissions are fetched the strip is read again on the next appearance.
        QTRY_VERIFY_WITH_TIMEOUT(!m_server.requestsTo(QStringLiteral("permissions")).isEmpty(),
                                 replyTimeoutMs);
        QStringList expected;
        for (const BrowseCourseCategory category : allCases(BrowseCourseCategory::courses)) {
            if (rawName(category) != missing)
                expected.append(rawName(category));
        }
        QTRY_COMPARE_WITH_TIMEOUT((selecter()->reload(), offered()), expected, replyTimeoutMs);
        if (!missing.isEmpty())
            QVERIFY(selecter()->shownCategory() != int(*browseCourseCategoryFromRaw(missing)));
    }

    // Lena's stored record still says she may browse courses; the server refuses her the list, and the
    // list shows its error page.
    void aRefusedListShowsItsErrorPage()
    {
        QVERIFY(launch(QStringLiteral("lena.dahl@fjordline.example")));
        // The host's own fetch first, then the stale record over it.
        QTRY_VERIFY_WITH_TIMEOUT(Perm::permission().has_value(), replyTimeoutMs);
        Permissions stale;
        stale.permissions =
            QStringList{QStringLiteral("browse_courses_all"), QStringLiteral("view_trainings")};
        Perm::setPermission(stale);
        QVERIFY(openBrowse());
        QCOMPARE(selecter()->shownCategory(), int(BrowseCourseCategory::courses));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("retryButton")), replyTimeoutMs);
        QVERIFY(!m_server.requestsTo(QStringLiteral("getCourses")).isEmpty());
        // The server's answer to her, and to a learner with the permission.
        const auto statusFor = [&](const QString &email, const QString &path) {
            const QByteArray token = m_server.signIn(email).toUtf8();
            return m_server.send("GET", path, {}, {{"Authorization", "Bearer " + token}}).status;
        };
        const QString browse = QStringLiteral("/api/mobile/courses?status=all&page=1");
        QCOMPARE(statusFor(QStringLiteral("lena.dahl@fjordline.example"), browse), 403);
        QCOMPARE(statusFor(DemoServerProcess::demoEmail(), browse), 200);
        // Her own courses are hers to list.
        QCOMPARE(statusFor(QStringLiteral("lena.dahl@fjordline.example"),
                           QStringLiteral("/api/mobile/courses?status=ongoing&page=1")),
                 200);
        QCOMPARE(statusFor(QStringLiteral("pavel.dvorak@fjordline.example"),
                           QStringLiteral("/api/mobile/browse-books")),
                 403);
        QVERIFY(m_server.clearFaults());
        QCOMPARE(statusFor(QStringLiteral("sofia.rossi@fjordline.example"),
                           QStringLiteral("/api/mobile/learning-snippets")),
                 403);
    }

    void switchingToSnippetsResetsTheOtherLists()
    {
        QVERIFY(launch());
        QVERIFY(openBrowse());
        root()->snippetViewModel()->setSearchText(QStringLiteral("handover"));
        root()->snippetViewModel()->setNoOfSnippetFilters(2);
        root()->eventViewmodel()->setSearchText(QStringLiteral("town hall"));
        root()->eventViewmodel()->setNoOfEventFilters(3);
        root()->coursesViewModel()->setNoOfCourseFilter(1);
        tapCategory(QStringLiteral("snippets"));
        QCOMPARE(root()->snippetViewModel()->searchText(), QStringLiteral("handover"));
        QCOMPARE(root()->snippetViewModel()->noOfSnippetFilters(), 2);
        QCOMPARE(root()->eventViewmodel()->searchText(), QString());
        QCOMPARE(root()->eventViewmodel()->noOfEventFilters(), 0);
        QCOMPARE(root()->coursesViewModel()->noOfCourseFilter(), 0);
        // The header follows: the snippets' text, count and placeholder.
        QCOMPARE(header()->searchText(), QStringLiteral("handover"));
        QCOMPARE(header()->badgeText(), QStringLiteral("2"));
        QVERIFY(header()->showsClearButton());
    }

    // Typed from the keyboard: Tab reaches the field, the text goes out on Enter only, Escape clears it;
    // the clear button reloads every list that has joined.
    void aSearchReachesTheServerAndClearReloadsTheLists()
    {
        QVERIFY(launch());
        QVERIFY(openBrowse());
        QTRY_VERIFY_WITH_TIMEOUT(!m_server.requestsTo(QStringLiteral("getCourses")).isEmpty(),
                                 replyTimeoutMs);
        QQuickItem *field = shown(QStringLiteral("searchField"));
        QVERIFY(field);
        field->forceActiveFocus();
        QVERIFY(m_server.clearRequests());
        typeText(QStringLiteral("Forklift"));
        QCOMPARE(root()->coursesViewModel()->searchText(), QStringLiteral("Forklift"));
        QTest::qWait(0);
        QVERIFY(m_server.requestsTo(QStringLiteral("getCourses")).isEmpty());
        QTest::keyClick(window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!m_server.requestsTo(QStringLiteral("getCourses")).isEmpty(),
                                 replyTimeoutMs);
        QCOMPARE(searchOf(m_server.requestsTo(QStringLiteral("getCourses")).last()),
                 QStringLiteral("Forklift"));

        QVERIFY(shown(QStringLiteral("clearMark")));
        // The field stands out from the header, and its clear mark is the cross.
        QCOMPARE(shown(QStringLiteral("clearMark"))->property("name").toString(), QStringLiteral("Cross"));
        QVERIFY(shown(QStringLiteral("searchCapsule"))->property("color") !=
                shown(QStringLiteral("newSearchView"))->property("color"));
        QVERIFY(m_server.clearRequests());
        press(shown(QStringLiteral("trailingMark")));
        QCOMPARE(root()->coursesViewModel()->searchText(), QString());
        for (const QString &route :
             {QStringLiteral("getCourses"), QStringLiteral("browseSnippet"), QStringLiteral("events"),
              QStringLiteral("browseLearningPath"), QStringLiteral("browseBook")})
            QTRY_VERIFY2_WITH_TIMEOUT(!m_server.requestsTo(route).isEmpty(), qPrintable(route),
                                      replyTimeoutMs);
        QVERIFY(shown(QStringLiteral("searchIcon")));

        // Escape empties the field.
        field->forceActiveFocus();
        typeText(QStringLiteral("abc"));
        QTest::keyClick(window(), Qt::Key_Escape);
        QCOMPARE(root()->coursesViewModel()->searchText(), QString());
    }

    void aFailedListShowsItsErrorPageAndRetryLoads()
    {
        QVERIFY(launch());
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("browseBook"), 500)));
        QVERIFY(openBrowse());
        tapCategory(QStringLiteral("book"));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("retryButton")), replyTimeoutMs);
        QQuickItem *heading = shown(QStringLiteral("heading"));
        QVERIFY(heading);
        QCOMPARE(heading->property("text").toString(), qtTrId("somethingWentWrong"));
        QVERIFY(m_server.clearFaults());
        press(shown(QStringLiteral("retryButton")));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("bookCard0")), replyTimeoutMs);
    }

    void theFilterSheetsOpenWithTheirFlags_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QList<bool>>("flags");
        QTest::newRow("courses") << "courses" << QList<bool>{false, false, false};
        QTest::newRow("instructor-led") << "instructorLedCourses" << QList<bool>{false, false, true};
        QTest::newRow("learning paths") << "learningPath" << QList<bool>{true, false, false};
        QTest::newRow("books") << "book" << QList<bool>{false, true, false};
        QTest::newRow("snippets") << "snippets" << QList<bool>();
        QTest::newRow("events") << "events" << QList<bool>();
    }
    void theFilterSheetsOpenWithTheirFlags()
    {
        QFETCH(QString, category);
        QFETCH(QList<bool>, flags);
        QVERIFY(launch());
        QVERIFY(openBrowse());
        if (category != QStringLiteral("courses"))
            tapCategory(category);
        const bool ilt = category == QStringLiteral("instructorLedCourses");
        QQuickItem *button = shown(ilt ? QStringLiteral("iltFilterButton") : QStringLiteral("filterButton"));
        QVERIFY(button);
        button->forceActiveFocus();
        QTest::keyClick(window(), Qt::Key_Return);
        QQuickItem *sheet = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((sheet = anywhere(QStringLiteral("filterSheetDouble"))) != nullptr,
                                 replyTimeoutMs);
        QVERIFY(sheet->property("listViewModel").value<QObject *>());
        if (!flags.isEmpty()) {
            QCOMPARE(
                (QList<bool>{sheet->property("isFromLearningPath").toBool(),
                             sheet->property("isFromBooks").toBool(), sheet->property("isFromILT").toBool()}),
                flags);
        }
        // Escape closes it; the flag is down and the button opens it again.
        QTest::keyClick(window(), Qt::Key_Escape);
        QTRY_VERIFY(!anywhere(QStringLiteral("filterSheetDouble")));
        QVERIFY(!header()->sheetShown());
        press(shown(ilt ? QStringLiteral("iltFilterButton") : QStringLiteral("filterButton")));
        QTRY_VERIFY_WITH_TIMEOUT(anywhere(QStringLiteral("filterSheetDouble")), replyTimeoutMs);
    }

    // A course card clicked with the mouse (its body or its arrow, keys anywhere before) opens the
    // course over the list with the keys inside the course's own view, whose Escape is its back: Escape
    // at once, with no Tab first, closes it, and the keys are on the card that opened it.
    void aClickedCourseHasTheKeysAndEscapeGoesBack_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("screen");
        QTest::newRow("card body") << "courses"
                                   << "courseItem0"
                                   << "courseCategory"
                                   << "courseScreen";
        QTest::newRow("arrow") << "courses"
                               << "courseItem0"
                               << "forwardButton"
                               << "courseScreen";
        QTest::newRow("instructor-led") << "instructorLedCourses"
                                        << "iltBrowseCard0"
                                        << "courseName"
                                        << "iltEntryScreen";
    }
    void aClickedCourseHasTheKeysAndEscapeGoesBack()
    {
        QFETCH(QString, category);
        QFETCH(QString, card);
        QFETCH(QString, target);
        QFETCH(QString, screen);
        QVERIFY(launch());
        QVERIFY(openBrowse());
        if (category != QStringLiteral("courses"))
            tapCategory(category);
        window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        QQuickItem *opener = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((opener = shown(card)) != nullptr, replyTimeoutMs);
        QQuickItem *field = shown(QStringLiteral("searchField"));
        QVERIFY(field);
        field->forceActiveFocus();
        QList<QQuickItem *> inCard;
        collectNamed(opener, target, inCard);
        QVERIFY(!inCard.isEmpty());
        click(inCard.constFirst());
        const auto focused = [&] { return window()->activeFocusItem(); };
        // The course's own view, whose Keys take Escape.
        const auto detail = [&]() -> QQuickItem * {
            for (const char *name : {"allCoursesDetail", "myCourseDetail", "iltMain"})
                if (QQuickItem *view = anywhere(QString::fromLatin1(name)))
                    return view;
            return nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(detail() != nullptr, replyTimeoutMs);
        QTRY_VERIFY2(ShellScene::holds(detail(), focused()),
                     qPrintable(QStringLiteral("keys on %1")
                                    .arg(focused() ? focused()->objectName() + QLatin1Char(' ') +
                                                         focused()->metaObject()->className()
                                                   : QStringLiteral("nothing"))));
        QTest::keyClick(window(), Qt::Key_Escape);
        QTRY_VERIFY(!anywhere(screen));
        QTRY_COMPARE(focused(), opener);
        QVERIFY(ShellScene::ringShown(opener));
    }

    // The filter sheet opened by a click takes the keys: the first Tab lands on its first control, a
    // full round of Tab and of Shift+Tab stays inside it, Escape closes it and the keys are on the
    // filter button again.
    void aClickedFilterSheetKeepsTheKeysInside()
    {
        QVERIFY(launch());
        QVERIFY(openBrowse());
        window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("courseItem0")), replyTimeoutMs);
        QQuickItem *button = shown(QStringLiteral("filterButton"));
        QVERIFY(button);
        shown(QStringLiteral("searchField"))->forceActiveFocus();
        click(button);
        QQuickItem *sheet = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((sheet = anywhere(QStringLiteral("filterSheetDouble"))) != nullptr,
                                 replyTimeoutMs);
        QQuickItem *first = ShellScene::find(sheet, QStringLiteral("firstControl"));
        QQuickItem *last = ShellScene::find(sheet, QStringLiteral("lastControl"));
        QVERIFY(first && last);
        const auto focused = [&] { return window()->activeFocusItem(); };
        QTRY_VERIFY(focused() && !ShellScene::holds(rootItem(), focused()));
        QTest::keyClick(window(), Qt::Key_Tab);
        QCOMPARE(focused(), first);
        QTest::keyClick(window(), Qt::Key_Tab);
        QCOMPARE(focused(), last);
        QTest::keyClick(window(), Qt::Key_Tab);
        QCOMPARE(focused(), first);
        QTest::keyClick(window(), Qt::Key_Backtab);
        QCOMPARE(focused(), last);
        QTest::keyClick(window(), Qt::Key_Backtab);
        QCOMPARE(focused(), first);
        QTest::keyClick(window(), Qt::Key_Escape);
        QTRY_VERIFY(!anywhere(QStringLiteral("filterSheetDouble")));
        QVERIFY(!header()->sheetShown());
        QTRY_COMPARE(focused(), button);
    }

    void theCaptureGuardCoversSnippetsAlone()
    {
        SimulatedCaptureGuard guard;
        SharedOverride<CaptureGuard> installed(guard);
        QVERIFY(launch());
        QVERIFY(openBrowse());
        // Over what the host's permissions fetch stored.
        QTRY_VERIFY_WITH_TIMEOUT(Perm::permission().has_value(), replyTimeoutMs);
        SettingsStore::standard().setValue(StoredProtection::preventScreenshotScreenrecordKey(), true);
        QQuickItem *wrapper = shown(QStringLiteral("browseCaptureGuard"));
        QVERIFY(wrapper);
        QVERIFY(!wrapper->property("monitor").value<QObject *>());
        tapCategory(QStringLiteral("snippets"));
        QTRY_VERIFY(wrapper->property("monitor").value<QObject *>());
        tapCategory(QStringLiteral("events"));
        QTRY_VERIFY(!wrapper->property("monitor").value<QObject *>());
        SettingsStore::standard().setValue(StoredProtection::preventScreenshotScreenrecordKey(), false);
        tapCategory(QStringLiteral("snippets"));
        QVERIFY(!wrapper->property("monitor").value<QObject *>());
    }

    // The course filter applied and saved (two categories, a level and the tag "C&C++", as Apply
    // leaves them) while the learner is on Home: Browse opens with the course list asking for that
    // choice and listing the one course that matches. Another main tab clears the saved choice, so
    // the list comes back plain.
    void aSavedCourseFilterOpensBrowseFiltered()
    {
        QVERIFY(launch(QStringLiteral("ottilie.brandvik@fjordline.example")));
        QTRY_VERIFY_WITH_TIMEOUT(shown(QStringLiteral("tab_browse")), replyTimeoutMs);
        FilterSelections::storeIds(FilterKeys::selectedCourseCategory(), {2, 5});
        FilterSelections::storeIds(FilterKeys::selectedCourselevel(), {3});
        FilterSelections::storeTexts(FilterKeys::selectedCourseTags(), {QStringLiteral("C&C++")});
        SettingsStore::standard().setValue(FilterKeys::isBrowseCourseFilterApplied(), true);
        QVERIFY(m_server.clearRequests());
        QVERIFY(openBrowse());
        CoursesViewModel *list = root()->coursesViewModel();
        const auto filtered = [&]() -> std::optional<LoggedRequest> {
            for (const LoggedRequest &request : m_server.requestsTo(QStringLiteral("getCourses"))) {
                if (browseQueryValue(request, QStringLiteral("filters[category][0]")) == QStringLiteral("2"))
                    return request;
            }
            return std::nullopt;
        };
        QTRY_VERIFY_WITH_TIMEOUT(filtered().has_value(), replyTimeoutMs);
        const LoggedRequest sent = *filtered();
        QCOMPARE(browseQueryValue(sent, QStringLiteral("filters[category][1]")), QStringLiteral("5"));
        QCOMPARE(browseQueryValue(sent, QStringLiteral("filters[level][0]")), QStringLiteral("3"));
        QCOMPARE(browseQueryValue(sent, QStringLiteral("filters[tags][0]")), QStringLiteral("C&C++"));
        QTRY_VERIFY_WITH_TIMEOUT(browseCourseIds(*list) == QSet<qint64>{132}, replyTimeoutMs);
        QVERIFY(list->isfilter());

        // The To-dos tab clears the saved choice; Browse lists every course again.
        root()->mainViewModel()->setSelectedMainTabBarItem(MainTabBarItem::mytodos);
        QTRY_VERIFY_WITH_TIMEOUT(!SettingsStore::standard().contains(FilterKeys::selectedCourseCategory()),
                                 replyTimeoutMs);
        QVERIFY(m_server.clearRequests());
        QVERIFY(openBrowse());
        QTRY_VERIFY_WITH_TIMEOUT(browseCourseIds(*list).size() > 1, replyTimeoutMs);
        QVERIFY(!filtered().has_value());
    }

    void theAppWideCategoryLeavesTheTabAlone()
    {
        QVERIFY(launch());
        QVERIFY(openBrowse());
        tapCategory(QStringLiteral("events"));
        AppState::shared().setSelectedBrowseTab(BrowseCourseCategory::book);
        QTest::qWait(0);
        QCOMPARE(selecter()->shownCategory(), int(BrowseCourseCategory::events));
        QCOMPARE(header()->category(), int(BrowseCourseCategory::events));
    }

    // The host raises its copied-link flag (as its option sheet's copy does): the page's toast shows
    // "copiedToClip" for two seconds on the app's clock, then lowers the flag.
    void copyingALinkShowsTheToast()
    {
        QVERIFY(launch());
        QVERIFY(openBrowse());
        QQuickItem *page = shown(QStringLiteral("allCoursesView"));
        QVERIFY(page);
        auto *host = page->property("hostState").value<HostState *>();
        QVERIFY(host);
        host->setShowCopyToast(true);
        QQuickItem *toast = nullptr;
        QTRY_VERIFY((toast = shown(QStringLiteral("copiedToast"))) != nullptr);
        QCOMPARE(toast->property("text").toString(), qtTrId("copiedToClip"));
        m_launched.clock.advance(2100);
        QTRY_VERIFY(!shown(QStringLiteral("copiedToast")));
        QVERIFY(!host->showCopyToast());
    }
};

VELMORA_TEST_WEB_MAIN(tst_BrowseTabEndToEnd)
#include "tst_BrowseTabEndToEnd.moc"
