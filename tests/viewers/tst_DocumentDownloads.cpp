#include "DemoAppFixture.h"
#include "ScratchFolders.h"
#include "TestMain.h"

#include "base/Analytics.h"
#include "base/LocalizationManager.h"
#include "course/DocumentViewModel.h"
#include "course/DownloadService.h"
#include "kit/Console.h"
#include "viewers/DocumentViewController.h"
#include "viewers/DocumentViewerModel.h"
#include "viewers/MaterialDocumentModel.h"
#include "viewers/UltimateSecurePDFViewModel.h"

#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The document card, the protected view and the certificate download against the demo server's
// documents: one download per address, none for a file already kept, nothing kept for a refused one
// (and the learner told), two files of one name kept apart, and a certificate's picture and PDF
// fetched once each.
class tst_DocumentDownloads : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    std::unique_ptr<ScratchFolders> m_folders;
    QStringList m_console;

    QString document(const QString &path) const
    {
        return m_server.baseUrl() + QStringLiteral("/storage/viewer-docs/") + path;
    }

    // Requests for a path below /storage/viewer-docs/.
    int requestsFor(const QString &path)
    {
        int count = 0;
        for (const LoggedRequest &request : m_server.requests())
            count += request.path == QStringLiteral("/storage/viewer-docs/") + path;
        return count;
    }

    QVariantMap material(const QString &name, const QString &fileName, const QString &path,
                         const QString &extension = QStringLiteral("pdf")) const
    {
        QVariantMap details;
        if (!fileName.isEmpty())
            details.insert(QStringLiteral("file_name"), fileName);
        QVariantMap map{{QStringLiteral("type"), QStringLiteral("document")},
                        {QStringLiteral("url"), document(path)},
                        {QStringLiteral("extension"), extension},
                        {QStringLiteral("is_downloadable"), true},
                        {QStringLiteral("details"), details}};
        if (!name.isEmpty())
            map.insert(QStringLiteral("name"), name);
        return map;
    }

    static QStringList documentsFolder()
    {
        return QDir(DownloadService::folder(DownloadService::Target::documents)).entryList(QDir::Files);
    }

    static QString pdfTitle(const QUrl &file)
    {
        QPdfDocument pdf;
        pdf.load(file.toLocalFile());
        return pdf.metaData(QPdfDocument::MetaDataField::Title).toString();
    }

    // Taps the card and waits until the fetch has ended.
    static bool openAndWait(MaterialDocumentModel &card)
    {
        card.open();
        return QTest::qWaitFor([&] { return !card.isLoading(); }, 20000);
    }

private slots:
    void initTestCase()
    {
        Console::setSink([this](const QString &line) { m_console.append(line); });
        qRegisterMetaType<Document>();
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        m_folders = std::make_unique<ScratchFolders>();
        QVERIFY(m_server.clearRequests());
        m_console.clear();
    }

    void cleanup()
    {
        m_server.clearFaults();
        m_app.endTest();
        m_folders.reset();
    }

    // The first tap downloads and opens the kept file; the second opens it without a request.
    void documentOpensAfterOneDownload()
    {
        MaterialDocumentModel card;
        card.setMaterial(material(QStringLiteral("Escalation guide"), QStringLiteral("escalation-guide.pdf"),
                                  QStringLiteral("escalation-guide.pdf")));
        QCOMPARE(card.label(), QStringLiteral("escalation-guide.pdf"));
        QVERIFY(card.isDownloadable());
        card.open();
        QVERIFY(card.isLoading());
        QVERIFY(QTest::qWaitFor([&] { return card.hasDocument(); }, 20000));
        QVERIFY(!card.isLoading());
        const Document first = *card.document();
        QVERIFY(first.fileSupported);
        QCOMPARE(first.name, QStringLiteral("Escalation guide"));
        QVERIFY(first.url.isLocalFile());
        // Kept under the material's name, with the address's extension so that the viewer knows it.
        QCOMPARE(QFileInfo(first.url.toLocalFile()).fileName(), QStringLiteral("Escalation guide.pdf"));
        QCOMPARE(QFileInfo(first.url.toLocalFile()).absolutePath(),
                 QFileInfo(DownloadService::folder(DownloadService::Target::documents)).absoluteFilePath());
        QCOMPARE(pdfTitle(first.url), QStringLiteral("Escalation guide"));

        card.closeDocument();
        QVERIFY(!card.hasDocument());
        QVERIFY(openAndWait(card));
        QVERIFY(card.hasDocument());
        QCOMPARE(card.document()->url, first.url);
        QVERIFY(card.document()->id != first.id);
        QCOMPARE(requestsFor(QStringLiteral("escalation-guide.pdf")), 1);

        // A card made anew (the list scrolled it back) finds the kept file too.
        MaterialDocumentModel again;
        again.setMaterial(card.materialValue());
        QVERIFY(openAndWait(again));
        QCOMPARE(again.document()->url, first.url);
        QCOMPARE(requestsFor(QStringLiteral("escalation-guide.pdf")), 1);
    }

    // A 404 with an HTML page leaves nothing in the documents folder and tells the learner.
    void refusedDocumentLeavesNoFileAndTells()
    {
        MaterialDocumentModel card;
        QSignalSpy failed(&card, &MaterialDocumentModel::failed);
        card.setMaterial(material(QStringLiteral("Retired policy"), QStringLiteral("retired-policy.pdf"),
                                  QStringLiteral("retired-policy.pdf")));
        QVERIFY(openAndWait(card));
        QVERIFY(!card.hasDocument());
        QCOMPARE(failed.count(), 1);
        QVERIFY(!card.failureMessage().isEmpty());
        QCOMPARE(failed.first().first().toString(), card.failureMessage());
        QCOMPARE(documentsFolder(), QStringList());
        QVERIFY(m_console.contains(QStringLiteral("File can't be downloaded")));

        // Nothing was kept, so the next tap asks again (and is refused again).
        QVERIFY(openAndWait(card));
        QCOMPARE(requestsFor(QStringLiteral("retired-policy.pdf")), 2);
        QVERIFY(!card.hasDocument());
    }

    // Two materials of one name at two addresses open their own files.
    void twoDocumentsOfOneNameKeepTheirOwnFiles()
    {
        MaterialDocumentModel teamA;
        MaterialDocumentModel teamB;
        teamA.setMaterial(material(QStringLiteral("Checklist"), QStringLiteral("checklist.pdf"),
                                   QStringLiteral("team-a/checklist.pdf")));
        teamB.setMaterial(material(QStringLiteral("Checklist"), QStringLiteral("checklist.pdf"),
                                   QStringLiteral("team-b/checklist.pdf")));
        QVERIFY(openAndWait(teamA));
        QVERIFY(openAndWait(teamB));
        QVERIFY(teamA.hasDocument() && teamB.hasDocument());
        QVERIFY(teamA.document()->url != teamB.document()->url);
        QCOMPARE(pdfTitle(teamA.document()->url), QStringLiteral("Team A checklist"));
        QCOMPARE(pdfTitle(teamB.document()->url), QStringLiteral("Team B checklist"));

        // Each opens its own again, without a request.
        teamA.closeDocument();
        QVERIFY(openAndWait(teamA));
        QCOMPARE(pdfTitle(teamA.document()->url), QStringLiteral("Team A checklist"));
        QCOMPARE(requestsFor(QStringLiteral("team-a/checklist.pdf")), 1);
        QCOMPARE(requestsFor(QStringLiteral("team-b/checklist.pdf")), 1);
    }

    // Neither a name nor a file name: the file is kept under the address's name, not as the folder.
    void documentWithoutANameGetsOneFromItsAddress()
    {
        MaterialDocumentModel card;
        card.setMaterial(material(QString(), QString(), QStringLiteral("unnamed-notice.pdf")));
        QCOMPARE(card.label(), QStringLiteral("unnamed-notice.pdf"));
        QVERIFY(openAndWait(card));
        QVERIFY(card.hasDocument());
        QCOMPARE(QFileInfo(card.document()->url.toLocalFile()).fileName(),
                 QStringLiteral("unnamed-notice.pdf"));
        QVERIFY(QFileInfo(card.document()->url.toLocalFile()).isFile());
    }

    // A second tap while the file is on its way does nothing: one request, one document.
    void secondTapWhileFetchingDoesNothing()
    {
        MaterialDocumentModel card;
        QSignalSpy documents(&card, &MaterialDocumentModel::documentChanged);
        card.setMaterial(material(QStringLiteral("Floor plan"), QStringLiteral("floor-plan.png"),
                                  QStringLiteral("floor-plan.png"), QStringLiteral("PNG")));
        card.open();
        QVERIFY(card.isLoading());
        card.open();
        card.open();
        QVERIFY(QTest::qWaitFor([&] { return !card.isLoading(); }, 20000));
        QCOMPARE(documents.count(), 1);
        QCOMPARE(requestsFor(QStringLiteral("floor-plan.png")), 1);
    }

    // An "odt" material opens on its address at once: nothing fetched, nothing kept.
    void odtOpensItsAddressUnfetched()
    {
        MaterialDocumentModel card;
        card.setMaterial(material(QStringLiteral("Meeting notes"), QStringLiteral("meeting-notes.odt"),
                                  QStringLiteral("meeting-notes.odt"), QStringLiteral("ODT")));
        card.open();
        QVERIFY(!card.isLoading());
        QVERIFY(card.hasDocument());
        QCOMPARE(card.document()->url, QUrl(document(QStringLiteral("meeting-notes.odt"))));
        QVERIFY(!card.document()->fileSupported);
        QCOMPARE(card.document()->name, QStringLiteral("Meeting notes"));
        QCOMPARE(requestsFor(QStringLiteral("meeting-notes.odt")), 0);
        QCOMPARE(documentsFolder(), QStringList());
    }

    void cardLogsEachAppearance()
    {
        Analytics::shared().clear();
        MaterialDocumentModel card;
        card.cardAppeared();
        card.cardAppeared();
        int seen = 0;
        for (const Analytics::Event &event : Analytics::shared().events())
            seen += event.name == QLatin1String("CDOCVIEW") && event.parameters.isEmpty();
        QCOMPARE(seen, 2);
    }

    // The protected view fetches a web address once while it lives, and shows the failure state for a
    // refused one.
    void viewFetchesAnAddressOnce()
    {
        UltimateSecurePDFViewModel view;
        view.setUrl(QUrl(document(QStringLiteral("escalation-guide.pdf"))));
        QVERIFY(view.loading());
        QVERIFY(QTest::qWaitFor([&] { return !view.loading(); }, 20000));
        QVERIFY(view.pdfReady());
        QCOMPARE(view.pageCount(), 36);
        QVERIFY(!view.pdfSource().isEmpty());
        view.reload();
        QVERIFY(view.pdfReady());
        QCOMPARE(requestsFor(QStringLiteral("escalation-guide.pdf")), 1);

        view.setUrl(QUrl(document(QStringLiteral("retired-policy.pdf"))));
        QVERIFY(QTest::qWaitFor([&] { return !view.loading(); }, 20000));
        QVERIFY(view.failed());
        QCOMPARE(view.pageCount(), 0);
        QVERIFY(std::any_of(m_console.cbegin(), m_console.cend(), [](const QString &line) {
            return line.startsWith(QLatin1String("Failed to load PDF: "));
        }));
    }

    // Certificate mode: the picture and the PDF are downloaded once each into the documents folder,
    // shown and handed off; asking again uses the kept file.
    void certificateDownloadsEachFileOnce()
    {
        DocumentViewModel docVM;
        DocumentViewerModel viewer;
        viewer.setDocVM(&docVM);
        viewer.setIsCertificate(true);
        viewer.setIsDownloadable(true);
        viewer.setCertificateName(QStringLiteral("Customer care"));
        viewer.setImageUrl(document(QStringLiteral("certificate-101.png")));
        viewer.setPdfUrl(document(QStringLiteral("certificate-101.pdf")));

        for (int round = 0; round < 2; ++round) {
            viewer.tapDownloadIcon();
            QVERIFY(viewer.showCertDownloadAlert());
            viewer.downloadImage();
            QVERIFY(QTest::qWaitFor([&] { return !viewer.isLoading(); }, 20000));
            QVERIFY(viewer.hasDocument());
            QVERIFY(viewer.showActivityView());
            QVERIFY(!viewer.showCertDownloadAlert());
            QCOMPARE(viewer.title(), localized(QStringLiteral("certificate")));
            QCOMPARE(QFileInfo(viewer.documentUrl().toLocalFile()).fileName(),
                     QStringLiteral("Certificateof Customer care.certificate-101.png"));
            viewer.setShowActivityView(false);

            viewer.tapDownloadIcon();
            viewer.downloadPdf();
            QVERIFY(QTest::qWaitFor([&] { return !viewer.isLoading(); }, 20000));
            QCOMPARE(QFileInfo(viewer.documentUrl().toLocalFile()).fileName(),
                     QStringLiteral("Certificateof Customer care.certificate-101.pdf"));
            QCOMPARE(pdfTitle(viewer.documentUrl()), QStringLiteral("Certificate of completion"));
            viewer.setShowActivityView(false);
        }
        QCOMPARE(requestsFor(QStringLiteral("certificate-101.png")), 1);
        QCOMPARE(requestsFor(QStringLiteral("certificate-101.pdf")), 1);
    }

    // A certificate that cannot be downloaded ends the loading layer and is told.
    void certificateFailureIsTold()
    {
        DocumentViewModel docVM;
        DocumentViewerModel viewer;
        viewer.setDocVM(&docVM);
        viewer.setIsDownloadable(true);
        viewer.setCertificateName(QStringLiteral("Customer care"));
        viewer.setImageUrl(document(QStringLiteral("certificate-999.png")));
        viewer.tapDownloadIcon();
        viewer.downloadImage();
        QVERIFY(viewer.isLoading());
        QVERIFY(viewer.loadingShown());
        QVERIFY(QTest::qWaitFor([&] { return !viewer.isLoading(); }, 20000));
        QVERIFY(!viewer.loadingShown());
        QVERIFY(viewer.showFailureAlert());
        QVERIFY(!viewer.failureMessage().isEmpty());
        QVERIFY(!viewer.hasDocument());
        QVERIFY(!viewer.showActivityView());
        QCOMPARE(documentsFolder(), QStringList());
    }

    // The hand-off fetches into the temporary folder under the address's name, and refuses an error
    // page.
    void handOffKeepsOnlyAGoodReply()
    {
        DocumentViewController controller;
        QSignalSpy shared(&controller, &DocumentViewController::share);
        controller.setUrl(QUrl(document(QStringLiteral("team-b/checklist.pdf"))));
        QVERIFY(controller.isLoading());
        QVERIFY(shared.wait(20000));
        // The address's name (the temporary folder is the user's, so an earlier run's file of that
        // name from another address may be there: then the name takes a number).
        QVERIFY2(QRegularExpression(QStringLiteral("^checklist( \\([0-9]+\\))?\\.pdf$"))
                     .match(controller.fileName())
                     .hasMatch(),
                 qPrintable(controller.fileName()));
        QCOMPARE(QFileInfo(controller.file().toLocalFile()).absolutePath(),
                 QFileInfo(DownloadService::folder(DownloadService::Target::temporary)).absoluteFilePath());
        QCOMPARE(pdfTitle(controller.file()), QStringLiteral("Team B checklist"));

        controller.setUrl(QUrl(document(QStringLiteral("retired-policy.pdf"))));
        QVERIFY(QTest::qWaitFor([&] { return !controller.isLoading(); }, 20000));
        QVERIFY(controller.file().isEmpty());
        QVERIFY(!controller.failureMessage().isEmpty());
        QCOMPARE(shared.count(), 1);
        QVERIFY(!QFileInfo::exists(QDir(DownloadService::folder(DownloadService::Target::temporary))
                                       .filePath(QStringLiteral("retired-policy.pdf"))));
    }
};

VELMORA_TEST_MAIN(tst_DocumentDownloads)
#include "tst_DocumentDownloads.moc"
