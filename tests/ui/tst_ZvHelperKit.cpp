#include "TestMain.h"
#include "course/CourseKinds.h"
#include "player/PlayerKinds.h"
#include "profile/ProfileKinds.h"
#include "ui/ZvHelperKit.h"

#include <QtTest>

namespace {

struct Item {
    int id = 0;
    QString name;
};

class CourseCell : public QObject {
public:
    QString title;
};
class SectionHeader : public QObject {
public:
    QString caption;
};

namespace other {
// Same unqualified name as the top-level cell: one identifier for both.
class CourseCell : public QObject {
public:
    int uses = 0;
};
} // namespace other

} // namespace

class TestZvHelperKit : public QObject {
    Q_OBJECT

private slots:
    void colorFromHex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QColor>("color");
        QTest::newRow("opaque red") << "#FF0000" << true << QColor(255, 0, 0);
        QTest::newRow("without hash") << "00ff7f" << true << QColor(0, 255, 127);
        QTest::newRow("with alpha") << "#FF000080" << true << QColor(255, 0, 0, 128);
        QTest::newRow("three digits") << "#FFF" << false << QColor();
        QTest::newRow("stops at a non-digit") << "12345G" << true << QColor(1, 35, 69);
        QTest::newRow("no digits") << "#GGGGGG" << false << QColor();
        QTest::newRow("prefix counts in the length") << "0x00FF" << true << QColor(0, 0, 255);
        QTest::newRow("empty") << "" << false << QColor();
    }
    void colorFromHex()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QColor, color);
        const std::optional<QColor> result = ::colorFromHex(text);
        QCOMPARE(result.has_value(), valid);
        if (valid)
            QCOMPARE(*result, color);
    }

    void randomColorIsOpaque()
    {
        const QColor first = randomColor();
        QCOMPARE(first.alphaF(), 1.0f);
        bool differs = false;
        for (int i = 0; i < 5 && !differs; ++i)
            differs = randomColor() != first;
        QVERIFY(differs);
    }

    void unique_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("first of each id") << QList<int>{1, 2, 1} << QStringList{"a", "b"};
        QTest::newRow("empty") << QList<int>{} << QStringList{};
        QTest::newRow("order kept") << QList<int>{3, 1, 3, 2, 1} << QStringList{"a", "b", "d"};
    }
    void unique()
    {
        QFETCH(QList<int>, ids);
        QFETCH(QStringList, kept);
        QList<Item> items;
        for (int i = 0; i < ids.size(); ++i)
            items.append({ids.at(i), QString(QChar(u'a' + i))});
        QStringList names;
        for (const Item &item : ::unique(items, [](const Item &item) { return item.id; }))
            names.append(item.name);
        QCOMPARE(names, kept);
    }

    void create()
    {
        const Item made = ::create<Item>([](Item &item) { item.id = 7; });
        QCOMPARE(made.id, 7);
        const Item original{1, QStringLiteral("x")};
        const Item changed = ::create(original, [](Item &item) { item.name = QStringLiteral("y"); });
        QCOMPARE(original.name, QStringLiteral("x"));
        QCOMPARE(changed.name, QStringLiteral("y"));
    }

    void codedEnumerations()
    {
        static_assert(ZvCaseIterableDefaults<PageType>);
        static_assert(!ZvCaseIterableDefaults<SharePlatform>);
    }

    void reuseByTypeName()
    {
        QCOMPARE(reuseIdentifier<CourseCell>(), QStringLiteral("CourseCell"));
        QCOMPARE(reuseIdentifier<other::CourseCell>(), QStringLiteral("CourseCell"));

        ZvReuseRegistry registry;
        QVERIFY(!registry.dequeue<CourseCell>());
        registry.registerAll<CourseCell, SectionHeader>();
        std::unique_ptr<QObject> cell =
            registry.dequeue<CourseCell>([](CourseCell &c) { c.title = QStringLiteral("Safety"); });
        QVERIFY(dynamic_cast<CourseCell *>(cell.get()));
        QCOMPARE(static_cast<CourseCell *>(cell.get())->title, QStringLiteral("Safety"));

        // A cell given back is reused.
        QObject *given = cell.get();
        registry.enqueueForReuse(QStringLiteral("CourseCell"), std::move(cell));
        QCOMPARE(registry.dequeue<CourseCell>().get(), given);

        // A cell of another class under the same name comes back as it is, without setup.
        bool setUp = false;
        std::unique_ptr<QObject> foreign =
            registry.dequeue<other::CourseCell>([&](other::CourseCell &) { setUp = true; });
        QVERIFY(dynamic_cast<CourseCell *>(foreign.get()));
        QVERIFY(!setUp);
    }

    void headerFootersFallBackToAPlainView()
    {
        ZvReuseRegistry registry;
        bool setUp = false;
        std::unique_ptr<QObject> plain =
            registry.dequeueHeaderFooter<SectionHeader>([&](SectionHeader &) { setUp = true; });
        QVERIFY(plain);
        QVERIFY(!dynamic_cast<SectionHeader *>(plain.get()));
        QVERIFY(!setUp);
        registry.registerHeaderFooter<SectionHeader>();
        std::unique_ptr<QObject> header = registry.dequeueHeaderFooter<SectionHeader>(
            [](SectionHeader &h) { h.caption = QStringLiteral("Week 1"); });
        QCOMPARE(static_cast<SectionHeader *>(header.get())->caption, QStringLiteral("Week 1"));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestZvHelperKit)
#include "tst_ZvHelperKit.moc"
