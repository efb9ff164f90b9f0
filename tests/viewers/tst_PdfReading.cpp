#include "../auth/ScreenHarness.h"
#include "ImportVelmoraPlugin.h"
#include "RecordingBrowser.h"
#include "ScratchFolders.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/PermissionsViewModel.h"
#include "auth/BrowserOpener.h"
#include "base/SettingsStore.h"
#include "course/DocumentViewModel.h"
#include "kit/Console.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QFile>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

namespace {

// What reaches the desktop's own opener (QDesktopServices) while it lives, for every scheme a link in
// a document may carry: nothing may, each link out goes through the browser opener.
class DesktopOpenings : public QObject {
    Q_OBJECT

public:
    DesktopOpenings()
    {
        for (const QString &scheme : schemes())
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~DesktopOpenings() override
    {
        for (const QString &scheme : schemes())
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }

private:
    static QStringList schemes()
    {
        return {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
                QStringLiteral("file")};
    }
};

} // namespace

// A long PDF read as a learner reads it on the document page, in both its views (QtPdf's own view when
// copying is allowed, the pages as pictures when it is not): it opens fitted to the window's width,
// and the wheel, a drag, the paging keys and Ctrl+wheel move or zoom it, down to the last page.
class tst_PdfReading : public QObject {
    Q_OBJECT

    static constexpr int pageCount = 36;

    std::unique_ptr<ScratchFolders> m_folders;
    QString m_pdf;
    QString m_longPdf;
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

    // A long reference of pages of three shapes, a third each (a short strip, A4, a tall page), all
    // as wide: fitted to the width, its pages' heights differ by more than five times, as the pages
    // of a real reference with its fold-outs and tables do.
    static constexpr int longPageCount = 150;
    static QSizeF longPageSize(int page)
    {
        if (page < longPageCount / 3)
            return QSizeF(595, 160);
        if (page < 2 * longPageCount / 3)
            return QSizeF(595, 842);
        return QSizeF(595, 1190);
    }
    static void writeLongReference(const QString &path)
    {
        QPdfWriter writer(path);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(longPageSize(0), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(QStringLiteral("Long reference"));
        QPainter painter(&writer);
        QFont font = painter.font();
        font.setPointSize(48);
        font.setBold(true);
        painter.setFont(font);
        for (int page = 0; page < longPageCount; ++page) {
            if (page > 0) {
                writer.setPageSize(QPageSize(longPageSize(page), QPageSize::Point));
                writer.newPage();
            }
            const QSizeF size = longPageSize(page);
            painter.drawText(QRectF(0, 0, size.width(), size.height()), Qt::AlignCenter,
                             QStringLiteral("Page %1").arg(page + 1));
        }
        painter.end();
    }

    // A three-page PDF written out by hand, as an authoring tool writes one: on the first page a link to
    // a place on the third (a destination with its left, top and zoom) and links out: to a secure web
    // address, to a plain one and to a file of the device.
    static QUrl guideAddress() { return QUrl(QStringLiteral("https://guide.example.test/")); }
    static QUrl notesAddress() { return QUrl(QStringLiteral("http://notes.example.test/chapter-2")); }
    static QUrl fileAddress() { return QUrl(QStringLiteral("file:///etc/hosts")); }
    static QByteArray linkedPdf()
    {
        const QByteArray content =
            "BT /F1 24 Tf 72 700 Td (Go to the glossary) Tj 0 -100 Td (Visit the guide) Tj "
            "0 -100 Td (Read the notes) Tj 0 -100 Td (Open the attachment) Tj ET";
        const QList<QByteArray> objects = {
            "<< /Type /Catalog /Pages 2 0 R >>",
            "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3 >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 7 0 R >> >> "
            "/Contents 6 0 R /Annots [8 0 R 9 0 R 10 0 R 11 0 R] >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>",
            "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream",
            "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
            "<< /Type /Annot /Subtype /Link /Rect [60 680 420 740] /Border [0 0 0] "
            "/Dest [5 0 R /XYZ 56.7 448.5 1] >>",
            "<< /Type /Annot /Subtype /Link /Rect [60 580 420 640] /Border [0 0 0] "
            "/A << /S /URI /URI (https://guide.example.test/) >> >>",
            "<< /Type /Annot /Subtype /Link /Rect [60 480 420 540] /Border [0 0 0] "
            "/A << /S /URI /URI (http://notes.example.test/chapter-2) >> >>",
            "<< /Type /Annot /Subtype /Link /Rect [60 380 420 440] /Border [0 0 0] "
            "/A << /S /URI /URI (file:///etc/hosts) >> >>",
        };
        QByteArray pdf = "%PDF-1.4\n";
        QList<qsizetype> offsets;
        for (qsizetype i = 0; i < objects.size(); ++i) {
            offsets.append(pdf.size());
            pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
        }
        const qsizetype table = pdf.size();
        pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
        for (qsizetype offset : offsets)
            pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
        pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) +
               " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n";
        return pdf;
    }

    // QtPdf's links on the pages drawn now, and a link's tooltip.
    static QList<QQuickItem *> pdfLinks(QQuickItem *under)
    {
        QList<QQuickItem *> links;
        for (QQuickItem *item : ScreenHarness::allItems(under)) {
            const QMetaObject *meta = item->metaObject();
            if (meta->indexOfProperty("link") >= 0 && meta->indexOfProperty("location") >= 0)
                links.append(item);
        }
        return links;
    }
    // Writes the linked PDF into the scratch folder; its path.
    QString writeLinkedPdf() const
    {
        const QString path = m_folders->filePath(QStringLiteral("linked.pdf"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(linkedPdf());
        return path;
    }
    // A tap in the middle of the link drawn now that goes to `address`; false when none is drawn.
    static QQuickItem *shownLink(QQuickItem *flickable, const QUrl &address)
    {
        for (QQuickItem *link : pdfLinks(flickable)) {
            if (link->property("url").toUrl() == address && link->isVisible())
                return link;
        }
        return nullptr;
    }
    static bool tapLink(ScreenHarness &screen, QQuickItem *flickable, const QUrl &address)
    {
        QQuickItem *link = shownLink(flickable, address);
        if (!link)
            return false;
        const QPointF centre = link->mapToScene(QPointF(link->width() / 2, link->height() / 2));
        QTest::mouseClick(screen.view(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        return true;
    }
    static QObject *tipOf(QQuickItem *link)
    {
        for (QObject *child : link->children()) {
            if (child->inherits("QQuickToolTip"))
                return child;
        }
        return nullptr;
    }

    // The document page as a course document opens it, copying allowed or forbidden.
    bool load(ScreenHarness &screen, bool protectedCopy, QString *error, const QString &pdf = QString())
    {
        SettingsStore::standard().setValue(ProtectionSettings::preventCopyPasteKey(), protectedCopy);
        Document document;
        document.url = QUrl::fromLocalFile(pdf.isEmpty() ? m_pdf : pdf);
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
    static bool lastPageShown(ScreenHarness &screen, QQuickItem *flickable, bool protectedCopy,
                              int pages = pageCount)
    {
        for (QQuickItem *item : ScreenHarness::allItems(flickable)) {
            const bool last =
                protectedCopy
                    ? item->objectName() == QStringLiteral("page_%1").arg(pages - 1)
                    : QByteArray(item->metaObject()->className()).startsWith("QQuickPdfPageImage") &&
                          item->property("currentFrame").toInt() == pages - 1;
            if (!last || !item->isVisible())
                continue;
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (box.intersects(QRectF(0, 0, screen.view()->width(), screen.view()->height())))
                return true;
        }
        return false;
    }

    // The page (counted from 0) drawn across the middle of the window; -1 when none is.
    static int pageAtMiddle(ScreenHarness &screen, QQuickItem *flickable, bool protectedCopy)
    {
        const QPointF middle(screen.view()->width() / 2.0, screen.view()->height() / 2.0);
        for (QQuickItem *item : ScreenHarness::allItems(flickable)) {
            int page = -1;
            if (protectedCopy && item->objectName().startsWith(QLatin1String("page_")))
                page = item->objectName().mid(5).toInt();
            else if (!protectedCopy &&
                     QByteArray(item->metaObject()->className()).startsWith("QQuickPdfPageImage"))
                page = item->property("currentFrame").toInt();
            if (page < 0 || !item->isVisible())
                continue;
            if (item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).contains(middle))
                return page;
        }
        return -1;
    }

    // How far down the view is: its top's distance from the content's (a list's origin moves as it
    // learns its rows' heights).
    static qreal contentY(QQuickItem *flickable)
    {
        return flickable->property("contentY").toReal() - flickable->property("originY").toReal();
    }
    static bool near(qreal a, qreal b) { return qAbs(a - b) < 1; }

    // Runs the event loop until `holds()`, looking after each turn, not after QtTest's pause between
    // turns: what the test does next comes before the window's next frame, as a learner's next key
    // may on a busy machine. False after ten seconds.
    template <class Holds> static bool turnUntil(Holds holds)
    {
        QTimer wake;
        wake.start(20);
        QDeadlineTimer deadline(10000);
        while (!holds()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
        return true;
    }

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
    bool openView(ScreenHarness &screen, bool protectedCopy, QQuickItem **flickable,
                  const QString &pdf = QString())
    {
        QString error;
        if (!load(screen, protectedCopy, &error, pdf)) {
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
        m_longPdf = m_folders->filePath(QStringLiteral("long-reference.pdf"));
        writeLongReference(m_longPdf);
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

    // A link on a page says where it goes in the app's language, under the pointer: the page for a
    // link inside the document (never QtPdf's "Page 3 location 56.7, 448.5 zoom 1"), the address for
    // one out of it.
    void hoveredLinkSaysWhereItGoes()
    {
        ScreenHarness screen;
        QQuickItem *flickable = nullptr;
        QVERIFY(openView(screen, false, &flickable, writeLinkedPdf()));
        QList<QQuickItem *> links;
        QTRY_VERIFY_WITH_TIMEOUT((links = pdfLinks(flickable)).size() >= 4, 20000);
        const QStringList addresses{guideAddress().toString(), notesAddress().toString(),
                                    fileAddress().toString()};
        QQuickItem *inside = nullptr;
        for (QQuickItem *link : links) {
            QObject *tip = tipOf(link);
            QVERIFY(tip);
            const QString text = tip->property("text").toString();
            QVERIFY2(!text.contains(QLatin1String("location")) && !text.contains(QLatin1String("zoom")),
                     qPrintable(text));
            if (link->property("page").toInt() >= 0) {
                QCOMPARE(text, qtTrId("pdfLinkToPage").arg(3));
                inside = link;
            } else {
                QVERIFY2(addresses.contains(text), qPrintable(text));
            }
        }
        QVERIFY(inside);
        // Shown under the pointer, as it is written. The view may lay its pages out anew while it
        // settles into its fitted scale (its links with them): the pointer follows the link there is.
        QPointer<QObject> tip;
        QPoint last;
        const auto pointAtLink = [&] {
            for (QQuickItem *link : pdfLinks(flickable)) {
                if (link->property("page").toInt() < 0)
                    continue;
                const QPoint over =
                    link->mapToScene(QPointF(link->width() / 2, link->height() / 2)).toPoint();
                if (over != last) {
                    QTest::mouseMove(screen.view(), over - QPoint(3, 3));
                    QTest::mouseMove(screen.view(), over);
                    last = over;
                }
                tip = tipOf(link);
                return tip && tip->property("visible").toBool();
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(pointAtLink(), 20000);
        QCOMPARE(tip->property("text").toString(), qtTrId("pdfLinkToPage").arg(3));
    }

    // A link out of the document goes through the browser opener when it is http or https, and a file:
    // link opens nothing (it would open a file of the device); QtPdf's own way to the desktop is never
    // taken. A link to a page still goes to that page.
    void linksOutOpenUnderTheLinkRule()
    {
        RecordingBrowser browser;
        SharedOverride<BrowserOpener> browserOverride(browser);
        DesktopOpenings desktop;
        ScreenHarness screen;
        QQuickItem *flickable = nullptr;
        QVERIFY(openView(screen, false, &flickable, writeLinkedPdf()));
        QTRY_VERIFY_WITH_TIMEOUT(pdfLinks(flickable).size() >= 4, 20000);

        QTRY_VERIFY_WITH_TIMEOUT(shownLink(flickable, fileAddress()), 20000);
        QVERIFY(tapLink(screen, flickable, fileAddress()));
        QTRY_VERIFY_WITH_TIMEOUT(shownLink(flickable, notesAddress()), 20000);
        QVERIFY(tapLink(screen, flickable, notesAddress()));
        QTRY_VERIFY_WITH_TIMEOUT(shownLink(flickable, guideAddress()), 20000);
        QVERIFY(tapLink(screen, flickable, guideAddress()));
        QTRY_COMPARE(browser.opened, (QList<QUrl>{notesAddress(), guideAddress()}));
        QCOMPARE(desktop.opened, QList<QUrl>());

        // The glossary link goes to the third page, inside the view.
        QList<QQuickItem *> inside;
        for (QQuickItem *link : pdfLinks(flickable))
            if (link->property("page").toInt() == 2)
                inside.append(link);
        QCOMPARE(inside.size(), 1);
        const QPointF centre =
            inside.first()->mapToScene(QPointF(inside.first()->width() / 2, inside.first()->height() / 2));
        QTest::mouseClick(screen.view(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QTRY_VERIFY_WITH_TIMEOUT(
            pageAtMiddle(screen, flickable, false) == 2 ||
                screen.item(QStringLiteral("standardView"))->property("currentPage").toInt() == 2,
            10000);
        QCOMPARE(browser.opened.size(), 2);
        QCOMPARE(desktop.opened, QList<QUrl>());
    }

    // Zooming keeps the page being read in view: Ctrl++ on the last page of a long reference whose
    // pages differ in height still shows the last page in the middle, and so does Ctrl++ and Ctrl+-
    // on a page in its middle; zoomed, the page is wider than the window.
    void zoomKeepsThePageInView_data() { bothViews_data(); }
    void zoomKeepsThePageInView()
    {
        QFETCH(bool, protectedCopy);
        ScreenHarness screen;
        QQuickItem *flickable = nullptr;
        QVERIFY(openView(screen, protectedCopy, &flickable, m_longPdf));
        const qreal fitted = widestPage(flickable);

        QTest::keyClick(screen.view(), Qt::Key_End);
        QTRY_VERIFY_WITH_TIMEOUT(lastPageShown(screen, flickable, protectedCopy, longPageCount), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(pageAtMiddle(screen, flickable, protectedCopy), longPageCount - 1, 30000);
        QTest::keyClick(screen.view(), Qt::Key_Plus, Qt::ControlModifier);
        QTRY_VERIFY(widestPage(flickable) > fitted * 1.2);
        QTRY_COMPARE_WITH_TIMEOUT(pageAtMiddle(screen, flickable, protectedCopy), longPageCount - 1, 30000);
        QTest::keyClick(screen.view(), Qt::Key_0, Qt::ControlModifier);
        QTRY_COMPARE(qRound(widestPage(flickable)), qRound(fitted));
        QTRY_COMPARE_WITH_TIMEOUT(pageAtMiddle(screen, flickable, protectedCopy), longPageCount - 1, 30000);

        // A page in the middle of the document, among pages of another height before it.
        QTest::keyClick(screen.view(), Qt::Key_Home);
        QTRY_VERIFY_WITH_TIMEOUT(pageAtMiddle(screen, flickable, protectedCopy) >= 0 &&
                                     pageAtMiddle(screen, flickable, protectedCopy) < longPageCount / 3,
                                 30000);
        for (int step = 0; step < 40 && pageAtMiddle(screen, flickable, protectedCopy) < longPageCount / 2;
             ++step) {
            QTest::keyClick(screen.view(), Qt::Key_PageDown);
            QTRY_VERIFY(pageAtMiddle(screen, flickable, protectedCopy) >= 0);
        }
        const int reading = pageAtMiddle(screen, flickable, protectedCopy);
        QVERIFY2(reading >= longPageCount / 3, qPrintable(QString::number(reading)));
        // Twice, the second as soon as the first has moved the page sideways to keep its place in the
        // middle: the view is then on its way back to the page, which it reaches at its next frame.
        const qreal unzoomedX = flickable->property("contentX").toReal();
        QTest::keyClick(screen.view(), Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(turnUntil([&] { return flickable->property("contentX").toReal() > unzoomedX + 1; }));
        QTest::keyClick(screen.view(), Qt::Key_Plus, Qt::ControlModifier);
        QTRY_VERIFY(widestPage(flickable) > fitted * 1.4);
        QTRY_COMPARE_WITH_TIMEOUT(pageAtMiddle(screen, flickable, protectedCopy), reading, 30000);
        QTest::keyClick(screen.view(), Qt::Key_Minus, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(pageAtMiddle(screen, flickable, protectedCopy), reading, 30000);
    }
};

VELMORA_TEST_MAIN(tst_PdfReading)
#include "tst_PdfReading.moc"
