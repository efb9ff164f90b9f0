#include "TestMain.h"
#include "browse/CategorySelectorModel.h"
#include "course/MyCoursesCategory.h"

#include <QSignalSpy>
#include <QtTest>

// The category strip over a kind's cases: every case in order with its title and identity, none asked
// to show by default, and a selection that stays on a tab that exists.
class TestCategorySelector : public QObject {
    Q_OBJECT

private slots:
    void tabsFollowTheKindsCases()
    {
        CategorySelectorModel strip;
        strip.setCategories(MyCoursesCategory::All);
        const QList<MyCoursesCategory> cases = allCases(MyCoursesCategory::All);
        QCOMPARE(strip.rowCount(), int(cases.size()));
        for (int i = 0; i < cases.size(); ++i) {
            const QModelIndex row = strip.index(i);
            QCOMPARE(strip.data(row, CategorySelectorModel::TitleRole).toString(), title(cases.at(i)));
            QCOMPARE(strip.data(row, CategorySelectorModel::CategoryIdRole).toString(), id(cases.at(i)));
            QCOMPARE(strip.data(row, CategorySelectorModel::ShouldShowRole).toBool(), false);
        }
    }

    void selectionStaysOnATab()
    {
        CategorySelectorModel strip;
        strip.setCategories(MyCoursesCategory::All);
        QSignalSpy changed(&strip, &CategorySelectorModel::currentIndexChanged);
        strip.setCurrentIndex(2);
        QCOMPARE(strip.currentIndex(), 2);
        strip.setCurrentIndex(strip.count());
        strip.setCurrentIndex(-1);
        QCOMPARE(strip.currentIndex(), 2);
        QCOMPARE(changed.size(), 1);

        // Fewer tabs than the selected index: back to the first.
        strip.setEntries({{QStringLiteral("Only"), QStringLiteral("only"), false}});
        QCOMPARE(strip.currentIndex(), 0);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestCategorySelector)
#include "tst_CategorySelector.moc"
