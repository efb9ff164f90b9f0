#include "TestMain.h"
#include "ui/RichTextLabels.h"

#include <QFontInfo>
#include <QTest>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

using Ranges = QList<QPair<int, int>>;

class TestRichTextLabels : public QObject {
    Q_OBJECT

private slots:
    void searchWordRanges_data();
    void searchWordRanges();
    void boldingChangesOnlyTheFace();
    void theGeneralLabel();
    void theTodoLabel();
    void theTodoTitleAsStyledText_data();
    void theTodoTitleAsStyledText();
    void links_data();
    void links();
    void safeHtmlRefersToNothingOutside_data();
    void safeHtmlRefersToNothingOutside();
    void cutTextEndsWithAnEllipsis_data();
    void cutTextEndsWithAnEllipsis();
};

namespace {

const QChar ellipsis(0x2026);

// The HTML laid out as a label lays it out.
std::unique_ptr<QTextDocument> laidOut(const QString &html, qreal width)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentMargin(0);
    document->setUseDesignMetrics(true);
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(option);
    document->setHtml(html);
    document->setTextWidth(width);
    document->size();
    return document;
}

int lines(const QTextDocument &document)
{
    int count = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        count += block.layout()->lineCount();
    return count;
}

QString paragraph(const QString &sentence, int times)
{
    return QStringLiteral("<p>") + sentence.repeated(times) + QStringLiteral("</p>");
}

} // namespace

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
    // Drawn in the app's Lato, not the desktop's own font.
    QVERIFY(cursor.charFormat().fontFamilies().toStringList().contains(QStringLiteral("Lato")));
    QCOMPARE(QFontInfo(cursor.charFormat().font()).family(), QStringLiteral("Lato"));
}

void TestRichTextLabels::theTodoTitleAsStyledText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("styled");
    QTest::newRow("formats dropped") << "<p><b>Due</b> <i>soon</i></p>"
                                     << "Due soon";
    QTest::newRow("link in the link colour") << "Read <a href=\"https://example.com/a\">the guide</a> today"
                                             << "Read <font color=\"#1a73e8\">the guide</font> today";
    QTest::newRow("paragraphs and breaks") << "<p>One</p><p>Two<br>three</p>"
                                           << "One<br>Two<br>three";
    QTest::newRow("markup characters kept as text") << "<p>a &lt;b&gt; &amp; c</p>"
                                                    << "a &lt;b&gt; &amp; c";
    QTest::newRow("no picture, no script")
        << "<p>Go<img src=\"https://example.com/x.png\"><script>alert(1)</script></p>"
        << "Go";
}

void TestRichTextLabels::theTodoTitleAsStyledText()
{
    QFETCH(QString, html);
    QFETCH(QString, styled);
    QCOMPARE(RichTextLabels::todoTitleStyled(html, QColor(QStringLiteral("#1a73e8"))), styled);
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

// Server HTML for a text item that draws rich text keeps its words and formats, and refers to nothing
// outside itself: no picture, no style sheet, no background picture, only web and mail links; and it
// brings no font or colour of its own, so the item's apply.
void TestRichTextLabels::safeHtmlRefersToNothingOutside_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("a picture") << "<p><img src=\"http://203.0.113.9/pixel.png\">Which greeting?</p>"
                               << "Which greeting?" << QStringList();
    QTest::newRow("a picture without quotes") << "<img src=http://203.0.113.9/pixel.png> Forklift safety"
                                              << "Forklift safety" << QStringList();
    QTest::newRow("a font tag") << "<font size=7>Town hall</font>"
                                << "Town hall" << QStringList();
    QTest::newRow("a style sheet") << "<html><head><link rel=stylesheet "
                                      "href=http://203.0.113.9/a.css></head><body><p>Calm</p></body></html>"
                                   << "Calm" << QStringList();
    QTest::newRow("a background picture")
        << "<table background=\"http://203.0.113.9/bg.png\"><tr><td "
           "style=\"background-image: url(http://203.0.113.9/cell.png)\">Cell</td></tr></table>"
        << "Cell" << QStringList();
    QTest::newRow("formats and a web link")
        << "<p>Say <b>hello</b> <a href=\"https://example.com/guide\">first</a></p>"
        << "Say hello first"
        << QStringList{QStringLiteral("font-weight"), QStringLiteral("https://example.com/guide")};
    QTest::newRow("a script link") << "<a href=\"javascript:alert(1)\">Open</a>"
                                   << "Open" << QStringList();
}

void TestRichTextLabels::safeHtmlRefersToNothingOutside()
{
    QFETCH(QString, html);
    QFETCH(QString, words);
    QFETCH(QStringList, kept);
    const QString safe = RichTextLabels::safeHtml(html);
    QVERIFY2(!safe.contains(QLatin1String("203.0.113.9")), qPrintable(safe));
    QVERIFY2(!safe.contains(QLatin1String("<img"), Qt::CaseInsensitive), qPrintable(safe));
    QVERIFY2(!safe.contains(QLatin1String("javascript"), Qt::CaseInsensitive), qPrintable(safe));
    QVERIFY2(!safe.contains(QLatin1String("font-family")), qPrintable(safe));
    QVERIFY2(!safe.contains(QLatin1String("font-size:")), qPrintable(safe));
    for (const QString &each : kept)
        QVERIFY2(safe.contains(each), qPrintable(safe));
    QTextDocument shown;
    shown.setHtml(safe);
    QCOMPARE(shown.toPlainText().simplified(), words);
}

void TestRichTextLabels::cutTextEndsWithAnEllipsis_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<bool>("cut");
    // A link whose start stays: its kept text still links there.
    QTest::addColumn<QString>("keptLink");

    const QString sentence = QStringLiteral("A sentence that goes on and on across the width. ");
    QTest::newRow("fits: unchanged") << "<p>Short text</p>" << 300.0 << 2 << false << QString();
    QTest::newRow("no limit") << paragraph(sentence, 10) << 300.0 << 0 << false << QString();
    QTest::newRow("no width yet") << paragraph(sentence, 10) << 0.0 << 2 << false << QString();
    QTest::newRow("one line") << paragraph(sentence, 10) << 300.0 << 1 << true << QString();
    QTest::newRow("three lines") << paragraph(sentence, 10) << 300.0 << 3 << true << QString();
    QTest::newRow("cut in a later paragraph")
        << "<p>First paragraph.</p>" + paragraph(sentence, 6) + "<p>Third.</p>" << 300.0 << 2 << true
        << QString();
    QTest::newRow("paragraphs beyond the last line")
        << QStringLiteral("<p>One</p><p>Two</p><p>Three</p>") << 300.0 << 2 << true << QString();
    QTest::newRow("cut inside a link")
        << "<p>Read <a href=\"https://example.com/guide\">" + sentence.repeated(4) + "</a></p>" << 250.0 << 1
        << true << "https://example.com/guide";
    QTest::newRow("one word longer than the line")
        << "<p>" + QString(200, QLatin1Char('x')) + "</p>" << 120.0 << 2 << true << QString();
    // Conjuncts and vowel signs are parts of one character: the cut never splits them.
    QTest::newRow("Devanagari") << paragraph(QStringLiteral("क्षत्रिय विद्यार्थी स्वतंत्रता प्राप्त करते हैं। "), 10)
                                << 200.0 << 2 << true << QString();
}

void TestRichTextLabels::cutTextEndsWithAnEllipsis()
{
    QFETCH(QString, html);
    QFETCH(qreal, width);
    QFETCH(int, maxLines);
    QFETCH(bool, cut);
    QFETCH(QString, keptLink);

    const QString styled = RichTextLabels::attributedLabel(html, QColor(QStringLiteral("#191919")),
                                                           QColor(QStringLiteral("#0481e8")));
    const QString result = RichTextLabels::elided(styled, width, maxLines, QFont());
    if (!cut) {
        QCOMPARE(result, styled);
        return;
    }
    const auto original = laidOut(styled, width);
    const auto shown = laidOut(result, width);
    QVERIFY(lines(*original) > maxLines);
    QVERIFY2(lines(*shown) <= maxLines, qPrintable(QString::number(lines(*shown))));

    const QString text = shown->toPlainText();
    QVERIFY2(text.endsWith(ellipsis), qPrintable(text));
    const QString kept = text.chopped(1);
    QVERIFY(!kept.isEmpty());
    QVERIFY(!kept.back().isSpace());
    const QString whole = original->toPlainText();
    QVERIFY2(whole.startsWith(kept), qPrintable(kept));
    QVERIFY(whole.size() > kept.size());
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, whole);
    clusters.setPosition(int(kept.size()));
    QVERIFY(clusters.isAtBoundary());

    // The kept text keeps its formats; the ellipsis follows them but links nowhere.
    QTextCursor cursor(shown.get());
    cursor.movePosition(QTextCursor::End);
    const QTextCharFormat ellipsisFormat = cursor.charFormat();
    cursor.movePosition(QTextCursor::PreviousCharacter);
    const QTextCharFormat lastKept = cursor.charFormat();
    QVERIFY(!ellipsisFormat.isAnchor());
    QCOMPARE(ellipsisFormat.foreground().color(), lastKept.foreground().color());
    QCOMPARE(ellipsisFormat.font().pixelSize(), 16);
    QCOMPARE(lastKept.isAnchor(), !keptLink.isEmpty());
    if (!keptLink.isEmpty())
        QCOMPARE(lastKept.anchorHref(), keptLink);
    QCOMPARE(shown->begin().blockFormat().lineHeight(), 23.0);
}

VELMORA_TEST_MAIN(TestRichTextLabels)
#include "tst_RichTextLabels.moc"
