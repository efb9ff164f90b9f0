#include "TestMain.h"
#include "kit/Console.h"
#include "viewers/DocumentEditorPage.h"
#include "viewers/MaterialDocumentModel.h"
#include "viewers/UltimateSecurePDFViewModel.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

// The document views' rules that need no server: which files the protected view shows (by the
// extension, in lower case), local files read directly, pictures decoded within a size limit, the
// name a document is kept under, and the editor page's address.
class tst_DocumentRules : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    QStringList m_console;

    QString writePng(const QString &name, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = m_folder.filePath(name);
        image.save(path, "PNG");
        return path;
    }

    // A PNG whose header claims `size` (its pixels are one): what the size check reads before decoding.
    QString writeClaimedPng(const QString &name, QSize size)
    {
        QImage image(1, 1, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // IHDR: length at 8, type at 12, width and height at 16 and 20, its CRC at 29.
        auto put = [&](int at, quint32 value) {
            for (int i = 0; i < 4; ++i)
                bytes[at + i] = char((value >> (24 - 8 * i)) & 0xff);
        };
        put(16, quint32(size.width()));
        put(20, quint32(size.height()));
        quint32 crc = 0xffffffffu;
        for (int i = 12; i < 29; ++i) {
            crc ^= quint8(bytes.at(i));
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        put(29, ~crc);
        return writeFile(name, bytes);
    }

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([this](const QString &line) { m_console.append(line); });
    }

    void init() { m_console.clear(); }

    void extensionRule_data()
    {
        using Kind = UltimateSecurePDFViewModel::Kind;
        QTest::addColumn<QString>("address");
        QTest::addColumn<Kind>("kind");
        QTest::newRow("pdf") << "https://h/a/guide.pdf" << Kind::pdf;
        QTest::newRow("PDF in capitals") << "https://h/a/GUIDE.PDF" << Kind::pdf;
        QTest::newRow("png") << "file:///tmp/plan.png" << Kind::image;
        QTest::newRow("jpg") << "https://h/p.jpg" << Kind::image;
        QTest::newRow("Jpeg in mixed case") << "https://h/p.Jpeg" << Kind::image;
        QTest::newRow("query is not the extension") << "https://h/p.pdf?v=2.png" << Kind::pdf;
        QTest::newRow("gif") << "https://h/p.gif" << Kind::unsupported;
        QTest::newRow("word-processor file") << "https://h/notes.odt" << Kind::unsupported;
        QTest::newRow("no extension") << "https://h/notes" << Kind::unsupported;
        QTest::newRow("nothing") << "" << Kind::none;
    }

    void extensionRule()
    {
        QFETCH(QString, address);
        QFETCH(UltimateSecurePDFViewModel::Kind, kind);
        QCOMPARE(UltimateSecurePDFViewModel::kindFor(QUrl(address)), kind);
    }

    void unsupportedFileSaysItsExtension()
    {
        UltimateSecurePDFViewModel view;
        view.setUrl(QUrl(QStringLiteral("https://h/a/Notes.ODT")));
        QVERIFY(view.failed());
        QCOMPARE(m_console, QStringList{QStringLiteral("Unsupported file type: odt")});
        m_console.clear();
        view.setUrl(QUrl(QStringLiteral("https://h/a/notes")));
        QVERIFY(view.failed());
        QCOMPARE(m_console, QStringList{QStringLiteral("Unsupported file type: ")});
    }

    void localPdfIsReadDirectly()
    {
        const QString path = m_folder.filePath(QStringLiteral("two pages.PDF"));
        {
            QPdfWriter writer(path);
            writer.setPageSize(QPageSize(QPageSize::A5));
            QPainter painter(&writer);
            painter.drawText(QPointF(40, 40), QStringLiteral("one"));
            writer.newPage();
            painter.drawText(QPointF(40, 40), QStringLiteral("two"));
        }
        UltimateSecurePDFViewModel view;
        view.setUrl(QUrl::fromLocalFile(path));
        QVERIFY(view.pdfReady());
        QCOMPARE(view.pageCount(), 2);
        QCOMPARE(view.pdfSource(), QUrl::fromLocalFile(path));
        const QImage page = view.renderPage(1, 300);
        QCOMPARE(page.width(), 300);
        QVERIFY(page.height() > 300);
        // White paper, not the transparent background QtPdf draws on.
        QCOMPARE(page.pixelColor(2, 2), QColor(Qt::white));
        QVERIFY(view.renderPage(2, 300).isNull());
    }

    // A file that says it is a PDF or a picture but is not one shows the failure state.
    void undecodableFilesFail_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("line");
        QTest::newRow("error page as a PDF") << "policy.pdf"
                                             << "Failed to load PDF: Unknown error";
        QTest::newRow("error page as a picture") << "plan.png"
                                                 << "Failed to load image: ";
    }

    void undecodableFilesFail()
    {
        QFETCH(QString, name);
        QFETCH(QString, line);
        UltimateSecurePDFViewModel view;
        view.setUrl(QUrl::fromLocalFile(writeFile(name, "<html><body>404 Not Found</body></html>")));
        QVERIFY(view.failed());
        QVERIFY(!view.hasImage());
        QCOMPARE(view.pageCount(), 0);
        QCOMPARE(m_console.size(), 1);
        QVERIFY2(m_console.first().startsWith(line), qPrintable(m_console.first()));
    }

    // Pictures are decoded only within the size limit: a larger one shows the failure state.
    void pictureSizeLimit_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("shown");
        QTest::newRow("ordinary") << QSize(640, 400) << true;
        QTest::newRow("widest allowed") << QSize(UltimateSecurePDFViewModel::maximumImageSide, 4) << true;
        QTest::newRow("too wide") << QSize(UltimateSecurePDFViewModel::maximumImageSide + 1, 4) << false;
        QTest::newRow("too many pixels") << QSize(8000, 7000) << false;
        QTest::newRow("a header claiming a huge picture") << QSize(60000, 60000) << false;
    }

    void pictureSizeLimit()
    {
        QFETCH(QSize, size);
        QFETCH(bool, shown);
        UltimateSecurePDFViewModel view;
        // Large pictures only claim their size: they are refused before any pixel is decoded.
        const bool real = qint64(size.width()) * size.height() <= 1000000;
        view.setUrl(QUrl::fromLocalFile(real ? writePng(QStringLiteral("picture.png"), size)
                                             : writeClaimedPng(QStringLiteral("claimed.png"), size)));
        QCOMPARE(view.imageReady(), shown);
        QCOMPARE(view.failed(), !shown);
        if (shown)
            QCOMPARE(view.image().size(), size);
    }

    void storedFileName_data()
    {
        QTest::addColumn<QVariantMap>("material");
        QTest::addColumn<QString>("name");
        const QString address = QStringLiteral("https://h/storage/docs/escalation-guide.pdf");
        const QVariantMap withFile{{QStringLiteral("file_name"), QStringLiteral("guide-v2.pdf")}};
        QTest::newRow("the name, with the address's extension")
            << QVariantMap{{"name", "Escalation guide"}, {"url", address}, {"details", withFile}}
            << QStringLiteral("Escalation guide.pdf");
        QTest::newRow("a name with its own extension")
            << QVariantMap{{"name", "Guide.PDF"}, {"url", address}} << QStringLiteral("Guide.PDF");
        QTest::newRow("the file's name without a name")
            << QVariantMap{{"url", address}, {"details", withFile}} << QStringLiteral("guide-v2.pdf");
        QTest::newRow("neither: from the address")
            << QVariantMap{{"url", address}, {"details", QVariantMap()}}
            << QStringLiteral("escalation-guide.pdf");
        QTest::newRow("neither, and an address without a file")
            << QVariantMap{{"url", "https://h/"}} << QStringLiteral("document");
    }

    void storedFileName()
    {
        QFETCH(QVariantMap, material);
        QFETCH(QString, name);
        MaterialDocumentModel card;
        card.setMaterial(material);
        QVERIFY(card.material());
        QCOMPARE(MaterialDocumentModel::storedFileName(*card.material()), name);
    }

    void cardLabel_data()
    {
        QTest::addColumn<QVariantMap>("material");
        QTest::addColumn<QString>("label");
        QTest::newRow("the file's name") << QVariantMap{{"name", "Guide"},
                                                        {"url", "https://h/g.pdf"},
                                                        {"details", QVariantMap{{"file_name", "guide.pdf"}}}}
                                         << QStringLiteral("guide.pdf");
        QTest::newRow("no file's name: what it is kept under")
            << QVariantMap{{"name", "Guide"}, {"url", "https://h/g.pdf"}} << QStringLiteral("Guide.pdf");
        QTest::newRow("no address: nothing to tap") << QVariantMap{{"name", "Guide"}} << QString();
    }

    void cardLabel()
    {
        QFETCH(QVariantMap, material);
        QFETCH(QString, label);
        MaterialDocumentModel card;
        card.setMaterial(material);
        QCOMPARE(card.label(), label);
    }

    // An address that is no URL does nothing; the downloadable flag reaches the viewer as given.
    void cardInputs()
    {
        MaterialDocumentModel card;
        card.setMaterial(QVariantMap{{"name", "Guide"}, {"url", "https://h/a b%zz"}});
        card.open();
        QVERIFY(!card.isLoading());
        QVERIFY(!card.hasDocument());
        QVERIFY(!card.isDownloadable());
        card.setMaterial(QVariantMap{{"name", "Guide"}, {"is_downloadable", true}});
        QVERIFY(card.isDownloadable());
        card.setMaterial(QVariantMap{{"name", "Guide"}, {"is_downloadable", false}});
        QVERIFY(!card.isDownloadable());
    }

    // The editor page's "file" is one query item, whatever the address holds.
    void editorPageAddress_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "https://h/d/notes.odt";
        QTest::newRow("query and fragment of its own") << "https://h/d/n.odt?a=1&file=evil#x";
        QTest::newRow("plus and spaces") << "https://h/d/a+b c.odt";
    }

    void editorPageAddress()
    {
        QFETCH(QString, file);
        const QUrl address = DocumentEditorPage::addressFor(file);
        QCOMPARE(address.adjusted(QUrl::RemoveQuery), DocumentEditorPage::pageUrl());
        const QUrlQuery query(address);
        QCOMPARE(query.queryItems().size(), 1);
        QCOMPARE(address.fragment(), QString());
        QCOMPARE(query.queryItemValue(QStringLiteral("file"), QUrl::FullyDecoded), file);
        // No "+" that a reader could take for a space.
        QVERIFY(!address.toString(QUrl::FullyEncoded).contains(QLatin1Char('+')));
        QVERIFY(DocumentEditorPage::addressFor(QString()).isEmpty());
    }

    void editorResourcesAreBundled()
    {
        QVERIFY(QFile::exists(QStringLiteral(":/viewers/editor/page/index.html")));
        QVERIFY(QFile::exists(QStringLiteral(":/viewers/editor/default.odt")));
        QFile page(QStringLiteral(":/viewers/editor/page/index.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray html = page.readAll();
        QVERIFY(html.contains("function createEditor"));
        QVERIFY(!html.contains("window.open"));
    }
};

VELMORA_TEST_MAIN(tst_DocumentRules)
#include "tst_DocumentRules.moc"
