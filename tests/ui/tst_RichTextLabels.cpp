#include "ui/RichTextLabels.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using Ranges = QList<QPair<int, int>>;

class TestRichTextLabels : public QObject {
    Q_OBJECT

private slots:
    void searchWordRanges_data();
    void searchWordRanges();
    void boldingChangesOnlyTheFace();
    void theGeneralLabel();
    void theTodoLabel();
    void links_data();
    void links();
};

void TestRichTextLabels::searchWordRanges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<Ranges>("ranges");
    QTest::newRow("two words, any case, inside longer words")
        << "Swift and swiftly, SWIFT UI"
        << "swift ui" << Ranges{{0, 5}, {10, 5}, {19, 5}, {25, 2}};
    QTest::newRow("overlapping") << "aaaa"
                                 << "aa" << Ranges{{0, 2}, {1, 2}, {2, 2}};
    QTest::newRow("only spaces bold nothing") << "some text"
                                              << "   " << Ranges{};
    QTest::newRow("a word running past the end") << "learn"
                                                 << "learning" << Ranges{};
    QTest::newRow("empty search") << "text"
                                  << "" << Ranges{};
    QTest::newRow("line breaks split words") << "one two"
                                             << "one\ntwo" << Ranges{{0, 3}, {4, 3}};
}

void TestRichTextLabels::searchWordRanges()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(Ranges, ranges);
    QCOMPARE(RichTextLabels::searchWordRanges(text, search), ranges);
}

void TestRichTextLabels::boldingChangesOnlyTheFace()
{
    QTextDocument document;
    document.setHtml(QStringLiteral("<p><span style=\"color:#ff0000\">Program</span> it</p>"));
    RichTextLabels::boldSearchWords(document, QStringLiteral("gram"));
    QTextCursor cursor(&document);
    cursor.setPosition(5); // inside "gram"
    QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(QStringLiteral("#ff0000")));
    cursor.setPosition(2); // "Pr"
    QVERIFY(cursor.charFormat().fontWeight() != int(QFont::Bold));
    QVERIFY(!cursor.charFormat().background().style());
}

void TestRichTextLabels::theGeneralLabel()
{
    const QString html = RichTextLabels::attributedLabel(
        QStringLiteral("<h1>Title</h1><p><i>Some</i> <a href=\"https://example.com\">link</a></p>"),
        QColor(QStringLiteral("#191919")), QColor(QStringLiteral("#0481e8")));
    QTextDocument document;
    document.setHtml(html);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QCOMPARE(block.blockFormat().lineHeightType(), int(QTextBlockFormat::FixedHeight));
        QCOMPARE(block.blockFormat().lineHeight(), 23.0);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Every run in the regular face, whatever the HTML said.
            QVERIFY(format.fontFamilies().toStringList().contains(QStringLiteral("Lato")));
            QCOMPARE(format.font().pixelSize(), 16);
            QVERIFY(!format.fontItalic());
            QVERIFY(format.fontWeight() == QFont::Normal || format.fontWeight() == 0);
            const QColor expected(format.isAnchor() ? QStringLiteral("#0481e8") : QStringLiteral("#191919"));
            QCOMPARE(format.foreground().color(), expected);
        }
    }
    QVERIFY(html.contains(QLatin1String("https://example.com")));
}

void TestRichTextLabels::theTodoLabel()
{
    const QString html = RichTextLabels::attributedLabelForTodo(QStringLiteral("<p><b>Due</b> soon</p>"),
                                                                QColor(QStringLiteral("#363a47")), QColor());
    QTextDocument document;
    document.setHtml(html);
    QTextCursor cursor(&document);
    cursor.setPosition(1);
    QCOMPARE(cursor.charFormat().font().pixelSize(), 16);
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(QStringLiteral("#363a47")));
    QVERIFY(!cursor.charFormat().fontFamilies().toStringList().contains(QStringLiteral("Lato")));
}

void TestRichTextLabels::links_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://example.com/a" << true;
    QTest::newRow("http") << "http://example.com/a" << true;
    QTest::newRow("mailto") << "mailto:someone@example.com" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("another app's scheme") << "velmora-partner://open" << false;
    QTest::newRow("no scheme") << "example.com" << false;
}

void TestRichTextLabels::links()
{
    QFETCH(QString, url);
    QFETCH(bool, opened);
    QList<QUrl> seen;
    RichTextLabels::setLinkOpener([&](const QUrl &link) { seen.append(link); });
    QCOMPARE(RichTextLabels::openLink(QUrl(url)), opened);
    QCOMPARE(seen.size(), opened ? 1 : 0);
    RichTextLabels::setLinkOpener({});
}

QTEST_MAIN(TestRichTextLabels)
#include "tst_RichTextLabels.moc"
