#include "SharedOverride.h"
#include "TestMain.h"

#include "app/PermissionsViewModel.h"
#include "base/LocalizationManager.h"
#include "base/MemorySecureStore.h"
#include "base/SecureStore.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "viewers/DocumentViewerModel.h"

#include <QSignalSpy>
#include <QtTest>

// The document viewer's rules without its page: the starting values, the state table (what each tap,
// answer and share result does to the flags), the protection switches and the certificate file name.
class tst_DocumentViewerModel : public QObject {
    Q_OBJECT

    std::unique_ptr<MemorySecureStore> m_secrets;
    std::unique_ptr<SharedOverride<SecureStore>> m_sharedSecrets;

    // The flags as one line, for the table's expectations.
    static QString flags(const DocumentViewerModel &model)
    {
        QStringList on;
        if (model.showSharingOptions())
            on << QStringLiteral("sharing");
        if (model.showLinkedInLogin())
            on << QStringLiteral("login");
        if (model.showActivityView())
            on << QStringLiteral("activity");
        if (model.showCertDownloadAlert())
            on << QStringLiteral("choice");
        if (model.showAlert())
            on << QStringLiteral("alert");
        if (model.isLoading())
            on << QStringLiteral("loading");
        on << (model.currentAlert() == AlertSelectors::DocumentAlert::downloadDocument
                   ? QStringLiteral("question")
                   : QStringLiteral("result"));
        return on.join(QLatin1Char(' '));
    }

    static void apply(DocumentViewerModel &model, DocumentViewModel &docVM, const QString &step)
    {
        if (step == QLatin1String("share"))
            model.tapShareIcon();
        else if (step == QLatin1String("download"))
            model.tapDownloadIcon();
        else if (step == QLatin1String("yes"))
            model.answerDownloadQuestion(true);
        else if (step == QLatin1String("no"))
            model.answerDownloadQuestion(false);
        else if (step == QLatin1String("closeAlert"))
            model.alertClosed();
        else if (step == QLatin1String("closeChoice"))
            model.setShowCertDownloadAlert(false);
        else if (step == QLatin1String("image"))
            model.downloadImage();
        else if (step == QLatin1String("linkedIn"))
            model.shareToLinkedIn();
        else if (step == QLatin1String("instagram"))
            model.shareToInstagram();
        else if (step == QLatin1String("signedIn"))
            model.linkedInLoginEnded(true);
        else if (step == QLatin1String("loginCancelled"))
            model.linkedInLoginEnded(false);
        else if (step == QLatin1String("token"))
            docVM.setLinkedInAccessToken(QStringLiteral("li-token"));
        else if (step == QLatin1String("shareStarts"))
            emit docVM.isShareSuccess(false);
        else if (step == QLatin1String("shareSucceeds")) {
            emit docVM.isShareSuccess(true);
            emit docVM.shareFinished(true);
        } else if (step == QLatin1String("shareFails")) {
            emit docVM.isShareSuccess(false);
            emit docVM.shareFinished(false);
        } else if (step == QLatin1String("closeActivity"))
            model.setShowActivityView(false);
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
    }

    void init()
    {
        m_secrets = std::make_unique<MemorySecureStore>();
        m_sharedSecrets = std::make_unique<SharedOverride<SecureStore>>(*m_secrets);
        SettingsStore::standard().remove(ProtectionSettings::preventCopyPasteKey());
        SettingsStore::standard().remove(ProtectionSettings::preventScreenshotScreenrecordKey());
    }

    void cleanup()
    {
        m_sharedSecrets.reset();
        m_secrets.reset();
    }

    void startingValues()
    {
        DocumentViewerModel model;
        QCOMPARE(model.currentAlert(), AlertSelectors::DocumentAlert::downloadDocument);
        QVERIFY(model.isCertificate());
        QVERIFY(!model.isDownloadable());
        QVERIFY(!model.isFromTodoActivity());
        QVERIFY(!model.hasDocument());
        QCOMPARE(model.title(), QString());
        QCOMPARE(flags(model), QStringLiteral("question"));
        QVERIFY(!model.loadingShown());
        QVERIFY(!model.showFailureAlert());
        QVERIFY(model.showDoneButton());
    }

    // Each row: the mode, the steps in order, and the flags afterwards.
    void stateTable_data()
    {
        QTest::addColumn<bool>("isCertificate");
        QTest::addColumn<bool>("isDownloadable");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expected");

        const bool certificate = true;
        const bool document = false;
        QTest::newRow("document: download asks")
            << document << true << QStringList{"download"} << QStringLiteral("alert question");
        QTest::newRow("document: yes opens the hand-off")
            << document << true << QStringList{"download", "yes"} << QStringLiteral("activity question");
        QTest::newRow("document: no changes nothing")
            << document << true << QStringList{"download", "no"} << QStringLiteral("question");
        QTest::newRow("document: not downloadable, the icon does nothing")
            << document << false << QStringList{"download"} << QStringLiteral("question");
        QTest::newRow("document: the share icon is not there")
            << document << true << QStringList{"share"} << QStringLiteral("question");
        QTest::newRow("certificate: download opens the choice")
            << certificate << true << QStringList{"download"} << QStringLiteral("choice question");
        QTest::newRow("certificate: share closes the choice")
            << certificate << true << QStringList{"download", "share"} << QStringLiteral("sharing question");
        QTest::newRow("certificate: download closes the share options")
            << certificate << true << QStringList{"share", "download"} << QStringLiteral("choice question");
        QTest::newRow("document: asking again keeps the open hand-off")
            << document << true << QStringList{"download", "yes", "download"}
            << QStringLiteral("activity alert question");
        QTest::newRow("document: closing the hand-off")
            << document << true << QStringList{"download", "yes", "closeActivity"}
            << QStringLiteral("question");
        QTest::newRow("certificate: image without an address keeps the choice")
            << certificate << true << QStringList{"download", "image"} << QStringLiteral("choice question");
        QTest::newRow("certificate: the choice's close mark")
            << certificate << true << QStringList{"download", "closeChoice"} << QStringLiteral("question");
        QTest::newRow("LinkedIn without a token signs in")
            << certificate << true << QStringList{"share", "linkedIn"}
            << QStringLiteral("sharing login question");
        QTest::newRow("sign-in cancelled keeps the options")
            << certificate << true << QStringList{"share", "linkedIn", "loginCancelled"}
            << QStringLiteral("sharing question");
        QTest::newRow("signed in closes both")
            << certificate << true << QStringList{"share", "linkedIn", "signedIn"}
            << QStringLiteral("question");
        QTest::newRow("a share's start shows nothing")
            << certificate << true << QStringList{"token", "share", "shareStarts"}
            << QStringLiteral("result");
        QTest::newRow("a share that succeeds shows its result")
            << certificate << true << QStringList{"token", "share", "shareStarts", "shareSucceeds"}
            << QStringLiteral("alert result");
        // The failure is told too, where a false alone would have closed the alert.
        QTest::newRow("a share that fails shows its result")
            << certificate << true << QStringList{"token", "share", "shareStarts", "shareFails"}
            << QStringLiteral("alert result");
        QTest::newRow("a result without a token opens the sign-in")
            << certificate << true << QStringList{"share", "shareFails"}
            << QStringLiteral("login alert result");
        QTest::newRow("closing the result alert")
            << certificate << true << QStringList{"token", "shareSucceeds", "closeAlert"}
            << QStringLiteral("result");
        QTest::newRow("Instagram without an address does nothing")
            << certificate << true << QStringList{"share", "instagram"} << QStringLiteral("sharing question");
    }

    void stateTable()
    {
        QFETCH(bool, isCertificate);
        QFETCH(bool, isDownloadable);
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);

        DocumentViewModel docVM;
        DocumentViewerModel model;
        model.setDocVM(&docVM);
        model.setIsCertificate(isCertificate);
        model.setIsDownloadable(isDownloadable);
        for (const QString &step : std::as_const(steps))
            apply(model, docVM, step);
        QCOMPARE(flags(model), expected);
    }

    void resultAlertTexts()
    {
        DocumentViewModel docVM;
        DocumentViewerModel model;
        model.setDocVM(&docVM);
        model.setIsCertificate(false);
        model.setIsDownloadable(true);
        model.tapDownloadIcon();
        QCOMPARE(model.alertTitle(), localized(QStringLiteral("download")));
        QCOMPARE(model.alertMessage(), localized(QStringLiteral("downloadContent")));
        QVERIFY(model.alertAsksQuestion());

        docVM.setLinkedInAccessToken(QStringLiteral("li-token"));
        emit docVM.isShareSuccess(true);
        emit docVM.shareFinished(true);
        QCOMPARE(model.alertTitle(), QString());
        QCOMPARE(model.alertMessage(), localized(QStringLiteral("linkedInShareSuccessMessage")));
        QVERIFY(!model.alertAsksQuestion());
    }

    // Both switches follow the stored settings, read on every read; a to-do activity's preview turns
    // both off whatever is stored.
    void protectionSwitches_data()
    {
        QTest::addColumn<bool>("fromTodo");
        QTest::addColumn<QVariant>("copyStored");
        QTest::addColumn<QVariant>("screenshotStored");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<bool>("screenshot");

        QTest::newRow("nothing stored") << false << QVariant() << QVariant() << false << false;
        QTest::newRow("both on") << false << QVariant(true) << QVariant(true) << true << true;
        QTest::newRow("copy only") << false << QVariant(true) << QVariant(false) << true << false;
        QTest::newRow("screenshot only") << false << QVariant() << QVariant(true) << false << true;
        QTest::newRow("not a flag") << false << QVariant(QStringLiteral("yes")) << QVariant(1) << false
                                    << false;
        QTest::newRow("to-do preview, both on") << true << QVariant(true) << QVariant(true) << false << false;
    }

    void protectionSwitches()
    {
        QFETCH(bool, fromTodo);
        QFETCH(QVariant, copyStored);
        QFETCH(QVariant, screenshotStored);
        QFETCH(bool, copy);
        QFETCH(bool, screenshot);

        if (copyStored.isValid())
            SettingsStore::standard().setValue(ProtectionSettings::preventCopyPasteKey(), copyStored);
        if (screenshotStored.isValid())
            SettingsStore::standard().setValue(ProtectionSettings::preventScreenshotScreenrecordKey(),
                                               screenshotStored);
        DocumentViewerModel model;
        model.setIsFromTodoActivity(fromTodo);
        QCOMPARE(model.copyProtected(), copy);
        QCOMPARE(model.screenshotProtected(), screenshot);
        QCOMPARE(model.showDoneButton(), !fromTodo);
    }

    void switchesAreReadAgainOnEachBuild()
    {
        DocumentViewerModel model;
        QVERIFY(!model.copyProtected());
        QSignalSpy reread(&model, &DocumentViewerModel::protectionChanged);
        SettingsStore::standard().setValue(ProtectionSettings::preventCopyPasteKey(), true);
        Document document;
        document.url = QUrl::fromLocalFile(QStringLiteral("/tmp/a.pdf"));
        document.name = QStringLiteral("a.pdf");
        model.setDocument(document);
        QVERIFY(reread.count() >= 1);
        QVERIFY(model.copyProtected());
    }

    void certificateFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        QTest::newRow("picture") << QStringLiteral("Customer care")
                                 << QStringLiteral("https://h/c/cert-1.png")
                                 << QStringLiteral("Certificateof Customer care.cert-1.png");
        QTest::newRow("no extension") << QStringLiteral("X") << QStringLiteral("https://h/c/cert")
                                      << QStringLiteral("Certificateof X.cert");
        // The name goes in as it is; the download service makes the whole one safe name.
        QTest::newRow("separators kept here") << QStringLiteral("../a/b") << QStringLiteral("https://h/c.pdf")
                                              << QStringLiteral("Certificateof ../a/b.c.pdf");
    }

    void certificateFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, expected);
        QCOMPARE(DocumentViewerModel::certificateFileName(name, QUrl(address)), expected);
    }

    void titleIsTheNameLookedUp()
    {
        DocumentViewerModel model;
        Document document;
        document.name = QStringLiteral("certificate");
        model.setDocument(document);
        QCOMPARE(model.title(), localized(QStringLiteral("certificate")));
        document.name = QStringLiteral("Escalation guide");
        model.setDocument(document);
        QCOMPARE(model.title(), QStringLiteral("Escalation guide"));
    }
};

VELMORA_TEST_MAIN(tst_DocumentViewerModel)
#include "tst_DocumentViewerModel.moc"
