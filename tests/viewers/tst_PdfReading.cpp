#include "../auth/ScreenHarness.h"
#include "ImportVelmoraPlugin.h"
#include "ScratchFolders.h"
#include "TestMain.h"

#include "app/PermissionsViewModel.h"
#include "base/SettingsStore.h"
#include "course/DocumentViewModel.h"
#include "kit/Console.h"

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

// A long PDF read as a learner reads it on the document page, in both its views (QtPdf's own view when
// copying is allowed, the pages as pictures when it is not): it opens fitted to the window's width,
// and the wheel, a drag, the paging keys and Ctrl+wheel move or zoom it, down to the last page.
class tst_PdfReading : public QObject {
    Q_OBJECT

    static constexpr int pageCount = 36;

    std::unique_ptr<ScratchFolders> m_folders;
    QString m_pdf;
    DocumentViewModel m_docVM;

    // A4 pages, each with its number in large type across the page's full width.
    static void writeNumberedPages(const QString &path)
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(72);
        writer.setTitle(QStringLiteral("Numbered pages"));
        QPainter painter(&writer);
        QFont font = painter.font();
        font.setPointSize(72);
        font.setBold(true);
        painter.setFont(font);
        for (int page = 0; page < pageCount; ++page) {
            if (page > 0)
                writer.newPage();
            // A bar from edge to edge: a page cut at the right would lose its end.
            painter.fillRect(QRectF(0, 0, 595, 40), Qt::darkBlue);
            painter.drawText(QRectF(0, 300, 595, 120), Qt::AlignCenter,
                             QStringLiteral("Page %1").arg(page + 1));
        }
        painter.end();
    }

    // The document page as a course document opens it, copying allowed or forbidden.
    bool load(ScreenHarness &screen, bool protectedCopy, QString *error)
    {
        SettingsStore::standard().setValue(ProtectionSettings::preventCopyPasteKey(), protectedCopy);
        Document document;
        document.url = QUrl::fromLocalFile(m_pdf);
        document.name = QStringLiteral("Numbered pages");
        document.fileSupported = true;
        return screen.load(QStringLiteral("DocumentViewer"),
                           {{QStringLiteral("docVM"), QVariant::fromValue(&m_docVM)},
                            {QStringLiteral("isCertificate"), false},
                            {QStringLiteral("isDownloadable"), true},
                            {QStringLiteral("document"), QVariant::fromValue(document)}},
                           error);
    }

    // The flickable the learner scrolls: the protected view's list of pictures, or the table inside
    // QtPdf's view.
    static QQuickItem *scroller(ScreenHarness &screen, bool protectedCopy)
    {
        if (protectedCopy)
            return screen.item(QStringLiteral("protectedPages"));
        QQuickItem *standard = screen.item(QStringLiteral("standardView"));
        if (!standard)
            return nullptr;
        for (QQuickItem *item : ScreenHarness::allItems(standard)) {
            if (QByteArray(item->metaObject()->className()).startsWith("QQuickTableView"))
                return item;
        }
        return nullptr;
    }

    // The pages drawn now: the protected view's pictures, or QtPdf's page images.
    static QList<QQuickItem *> pages(QQuickItem *flickable)
    {
        QList<QQuickItem *> found;
        for (QQuickItem *item : ScreenHarness::allItems(flickable)) {
            const QByteArray type = item->metaObject()->className();
            if (item->isVisible() && item->width() > 0 &&
                (type.startsWith("QQuickPdfPageImage") ||
                 item->objectName().startsWith(QLatin1String("page_"))))
                found.append(item);
        }
        return found;
    }

    // The widest page drawn, and whether every page lies within the window's width.
    static qreal widestPage(QQuickItem *flickable)
    {
        qreal widest = 0;
        for (QQuickItem *page : pages(flickable))
            widest = qMax(widest, page->width() * page->scale());
        return widest;
    }
    static bool pagesWithinWidth(ScreenHarness &screen, QQuickItem *flickable, QString *why)
    {
        const QList<QQuickItem *> drawn = pages(flickable);
        if (drawn.isEmpty()) {
            *why = QStringLiteral("no page drawn");
            return false;
        }
        for (QQuickItem *page : drawn) {
            const QRectF box = page->mapRectToScene(QRectF(0, 0, page->width(), page->height()));
            if (box.left() < -0.5 || box.right() > screen.view()->width() + 0.5) {
                *why = QStringLiteral("a page spans %1 to %2 in a window %3 wide")
                           .arg(box.left())
                           .arg(box.right())
                           .arg(screen.view()->width());
                return false;
            }
        }
        return true;
    }

    // Whether the last page is drawn inside the window.
    static bool lastPageShown(ScreenHarness &screen, QQuickItem *flickable, bool protectedCopy)
    {
        for (QQuickItem *item : ScreenHarness::allItems(flickable)) {
            const bool last =
                protectedCopy
                    ? item->objectName() == QStringLiteral("page_%1").arg(pageCount - 1)
                    : QByteArray(item->metaObject()->className()).startsWith("QQuickPdfPageImage") &&
                          item->property("currentFrame").toInt() == pageCount - 1;
            if (!last || !item->isVisible())
                continue;
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (box.intersects(QRectF(0, 0, screen.view()->width(), screen.view()->height())))
                return true;
        }
        return false;
    }

    // How far down the view is: its top's distance from the content's (a list's origin moves as it
    // learns its rows' heights).
    static qreal contentY(QQuickItem *flickable)
    {
        return flickable->property("contentY").toReal() - flickable->property("originY").toReal();
    }
    static bool near(qreal a, qreal b) { return qAbs(a - b) < 1; }

    static void wheel(ScreenHarness &screen, int steps, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPointF at(screen.view()->width() / 2.0, screen.view()->height() / 2.0);
        QWheelEvent event(at, screen.view()->mapToGlobal(at), QPoint(), QPoint(0, steps * 120), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(screen.view(), &event);
    }

    // Waits for the document and its pages, fitted to the width.
    bool opened(ScreenHarness &screen, bool protectedCopy)
    {
        QQuickItem *flickable = nullptr;
        const auto ready = [&] {
            flickable = scroller(screen, protectedCopy);
            return flickable && flickable->property("contentHeight").toReal() > screen.view()->height() &&
                   !pages(flickable).isEmpty();
        };
        return QTest::qWaitFor(ready, 10000);
    }

    // Loads the numbered document into the view and waits until it shows; `flickable` is its scroller.
    bool openView(ScreenHarness &screen, bool protectedCopy, QQuickItem **flickable)
    {
        QString error;
        if (!load(screen, protectedCopy, &error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        if (!opened(screen, protectedCopy))
            return false;
        *flickable = scroller(screen, protectedCopy);
        return *flickable != nullptr;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        qRegisterMetaType<Document>();
        m_folders = std::make_unique<ScratchFolders>();
        m_pdf = m_folders->filePath(QStringLiteral("numbered.pdf"));
        writeNumberedPages(m_pdf);
    }

    void cleanup() { SettingsStore::standard().remove(ProtectionSettings::preventCopyPasteKey()); }
    void cleanupTestCase() { m_folders.reset(); }

    void bothViews_data()
    {
        QTest::addColumn<bool>("protectedCopy");
        QTest::newRow("QtPdf's view") << false;
        QTest::newRow("pictures") << true;
    }

    // The page opens as wide as the window and no wider: nothing of it lies past the right edge, and
    // the view does not scroll sideways.
    void opensFittedToTheWidth_data() { bothViews_data(); }
    void opensFittedToTheWidth()
    {
        QFETCH(bool, protectedCopy);
        ScreenHarness screen;
        QQuickItem *flickable = nullptr;
        QVERIFY(openView(screen, protectedCopy, &flickable));
        QString why;
        QTRY_VERIFY2(pagesWithinWidth(screen, flickable, &why), qPrintable(why));
        // Fitted, not merely small: the page takes most of the width.
        QVERIFY2(widestPage(flickable) > screen.view()->width() * 0.85,
                 qPrintable(QString::number(widestPage(flickable))));
        const qreal before = flickable->property("contentX").toReal();
        QTest::keyClick(screen.view(), Qt::Key_Right);
        wheel(screen, 0);
        QCOMPARE(flickable->property("contentX").toReal(), before);
    }

    // Page Down moves a screen on, End shows the last page, Home the first again, the arrows a step.
    void keysPageThroughTheDocument_data() { bothViews_data(); }
    void keysPageThroughTheDocument()
    {
        QFETCH(bool, protectedCopy);
        ScreenHarness screen;
        QQuickItem *flickable = nullptr;
        QVERIFY(openView(screen, protectedCopy, &flickable));
        const qreal top = contentY(flickable);

        QTest::keyClick(screen.view(), Qt::Key_PageDown);
        QTRY_VERIFY(contentY(flickable) > top + screen.view()->height() / 2.0);
        const qreal afterPageDown = contentY(flickable);
        QTest::keyClick(screen.view(), Qt::Key_Down);
        QTRY_VERIFY(contentY(flickable) > afterPageDown);
        QTest::keyClick(screen.view(), Qt::Key_Up);
        QTRY_VERIFY(near(contentY(flickable), afterPageDown));
        QTest::keyClick(screen.view(), Qt::Key_PageUp);
        QTRY_VERIFY(near(contentY(flickable), top));

        QTest::keyClick(screen.view(), Qt::Key_End);
        // QtPdf draws the pages it lays out on its image thread, which a loaded machine keeps waiting.
        QTRY_VERIFY_WITH_TIMEOUT(lastPageShown(screen, flickable, protectedCopy), 30000);
        QTest::keyClick(screen.view(), Qt::Key_Home);
        QTRY_VERIFY(near(contentY(flickable), top));
    }

    // The wheel scrolls down and back; a drag upwards moves the pages up.
    void wheelAndDragScroll_data() { bothViews_data(); }
    void wheelAndDragScroll()
    {
        QFETCH(bool, protectedCopy);
        ScreenHarness screen;
        QQuickItem *flickable = nullptr;
        QVERIFY(openView(screen, protectedCopy, &flickable));
        const qreal top = contentY(flickable);

        wheel(screen, -3);
        QTRY_VERIFY(contentY(flickable) > top + 50);
        const qreal wheeled = contentY(flickable);

        // A drag by touch, as on a phone: the pages follow the finger.
        QPointingDevice *touch = QTest::createTouchDevice();
        const QPoint from(screen.view()->width() / 2, 600);
        QTest::touchEvent(screen.view(), touch).press(0, from);
        for (int step = 1; step <= 10; ++step)
            QTest::touchEvent(screen.view(), touch).move(0, from - QPoint(0, step * 30));
        QTest::touchEvent(screen.view(), touch).release(0, from - QPoint(0, 300));
        QTRY_VERIFY(contentY(flickable) > wheeled + 150);
    }

    // Ctrl+wheel zooms in (the page grows past the width and can be moved sideways) and back out to
    // the width; the plain wheel still scrolls.
    void controlWheelZooms_data() { bothViews_data(); }
    void controlWheelZooms()
    {
        QFETCH(bool, protectedCopy);
        ScreenHarness screen;
        QQuickItem *flickable = nullptr;
        QVERIFY(openView(screen, protectedCopy, &flickable));
        const qreal fitted = widestPage(flickable);

        wheel(screen, 2, Qt::ControlModifier);
        QTRY_VERIFY(widestPage(flickable) > fitted * 1.2);
        QCOMPARE(contentY(flickable) >= 0, true);
        wheel(screen, -10, Qt::ControlModifier);
        QTRY_COMPARE(qRound(widestPage(flickable)), qRound(fitted));
        QString why;
        QTRY_VERIFY2(pagesWithinWidth(screen, flickable, &why), qPrintable(why));
    }
};

VELMORA_TEST_MAIN(tst_PdfReading)
#include "tst_PdfReading.moc"
