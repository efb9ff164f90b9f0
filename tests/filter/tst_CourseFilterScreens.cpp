// The course filter sheet offscreen through the real QML, for each of its seven lists: the saved choice
// ticked and counted on the reset button, the topics only in the Browse sheets handed tags, the
// checklist headings of the list, "viewMore" from ten tags, the loading and the failed checklist, Reset
// and the chips' marks, and a sheet whose list has gone saying so on Apply.

#include "../shell/ShellScene.h"
#include "FilterChipsInScene.h"
#include "ImportVelmoraPlugin.h"
#include "SceneInput.h"
#include "TestMain.h"

#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "book/BrowseBookViewModel.h"
#include "controls/RecordVariants.h"
#include "course/CoursesViewModel.h"
#include "filter/CourseFilterSheet.h"
#include "filter/CourseFilterViewModel.h"
#include "filter/FilterKeys.h"
#include "filter/FilterPages.h"
#include "ilt/InstructorLedCourseViewModel.h"
#include "learningpath/BrowseLearningPathViewModel.h"
#include "topic/TopicLandingViewModels.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Source = CourseFilterSheet::Source;

namespace CourseFilterScreensTest {

CategoryAndLevelData listing()
{
    CategoryAndLevelData data;
    data.categories = QList<Category>();
    for (int i = 1; i <= 4; ++i) {
        Category category;
        category.id = i;
        category.name = QStringLiteral("Category %1").arg(i);
        data.categories->append(category);
    }
    data.courselevels = QList<Courselevel>();
    for (int i = 1; i <= 3; ++i) {
        Courselevel level;
        level.id = i;
        level.name = QStringLiteral("Level %1").arg(i);
        data.courselevels->append(level);
    }
    return data;
}

QVariantList offeredTags(int count)
{
    QList<BrowseFilterTagsData> list;
    for (int i = 1; i <= count; ++i) {
        BrowseFilterTagsData tag;
        tag.id = i;
        tag.tag = QStringLiteral("tag %1").arg(i);
        list.append(tag);
    }
    return RecordVariants::toVariantList(list);
}

std::unique_ptr<QObject> listFor(Source source)
{
    switch (source) {
    case Source::browseCourses:
        return std::make_unique<CoursesViewModel>(CourseStatus::all);
    case Source::browseInstructorLed:
        return std::make_unique<InstructorLedCourseViewModel>();
    case Source::browseLearningPaths:
        return std::make_unique<BrowseLearningPathViewModel>();
    case Source::browseBooks:
        return std::make_unique<BrowseBookViewModel>();
    case Source::topicCourses:
        return std::make_unique<TopicLandingCourseViewModel>();
    case Source::topicLearningPaths:
        return std::make_unique<TopicLandingLearningPathViewModel>();
    case Source::topicBooks:
        return std::make_unique<TopicLandingBooksViewModel>();
    }
    return nullptr;
}

// The categories key of each list.
QString categoriesKeyOf(Source source)
{
    switch (source) {
    case Source::browseCourses:
        return FilterKeys::selectedCourseCategory();
    case Source::browseInstructorLed:
        return FilterKeys::selectedILTCourseCategory();
    case Source::browseLearningPaths:
        return FilterKeys::selectedLPCategory();
    case Source::browseBooks:
        return FilterKeys::selectedBookCategory();
    case Source::topicCourses:
        return FilterKeys::selectedCourseCategoryForTopicsLanding();
    case Source::topicLearningPaths:
        return FilterKeys::selectedLearningPathCategoryForTopicsLanding();
    case Source::topicBooks:
        return FilterKeys::selectedBooksCategoryForTopicsLanding();
    }
    return QString();
}

QString textOf(QQuickItem *item)
{
    return item ? item->property("text").toString() : QString();
}

} // namespace CourseFilterScreensTest

using namespace CourseFilterScreensTest;

class tst_CourseFilterScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<QObject> m_list;
    std::unique_ptr<CourseFilterViewModel> m_loader;

    QQuickItem *show(Source source, const QVariantList &tags, std::optional<CategoryAndLevelData> options,
                     bool held = false)
    {
        m_list = listFor(source);
        m_loader = std::make_unique<CourseFilterViewModel>();
        m_loader->answerForPreview(std::move(options), held);
        m_scene = std::make_unique<ShellScene>();
        QVariantMap properties =
            FilterPages::openCourseFilter(m_list.get(), source, QString(), tags, tags).arguments;
        properties.insert(QStringLiteral("optionsLoader"), QVariant::fromValue(m_loader.get()));
        QQuickItem *view = m_scene->show(QStringLiteral("CourseFilterView"), properties);
        if (view)
            view->setHeight(844);
        return view && drawn() ? view : nullptr;
    }

    CourseFilterSheet *sheet() const
    {
        return m_scene->item()->property("sheet").value<CourseFilterSheet *>();
    }

    // A frame drawn after what changed: the lists have made their rows and the layouts have placed them.
    bool drawn()
    {
        QSignalSpy swapped(&m_scene->window(), &QQuickWindow::frameSwapped);
        m_scene->window().update();
        return swapped.wait(5000);
    }

    // The shown check rows, in order: their names and ticks.
    QList<std::pair<QString, bool>> rows(const QString &section)
    {
        QList<std::pair<QString, bool>> found;
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (item->objectName() == QLatin1String("checkRow") && item->isVisible())
                found.append({item->property("name").toString(), item->property("checked").toBool()});
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        if (QQuickItem *under = m_scene->find(section))
            walk(under);
        return found;
    }

    int visibleChips() { return FilterChipsInScene::count(m_scene->window().contentItem()); }

private slots:
    void initTestCase() { LocalizationManager::shared().setLanguage(SelectedLanguage::english); }
    void init()
    {
        for (const FilterKeys::Key &key : FilterKeys::all())
            SettingsStore::standard().remove(key.name);
    }
    void cleanup()
    {
        m_scene.reset();
        m_list.reset();
        m_loader.reset();
    }

    // Each list's sheet: its saved category ticked and counted on the reset button; the topics only in
    // the Browse; the headings of the list.
    void eachListsSheet_data()
    {
        QTest::addColumn<Source>("source");
        QTest::addColumn<QString>("categoryHeading");
        QTest::newRow("browse courses") << Source::browseCourses << qtTrId("courseCategory");
        QTest::newRow("browse ilt") << Source::browseInstructorLed << qtTrId("courseCategory");
        QTest::newRow("browse paths") << Source::browseLearningPaths << qtTrId("learningPathCategory");
        QTest::newRow("browse books") << Source::browseBooks << qtTrId("bookCategory");
        QTest::newRow("topic courses") << Source::topicCourses << qtTrId("courseCategory");
        QTest::newRow("topic paths") << Source::topicLearningPaths << qtTrId("learningPathCategory");
        QTest::newRow("topic books") << Source::topicBooks << qtTrId("bookCategory");
    }
    void eachListsSheet()
    {
        QFETCH(Source, source);
        QFETCH(QString, categoryHeading);
        FilterSelections::storeIds(categoriesKeyOf(source), {2});
        QVERIFY(show(source, offeredTags(4), listing()));
        QTRY_COMPARE(sheet()->checklistPage(), QStringLiteral("list"));
        QVERIFY(drawn());
        QCOMPARE(textOf(m_scene->find(QStringLiteral("filterTitle"))), qtTrId("filterBy"));
        const auto categories = rows(QStringLiteral("categorySection"));
        QCOMPARE(categories.size(), 4);
        QCOMPARE(categories.at(1), std::make_pair(QStringLiteral("Category 2"), true));
        QCOMPARE(categories.at(0).second, false);
        QVERIFY(m_scene->find(QStringLiteral("resetButton"))->isVisible());
        QCOMPARE(textOf(m_scene->find(QStringLiteral("count"))), QStringLiteral("1"));
        QCOMPARE(textOf(m_scene->find(QStringLiteral("resetTitle"))), qtTrId("reset"));
        QCOMPARE(m_scene->find(QStringLiteral("topicsSection"))->isVisible(),
                 !CourseFilterSheet::isTopicPage(source));
        QQuickItem *categorySection = m_scene->find(QStringLiteral("categorySection"));
        QCOMPARE(textOf(ShellScene::find(categorySection, QStringLiteral("title"))), categoryHeading);
        QCOMPARE(
            textOf(ShellScene::find(m_scene->find(QStringLiteral("cancelButton")), QStringLiteral("title"))),
            qtTrId("cancelBtn"));
        QCOMPARE(
            textOf(ShellScene::find(m_scene->find(QStringLiteral("applyButton")), QStringLiteral("title"))),
            qtTrId("apply"));
    }

    // Nothing saved: no count and no reset button.
    void nothingSavedShowsNoReset()
    {
        QVERIFY(show(Source::browseCourses, offeredTags(3), listing()));
        QTRY_COMPARE(sheet()->checklistPage(), QStringLiteral("list"));
        QVERIFY(!m_scene->find(QStringLiteral("resetButton"))->isVisible());
    }

    // Ten tags or more: eight chips and "viewMore", every chip after it; nine: all nine and no button.
    void viewMoreFromTenTags()
    {
        QVERIFY(show(Source::browseBooks, offeredTags(9), listing()));
        QCOMPARE(visibleChips(), 9);
        QVERIFY(!m_scene->find(QStringLiteral("viewMore"))->isVisible());
        QVERIFY(show(Source::browseBooks, offeredTags(12), listing()));
        QCOMPARE(visibleChips(), 8);
        QQuickItem *viewMore = m_scene->find(QStringLiteral("viewMore"));
        QVERIFY(viewMore->isVisible());
        QCOMPARE(textOf(ShellScene::find(viewMore, QStringLiteral("title"))).isEmpty(), false);
        sheet()->setIsViewMoreClicked(true);
        QVERIFY(drawn());
        QCOMPARE(visibleChips(), 12);
        // Folding the topics hides the chips and keeps the count.
        sheet()->toggleShowTopics();
        QVERIFY(!m_scene->find(QStringLiteral("topicChips"))->isVisible());
    }

    void whileCategoriesLoad()
    {
        QVERIFY(show(Source::browseCourses, offeredTags(3), std::nullopt, true));
        QCOMPARE(sheet()->checklistPage(), QStringLiteral("loading"));
        QVERIFY(m_scene->find(QStringLiteral("checklistLoading"))->isVisible());
        QVERIFY(!m_scene->find(QStringLiteral("checklist"))->isVisible());
        // The chips and the buttons work meanwhile.
        QVERIFY(m_scene->find(QStringLiteral("topicChips"))->isVisible());
        QVERIFY(m_scene->find(QStringLiteral("applyButton"))->isVisible());
    }

    void failedCategoriesShowTheMessageAndRetry()
    {
        QVERIFY(show(Source::browseLearningPaths, offeredTags(3), std::nullopt));
        QCOMPARE(sheet()->checklistPage(), QStringLiteral("error"));
        QVERIFY(!textOf(m_scene->find(QStringLiteral("checklistError"))).isEmpty());
        QVERIFY(m_scene->find(QStringLiteral("checklistRetry"))->isVisible());
        m_loader->answerForPreview(listing());
        sheet()->retryCategories();
        QTRY_COMPARE(sheet()->checklistPage(), QStringLiteral("list"));
        QVERIFY(drawn());
        QCOMPARE(rows(QStringLiteral("categorySection")).size(), 4);
    }

    // A screen reader finds each chip from the window down: a check box named by its tag, checked while
    // chosen, and its toggle action taps it as a click does.
    void eachChipIsACheckBoxInTheWindowsAccessibleTree()
    {
        QVERIFY(show(Source::browseCourses, offeredTags(3), listing()));
        QTRY_VERIFY(FilterChipsInScene::first(m_scene->window().contentItem()));
        const FilterChipsInScene::Chip first = FilterChipsInScene::first(m_scene->window().contentItem());
        QString title;
        QMetaObject::invokeMethod(first.flow, "chipTitle", Q_RETURN_ARG(QString, title), Q_ARG(int, 0));
        QVERIFY(!title.isEmpty());
        const std::function<QAccessibleInterface *(QAccessibleInterface *)> findChip =
            [&](QAccessibleInterface *at) -> QAccessibleInterface * {
            if (!at)
                return nullptr;
            if (at->role() == QAccessible::CheckBox && at->text(QAccessible::Name) == title)
                return at;
            for (int index = 0; index < at->childCount(); ++index)
                if (QAccessibleInterface *found = findChip(at->child(index)))
                    return found;
            return nullptr;
        };
        QAccessibleInterface *chip = findChip(QAccessible::queryAccessibleInterface(&m_scene->window()));
        QVERIFY(chip);
        QCOMPARE(chip->parent()->role(), QAccessible::List);
        QCOMPARE(chip->parent()->object(), first.flow);
        QVERIFY(chip->state().checkable);
        QVERIFY(!chip->state().checked);
        const int before = sheet()->toatalNoOfFilter();
        QAccessibleActionInterface *actions = chip->actionInterface();
        QVERIFY(actions);
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(sheet()->toatalNoOfFilter(), before + 1);
        QVERIFY(chip->state().checked);
        QVERIFY(chip->rect().contains(
            m_scene->window().mapToGlobal(FilterChipsInScene::rectInScene(first).center().toPoint())));
    }

    // A tap on a chip marks it and counts it; Reset unticks every row and chip and hides the count.
    void tapsAndReset()
    {
        FilterSelections::storeIds(FilterKeys::selectedCourseCategory(), {1, 3});
        QVERIFY(show(Source::browseCourses, offeredTags(3), listing()));
        QTRY_COMPARE(sheet()->toatalNoOfFilter(), 2);
        const FilterChipsInScene::Chip chip = FilterChipsInScene::first(m_scene->window().contentItem());
        QVERIFY(chip);
        FilterChipsInScene::tap(&m_scene->window(), chip);
        QCOMPARE(sheet()->toatalNoOfFilter(), 3);
        QVERIFY(drawn());
        QVERIFY(FilterChipsInScene::chosen(chip));
        sheet()->reset();
        QCOMPARE(sheet()->toatalNoOfFilter(), 0);
        QVERIFY(drawn());
        QVERIFY(!m_scene->find(QStringLiteral("resetButton"))->isVisible());
        for (const auto &[name, ticked] : rows(QStringLiteral("categorySection")))
            QVERIFY2(!ticked, qPrintable(name));
        QVERIFY(!FilterChipsInScene::chosen(FilterChipsInScene::first(m_scene->window().contentItem())));
        // The first tick after a reset shows exactly the chosen row.
        QVERIFY(QMetaObject::invokeMethod(
            m_scene->find(QStringLiteral("checklist"))->property("checklist").value<QObject *>(),
            "toggleCategory", Q_ARG(int, 2)));
        QCOMPARE(sheet()->toatalNoOfFilter(), 1);
        QVERIFY(drawn());
        const auto after = rows(QStringLiteral("categorySection"));
        QCOMPARE(after.at(2).second, true);
        QCOMPARE(after.at(0).second, false);
    }

    // Tab from the topics heading to a chip below the fold scrolls the sheet to it, ring and all; Tab
    // back to the heading above scrolls up again.
    void tabToAChipBelowTheFoldScrollsTheSheetToIt()
    {
        QVERIFY(show(Source::browseCourses, offeredTags(12), listing()));
        QTRY_COMPARE(sheet()->checklistPage(), QStringLiteral("list"));
        m_scene->item()->setHeight(360);
        QVERIFY(drawn());
        QQuickItem *scroll = m_scene->find(QStringLiteral("filterScroll"));
        QQuickItem *header = m_scene->find(QStringLiteral("topicsHeader"));
        QVERIFY(scroll && header);
        QCOMPARE(scroll->property("contentY").toReal(), 0.0);
        const auto inSight = [&](QQuickItem *item) {
            const QRectF box = item->mapRectToItem(scroll, QRectF(0, 0, item->width(), item->height()));
            return box.top() >= 0 && box.bottom() <= scroll->height();
        };
        header->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(inSight(header));
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        // The chips are one item; the keys are on its first chip.
        QQuickItem *chips = m_scene->window().activeFocusItem();
        QVERIFY(chips);
        QCOMPARE(chips->objectName(), QStringLiteral("chips"));
        QCOMPARE(chips->property("focusedChip").toInt(), 0);
        const FilterChipsInScene::Chip chip{chips, 0};
        QVERIFY(scroll->property("contentY").toReal() > 0);
        const QRectF box = FilterChipsInScene::rectIn(chip, scroll);
        QVERIFY(box.top() >= 0 && box.bottom() <= scroll->height());
        QVERIFY(drawn());
        QQuickItem *ring = ShellScene::find(chips, QStringLiteral("focusRing"));
        QVERIFY(ring && ring->isVisible());
        QVERIFY(inSight(ring->parentItem()));
        QCOMPARE(ring->parentItem()->mapRectToItem(
                     scroll, QRectF(0, 0, ring->parentItem()->width(), ring->parentItem()->height())),
                 box);
        scroll->setProperty("contentY", 0);
        QTest::keyClick(&m_scene->window(), Qt::Key_Backtab);
        QCOMPARE(m_scene->window().activeFocusItem(), header);
        QVERIFY(inSight(header));
    }

    // The list went away: Apply shows "somethingWentWrong" and the sheet stays.
    void aGoneListSaysSomethingWentWrong()
    {
        QVERIFY(show(Source::browseBooks, offeredTags(3), listing()));
        QSignalSpy closed(m_scene->item(), SIGNAL(dismissRequested()));
        m_list.reset();
        SceneInput::tapCentre(&m_scene->window(), m_scene->find(QStringLiteral("applyButton")));
        QCOMPARE(closed.size(), 0);
        QQuickItem *error = m_scene->find(QStringLiteral("applyError"));
        QVERIFY(error->isVisible());
        QCOMPARE(textOf(error), qtTrId("somethingWentWrong"));
    }
};

VELMORA_TEST_MAIN(tst_CourseFilterScreens)
#include "tst_CourseFilterScreens.moc"
