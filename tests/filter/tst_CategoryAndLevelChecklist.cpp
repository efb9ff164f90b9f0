// The checklist's rules: the rows and their ticks from the options and the selection, the tap in
// list order, the headings by origin and the category list's height.

#include "TestMain.h"

#include "base/LocalizationManager.h"
#include "filter/CategoryAndLevelChecklist.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

Category category(qint64 id, const QString &name, std::optional<bool> selected = std::nullopt)
{
    Category record;
    record.id = id;
    record.name = name;
    record.isSelected = selected;
    return record;
}

Courselevel level(qint64 id, const QString &name)
{
    Courselevel record;
    record.id = id;
    record.name = name;
    return record;
}

CategoryAndLevelData options(int categories, int levels = 3)
{
    CategoryAndLevelData data;
    data.categories = QList<Category>();
    for (int i = 1; i <= categories; ++i)
        data.categories->append(category(i, QStringLiteral("Category %1").arg(i)));
    data.courselevels = QList<Courselevel>();
    for (int i = 1; i <= levels; ++i)
        data.courselevels->append(level(i, QStringLiteral("Level %1").arg(i)));
    return data;
}

QList<bool> ticks(const QList<ChecklistRow> &rows)
{
    QList<bool> checked;
    for (const ChecklistRow &row : rows)
        checked.append(row.checked);
    return checked;
}

QList<qint64> idsOf(const QList<Category> &categories)
{
    QList<qint64> ids;
    for (const Category &record : categories)
        ids.append(record.id.value_or(-1));
    return ids;
}

} // namespace

class tst_CategoryAndLevelChecklist : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LocalizationManager::shared().setLanguage(SelectedLanguage::english); }

    void startsExpanded()
    {
        CategoryAndLevelChecklist checklist;
        QVERIFY(checklist.showCategory());
        QVERIFY(checklist.showLevel());
        QVERIFY(checklist.categoryRowList().isEmpty());
    }

    void categoryListHeight_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<qreal>("height");
        QTest::newRow("none") << 0 << 0.0;
        QTest::newRow("one") << 1 << 35.0;
        QTest::newRow("ten") << 10 << 350.0;
        QTest::newRow("eleven scroll") << 11 << 300.0;
        QTest::newRow("five hundred") << 500 << 300.0;
    }

    void categoryListHeight()
    {
        QFETCH(int, rows);
        QFETCH(qreal, height);
        CategoryAndLevelChecklist checklist;
        checklist.setOptions(options(rows));
        QCOMPARE(checklist.categoryListHeight(), height);
        // An empty list leaves the section out; a missing one keeps it, with no rows.
        QCOMPARE(checklist.showsCategorySection(), rows > 0);
        CategoryAndLevelData withoutList = options(0);
        withoutList.categories.reset();
        checklist.setOptions(withoutList);
        QVERIFY(checklist.showsCategorySection());
        QCOMPARE(checklist.categoryListHeight(), 0.0);
    }

    void headingsByOrigin_data()
    {
        QTest::addColumn<QByteArray>("flag");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("level");
        QTest::newRow("courses") << QByteArray() << "courseCategory"
                                 << "courseLevel";
        QTest::newRow("learning paths") << QByteArray("isFromLearningPath") << "learningPathCategory"
                                        << "learningPathLevel";
        QTest::newRow("topic learning paths")
            << QByteArray("isFromTopicLandingLearningPath") << "learningPathCategory"
            << "learningPathLevel";
        QTest::newRow("books") << QByteArray("isFromBooks") << "bookCategory"
                               << "bookLevel";
        QTest::newRow("topic books") << QByteArray("isFromTopicLandingBook") << "bookCategory"
                                     << "bookLevel";
    }

    void headingsByOrigin()
    {
        QFETCH(QByteArray, flag);
        QFETCH(QString, category);
        QFETCH(QString, level);
        CategoryAndLevelChecklist checklist;
        if (!flag.isEmpty())
            QVERIFY(checklist.setProperty(flag.constData(), true));
        QCOMPARE(checklist.categoryHeadingKey(), category);
        QCOMPARE(checklist.levelHeadingKey(), level);
        // A learning path wins over books.
        checklist.setProperty("isFromLearningPath", true);
        checklist.setProperty("isFromBooks", true);
        QCOMPARE(checklist.categoryHeadingKey(), QStringLiteral("learningPathCategory"));
    }

    void tapsRebuildTheSelectionInListOrder()
    {
        CategoryAndLevelChecklist checklist;
        CategoryAndLevelData data = options(4);
        Subcategory sub;
        sub.id = 201;
        sub.categoryId = 1;
        data.categories.value()[0].subcategory = QList<Subcategory>{sub};
        checklist.setOptions(data);
        QSignalSpy raised(&checklist, &CategoryAndLevelChecklist::isFilterSelectedChanged);
        checklist.toggleCategory(2);
        checklist.toggleCategory(0);
        QCOMPARE(idsOf(checklist.selectedCategory()), (QList<qint64>{1, 3}));
        QCOMPARE(checklist.selectedCategory().at(0).isSelected, std::optional<bool>(true));
        // Carried whole, never a row.
        QCOMPARE(checklist.selectedCategory().at(0).subcategory->at(0).id, std::optional<qint64>(201));
        QCOMPARE(checklist.categoryRowList().size(), 4);
        QCOMPARE(ticks(checklist.categoryRowList()), (QList<bool>{true, false, true, false}));
        QVERIFY(checklist.isFilterSelected());
        QCOMPARE(raised.size(), 2);
        // Levels are untouched by category taps, and the reverse.
        QVERIFY(checklist.selectedCourseLevel().isEmpty());
        checklist.toggleLevel(1);
        QCOMPARE(checklist.selectedCourseLevel().size(), 1);
        QCOMPARE(idsOf(checklist.selectedCategory()), (QList<qint64>{1, 3}));

        // Unticking the last ticked row leaves an empty selection and still raises the flag.
        checklist.setIsFilterSelected(false);
        checklist.toggleCategory(0);
        checklist.toggleCategory(2);
        QVERIFY(checklist.selectedCategory().isEmpty());
        QVERIFY(checklist.isFilterSelected());
    }

    void rowsCarryTheirNames()
    {
        CategoryAndLevelChecklist checklist;
        CategoryAndLevelData data = options(1);
        data.categories.value()[0].name.reset();
        data.courselevels.value()[0].name = QStringLiteral("Beginner");
        checklist.setOptions(data);
        QCOMPARE(checklist.categoryRowList().at(0).name, QString());
        QCOMPARE(checklist.levelRowList().at(0).name, QStringLiteral("Beginner"));
        QCOMPARE(checklist.levelRowList().at(0).accessibleName, QStringLiteral("Filter by Beginner"));
    }

    // Ticks follow the sheet's selection whenever the list is built, also after a reset and whatever
    // the options' own marks say: no row shows unticked while Apply would send it.
    void ticksFollowTheSelectionAfterAReset()
    {
        CategoryAndLevelChecklist checklist;
        CategoryAndLevelData data = options(3);
        // Marks left over from before the reset.
        data.categories.value()[1].isSelected = true;
        checklist.setOptions(data);
        checklist.setSelectedCategory({category(3, QStringLiteral("Category 3"), true)});
        QCOMPARE(ticks(checklist.categoryRowList()), (QList<bool>{false, false, true}));
        checklist.toggleCategory(0);
        QCOMPARE(idsOf(checklist.selectedCategory()), (QList<qint64>{1, 3}));

        // The sheet resets: new options, an empty selection.
        checklist.setOptions(options(3));
        checklist.setSelectedCategory({});
        QCOMPARE(ticks(checklist.categoryRowList()), (QList<bool>{false, false, false}));
        // It restores a saved choice: the rows show it at once.
        checklist.setSelectedCategory({category(2, QStringLiteral("Category 2"))});
        QCOMPARE(ticks(checklist.categoryRowList()), (QList<bool>{false, true, false}));
        checklist.setSelectedCourseLevel({level(3, QStringLiteral("Level 3"))});
        QCOMPARE(ticks(checklist.levelRowList()), (QList<bool>{false, false, true}));
    }

    void twoRowsOfOneIdAreTwoRows()
    {
        CategoryAndLevelChecklist checklist;
        CategoryAndLevelData data;
        data.categories = QList<Category>{category(5, QStringLiteral("A")), category(5, QStringLiteral("B"))};
        checklist.setOptions(data);
        checklist.toggleCategory(0);
        QCOMPARE(checklist.selectedCategory().size(), 1);
        checklist.toggleCategory(1);
        QCOMPARE(checklist.selectedCategory().size(), 2);
    }

    void theScreensMapsComeAndGoWhole()
    {
        CategoryAndLevelChecklist checklist;
        checklist.setCategoryAndLevelsData(
            {{QStringLiteral("categories"),
              QVariantList{
                  QVariantMap{{QStringLiteral("id"), 9}, {QStringLiteral("name"), QStringLiteral("X")}}}}});
        QCOMPARE(checklist.categoryRowList().size(), 1);
        checklist.toggleCategory(0);
        const QVariantList selected = checklist.selectedCategoryVariant();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.at(0).toMap().value(QStringLiteral("id")).toLongLong(), 9);
        QCOMPARE(selected.at(0).toMap().value(QStringLiteral("isSelected")).toBool(), true);
        // A map that does not decode leaves nothing behind.
        checklist.setCategoryAndLevelsData({{QStringLiteral("categories"), QStringLiteral("oops")}});
        QVERIFY(checklist.categoryRowList().isEmpty());
    }
};

VELMORA_TEST_MAIN(tst_CategoryAndLevelChecklist)
#include "tst_CategoryAndLevelChecklist.moc"
