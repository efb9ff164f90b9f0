// The recent searches: read once when the view model is made (a missing list, or one holding anything
// but texts, is none), and one rule for every writer: a new text goes in front, a text already there
// stays where it is, the five newest are kept in memory and in the store, and the store is written only
// when the writer asks.

#include "TestMain.h"

#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "search/GlobalSearchViewModel.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class tst_SearchHistory : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<SettingsStore> m_store;

    QVariant stored() const { return m_store->value(StoredKeys::searchHistory()); }

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        m_store = std::make_unique<SettingsStore>(m_folder.filePath(QStringLiteral("settings.json")));
        m_store->remove(StoredKeys::searchHistory());
    }

    void theStoredListIsReadOnce_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QStringList>("history");
        QTest::newRow("nothing stored") << QVariant() << QStringList();
        QTest::newRow("texts, newest first")
            << QVariant(QVariantList{QStringLiteral("design"), QStringLiteral(" C++")})
            << QStringList{QStringLiteral("design"), QStringLiteral(" C++")};
        QTest::newRow("a non-text element")
            << QVariant(QVariantList{QStringLiteral("design"), qint64(4)}) << QStringList();
        QTest::newRow("a text, not a list") << QVariant(QStringLiteral("design")) << QStringList();
    }
    void theStoredListIsReadOnce()
    {
        QFETCH(QVariant, stored);
        QFETCH(QStringList, history);
        if (stored.isValid())
            QVERIFY(m_store->setValue(StoredKeys::searchHistory(), stored));
        GlobalSearchViewModel search(nullptr, m_store.get());
        QCOMPARE(search.searchHistory(), history);
        QCOMPARE(search.viewStateCase(), ViewStateCase::loading);
        QCOMPARE(search.globalSearchSelector(), GlobalSearchSelector::all);
        QVERIFY(!search.isLoading());
        // Changed by another instance later: not read again.
        m_store->setValue(StoredKeys::searchHistory(), QVariantList{QStringLiteral("later")});
        QCOMPARE(search.searchHistory(), history);
    }

    void theHistoryRule_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("after");
        const QStringList five{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                               QStringLiteral("d"), QStringLiteral("e")};
        QTest::newRow("absent goes in front") << QStringList{QStringLiteral("a")} << QStringLiteral("design")
                                              << QStringList{QStringLiteral("design"), QStringLiteral("a")};
        QTest::newRow("present stays where it is") << five << QStringLiteral("c") << five;
        QTest::newRow("another letter case is another text")
            << QStringList{QStringLiteral("design")} << QStringLiteral("Design")
            << QStringList{QStringLiteral("Design"), QStringLiteral("design")};
        QTest::newRow("a sixth drops the oldest")
            << five << QStringLiteral("f")
            << QStringList{QStringLiteral("f"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                           QStringLiteral("d")};
        QTest::newRow("six in memory are cut back")
            << (QStringList(five) << QStringLiteral("g")) << QStringLiteral("c") << five;
        QTest::newRow("leading spaces are kept")
            << QStringList{QStringLiteral("design")} << QStringLiteral("  design")
            << QStringList{QStringLiteral("  design"), QStringLiteral("design")};
        QTest::newRow("only blanks add nothing")
            << QStringList{QStringLiteral("a")} << QStringLiteral(" \t ") << QStringList{QStringLiteral("a")};
    }
    void theHistoryRule()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, text);
        QFETCH(QStringList, after);
        QCOMPARE(GlobalSearchViewModel::withSearch(before, text), after);
    }

    void theStoreIsWrittenOnlyWhenAsked()
    {
        const QVariantList five{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                QStringLiteral("d"), QStringLiteral("e")};
        QVERIFY(m_store->setValue(StoredKeys::searchHistory(), five));
        GlobalSearchViewModel search(nullptr, m_store.get());
        QSignalSpy changed(&search, &GlobalSearchViewModel::searchHistoryChanged);

        // A recent search or a suggestion tapped: in memory only, and kept at five.
        search.addToSearchHistory(QStringLiteral("tapped"), false);
        QCOMPARE(search.searchHistory().size(), 5);
        QCOMPARE(search.searchHistory().first(), QStringLiteral("tapped"));
        QCOMPARE(stored().toList(), five);
        QCOMPARE(changed.size(), 1);

        // The bar's submit of a text already there changes nothing but writes the list.
        search.addToSearchHistory(QStringLiteral("b"), true);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(stored().toList(),
                 (QVariantList{QStringLiteral("tapped"), QStringLiteral("a"), QStringLiteral("b"),
                               QStringLiteral("c"), QStringLiteral("d")}));

        // A new view model (a root rebuilt) reads what was stored.
        GlobalSearchViewModel next(nullptr, m_store.get());
        QCOMPARE(next.searchHistory(), search.searchHistory());
    }

    void aStoredListLongerThanFiveIsCutBackOnTheNextWrite()
    {
        QVariantList seven;
        for (int i = 0; i < 7; ++i)
            seven.append(QString::number(i));
        QVERIFY(m_store->setValue(StoredKeys::searchHistory(), seven));
        GlobalSearchViewModel search(nullptr, m_store.get());
        QCOMPARE(search.searchHistory().size(), 7);
        search.addToSearchHistory(QStringLiteral("3"), true);
        QCOMPARE(stored().toList(), seven.mid(0, 5));
        QCOMPARE(search.searchHistory().size(), 5);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_SearchHistory)
#include "tst_SearchHistory.moc"
