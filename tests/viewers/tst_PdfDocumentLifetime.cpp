#include "../auth/ScreenHarness.h"
#include "ImportVelmoraPlugin.h"
#include "ScratchFolders.h"
#include "TestMain.h"

#include "kit/Console.h"

#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPointer>
#include <QQuickItem>
#include <QtTest>

#include <cmath>
#include <memory>

// QtPdf's own view renders its pages on the engine's image thread from the view's document. Closing
// the view while a page renders must not delete that document under the thread: the document outlives
// the view until the thread is done with it, and goes with the engine at the latest.
class PdfDocumentLifetimeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScratchFolders> m_folders;

    // Pages dense with curves, so that each takes a while to render.
    QString writeDensePdf(const QString &name = QStringLiteral("dense.pdf")) const
    {
        const QString path = m_folders->filePath(name);
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(72);
        QPainter painter(&writer);
        for (int page = 0; page < 3; ++page) {
            if (page > 0)
                writer.newPage();
            QPainterPath curves;
            for (int line = 0; line < 300; ++line) {
                const qreal y = (line * 7919 + page * 13) % 800;
                curves.moveTo(10, y);
                curves.cubicTo(150, y + 40, 300, y - 40, 580, std::fmod(y * 3, 800));
            }
            painter.drawPath(curves);
        }
        painter.end();
        return path;
    }

    static QObject *heldDocument(const ScreenHarness &screen)
    {
        QQuickItem *view = screen.item(QStringLiteral("standardView"));
        if (!view)
            return nullptr;
        QObject *holder = view->findChild<QObject *>(QStringLiteral("documentHolder"));
        return holder ? holder->property("document").value<QObject *>() : nullptr;
    }

    // How many of the view's page images have that status (Image.Ready 1, Image.Loading 2).
    static int pagesWithStatus(const ScreenHarness &screen, int status)
    {
        int count = 0;
        for (QQuickItem *item : ScreenHarness::allItems(screen.view()->contentItem())) {
            if (QByteArray(item->metaObject()->className()).contains("PdfPageImage") &&
                item->property("status").value<int>() == status)
                ++count;
        }
        return count;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
    }

    void init()
    {
        m_folders = std::make_unique<ScratchFolders>();
        QVERIFY(m_folders->isValid());
    }

    void cleanup() { m_folders.reset(); }

    void theDocumentOutlivesItsViewUntilTheImageThreadIsDone()
    {
        ScreenHarness screen;
        QString error;
        QVERIFY2(screen.load(QStringLiteral("UltimatePDFView"),
                             {{QStringLiteral("source"), QUrl::fromLocalFile(writeDensePdf())}}, &error),
                 qPrintable(error));
        QTRY_VERIFY_WITH_TIMEOUT(heldDocument(screen), 10000);
        const QPointer<QObject> document = heldDocument(screen);
        const QPointer<QQuickItem> view = screen.item(QStringLiteral("standardView"));

        screen.root()->setProperty("source", QUrl());
        QTRY_VERIFY(view.isNull());
        // The view is gone; its document is not, until the image thread has finished with it.
        QVERIFY(document);
        QVERIFY(document->parent());
        QCOMPARE(document->parent()->metaObject()->className(), "PdfDocumentRetirement");
        QCOMPARE(document->parent()->parent(), screen.view()->engine());
        QTRY_VERIFY_WITH_TIMEOUT(document.isNull(), 10000);
    }

    // The whole screen, engine and all, closed while a page is drawn: the process goes on (the document
    // deleted under the image thread crashed it), and the document goes with the engine.
    void closingTheScreenWhileAPageRendersIsSafe()
    {
        int caughtRendering = 0;
        for (int round = 0; round < 5; ++round) {
            // A file of its own each round: Qt Quick keeps pictures it has drawn by their address.
            const QUrl source = QUrl::fromLocalFile(writeDensePdf(QStringLiteral("dense-%1.pdf").arg(round)));
            QPointer<QObject> document;
            {
                ScreenHarness screen;
                QString error;
                QVERIFY2(screen.load(QStringLiteral("UltimatePDFView"), {{QStringLiteral("source"), source}},
                                     &error),
                         qPrintable(error));
                QTRY_VERIFY_WITH_TIMEOUT(heldDocument(screen), 10000);
                document = heldDocument(screen);
                QTRY_VERIFY_WITH_TIMEOUT(pagesWithStatus(screen, 1) > 0, 10000);
                // Zooming in draws the shown pages again, larger; the screen closes at once.
                screen.item(QStringLiteral("standardView"))->setProperty("renderScale", 1.5 + round * 0.25);
                if (pagesWithStatus(screen, 2) > 0)
                    ++caughtRendering;
            }
            QVERIFY(document.isNull());
        }
        // The rounds did close during a render, so the check above is not empty.
        QCOMPARE(caughtRendering, 5);
    }
};

VELMORA_TEST_MAIN(PdfDocumentLifetimeTest)

#include "tst_PdfDocumentLifetime.moc"
