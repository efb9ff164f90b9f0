// The course filter sheet through the real QML against the demo server, opened as the registry's
// `courseFilter` kind for a real list: the Browse courses filtered by two categories, a level and the tag
// "C&C++" (the request carries them whole, the list holds exactly their courses); reopening shows the
// saved choice; the instructor-led apply writes its flag and ends the course list's; the topic books tab
// filters its tab under the topic keys alone; Reset then Cancel keeps the saved choice and the list; a
// learning-path sheet never ticks the books' saved categories; a dropped category load shows the
// translated failure and its retry fills the checklist; the sheet from the keyboard; an open without the
// list is refused.

#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "FilterChipsInScene.h"
#include "SceneInput.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "auth/KeychainViewModel.h"
#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "book/BrowseBookViewModel.h"
#include "course/CoursesViewModel.h"
#include "filter/CourseFilterSheet.h"
#include "filter/CourseFilterViewModel.h"
#include "filter/FilterKeys.h"
#include "filter/FilterPages.h"
#include "ilt/InstructorLedCourseViewModel.h"
#include "kit/Console.h"
#include "learningpath/BrowseLearningPathViewModel.h"
#include "shell/ScreenRegistry.h"
#include "topic/TopicLandingViewModels.h"

#include <QQuickItem>
#include <QSet>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

using Source = CourseFilterSheet::Source;

namespace CourseFilterEndToEndTest {

// The value of the item named `name` once decoded (the brackets go out percent-encoded).
QString queryValue(const LoggedRequest &request, const QString &name)
{
    for (const auto &[itemName, value] : QUrlQuery(request.query).queryItems(QUrl::FullyDecoded))
        if (itemName == name)
            return value;
    return QString();
}

bool settled(const PagedListBase &list)
{
    return waitUntil(
        [&] {
            return !list.isLoading() && list.viewStateCase() != ViewStateCase::loading &&
                   list.viewStateCase() != ViewStateCase::loadingMore;
        },
        replyTimeoutMs);
}

QSet<qint64> courseIds(const CoursesViewModel &list)
{
    QSet<qint64> ids;
    for (const Course &course : list.courses())
        ids.insert(course.id);
    return ids;
}

QVariantList browseKeysTouched()
{
    QVariantList values;
    for (const FilterKeys::Key &key : FilterKeys::all())
        if (key.scope == FilterKeys::Scope::browse)
            values.append(SettingsStore::standard().value(key.name));
    return values;
}

} // namespace CourseFilterEndToEndTest

using namespace CourseFilterEndToEndTest;

class tst_CourseFilterEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<ShellScene> m_scene;

    // The course tags as the Browse host loads them.
    QVariantList courseTags()
    {
        CourseFilterViewModel loader;
        loader.getCourseTags();
        if (!waitUntil([&] { return !loader.isLoading(); }, replyTimeoutMs))
            return {};
        return loader.fullBrowseFilterTagsDataVariant();
    }

    QQuickItem *openSheet(QObject *list, Source source, const QVariantList &tags = {},
                          const QString &tagName = QString())
    {
        m_scene = std::make_unique<ShellScene>();
        const ScreenOpen open = FilterPages::openCourseFilter(list, source, tagName, tags, tags);
        QQuickItem *loader =
            m_scene->show(QStringLiteral("ScreenLoader"), {{QStringLiteral("kind"), int(open.kind)},
                                                           {QStringLiteral("arguments"), open.arguments}});
        if (!loader || !loader->property("registered").toBool())
            return nullptr;
        loader->setHeight(844);
        return loader;
    }

    CourseFilterSheet *sheet() const
    {
        QQuickItem *view = m_scene ? m_scene->find(QStringLiteral("courseFilterView")) : nullptr;
        return view ? view->property("sheet").value<CourseFilterSheet *>() : nullptr;
    }

    // A frame drawn after what changed: the lists have made their rows and the layouts have placed them.
    bool drawn()
    {
        QSignalSpy swapped(&m_scene->window(), &QQuickWindow::frameSwapped);
        m_scene->window().update();
        return swapped.wait(5000);
    }

    bool checklistShown()
    {
        return waitUntil([&] { return sheet() && sheet()->checklistPage() == QLatin1String("list"); },
                         replyTimeoutMs) &&
               drawn();
    }

    void click(QQuickItem *item)
    {
        QVERIFY(item && item->isVisible());
        SceneInput::tapCentre(&m_scene->window(), item);
        QVERIFY(drawn());
    }

    // The shown checklist row (by its name) or chip (by its title).
    QQuickItem *rowNamed(const QString &objectName, const QString &name, QQuickItem *under = nullptr)
    {
        if (!under)
            under = m_scene->window().contentItem();
        if (under->objectName() == objectName && under->isVisible() &&
            (under->property("name").toString() == name || under->property("title").toString() == name))
            return under;
        for (QQuickItem *child : under->childItems())
            if (QQuickItem *found = rowNamed(objectName, name, child))
                return found;
        return nullptr;
    }

    void press(Qt::Key key) { QTest::keyClick(&m_scene->window(), key); }

    // Tabs until the focused item (or one above it) is named `name`; false if it never is.
    bool tabTo(const QString &name)
    {
        for (int i = 0; i < 40; ++i) {
            press(Qt::Key_Tab);
            for (QQuickItem *at = m_scene->window().activeFocusItem(); at; at = at->parentItem())
                if (at->objectName() == name)
                    return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_server.clearRequests());
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        FilterPages::registerCourseFilter(*m_registry);
    }

    void cleanup()
    {
        m_scene.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        for (const FilterKeys::Key &key : FilterKeys::all())
            SettingsStore::standard().remove(key.name);
        m_server.clearFaults();
        m_app.endTest();
    }

    // Two categories, a level and the tag "C&C++" filter the Browse courses; the request carries them
    // whole, and reopening the sheet shows them ticked and counted.
    void browseCoursesFilterByTheChoice()
    {
        CoursesViewModel list(CourseStatus::all);
        const QVariantList tags = courseTags();
        QVERIFY(!tags.isEmpty());
        QVERIFY(openSheet(&list, Source::browseCourses, tags));
        QVERIFY(checklistShown());
        click(rowNamed(QStringLiteral("checkRow"), QStringLiteral("Logistics & Warehousing")));
        click(rowNamed(QStringLiteral("checkRow"), QStringLiteral("Software & Data")));
        click(rowNamed(QStringLiteral("checkRow"), QStringLiteral("Advanced")));
        // The tag is past the first eight chips.
        QVERIFY(!FilterChipsInScene::find(m_scene->window().contentItem(), QStringLiteral("C&C++")));
        click(m_scene->find(QStringLiteral("viewMore")));
        QTRY_VERIFY(FilterChipsInScene::find(m_scene->window().contentItem(), QStringLiteral("C&C++")));
        FilterChipsInScene::tap(&m_scene->window(), FilterChipsInScene::find(m_scene->window().contentItem(),
                                                                             QStringLiteral("C&C++")));
        QVERIFY(drawn());
        QCOMPARE(sheet()->toatalNoOfFilter(), 4);
        QVERIFY(m_scene->find(QStringLiteral("resetButton"))->isVisible());
        QSignalSpy closed(m_scene->item(), SIGNAL(dismissRequested()));
        QVERIFY(m_server.clearRequests());
        click(m_scene->find(QStringLiteral("applyButton")));
        QCOMPARE(closed.size(), 1);
        QVERIFY(settled(list));
        const QList<LoggedRequest> sent = m_server.requestsTo(QStringLiteral("getCourses"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(queryValue(sent.at(0), QStringLiteral("filters[category][0]")), QStringLiteral("2"));
        QCOMPARE(queryValue(sent.at(0), QStringLiteral("filters[category][1]")), QStringLiteral("5"));
        QCOMPARE(queryValue(sent.at(0), QStringLiteral("filters[level][0]")), QStringLiteral("3"));
        QCOMPARE(queryValue(sent.at(0), QStringLiteral("filters[tags][0]")), QStringLiteral("C&C++"));
        QVERIFY2(!sent.at(0).query.contains(QLatin1Char('+')), qPrintable(sent.at(0).query));
        QCOMPARE(courseIds(list), (QSet<qint64>{132}));
        QVERIFY(list.isfilter());
        QCOMPARE(list.noOfCourseFilter(), 4);
        QCOMPARE(SettingsStore::standard().value(FilterKeys::isBrowseCourseFilterApplied()), QVariant(true));
        QCOMPARE(FilterSelections::texts(FilterKeys::selectedCourseTags()),
                 QStringList{QStringLiteral("C&C++")});

        // The next sheet of the list starts with the saved choice.
        QVERIFY(openSheet(&list, Source::browseCourses, tags));
        QVERIFY(checklistShown());
        QCOMPARE(sheet()->toatalNoOfFilter(), 4);
        QQuickItem *row = rowNamed(QStringLiteral("checkRow"), QStringLiteral("Software & Data"));
        QVERIFY(row && row->property("checked").toBool());
        QVERIFY(!rowNamed(QStringLiteral("checkRow"), QStringLiteral("Sales"))->property("checked").toBool());
    }

    // The instructor-led apply writes its flag true and the Browse courses' false.
    void instructorLedApplyWritesBothFlags()
    {
        SettingsStore::standard().setValue(FilterKeys::isBrowseCourseFilterApplied(), true);
        InstructorLedCourseViewModel list;
        QVERIFY(openSheet(&list, Source::browseInstructorLed, courseTags()));
        QVERIFY(checklistShown());
        click(rowNamed(QStringLiteral("checkRow"), QStringLiteral("Safety & Compliance")));
        click(m_scene->find(QStringLiteral("applyButton")));
        QVERIFY(settled(list));
        QCOMPARE(SettingsStore::standard().value(FilterKeys::isILTCourseFilterApplied()), QVariant(true));
        QCOMPARE(SettingsStore::standard().value(FilterKeys::isBrowseCourseFilterApplied()), QVariant(false));
        QCOMPARE(FilterSelections::ids(FilterKeys::selectedILTCourseCategory()), QList<qint64>{3});
        QVERIFY(list.isfilter());
        QCOMPARE(list.noOfCourseFilter(), 1);
    }

    // The topic page's books: Apply filters the tab, saves the topic keys and touches no Browse key.
    void topicBooksApplyFiltersTheTab()
    {
        TopicLandingBooksViewModel books;
        books.setTagName(QStringLiteral("writing"));
        books.refreshStraight();
        QVERIFY(settled(books));
        const int unfiltered = int(books.bookdata().size());
        QVERIFY(unfiltered > 0);
        const QVariantList before = browseKeysTouched();
        QVERIFY(openSheet(&books, Source::topicBooks, {}, QStringLiteral("writing")));
        QVERIFY(checklistShown());
        QVERIFY(!m_scene->find(QStringLiteral("topicsSection"))->isVisible());
        click(rowNamed(QStringLiteral("checkRow"), QStringLiteral("Customer Service")));
        QVERIFY(m_server.clearRequests());
        click(m_scene->find(QStringLiteral("applyButton")));
        QVERIFY(settled(books));
        const QList<LoggedRequest> sent = m_server.requestsTo(QStringLiteral("topicLandingBooks"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(queryValue(sent.at(0), QStringLiteral("filters[category][0]")), QStringLiteral("1"));
        QVERIFY(int(books.bookdata().size()) < unfiltered);
        QVERIFY(!books.bookdata().isEmpty());
        for (const TopicBookData &book : books.bookdata())
            QCOMPARE(book.categoryName, std::optional<QString>(QStringLiteral("Customer care")));
        QCOMPARE(books.noOfTopicBooksFilters(), 1);
        QCOMPARE(FilterSelections::ids(FilterKeys::selectedBooksCategoryForTopicsLanding()),
                 QList<qint64>{1});
        QCOMPARE(SettingsStore::standard().value(FilterKeys::isTopicLandingBookFilterApplied()),
                 QVariant(true));
        QCOMPARE(browseKeysTouched(), before);
        QCOMPARE(books.tagName(), QStringLiteral("writing"));
    }

    // Reset then Cancel: the saved choice and the list stay; the next sheet shows the choice again.
    void resetThenCancelKeepsTheChoiceAndTheList()
    {
        FilterSelections::storeIds(FilterKeys::selectedBookCategory(), {1, 5});
        BrowseBookViewModel list;
        list.fetchBooks();
        QVERIFY(settled(list));
        const int rows = int(list.browseBookData().size());
        QVERIFY(openSheet(&list, Source::browseBooks, courseTags()));
        QVERIFY(checklistShown());
        QCOMPARE(sheet()->toatalNoOfFilter(), 2);
        QVERIFY(m_server.clearRequests());
        click(m_scene->find(QStringLiteral("resetButton")));
        QCOMPARE(sheet()->toatalNoOfFilter(), 0);
        QVERIFY(!rowNamed(QStringLiteral("checkRow"), QStringLiteral("Customer Service"))
                     ->property("checked")
                     .toBool());
        QSignalSpy closed(m_scene->item(), SIGNAL(dismissRequested()));
        click(m_scene->find(QStringLiteral("cancelButton")));
        QCOMPARE(closed.size(), 1);
        QTest::qWait(0);
        QCOMPARE(m_server.requestsTo(QStringLiteral("browseBook")).size(), 0);
        QCOMPARE(int(list.browseBookData().size()), rows);
        QCOMPARE(FilterSelections::ids(FilterKeys::selectedBookCategory()), (QList<qint64>{1, 5}));
        QVERIFY(!SettingsStore::standard().contains(FilterKeys::isBookFilterApplied()));
        QVERIFY(openSheet(&list, Source::browseBooks, courseTags()));
        QVERIFY(checklistShown());
        QCOMPARE(sheet()->toatalNoOfFilter(), 2);
    }

    // A learning-path sheet ticks the learning paths' saved choice only, never the books'.
    void aLearningPathSheetNeverTicksTheBooksChoice()
    {
        FilterSelections::storeIds(FilterKeys::selectedBookCategory(), {1, 2});
        FilterSelections::storeIds(FilterKeys::selectedBooklevel(), {1});
        BrowseLearningPathViewModel list;
        QVERIFY(openSheet(&list, Source::browseLearningPaths, courseTags()));
        QVERIFY(checklistShown());
        QCOMPARE(sheet()->toatalNoOfFilter(), 0);
        QVERIFY(!m_scene->find(QStringLiteral("resetButton"))->isVisible());
        for (const QString &name : {QStringLiteral("Customer Service"), QStringLiteral("Beginner")})
            QVERIFY(!rowNamed(QStringLiteral("checkRow"), name)->property("checked").toBool());
        click(m_scene->find(QStringLiteral("applyButton")));
        QVERIFY(settled(list));
        QCOMPARE(FilterSelections::ids(FilterKeys::selectedLPCategory()), QList<qint64>());
        QCOMPARE(FilterSelections::ids(FilterKeys::selectedBookCategory()), (QList<qint64>{1, 2}));
    }

    // A dropped category load shows the translated message with its retry, which fills the checklist;
    // the sheet then works from the keyboard: Tab to a row, Space ticks, Enter applies, Escape cancels.
    void aDroppedLoadRetriesAndTheKeyboardWorks()
    {
        QVERIFY(m_server.addFault(DemoFault::droppedConnection(QStringLiteral("getCourseCategoryAndLevel"))));
        CoursesViewModel list(CourseStatus::all);
        QVERIFY(openSheet(&list, Source::browseCourses, courseTags()));
        QVERIFY(waitUntil([&] { return sheet() && sheet()->checklistPage() == QLatin1String("error"); },
                          replyTimeoutMs));
        QQuickItem *error = m_scene->find(QStringLiteral("checklistError"));
        QVERIFY(error && error->isVisible());
        // In the learner's language, not the transport's.
        QCOMPARE(error->property("text").toString(), qtTrId("noNetwork"));
        QVERIFY(!m_scene->find(QStringLiteral("checklist"))->isVisible());
        QVERIFY(m_server.clearFaults());
        QVERIFY(drawn());
        click(m_scene->find(QStringLiteral("checklistRetry")));
        QVERIFY(checklistShown());
        QVERIFY(rowNamed(QStringLiteral("checkRow"), QStringLiteral("Customer Service")));

        m_scene->item()->forceActiveFocus();
        QVERIFY(tabTo(QStringLiteral("checkRow")));
        press(Qt::Key_Space);
        QCOMPARE(sheet()->toatalNoOfFilter(), 1);
        QVERIFY(tabTo(QStringLiteral("chips")));
        press(Qt::Key_Space);
        QCOMPARE(sheet()->toatalNoOfFilter(), 2);
        QVERIFY(tabTo(QStringLiteral("applyButton")));
        QSignalSpy closed(m_scene->item(), SIGNAL(dismissRequested()));
        press(Qt::Key_Return);
        QCOMPARE(closed.size(), 1);
        QVERIFY(settled(list));
        QCOMPARE(list.noOfCourseFilter(), 2);

        // Escape closes a sheet without saving.
        const QVariant saved = SettingsStore::standard().value(FilterKeys::selectedCourseCategory());
        QVERIFY(openSheet(&list, Source::browseCourses, courseTags()));
        QVERIFY(checklistShown());
        m_scene->item()->forceActiveFocus();
        QVERIFY(tabTo(QStringLiteral("checkRow")));
        press(Qt::Key_Space);
        QSignalSpy escaped(m_scene->item(), SIGNAL(dismissRequested()));
        press(Qt::Key_Escape);
        QCOMPARE(escaped.size(), 1);
        QCOMPARE(SettingsStore::standard().value(FilterKeys::selectedCourseCategory()), saved);
    }

    // Without its list, or with an object that is no list of the sheet, the registry refuses the open.
    void anOpenWithoutItsListIsRefused_data()
    {
        QTest::addColumn<bool>("withObject");
        QTest::addColumn<QString>("fault");
        QTest::newRow("no list") << false << "missing argument listViewModel";
        QTest::newRow("not a list of the sheet")
            << true << "argument listViewModel: QObject does not implement";
    }
    void anOpenWithoutItsListIsRefused()
    {
        QFETCH(bool, withObject);
        QFETCH(QString, fault);
        QObject notAList;
        const ScreenOpen open =
            FilterPages::openCourseFilter(withObject ? &notAList : nullptr, Source::browseCourses);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(fault)));
        QEXPECT_FAIL("", "the refusal's warning fails the running test", Continue);
        const QVariant taken = m_registry->argumentsFor(open.kind, open.arguments);
        QVERIFY(!taken.isValid());
    }
};

VELMORA_TEST_MAIN(tst_CourseFilterEndToEnd)
#include "tst_CourseFilterEndToEnd.moc"
