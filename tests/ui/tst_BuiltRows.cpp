// The cards a scrolling page builds as it comes to them: the first rows when the rows are set, more
// by insertion as they are asked for (never past the end, never fewer), and a new list starting over.

#include "TestMain.h"
#include "ui/BuiltRows.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

QVariantList numbers(int count)
{
    QVariantList rows;
    for (int i = 0; i < count; ++i)
        rows.append(QVariantMap{{QStringLiteral("name"), QStringLiteral("Card %1").arg(i + 1)}});
    return rows;
}

QString nameAt(const BuiltRows &rows, int row)
{
    return rows.data(rows.index(row), rows.roleNames().key("modelData"))
        .toMap()
        .value(QStringLiteral("name"))
        .toString();
}

} // namespace

class tst_BuiltRows : public QObject {
    Q_OBJECT

private slots:
    void buildsAsAsked()
    {
        BuiltRows rows;
        rows.setFirstRows(3);
        rows.setRows(numbers(50));
        QCOMPARE(rows.count(), 50);
        QCOMPARE(rows.rowCount(), 3);
        QCOMPARE(nameAt(rows, 2), QStringLiteral("Card 3"));
        QVERIFY(!rows.data(rows.index(3), Qt::UserRole + 1).isValid());

        QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
        rows.buildMore(10);
        QCOMPARE(rows.builtRows(), 13);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 3);
        QCOMPARE(inserted.at(0).at(2).toInt(), 12);
        rows.buildRows(4);
        QCOMPARE(rows.builtRows(), 13);
        rows.buildRows(500);
        QCOMPARE(rows.builtRows(), 50);
        QCOMPARE(nameAt(rows, 49), QStringLiteral("Card 50"));
        QCOMPARE(inserted.count(), 2);
        QCOMPARE(reset.count(), 0);

        rows.setRows(numbers(2));
        QCOMPARE(rows.rowCount(), 2);
        rows.setRows(numbers(50));
        QCOMPARE(rows.rowCount(), 3);
        rows.setRows({});
        QCOMPARE(rows.rowCount(), 0);
    }

    // Rows set before the first count (the order QML may bind them in) still start with that many.
    void theCountMayComeAfterTheRows()
    {
        BuiltRows rows;
        rows.setRows(numbers(50));
        rows.setFirstRows(20);
        QCOMPARE(rows.rowCount(), 20);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_BuiltRows)
#include "tst_BuiltRows.moc"
