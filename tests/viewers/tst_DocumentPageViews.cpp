// The document pages no screen of the app opens yet, drawn offscreen: the bundled editor page in a real
// web engine (the file's name shown, its link handed to the browser opener, no window opened), the
// quick look (the file in the viewer's own view, copying allowed) and the hand-off against the demo
// server (fetched, then offered through the share layer; a refused file told, nothing offered).
#include "../auth/ScreenHarness.h"
#include "../controls/PlatformShareDouble.h"
#include "DemoAppFixture.h"
#include "ImportVelmoraPlugin.h"
#include "PageProbe.h"
#include "RecordingBrowser.h"
#include "ScratchFolders.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "auth/BrowserOpener.h"
#include "kit/Console.h"
#include "media/WebEngineStart.h"
#include "viewers/DocumentViewController.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class DocumentPageViewsTest : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<ScratchFolders> m_folders;
    std::unique_ptr<RecordingBrowser> m_browser;
    std::unique_ptr<SharedOverride<BrowserOpener>> m_browserOverride;

    // Popups included: they are under the window's content item.
    static QQuickItem *find(const ScreenHarness &screen, const QString &name)
    {
        return ScreenHarness::findItem(screen.view()->contentItem(), name);
    }

    static bool shown(QQuickItem *item)
    {
        for (QQuickItem *at = item; at; at = at->parentItem()) {
            if (!at->isVisible())
                return false;
        }
        return item != nullptr;
    }

    // A one-page PDF with a line of text, a PNG and a text file in the test's folder.
    QString writePdf() const
    {
        const QString path = m_folders->filePath(QStringLiteral("handbook.pdf"));
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A5));
        writer.setResolution(72);
        QPainter painter(&writer);
        painter.drawText(QPointF(40, 60), QStringLiteral("Opening hours"));
        painter.end();
        return path;
    }
    QString writePng() const
    {
        const QString path = m_folders->filePath(QStringLiteral("floor-plan.png"));
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(path, "PNG");
        return path;
    }
    QString writeText() const
    {
        const QString path = m_folders->filePath(QStringLiteral("notes.txt"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("plain notes\n");
        return path;
    }

    QString document(const QString &path) const
    {
        return m_app.server.baseUrl() + QStringLiteral("/storage/viewer-docs/") + path;
    }

    // The hand-off on `path` of the demo server's documents, shown.
    bool loadDownloader(ScreenHarness &screen, const QString &path, QString *error)
    {
        return screen.load(QStringLiteral("DocumentDownloader"),
                           {{QStringLiteral("url"), QUrl(document(path))}}, error);
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        m_folders = std::make_unique<ScratchFolders>();
        QVERIFY(m_folders->isValid());
        m_browser = std::make_unique<RecordingBrowser>();
        m_browserOverride = std::make_unique<SharedOverride<BrowserOpener>>(*m_browser);
    }

    void cleanup()
    {
        m_browserOverride.reset();
        m_browser.reset();
        m_app.endTest();
        m_folders.reset();
    }

    // The editor page shows the file's name (its address's last piece, without query or fragment) and
    // links to the whole address, every "&", "=", "#" and "+" of it kept; the link goes to the browser
    // opener, the page stays, and a script of the page opens no window.
    void editorPageShowsTheNameAndHandsTheLinkOut_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QStringLiteral("meeting-notes.odt") << QStringLiteral("meeting-notes.odt");
        QTest::newRow("query and fragment")
            << QStringLiteral("meeting-notes.odt?team=a&v=2#page=3") << QStringLiteral("meeting-notes.odt");
        QTest::newRow("plus and encoded space")
            << QStringLiteral("q1+q2%20notes.odt") << QStringLiteral("q1+q2 notes.odt");
        QTest::newRow("percent sign") << QStringLiteral("100%.odt") << QStringLiteral("100%.odt");
    }

    void editorPageShowsTheNameAndHandsTheLinkOut()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        // Never fetched: the link goes to the recording opener.
        const QString address = document(file);
        ScreenHarness screen;
        QString error;
        QVERIFY2(screen.load(QStringLiteral("DocumentViewRepresentable"),
                             {{QStringLiteral("urlString"), address}}, &error),
                 qPrintable(error));
        QObject *web = screen.root();
        const int windows = QGuiApplication::topLevelWindows().size();
        // The page's own title once it has loaded.
        QTRY_COMPARE_WITH_TIMEOUT(web->property("title").toString(), QStringLiteral("Document"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(
            evaluateInPage(web, QStringLiteral("document.getElementById('name').textContent")).toString(),
            name, 20000);
        QCOMPARE(evaluateInPage(web, QStringLiteral("document.getElementById('open').getAttribute('href')"))
                     .toString(),
                 address);

        // A script's window is refused.
        QCOMPARE(
            evaluateInPage(web, QStringLiteral("window.open('https://127.0.0.1:9/popup') === null")).toBool(),
            true);

        evaluateInPage(web, QStringLiteral("document.getElementById('open').click(), true"));
        QTRY_COMPARE_WITH_TIMEOUT(m_browser->opened, QList<QUrl>{QUrl(address)}, 10000);
        QVERIFY(
            web->property("url").toString().startsWith(QLatin1String("qrc:/viewers/editor/page/index.html")));
        QCOMPARE(QGuiApplication::topLevelWindows().size(), windows);
    }

    // Without a file the page falls back on the bundled document beside it.
    void editorPageWithoutAFileShowsTheBundledDocument()
    {
        ScreenHarness screen;
        QString error;
        QVERIFY2(screen.load(QStringLiteral("DocumentViewRepresentable"), {}, &error), qPrintable(error));
        QObject *web = screen.root();
        web->setProperty("url", QUrl(QStringLiteral("qrc:/viewers/editor/page/index.html")));
        QTRY_COMPARE_WITH_TIMEOUT(web->property("title").toString(), QStringLiteral("Document"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(
            evaluateInPage(web, QStringLiteral("document.getElementById('name').textContent")).toString(),
            QStringLiteral("default.odt"), 20000);
    }

    // The quick look shows the file through the viewer's own view with copying allowed: a PDF in QtPdf's
    // view (never the picture-only pages), a picture fitted, anything else the failure line.
    void previewShowsTheFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shownItem");
        QTest::newRow("pdf") << QStringLiteral("pdf") << QStringLiteral("standardView");
        QTest::newRow("png") << QStringLiteral("png") << QStringLiteral("imageView");
        QTest::newRow("text") << QStringLiteral("txt") << QStringLiteral("failure");
    }

    void previewShowsTheFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, shownItem);
        const QString path = kind == QLatin1String("pdf")   ? writePdf()
                             : kind == QLatin1String("png") ? writePng()
                                                            : writeText();
        ScreenHarness screen;
        QString error;
        QVERIFY2(screen.load(QStringLiteral("PreviewController"),
                             {{QStringLiteral("url"), QUrl::fromLocalFile(path)}}, &error),
                 qPrintable(error));
        QQuickItem *preview = find(screen, QStringLiteral("preview"));
        QVERIFY(preview);
        QCOMPARE(preview->property("isDisableCopy").toBool(), false);
        QTRY_VERIFY_WITH_TIMEOUT(shown(find(screen, shownItem)), 10000);
        QVERIFY(!find(screen, QStringLiteral("protectedPages")));
        for (const QString &other : {QStringLiteral("standardView"), QStringLiteral("imageView"),
                                     QStringLiteral("failure"), QStringLiteral("loading")}) {
            if (other != shownItem)
                QVERIFY2(!shown(find(screen, other)), qPrintable(other));
        }
    }

    // The hand-off fetches the file, then its sheet offers that file: opening it and
    // copying its location go through the share layer, and closing the sheet asks to close the view.
    void handOffOffersTheFetchedFile_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("open with the default app") << QStringLiteral("openWithDefaultApplication");
        QTest::newRow("copy the location") << QStringLiteral("copyFileLocation");
    }

    void handOffOffersTheFetchedFile()
    {
        QFETCH(QString, option);
        RecordingPlatformShare share;
        SharedOverride<PlatformShare> sharedShare(share);
        ScreenHarness screen;
        QString error;
        QVERIFY2(loadDownloader(screen, QStringLiteral("escalation-guide.pdf"), &error), qPrintable(error));
        QSignalSpy dismissed(screen.root(), SIGNAL(dismissRequested()));
        auto *controller = screen.root()->property("controller").value<DocumentViewController *>();
        QVERIFY(controller);

        QQuickItem *button = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((button = find(screen, option)) && shown(button), 20000);
        QVERIFY(!shown(find(screen, QStringLiteral("busy"))));
        QVERIFY(!shown(find(screen, QStringLiteral("failure"))));
        const QUrl file = controller->file();
        QVERIFY(file.isLocalFile());
        QVERIFY(QFileInfo::exists(file.toLocalFile()));
        QCOMPARE(find(screen, QStringLiteral("fileName"))->property("text").toString(),
                 controller->fileName());
        QVERIFY(controller->fileName().startsWith(QLatin1String("escalation-guide")));

        // The option's own click (the sheet may still be settling its place while it opens).
        QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
        if (option == QLatin1String("openWithDefaultApplication")) {
            QCOMPARE(share.opened, QList<QUrl>{file});
            QCOMPARE(share.copied, QStringList());
        } else {
            QCOMPARE(share.copied, QStringList{QFileInfo(file.toLocalFile()).absoluteFilePath()});
            QCOMPARE(share.opened, QList<QUrl>());
        }
        QTRY_COMPARE(dismissed.count(), 1);
        QTRY_VERIFY(!shown(find(screen, option)));
    }

    // A file the server refuses: the learner is told, nothing is offered or handed to the share layer.
    void handOffOfARefusedFileTellsTheLearner()
    {
        RecordingPlatformShare share;
        SharedOverride<PlatformShare> sharedShare(share);
        ScreenHarness screen;
        QString error;
        QVERIFY2(loadDownloader(screen, QStringLiteral("retired-policy.pdf"), &error), qPrintable(error));
        auto *controller = screen.root()->property("controller").value<DocumentViewController *>();
        QVERIFY(controller);
        QTRY_VERIFY_WITH_TIMEOUT(shown(find(screen, QStringLiteral("failure"))), 20000);
        QVERIFY(!find(screen, QStringLiteral("failure"))->property("message").toString().isEmpty());
        QVERIFY(!shown(find(screen, QStringLiteral("busy"))));
        QVERIFY(!shown(find(screen, QStringLiteral("openWithDefaultApplication"))));
        QVERIFY(controller->file().isEmpty());
        QCOMPARE(share.opened, QList<QUrl>());
        QCOMPARE(share.copied, QStringList());
    }
};

VELMORA_TEST_WEB_MAIN(DocumentPageViewsTest)

#include "tst_DocumentPageViews.moc"
