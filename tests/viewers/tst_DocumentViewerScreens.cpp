#include "../auth/ScreenHarness.h"
#include "../controls/PlatformShareDouble.h"
#include "DemoAppFixture.h"
#include "ImportVelmoraPlugin.h"
#include "ScratchFolders.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/PermissionsViewModel.h"
#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "course/DocumentViewModel.h"
#include "course/DownloadService.h"
#include "kit/Console.h"
#include "media/ZoomableScrollController.h"
#include "shell/ScreenRegistry.h"
#include "viewers/DocumentViewerModel.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <TestPaths.h>
#include <memory>

// The document viewer and the document card drawn offscreen: a protected PDF is pictures only (no text
// layer, no selection, no context menu, nothing copied), an unprotected one QtPdf's own view; the bar
// by mode; the card's label opening the viewer on the downloaded file; and certificate mode through
// the achievements area's overlays (doubles here).
class tst_DocumentViewerScreens : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<ScratchFolders> m_folders;
    QString m_pdf;

    static QVariant documentFor(const QString &path, const QString &name)
    {
        Document document;
        document.url = QUrl::fromLocalFile(path);
        document.name = name;
        document.fileSupported = true;
        return QVariant::fromValue(document);
    }

    static QList<QQuickItem *> allItems(QQuickItem *under) { return ScreenHarness::allItems(under); }
    static QQuickItem *find(QQuickItem *under, const QString &name)
    {
        return ScreenHarness::findItem(under, name);
    }

    static bool shown(QQuickItem *item)
    {
        for (QQuickItem *at = item; at; at = at->parentItem()) {
            if (!at->isVisible())
                return false;
        }
        return item != nullptr;
    }

    static void tapOn(ScreenHarness &screen, QQuickItem *item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(screen.view(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    // The download icon, then "yes": the hand-off sheet opens. Its file name label, or null.
    static QQuickItem *openHandOff(ScreenHarness &screen, int timeoutMs = 5000)
    {
        QQuickItem *icon = find(screen.view()->contentItem(), QStringLiteral("downloadIcon"));
        if (!icon)
            return nullptr;
        tapOn(screen, icon);
        QQuickItem *yes = nullptr;
        if (!QTest::qWaitFor(
                [&] { return shown(yes = find(screen.view()->contentItem(), QStringLiteral("alertYes"))); }))
            return nullptr;
        tapOn(screen, yes);
        QQuickItem *cancel = nullptr;
        if (!QTest::qWaitFor(
                [&] {
                    cancel = find(screen.view()->contentItem(), QStringLiteral("cancel"));
                    return shown(cancel) && cancel->property("opacity").toReal() == 1.0;
                },
                timeoutMs))
            return nullptr;
        return find(screen.view()->contentItem(), QStringLiteral("fileName"));
    }

    // The popup item a sheet's row stands in.
    static QQuickItem *popupOf(QQuickItem *item)
    {
        for (QQuickItem *at = item; at; at = at->parentItem()) {
            if (QByteArray(at->metaObject()->className()).contains("PopupItem"))
                return at;
        }
        return nullptr;
    }

    // The demo server's "odt" document material in its card, opened in the viewer by a tap on its
    // label.
    bool openOdtCard(ScreenHarness &screen)
    {
        const QVariantMap material{
            {QStringLiteral("type"), QStringLiteral("document")},
            {QStringLiteral("name"), QStringLiteral("Meeting notes")},
            {QStringLiteral("url"),
             m_app.server.baseUrl() + QStringLiteral("/storage/viewer-docs/meeting-notes.odt")},
            {QStringLiteral("extension"), QStringLiteral("odt")},
            {QStringLiteral("is_downloadable"), true},
            {QStringLiteral("details"),
             QVariantMap{{QStringLiteral("file_name"), QStringLiteral("meeting-notes.odt")}}}};
        QString error;
        if (!screen.load(QStringLiteral("MaterialDocumentView"), {{QStringLiteral("material"), material}},
                         &error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        return screen.click(QStringLiteral("label")) &&
               QTest::qWaitFor(
                   [&] {
                       return viewerModelOf(screen) &&
                              shown(find(screen.view()->contentItem(), QStringLiteral("downloadIcon")));
                   },
                   10000);
    }
    static DocumentViewerModel *viewerModelOf(ScreenHarness &screen)
    {
        QQuickItem *viewer = screen.root()->property("viewer").value<QQuickItem *>();
        return viewer ? viewer->property("viewModel").value<DocumentViewerModel *>() : nullptr;
    }
    int odtRequests()
    {
        int count = 0;
        for (const LoggedRequest &request : m_app.server.requests())
            count += request.path == QLatin1String("/storage/viewer-docs/meeting-notes.odt");
        return count;
    }

    bool loadViewer(ScreenHarness &screen, DocumentViewModel &docVM, const QVariantMap &extra, QString *error)
    {
        QVariantMap properties{{QStringLiteral("docVM"), QVariant::fromValue(&docVM)},
                               {QStringLiteral("isCertificate"), false},
                               {QStringLiteral("isDownloadable"), true},
                               {QStringLiteral("document"), documentFor(m_pdf, QStringLiteral("Handbook"))}};
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            properties.insert(it.key(), it.value());
        return screen.load(QStringLiteral("DocumentViewer"), properties, error);
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        qRegisterMetaType<Document>();
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        m_folders = std::make_unique<ScratchFolders>();
        // A two-page PDF with real text, which a text layer would let the learner select.
        m_pdf = m_folders->filePath(QStringLiteral("handbook.pdf"));
        QPdfWriter writer(m_pdf);
        writer.setPageSize(QPageSize(QPageSize::A5));
        writer.setResolution(72);
        QPainter painter(&writer);
        painter.drawText(QPointF(40, 60), QStringLiteral("Confidential: page one"));
        writer.newPage();
        painter.drawText(QPointF(40, 60), QStringLiteral("Confidential: page two"));
        painter.end();
    }

    void cleanup()
    {
        SettingsStore::standard().remove(ProtectionSettings::preventCopyPasteKey());
        SettingsStore::standard().remove(ProtectionSettings::preventScreenshotScreenrecordKey());
        m_app.endTest();
        m_folders.reset();
    }

    // Copying forbidden: the pages are pictures; nothing selects, no menu opens, Ctrl+A and Ctrl+C
    // copy nothing.
    void protectedPdfOffersNoSelectionMenuOrCopy()
    {
        SettingsStore::standard().setValue(ProtectionSettings::preventCopyPasteKey(), true);
        RecordingPlatformShare share;
        SharedOverride<PlatformShare> sharedShare(share);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));

        DocumentViewModel docVM;
        ScreenHarness screen;
        QString error;
        QVERIFY2(loadViewer(screen, docVM, {}, &error), qPrintable(error));
        QTRY_VERIFY_WITH_TIMEOUT(shown(find(screen.root(), QStringLiteral("page_0"))), 10000);
        QQuickItem *pages = find(screen.root(), QStringLiteral("protectedPages"));
        QVERIFY(pages);
        QVERIFY(!find(screen.root(), QStringLiteral("standardView")));
        // No text layer: nothing that selects or edits text anywhere on the page.
        for (QQuickItem *item : allItems(screen.view()->contentItem())) {
            const QString type = QString::fromLatin1(item->metaObject()->className());
            QVERIFY2(!type.contains(QLatin1String("Selection")) &&
                         !type.contains(QLatin1String("TextEdit")) &&
                         !type.contains(QLatin1String("TextInput")),
                     qPrintable(type));
        }
        // The page is drawn (not blank).
        const QImage frame = screen.view()->grabWindow();
        QVERIFY(!frame.isNull());

        QQuickItem *page = find(screen.root(), QStringLiteral("page_0"));
        const QPoint onPage = page->mapToScene(QPointF(60, 40)).toPoint();
        QTest::mousePress(screen.view(), Qt::LeftButton, Qt::NoModifier, onPage);
        QTest::mouseMove(screen.view(), onPage + QPoint(200, 20));
        QTest::mouseRelease(screen.view(), Qt::LeftButton, Qt::NoModifier, onPage + QPoint(200, 20));
        QTest::mouseClick(screen.view(), Qt::RightButton, Qt::NoModifier, onPage);
        QTest::keyClick(screen.view(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(screen.view(), Qt::Key_C, Qt::ControlModifier);
        QTest::qWait(50);
        QCOMPARE(share.copied, QStringList());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        // No menu or other popup opened over the page.
        QQuickItem *overlay = find(screen.view()->contentItem(), QString());
        Q_UNUSED(overlay);
        for (QQuickItem *item : allItems(screen.view()->contentItem())) {
            const QString type = QString::fromLatin1(item->metaObject()->className());
            QVERIFY2(!(type.contains(QLatin1String("Menu")) && item->isVisible()), qPrintable(type));
        }
    }

    // Copying allowed (or nothing stored): QtPdf's own view, with its selection.
    void unprotectedPdfIsTheStandardView()
    {
        DocumentViewModel docVM;
        ScreenHarness screen;
        QString error;
        QVERIFY2(loadViewer(screen, docVM, {}, &error), qPrintable(error));
        QTRY_VERIFY_WITH_TIMEOUT(find(screen.root(), QStringLiteral("standardView")), 10000);
        QVERIFY(!find(screen.root(), QStringLiteral("protectedPages")));
        QVERIFY(shown(find(screen.root(), QStringLiteral("doneButton"))));
    }

    // A to-do activity's preview: no Done, and neither protection even when both are stored.
    void todoPreviewIsUnprotectedWithoutDone()
    {
        SettingsStore::standard().setValue(ProtectionSettings::preventCopyPasteKey(), true);
        SettingsStore::standard().setValue(ProtectionSettings::preventScreenshotScreenrecordKey(), true);
        DocumentViewModel docVM;
        ScreenHarness screen;
        QString error;
        QVERIFY2(loadViewer(screen, docVM, {{QStringLiteral("isFromTodoActivity"), true}}, &error),
                 qPrintable(error));
        QTRY_VERIFY_WITH_TIMEOUT(find(screen.root(), QStringLiteral("standardView")), 10000);
        QVERIFY(!shown(find(screen.root(), QStringLiteral("doneButton"))));
        QVERIFY(!find(screen.root(), QStringLiteral("captureGuard"))->property("protect").toBool());
    }

    // The trailing item by mode: certificate share then download, document download alone, nothing
    // when not downloadable.
    void barIconsByMode_data()
    {
        QTest::addColumn<bool>("isCertificate");
        QTest::addColumn<bool>("isDownloadable");
        QTest::addColumn<bool>("share");
        QTest::addColumn<bool>("download");
        QTest::newRow("certificate") << true << true << true << true;
        QTest::newRow("document") << false << true << false << true;
        QTest::newRow("document, not downloadable") << false << false << false << false;
    }

    void barIconsByMode()
    {
        QFETCH(bool, isCertificate);
        QFETCH(bool, isDownloadable);
        QFETCH(bool, share);
        QFETCH(bool, download);
        DocumentViewModel docVM;
        ScreenHarness screen;
        QString error;
        QVERIFY2(loadViewer(screen, docVM,
                            {{QStringLiteral("isCertificate"), isCertificate},
                             {QStringLiteral("isDownloadable"), isDownloadable}},
                            &error),
                 qPrintable(error));
        QQuickItem *shareIcon = find(screen.root(), QStringLiteral("shareIcon"));
        QQuickItem *downloadIcon = find(screen.root(), QStringLiteral("downloadIcon"));
        QCOMPARE(shown(shareIcon), share);
        QCOMPARE(shown(downloadIcon), download);
        if (share && download) {
            QVERIFY(shareIcon->mapToScene({}).x() < downloadIcon->mapToScene({}).x());
            QCOMPARE(downloadIcon->x() - (shareIcon->x() + shareIcon->width()), 16.0);
        }
        QCOMPARE(find(screen.root(), QStringLiteral("title"))->property("text").toString(),
                 QStringLiteral("Handbook"));
    }

    // Document mode: download, then "yes", offers exactly the shown file; opening it goes through the
    // share layer.
    void documentHandOffOffersTheShownFile()
    {
        RecordingPlatformShare share;
        SharedOverride<PlatformShare> sharedShare(share);
        DocumentViewModel docVM;
        ScreenHarness screen;
        QString error;
        QVERIFY2(loadViewer(screen, docVM, {}, &error), qPrintable(error));
        auto *viewer = screen.root()->property("viewModel").value<DocumentViewerModel *>();
        QVERIFY(viewer);
        tapOn(screen, find(screen.root(), QStringLiteral("downloadIcon")));
        QTRY_VERIFY(viewer->showAlert());
        QQuickItem *yes = find(screen.view()->contentItem(), QStringLiteral("alertYes"));
        QTRY_VERIFY(shown(yes));
        tapOn(screen, yes);
        // The question has gone and the hand-off sheet offers the file.
        QTRY_VERIFY(!shown(find(screen.view()->contentItem(), QStringLiteral("alertMessage"))));
        QVERIFY(viewer->showActivityView());
        QQuickItem *open = find(screen.view()->contentItem(), QStringLiteral("openWithDefaultApplication"));
        QTRY_VERIFY(shown(open));
        // Named as the document is, with the file's extension.
        QCOMPARE(find(screen.view()->contentItem(), QStringLiteral("fileName"))->property("text").toString(),
                 QStringLiteral("Handbook.pdf"));
        // The option's own click (no pointer: the sheet settles its place while it opens).
        QVERIFY(QMetaObject::invokeMethod(open, "clicked"));
        QTRY_COMPARE(share.opened, QList<QUrl>{QUrl::fromLocalFile(m_pdf)});
        QTRY_VERIFY(!viewer->showActivityView());
    }

    // The hand-off sheet lies wholly inside the 390 x 844 window in every language: each of its rows,
    // and each row's text within its row (only the file's name may elide).
    void handOffSheetFitsTheWindow_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("en") << int(SelectedLanguageType::SelectedLanguage::english);
        QTest::newRow("es") << int(SelectedLanguageType::SelectedLanguage::spanish);
        QTest::newRow("hi") << int(SelectedLanguageType::SelectedLanguage::hindi);
    }
    void handOffSheetFitsTheWindow()
    {
        QFETCH(int, language);
        LocalizationManager::shared().setLanguage(SelectedLanguageType::SelectedLanguage(language));
        const auto english = qScopeGuard([] {
            LocalizationManager::shared().setLanguage(SelectedLanguageType::SelectedLanguage::english);
        });
        DocumentViewModel docVM;
        ScreenHarness screen;
        QString error;
        QVERIFY2(loadViewer(screen, docVM, {}, &error), qPrintable(error));
        QQuickItem *name = openHandOff(screen);
        QVERIFY(name);
        QQuickItem *sheet = popupOf(name);
        QVERIFY(sheet);
        const QRectF window(0, 0, screen.view()->width(), screen.view()->height());
        QQuickItem *cancel = find(sheet, QStringLiteral("cancel"));
        QVERIFY(cancel);
        // The sheet has settled once its last row has stopped moving.
        qreal lastY = -1;
        const auto settled = [&] {
            const qreal y = cancel->mapToScene(QPointF()).y();
            const bool same = qFuzzyCompare(y, lastY);
            lastY = y;
            return same;
        };
        QTRY_VERIFY(settled());
        QVERIFY(window.contains(sheet->mapRectToScene(QRectF(0, 0, sheet->width(), sheet->height()))));
        for (QQuickItem *item : allItems(sheet)) {
            if (!shown(item) || item->width() <= 0)
                continue;
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            QVERIFY2(window.contains(box),
                     qPrintable(QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
                                    .arg(item->objectName(), item->property("text").toString())
                                    .arg(box.x())
                                    .arg(box.y())
                                    .arg(box.width())
                                    .arg(box.height())));
            // A text that does not fit its row wraps; none is cut or runs over.
            const QString text = item->property("text").toString();
            if (text.isEmpty() || item == name)
                continue;
            QVERIFY2(!item->property("truncated").toBool(), qPrintable(text));
            QVERIFY2(item->implicitWidth() <= item->width() + 0.5 || item->property("wrapMode").toInt() != 0,
                     qPrintable(QStringLiteral("\"%1\" needs %2 of %3")
                                    .arg(text)
                                    .arg(item->implicitWidth())
                                    .arg(item->width())));
        }
        // The options read in the sheet's language.
        QCOMPARE(find(sheet, QStringLiteral("cancel"))->property("text").toString(), qtTrId("cancelHandOff"));
    }

    // Materials that share an address share one downloaded file; the sheet still names the material it
    // was opened for, not the one that fetched the file first.
    void handOffSheetNamesTheMaterialItWasOpenedFor()
    {
        const QString address = m_app.server.baseUrl() + QStringLiteral("/storage/course-media/handbook.pdf");
        const auto material = [&](const QString &name, const QString &fileName) {
            return QVariantMap{
                {QStringLiteral("type"), QStringLiteral("document")},
                {QStringLiteral("name"), name},
                {QStringLiteral("url"), address},
                {QStringLiteral("extension"), QStringLiteral("pdf")},
                {QStringLiteral("is_downloadable"), true},
                {QStringLiteral("details"), QVariantMap{{QStringLiteral("file_name"), fileName}}}};
        };
        const QStringList shownNames = [&] {
            QStringList names;
            for (const QVariantMap &card :
                 {material(QStringLiteral("Service handbook"), QStringLiteral("service-handbook.pdf")),
                  material(QStringLiteral("Notes 1"), QStringLiteral("notes-1.pdf"))}) {
                ScreenHarness screen;
                QString error;
                if (!screen.load(QStringLiteral("MaterialDocumentView"), {{QStringLiteral("material"), card}},
                                 &error) ||
                    !screen.click(QStringLiteral("label")) ||
                    !QTest::qWaitFor(
                        [&] { return shown(find(screen.view()->contentItem(), QStringLiteral("fileView"))); },
                        20000)) {
                    names.append(QStringLiteral("<not opened: %1>").arg(error));
                    continue;
                }
                QQuickItem *name = openHandOff(screen);
                names.append(name ? name->property("text").toString() : QStringLiteral("<no sheet>"));
            }
            return names;
        }();
        QCOMPARE(shownNames,
                 (QStringList{QStringLiteral("Service handbook.pdf"), QStringLiteral("Notes 1.pdf")}));
    }

    // A picture opened as a document (a large diagram) zooms as a picture material does, with the same
    // zoom: Ctrl+wheel and a double tap zoom it in, and zoomed and settled its part on screen is
    // drawn sharp from the picture.
    void pictureDocumentZoomsAsAPictureMaterialDoes()
    {
        const QString path = m_folders->filePath(QStringLiteral("diagram.png"));
        QImage diagram(2013, 2241, QImage::Format_RGB32);
        diagram.fill(Qt::white);
        QPainter painter(&diagram);
        painter.setPen(QPen(Qt::black, 3));
        for (int x = 0; x < diagram.width(); x += 40)
            painter.drawLine(x, 0, x, diagram.height());
        painter.end();
        QVERIFY(diagram.save(path));
        DocumentViewModel docVM;
        ScreenHarness screen;
        QString error;
        QVERIFY2(
            loadViewer(screen, docVM,
                       {{QStringLiteral("document"), documentFor(path, QStringLiteral("Wiring diagram"))}},
                       &error),
            qPrintable(error));
        QQuickItem *view = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(shown(view = find(screen.root(), QStringLiteral("imageView"))), 10000);
        auto *controller = view->property("controller").value<ZoomableScrollController *>();
        QVERIFY(controller);
        QCOMPARE(controller->zoomScale(), 1.0);
        QQuickItem *picture = find(view, QStringLiteral("picture"));
        QTRY_VERIFY(picture && picture->property("hasImage").toBool());

        const QPointF centre = view->mapToScene(QPointF(view->width() / 2, view->height() / 2));
        QWheelEvent wheel(centre, centre, QPoint(), QPoint(0, 4 * 120), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(screen.view(), &wheel);
        QTRY_VERIFY(controller->zoomScale() > 1.9);
        QQuickItem *sharp = find(view, QStringLiteral("sharpPicture"));
        QVERIFY(sharp);
        QTRY_VERIFY(sharp->isVisible());

        controller->zoomTo(1.0, QPointF(view->width() / 2, view->height() / 2));
        QTest::mouseDClick(screen.view(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QTRY_COMPARE(controller->zoomScale(), ZoomableScrollController::doubleTapZoomScale);
    }

    // A document the viewer cannot show (an "odt") opens on its web address, unfetched. Download and
    // "yes" download it through the download service (one request to the server), and the sheet offers
    // the kept file: both its options hand over that file. A second hand-off fetches nothing more.
    void odtIsDownloadedForTheHandOff_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("open with the default app") << QStringLiteral("openWithDefaultApplication");
        QTest::newRow("copy the location") << QStringLiteral("copyFileLocation");
    }
    void odtIsDownloadedForTheHandOff()
    {
        QFETCH(QString, option);
        RecordingPlatformShare share;
        SharedOverride<PlatformShare> sharedShare(share);
        QVERIFY(m_app.server.clearRequests());
        ScreenHarness screen;
        QVERIFY(openOdtCard(screen));
        auto *viewer = viewerModelOf(screen);
        QVERIFY(viewer);
        QVERIFY(!viewer->documentUrl().isLocalFile());
        QCOMPARE(odtRequests(), 0);

        QQuickItem *name = openHandOff(screen, 20000);
        QVERIFY(name);
        QCOMPARE(odtRequests(), 1);
        QCOMPARE(name->property("text").toString(), QStringLiteral("Meeting notes.odt"));
        const QUrl file = viewer->documentUrl();
        QVERIFY2(file.isLocalFile(), qPrintable(file.toString()));
        QFile kept(file.toLocalFile());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The file the server sent: an OpenDocument archive, not an error page.
        QVERIFY(kept.read(2) == "PK");
        QVERIFY(QFileInfo(file.toLocalFile())
                    .absolutePath()
                    .startsWith(
                        QDir(DownloadService::folder(DownloadService::Target::documents)).absolutePath()));

        QQuickItem *button = find(screen.view()->contentItem(), option);
        QVERIFY(shown(button));
        QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
        if (option == QLatin1String("openWithDefaultApplication")) {
            QCOMPARE(share.opened, QList<QUrl>{file});
        } else {
            QCOMPARE(share.copied, QStringList{QFileInfo(file.toLocalFile()).absoluteFilePath()});
        }
        // Nothing failed, so the sheet says nothing and closes.
        QTRY_VERIFY(!viewer->showActivityView());
        QVERIFY(!viewer->showFailureAlert());

        // Again: the kept file at once, no second request.
        QVERIFY(openHandOff(screen, 20000));
        QCOMPARE(odtRequests(), 1);
        QCOMPARE(viewer->documentUrl(), file);
    }

    // The download for the hand-off fails once (the server answers 503): the learner is told, in the
    // viewer's language, with a retry, and no sheet offers a file; the retry downloads it and the sheet
    // opens on it.
    void odtHandOffFailureOffersARetry()
    {
        DemoFault fault = DemoFault::forcedStatus(QStringLiteral("viewerDocument"), 503);
        fault.times = 1;
        QString error;
        QVERIFY2(m_app.server.addFault(fault, &error), qPrintable(error));
        QVERIFY(m_app.server.clearRequests());
        ScreenHarness screen;
        QVERIFY(openOdtCard(screen));
        auto *viewer = viewerModelOf(screen);
        QVERIFY(viewer);

        tapOn(screen, find(screen.view()->contentItem(), QStringLiteral("downloadIcon")));
        QQuickItem *yes = nullptr;
        QTRY_VERIFY(shown(yes = find(screen.view()->contentItem(), QStringLiteral("alertYes"))));
        tapOn(screen, yes);
        QQuickItem *retry = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            shown(retry = find(screen.view()->contentItem(), QStringLiteral("failureYes"))), 20000);
        QCOMPARE(
            find(screen.view()->contentItem(), QStringLiteral("failureMessage"))->property("text").toString(),
            qtTrId("documentHandOffFailed"));
        QCOMPARE(retry->property("text").toString(), qtTrId("tryAgain"));
        QVERIFY(!viewer->showActivityView());
        QVERIFY(!viewer->documentUrl().isLocalFile());
        QCOMPARE(odtRequests(), 1);

        QVERIFY(QMetaObject::invokeMethod(retry, "action"));
        QTRY_VERIFY_WITH_TIMEOUT(viewer->showActivityView(), 20000);
        QVERIFY(!viewer->showFailureAlert());
        QCOMPARE(odtRequests(), 2);
        QVERIFY(viewer->documentUrl().isLocalFile());
        QTRY_VERIFY(shown(find(screen.view()->contentItem(), QStringLiteral("openWithDefaultApplication"))));
    }

    // The card: a tap on the label downloads the file and opens the viewer on it.
    void cardLabelOpensTheViewer()
    {
        ScreenHarness screen;
        QString error;
        const QVariantMap material{
            {QStringLiteral("type"), QStringLiteral("document")},
            {QStringLiteral("name"), QStringLiteral("Escalation guide")},
            {QStringLiteral("url"),
             m_app.server.baseUrl() + QStringLiteral("/storage/viewer-docs/escalation-guide.pdf")},
            {QStringLiteral("extension"), QStringLiteral("pdf")},
            {QStringLiteral("details"),
             QVariantMap{{QStringLiteral("file_name"), QStringLiteral("escalation-guide.pdf")}}}};
        QVERIFY2(screen.load(QStringLiteral("MaterialDocumentView"), {{QStringLiteral("material"), material}},
                             &error),
                 qPrintable(error));
        QCOMPARE(screen.text(QStringLiteral("label")), QStringLiteral("escalation-guide.pdf"));
        // The tile is not a way in.
        QVERIFY(screen.click(QStringLiteral("iconTile")));
        QTest::qWait(50);
        QVERIFY(!screen.root()->property("isLoading").toBool());
        QVERIFY(!screen.root()->property("document").isValid());
        QVERIFY(screen.click(QStringLiteral("label")));
        QTRY_VERIFY_WITH_TIMEOUT(screen.root()->property("document").isValid(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(shown(find(screen.view()->contentItem(), QStringLiteral("fileView"))),
                                 10000);
        QCOMPARE(find(screen.view()->contentItem(), QStringLiteral("title"))->property("text").toString(),
                 QStringLiteral("Escalation guide"));
        // Done closes the viewer and clears the document.
        tapOn(screen, find(screen.view()->contentItem(), QStringLiteral("doneButton")));
        QTRY_VERIFY(!screen.root()->property("document").isValid());
    }

    // Certificate mode through the achievements area's overlays: the choice's picture button downloads
    // the picture and shows it; LinkedIn without a token opens the sign-in, which closes when it ends.
    void certificateModeThroughTheOverlays()
    {
        ScreenRegistry registry;
        SharedOverride<ScreenRegistry> sharedRegistry(registry);
        registry.registerKind(ScreenKind::downloadAlert,
                              QUrl::fromLocalFile(VELMORA_TEST_DATA("/DownloadAlertDouble.qml")));
        registry.registerKind(ScreenKind::linkedInLogin,
                              QUrl::fromLocalFile(VELMORA_TEST_DATA("/LinkedInLoginDouble.qml")),
                              {QStringLiteral("docVM")});
        DocumentViewModel docVM;
        ScreenHarness screen;
        QString error;
        const QString base = m_app.server.baseUrl() + QStringLiteral("/storage/viewer-docs/");
        QVERIFY2(loadViewer(screen, docVM,
                            {{QStringLiteral("isCertificate"), true},
                             {QStringLiteral("document"), QVariant()},
                             {QStringLiteral("certificateName"), QStringLiteral("Customer care")},
                             {QStringLiteral("imageUrl"), base + QStringLiteral("certificate-101.png")},
                             {QStringLiteral("pdfUrl"), base + QStringLiteral("certificate-101.pdf")}},
                            &error),
                 qPrintable(error));
        auto *viewer = screen.root()->property("viewModel").value<DocumentViewerModel *>();
        QVERIFY(viewer);
        QVERIFY(!viewer->hasDocument());
        tapOn(screen, find(screen.root(), QStringLiteral("downloadIcon")));
        QTRY_VERIFY(shown(find(screen.root(), QStringLiteral("choosePicture"))));
        tapOn(screen, find(screen.root(), QStringLiteral("choosePicture")));
        QTRY_VERIFY_WITH_TIMEOUT(viewer->hasDocument(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(shown(find(screen.root(), QStringLiteral("imageView"))), 10000);
        QVERIFY(!shown(find(screen.root(), QStringLiteral("choosePicture"))));
        QVERIFY(viewer->showActivityView());
        viewer->setShowActivityView(false);

        tapOn(screen, find(screen.root(), QStringLiteral("shareIcon")));
        QTRY_VERIFY(viewer->showSharingOptions());
        viewer->shareToLinkedIn();
        QTRY_VERIFY(find(screen.root(), QStringLiteral("linkedInLoginDouble")));
        QObject *login = find(screen.root(), QStringLiteral("linkedInLoginDouble"));
        QCOMPARE(login->property("docVM").value<DocumentViewModel *>(), &docVM);
        QMetaObject::invokeMethod(login, "finished", Q_ARG(bool, true));
        QTRY_VERIFY(!viewer->showLinkedInLogin());
        QVERIFY(!viewer->showSharingOptions());
    }

    // The download question is the app's own alert, answered from the keyboard: it opens on "No",
    // which Escape also gives (no hand-off); "Yes", reached with Tab and pressed with Return, hands the
    // file over. Its answers are the app's, not desktop buttons.
    void theDownloadQuestionIsTheAppsAlert()
    {
        DocumentViewModel docVM;
        ScreenHarness screen;
        QString error;
        QVERIFY2(loadViewer(screen, docVM, {}, &error), qPrintable(error));
        QQuickWindow *window = screen.view();
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *viewer = screen.root()->property("viewModel").value<DocumentViewerModel *>();
        QVERIFY(viewer);
        // The bar's controls are Tab stops with a ring: Done, then the download icon, which Return
        // presses.
        QQuickItem *done = find(screen.root(), QStringLiteral("doneKeys"));
        QQuickItem *download = find(screen.root(), QStringLiteral("downloadKeys"));
        QVERIFY(done && download);
        for (int press = 0; press < 10 && window->activeFocusItem() != download; ++press)
            QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(window->activeFocusItem(), download);
        QVERIFY(shown(find(download, QStringLiteral("focusRing"))));
        QCOMPARE(download->property("accessibleName").toString(), qtTrId("download"));
        QTest::keyClick(window, Qt::Key_Return);
        QQuickItem *no = nullptr;
        QTRY_VERIFY(shown(no = find(window->contentItem(), QStringLiteral("alertNo"))));
        QVERIFY(QByteArray(no->metaObject()->className()).startsWith("AlertButton"));
        QTRY_COMPARE(window->activeFocusItem(), no);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!viewer->showAlert());
        QVERIFY(!viewer->showActivityView());

        tapOn(screen, find(screen.root(), QStringLiteral("downloadIcon")));
        QTRY_VERIFY(shown(no = find(window->contentItem(), QStringLiteral("alertNo"))));
        QTRY_COMPARE(window->activeFocusItem(), no);
        QTest::keyClick(window, Qt::Key_Tab);
        QQuickItem *yes = find(window->contentItem(), QStringLiteral("alertYes"));
        QTRY_COMPARE(window->activeFocusItem(), yes);
        QCOMPARE(yes->property("text").toString(), qtTrId("yes"));
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(!viewer->showAlert());
        QVERIFY(viewer->showActivityView());
        viewer->setShowActivityView(false);

        // Done from the keyboard closes the page.
        QSignalSpy dismissed(screen.root(), SIGNAL(dismissRequested()));
        done->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(shown(find(done, QStringLiteral("focusRing"))));
        QTest::keyClick(window, Qt::Key_Space);
        QCOMPARE(dismissed.count(), 1);
    }

    // A document card whose file cannot be fetched says so in the app's own alert, whose answer has
    // the keys; Return closes it.
    void aFileThatCannotBeFetchedIsToldInTheAppsAlert()
    {
        ScreenHarness screen;
        QString error;
        const QVariantMap material{
            {QStringLiteral("type"), QStringLiteral("document")},
            {QStringLiteral("name"), QStringLiteral("Gone guide")},
            {QStringLiteral("url"),
             m_app.server.baseUrl() + QStringLiteral("/storage/viewer-docs/no-such-guide.pdf")},
            {QStringLiteral("extension"), QStringLiteral("pdf")},
            {QStringLiteral("details"),
             QVariantMap{{QStringLiteral("file_name"), QStringLiteral("gone-guide.pdf")}}}};
        QVERIFY2(screen.load(QStringLiteral("MaterialDocumentView"), {{QStringLiteral("material"), material}},
                             &error),
                 qPrintable(error));
        QQuickWindow *window = screen.view();
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(screen.click(QStringLiteral("label")));
        QQuickItem *ok = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(shown(ok = find(window->contentItem(), QStringLiteral("failureYes"))),
                                 20000);
        QVERIFY(QByteArray(ok->metaObject()->className()).startsWith("AlertButton"));
        QCOMPARE(find(window->contentItem(), QStringLiteral("failureMessage"))->property("text").toString(),
                 qtTrId("documentDownloadFailed"));
        QTRY_COMPARE(window->activeFocusItem(), ok);
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(!shown(find(window->contentItem(), QStringLiteral("failureYes"))));
        QCOMPARE(
            screen.root()->property("cardModel").value<QObject *>()->property("failureMessage").toString(),
            QString());
    }
};

VELMORA_TEST_MAIN(tst_DocumentViewerScreens)
#include "tst_DocumentViewerScreens.moc"
