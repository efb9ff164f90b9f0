#include "TestMain.h"
#include "controls/ChipRows.h"

#include <QtTest>

using Rows = QList<QList<int>>;
using Tags = QList<BrowseFilterTagsData>;

namespace {

BrowseFilterTagsData tag(qint64 id, std::optional<bool> selected = std::nullopt)
{
    return BrowseFilterTagsData{id, QStringLiteral("tag %1").arg(id), std::nullopt, selected};
}

QList<qint64> ids(const Tags &tags)
{
    QList<qint64> found;
    for (const BrowseFilterTagsData &entry : tags)
        found.append(entry.id.value_or(-1));
    return found;
}

} // namespace

class tst_ChipRows : public QObject {
    Q_OBJECT

private slots:
    void expertiseRows_data()
    {
        QTest::addColumn<QList<qreal>>("widths");
        QTest::addColumn<qreal>("offered");
        QTest::addColumn<Rows>("rows");

        QTest::newRow("no tags") << QList<qreal>{} << qreal(300) << Rows{};
        QTest::newRow("all fit") << QList<qreal>{50, 50, 50} << qreal(300) << Rows{{0, 1, 2}};
        // 260 left after the margin: 100 + 100 + 60 is exactly that and stays on the row.
        QTest::newRow("exactly the width")
            << QList<qreal>{100, 100, 60, 10} << qreal(300) << Rows{{0, 1, 2}, {3}};
        QTest::newRow("one over") << QList<qreal>{100, 100, 61} << qreal(300) << Rows{{0, 1}, {2}};
        QTest::newRow("too wide alone, first") << QList<qreal>{400, 50} << qreal(300) << Rows{{0}, {1}};
        QTest::newRow("too wide alone, between")
            << QList<qreal>{50, 400, 50} << qreal(300) << Rows{{0}, {1}, {2}};
        QTest::newRow("no room at all") << QList<qreal>{36, 36} << qreal(40) << Rows{{0}, {1}};
        QTest::newRow("narrower than the margin")
            << QList<qreal>{36, 36, 36} << qreal(10) << Rows{{0}, {1}, {2}};
    }
    void expertiseRows()
    {
        QFETCH(QList<qreal>, widths);
        QFETCH(qreal, offered);
        QFETCH(Rows, rows);
        QCOMPARE(ChipRows::customChipRows(widths, offered), rows);
    }

    void expertiseWidthIsTheNamePlus35()
    {
        const qreal empty = ChipRows::customChipWidth(QString());
        QCOMPARE(empty, qreal(35));
        QVERIFY(ChipRows::customChipWidth(QStringLiteral("Negotiation")) > ChipRows::customChipWidth("Go"));
        const QList<Department> tags{{1, "Swift", std::nullopt, 4},
                                     {2, "Kotlin", std::nullopt, std::nullopt}};
        QCOMPARE(ChipRows::customChipRows(tags, 1000), (Rows{{0, 1}}));
        QCOMPARE(ChipRows::customChipRows(tags, 40), (Rows{{0}, {1}}));
    }

    void filterTagsCollapse_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("viewMore");
        QTest::addColumn<int>("shown");
        QTest::newRow("none") << 0 << false << 0;
        QTest::newRow("nine") << 9 << false << 9;
        QTest::newRow("ten collapsed") << 10 << false << 8;
        QTest::newRow("ten all") << 10 << true << 10;
        QTest::newRow("twenty collapsed") << 20 << false << 8;
        QTest::newRow("nine, view more") << 9 << true << 9;
    }
    void filterTagsCollapse()
    {
        QFETCH(int, count);
        QFETCH(bool, viewMore);
        QFETCH(int, shown);
        QCOMPARE(ChipRows::filterTagsVisibleCount(count, viewMore), shown);
    }

    void aTapTogglesTheTagAndRebuildsTheSelection_data()
    {
        QTest::addColumn<Tags>("tags");
        QTest::addColumn<int>("tapped");
        QTest::addColumn<QList<qint64>>("selected");

        QTest::newRow("absent mark selects") << Tags{tag(1), tag(2)} << 1 << QList<qint64>{2};
        QTest::newRow("false selects") << Tags{tag(1, false)} << 0 << QList<qint64>{1};
        QTest::newRow("the only selected one") << Tags{tag(1, true), tag(2)} << 0 << QList<qint64>{};
        // The order of the tags, not of the taps.
        QTest::newRow("list order") << Tags{tag(1), tag(2), tag(3, true)} << 0 << QList<qint64>{1, 3};
        // A tag past the eighth, selected before the list was collapsed, stays selected.
        Tags many;
        for (int id = 1; id <= 10; ++id)
            many.append(tag(id, id == 10 ? std::optional(true) : std::nullopt));
        QTest::newRow("beyond the eighth") << many << 2 << QList<qint64>{3, 10};
    }
    void aTapTogglesTheTagAndRebuildsTheSelection()
    {
        QFETCH(Tags, tags);
        QFETCH(int, tapped);
        QFETCH(QList<qint64>, selected);
        const ChipRows::FilterTagTap tap = ChipRows::tapFilterTag(tags, tapped);
        QCOMPARE(ids(tap.selectedTags), selected);
        QCOMPARE(ChipRows::isChosen(tap.tags.at(tapped)), !ChipRows::isChosen(tags.at(tapped)));
        // Only the tapped tag changed.
        for (int i = 0; i < tags.size(); ++i) {
            if (i != tapped)
                QCOMPARE(tap.tags.at(i), tags.at(i));
        }
        // Both flags, also when the tap emptied the selection.
        QVERIFY(tap.isSelected);
        QVERIFY(tap.isFilterSelected);
    }
};

VELMORA_TEST_MAIN(tst_ChipRows)
#include "tst_ChipRows.moc"
