#include "TestHttpsServer.h"
#include "TestMain.h"
#include "ui/HTMLViewModel.h"
#include "ui/SafeTextDocument.h"

#include <QTextBlock>
#include <QtTest>
#include <TestPaths.h>

namespace {

QString fixture(const QString &name)
{
    QFile file(VELMORA_TEST_DATA("/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

struct Run {
    QString text;
    bool bold = false;
    bool italic = false;
    QString href;
};

QList<Run> runsOf(const QTextDocumentFragment &fragment)
{
    QTextDocument document;
    QTextCursor(&document).insertFragment(fragment);
    QList<Run> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            runs.append({it.fragment().text(), format.fontWeight() >= QFont::Bold, format.fontItalic(),
                         format.isAnchor() ? format.anchorHref() : QString()});
        }
    }
    return runs;
}

Run runWithText(const QList<Run> &runs, const QString &text)
{
    for (const Run &run : runs)
        if (run.text.contains(text))
            return run;
    return {};
}

// Parses and waits for the publication.
QTextDocumentFragment parsed(HTMLViewModel &model, const QString &html)
{
    QSignalSpy published(&model, &HTMLViewModel::attributedStringChanged);
    model.parseHTML(html);
    if (!published.wait(5000))
        return {};
    return *model.attributedText();
}

} // namespace

class TestHTMLViewModel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(TestHttpsServer::trustTestCa()); }

    void styleSheetIsExact()
    {
        const QString sheet = HTMLViewModel::baseStyleSheet();
        QCOMPARE(sheet.toUtf8().size(), 377);
        QVERIFY(sheet.startsWith(QLatin1String("<style>\nbody {\n  font-family: 'Poppins-Regular';\n}\n")));
        QVERIFY(sheet.contains(QLatin1String("font-weight: medium;  margin-bottom: 0px;")));
        QVERIFY(sheet.endsWith(QLatin1String("</style>")));
    }

    void trimsBothEnds_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("padded word") << "<p>  word  </p>"
                                     << "word";
        QTest::newRow("only white space") << " \n\t "
                                          << "";
        QTest::newRow("empty paragraphs") << "<p></p><p>&nbsp;x&nbsp;</p><p></p>"
                                          << "x";
        QTest::newRow("inner spacing kept") << "<p>a</p><p>b</p>"
                                            << "a\nb";
        QTest::newRow("breaks at the ends") << "<br><br>line<br>"
                                            << "line";
    }
    void trimsBothEnds()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        HTMLViewModel model;
        const QTextDocumentFragment result = parsed(model, html);
        QVERIFY(model.hasAttributedString());
        QCOMPARE(result.toPlainText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')), text);
    }

    void publishesAfterTheCurrentTurnInCallOrder()
    {
        HTMLViewModel model;
        QSignalSpy published(&model, &HTMLViewModel::attributedStringChanged);
        model.parseHTML(QStringLiteral("<p>first</p>"));
        QVERIFY(!model.hasAttributedString());
        model.parseHTML(QStringLiteral("<p>second</p>"));
        QVERIFY(!model.hasAttributedString());
        QTRY_COMPARE(published.size(), 2);
        QCOMPARE(model.plainText(), QStringLiteral("second"));

        model.parseHTML(QStringLiteral("<p>third</p>"));
        QCOMPARE(model.plainText(), QStringLiteral("second"));
        QTRY_COMPARE(model.plainText(), QStringLiteral("third"));
    }

    // Only what the HTML made italic is italic, and bold stays bold.
    void keepsEachRunsOwnTraits()
    {
        HTMLViewModel model;
        const QList<Run> runs = runsOf(parsed(model, fixture(QStringLiteral("announcement.html"))));
        const Run bold = runWithText(runs, QStringLiteral("Spring onboarding"));
        QVERIFY(bold.bold);
        QVERIFY(!bold.italic);
        QVERIFY(runWithText(runs, QStringLiteral("handbook")).italic);
        QVERIFY(runWithText(runs, QStringLiteral("Monday")).italic);
        QVERIFY(!runWithText(runs, QStringLiteral("Welcome")).italic);
        QVERIFY(model.plainText().startsWith(QLatin1String("Welcome to Spring onboarding")));
        QVERIFY(model.plainText().contains(QLatin1String("Tools & access")));
    }

    void keepsOnlyWebAndMailLinks()
    {
        HTMLViewModel model;
        const QList<Run> runs = runsOf(parsed(model, fixture(QStringLiteral("announcement.html"))));
        QCOMPARE(runWithText(runs, QStringLiteral("Open the course")).href,
                 QStringLiteral("https://learn.example.com/course/12"));
        QCOMPARE(runWithText(runs, QStringLiteral("mail your coach")).href,
                 QStringLiteral("mailto:coach@example.com"));
        QCOMPARE(runWithText(runs, QStringLiteral("Claim prize")).href, QString());
        QCOMPARE(runWithText(runs, QStringLiteral("notes")).href, QString());
        QVERIFY(!model.attributedStringHtml().contains(QLatin1String("javascript:")));
        QVERIFY(!model.attributedStringHtml().contains(QLatin1String("file:")));
    }

    void isAllowedLink_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://x.test/a" << true;
        QTest::newRow("http") << "http://x.test/a" << true;
        QTest::newRow("mail") << "mailto:a@x.test" << true;
        QTest::newRow("upper-case scheme") << "HTTPS://x.test" << true;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("relative") << "/courses/1" << false;
        QTest::newRow("custom scheme") << "velmora://open" << false;
    }
    void isAllowedLink()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(SafeTextDocument::isAllowedLink(QUrl(url)), allowed);
    }

    // Nothing inside the HTML is fetched: no picture, no style sheet, neither remote nor local.
    void loadsNoResource()
    {
        TestHttpsServer server;
        QVERIFY(server.start());
        server.setResponder(
            [](const RecordedRequest &) { return TestResponse::text(200, "x", "image/png"); });
        QString html = fixture(QStringLiteral("announcement.html"));
        html.replace(QLatin1String("IMAGE_URL"), server.baseUrl() + QLatin1String("/pic.png"));
        html.replace(QLatin1String("STYLE_URL"), server.baseUrl() + QLatin1String("/site.css"));

        SafeTextDocument document;
        document.importHtml(html);
        document.setHtml(QStringLiteral("<img src=\"file:///etc/hostname\">"));
        document.adjustSize();
        QVERIFY(document.resource(QTextDocument::ImageResource, QUrl(QStringLiteral("file:///etc/hostname")))
                    .isNull());
        QVERIFY(document.refusedResources().contains(QUrl(QStringLiteral("file:///etc/hostname"))));

        HTMLViewModel model;
        parsed(model, html);
        QVERIFY(!model.attributedStringHtml().contains(QLatin1String("<img")));
        QVERIFY(!model.attributedStringHtml().contains(server.baseUrl()));
        QTest::qWait(200);
        QVERIFY(server.requests().isEmpty());
    }

    void trimmingHelpers()
    {
        QTextDocument document;
        document.setHtml(QStringLiteral("<p>\u00a0 <b>keep</b> me \u2028</p>"));
        trimCharactersInSet(document, whitespacesAndNewlines());
        QCOMPARE(document.toPlainText(), QStringLiteral("keep me"));
        QTextCursor cursor(&document);
        cursor.setPosition(1);
        QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));

        const QTextDocumentFragment trimmed = attributedStringByTrimmingCharacterSet(
            QTextDocumentFragment::fromPlainText(QStringLiteral("xxabcxx")),
            [](QChar c) { return c == u'x'; });
        QCOMPARE(trimmed.toPlainText(), QStringLiteral("abc"));
        QCOMPARE(attributedStringByTrimmingCharacterSet(
                     QTextDocumentFragment::fromPlainText(QStringLiteral("   ")), whitespacesAndNewlines())
                     .toPlainText(),
                 QString());
    }

    void htmlConverters()
    {
        const QString html = QStringLiteral("<p>Tom &amp; <b>Jerry</b> <a href=\"javascript:x\">go</a></p>");
        QCOMPARE(htmlAttributedString(html)->toPlainText(), QStringLiteral("Tom & Jerry go"));
        QCOMPARE(convertHtml(html).toPlainText(), QStringLiteral("Tom & Jerry go"));
        QCOMPARE(convertToAttributedFromHTML(QStringLiteral("<p>\u0939\u093f\u0902\u0926\u0940</p>"))
                     ->toPlainText(),
                 QStringLiteral("\u0939\u093f\u0902\u0926\u0940"));
        QVERIFY(!convertHtml(html).toHtml().contains(QLatin1String("javascript:")));
    }
};

VELMORA_TEST_MAIN(TestHTMLViewModel)
#include "tst_HTMLViewModel.moc"
