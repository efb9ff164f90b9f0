#include "TestMain.h"
#include "ui/LoadingAnimations.h"
#include "ui/TagLayouts.h"

#include <QTest>

using Rows = QList<QList<int>>;
using Widths = QList<std::optional<qreal>>;

class TestTagLayouts : public QObject {
    Q_OBJECT

private slots:
    void flexibleRows_data();
    void flexibleRows();
    void capsuleRows_data();
    void capsuleRows();
    void progressAnimations_data();
    void progressAnimations();
};

void TestTagLayouts::flexibleRows_data()
{
    QTest::addColumn<Widths>("widths");
    QTest::addColumn<qreal>("available");
    QTest::addColumn<qreal>("spacing");
    QTest::addColumn<Rows>("rows");
    QTest::newRow("no data: one empty row") << Widths{} << 100.0 << 8.0 << Rows{{}};
    QTest::newRow("spacing counted after every element")
        << Widths{40, 40, 40} << 100.0 << 8.0 << Rows{{0, 1}, {2}};
    QTest::newRow("exactly 0 left still fits") << Widths{50, 50} << 100.0 << 0.0 << Rows{{0, 1}};
    QTest::newRow("unmeasured: a row each, the first empty")
        << Widths{std::nullopt, std::nullopt} << 10.0 << 8.0 << Rows{{}, {0}, {1}};
    QTest::newRow("unmeasured without spacing: the first row holds the first")
        << Widths{std::nullopt, std::nullopt} << 10.0 << 0.0 << Rows{{0}, {1}};
    QTest::newRow("before the real width: anything wider than 10 - spacing")
        << Widths{3, 5, 1} << 10.0 << 4.0 << Rows{{0}, {1}, {2}};
    QTest::newRow("too wide in the middle: alone, and the next starts a row")
        << Widths{30, 150, 30} << 100.0 << 5.0 << Rows{{0}, {1}, {2}};
    QTest::newRow("too wide first: the row before stays empty")
        << Widths{150, 30} << 100.0 << 5.0 << Rows{{}, {0}, {1}};
    QTest::newRow("measured and unmeasured mixed")
        << Widths{20, std::nullopt, 20} << 100.0 << 0.0 << Rows{{0}, {1}, {2}};
}

void TestTagLayouts::flexibleRows()
{
    QFETCH(Widths, widths);
    QFETCH(qreal, available);
    QFETCH(qreal, spacing);
    QFETCH(Rows, rows);
    QCOMPARE(TagLayouts::flexibleRows(widths, available, spacing), rows);
}

void TestTagLayouts::capsuleRows_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<qreal>("maxWidth");
    QTest::addColumn<Rows>("rows");
    QTest::newRow("no room: a row each, the first empty")
        << QStringList{"a", "b"} << 0.0 << Rows{{}, {0}, {1}};
    QTest::newRow("plenty of room") << QStringList{"a", "b", "c"} << 1000.0 << Rows{{0, 1, 2}};
    QTest::newRow("nothing") << QStringList{} << 300.0 << Rows{{}};
}

void TestTagLayouts::capsuleRows()
{
    QFETCH(QStringList, items);
    QFETCH(qreal, maxWidth);
    QFETCH(Rows, rows);
    QCOMPARE(TagLayouts::capsuleRows(items, maxWidth), rows);
}

void TestTagLayouts::progressAnimations_data()
{
    QTest::addColumn<int>("progress");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("content");
    QTest::newRow("-5") << -5 << "Dart_unit_Op1"
                        << "Dart_Subunit_Op1";
    QTest::newRow("0") << 0 << "Dart_unit_Op1"
                       << "Dart_Subunit_Op1";
    QTest::newRow("33") << 33 << "Dart_unit_Op1"
                        << "Dart_Subunit_Op1";
    QTest::newRow("34") << 34 << "Dart_unit_Op2"
                        << "Dart_Subunit_Op2";
    QTest::newRow("66") << 66 << "Dart_unit_Op2"
                        << "Dart_Subunit_Op2";
    QTest::newRow("67") << 67 << "Dart_unit_Op3"
                        << "Dart_Subunit_Op3";
    QTest::newRow("100") << 100 << "Dart_unit_Op3"
                         << "Dart_Subunit_Op3";
    QTest::newRow("250") << 250 << "Dart_unit_Op3"
                         << "Dart_Subunit_Op3";
}

void TestTagLayouts::progressAnimations()
{
    QFETCH(int, progress);
    QFETCH(QString, unit);
    QFETCH(QString, content);
    QCOMPARE(LoadingAnimations::unitComplete(progress), unit);
    QCOMPARE(LoadingAnimations::contentComplete(progress), content);
}

VELMORA_TEST_MAIN(TestTagLayouts)
#include "tst_TagLayouts.moc"
