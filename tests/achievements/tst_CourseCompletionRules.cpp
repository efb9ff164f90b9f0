// The course completion page's rules: which certificate address "view my certificate" opens (and
// whether it is offered), the close in its order by feedback form and the player's record, the share
// values written before the fetch, a second tap while it runs, and a failed fetch.

#include "TestMain.h"

#include "achievements/CourseCompletionModel.h"
#include "base/Analytics.h"
#include "base/LocalizationManager.h"
#include "course/DocumentViewModel.h"
#include "course/DownloadService.h"
#include "kit/Console.h"
#include "player/ContainerViewModel.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using CertText = std::optional<QString>;

CertificateData completionCertificate(CertText image, CertText pdf, std::optional<qint64> id = 9121)
{
    return CertificateData{
        id, QStringLiteral("course"), std::nullopt, std::move(pdf), std::move(image), std::nullopt};
}

CourseCompletion completionRecord(std::optional<QList<CertificateData>> certificates)
{
    CourseCompletion record;
    record.courseId = 121;
    record.isCompleted = true;
    record.certificateName = QStringLiteral("Customer care essentials");
    record.certificates = std::move(certificates);
    return record;
}

std::unique_ptr<ContainerViewModel> completionPlayer(bool hasFeedback)
{
    PrimaryDetail unit;
    unit.structurePrimaryId = 1;
    unit.name = QStringLiteral("Unit");
    CourseDetail detail;
    detail.id = 121;
    detail.name = QStringLiteral("Customer care essentials");
    detail.hasFeedback = hasFeedback;
    detail.feedbackId = hasFeedback ? std::optional<qint64>(32) : std::nullopt;
    auto made = std::make_unique<ContainerViewModel>(unit, detail, 0, 0);
    made->setTimeTrackerManager(nullptr);
    return made;
}

} // namespace

Q_DECLARE_METATYPE(std::optional<CourseCompletion>)
Q_DECLARE_METATYPE(CourseCompletionModel::CloseSteps)

class tst_CourseCompletionRules : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
    }

    void theCertificateButtonFollowsTheFirstCertificate_data()
    {
        QTest::addColumn<std::optional<CourseCompletion>>("record");
        QTest::addColumn<CertText>("opens");
        const QString image = QStringLiteral("https://host/certificate.png");
        const QString pdf = QStringLiteral("https://host/certificate.pdf");
        QTest::newRow("no record") << std::optional<CourseCompletion>() << CertText();
        QTest::newRow("no certificates") << std::optional(completionRecord(std::nullopt)) << CertText();
        QTest::newRow("an empty list")
            << std::optional(completionRecord(QList<CertificateData>{})) << CertText();
        QTest::newRow("both: the picture")
            << std::optional(completionRecord(QList{completionCertificate(image, pdf)})) << CertText(image);
        QTest::newRow("picture only")
            << std::optional(completionRecord(QList{completionCertificate(image, CertText())}))
            << CertText(image);
        QTest::newRow("picture, empty PDF")
            << std::optional(completionRecord(QList{completionCertificate(image, QString())}))
            << CertText(image);
        QTest::newRow("PDF only: the PDF, not a dead button")
            << std::optional(completionRecord(QList{completionCertificate(CertText(), pdf)}))
            << CertText(pdf);
        QTest::newRow("empty picture: the PDF")
            << std::optional(completionRecord(QList{completionCertificate(QString(), pdf)})) << CertText(pdf);
        QTest::newRow("neither") << std::optional(completionRecord(
                                        QList{completionCertificate(CertText(), CertText())}))
                                 << CertText();
        QTest::newRow("both empty") << std::optional(completionRecord(
                                           QList{completionCertificate(QString(), QString())}))
                                    << CertText();
        QTest::newRow("only the first counts")
            << std::optional(completionRecord(
                   QList{completionCertificate(CertText(), CertText()), completionCertificate(image, pdf)}))
            << CertText();
    }
    void theCertificateButtonFollowsTheFirstCertificate()
    {
        QFETCH(std::optional<CourseCompletion>, record);
        QFETCH(CertText, opens);
        QCOMPARE(CourseCompletionModel::certificateAddress(record), opens);
        // The page offers the button exactly then, for the record it was given.
        auto vm = completionPlayer(false);
        CourseCompletionModel model;
        model.setVm(vm.get());
        if (record)
            model.setCourseCompletionValue(QVariant::fromValue(*record));
        QCOMPARE(model.offersCertificate(), opens.has_value());
    }

    // The player's starting record is a sample: the page never shows it.
    void thePlayersSampleIsNeverShown()
    {
        auto vm = completionPlayer(false);
        QVERIFY(vm->courseCompletion().has_value());
        QVERIFY(!vm->hasCourseCompletion());
        CourseCompletionModel model;
        model.setVm(vm.get());
        QVERIFY(!model.record());
        QVERIFY(!model.offersCertificate());
        QCOMPARE(model.certificateName(), QString());
    }

    void theCloseFollowsTheFormAndTheRecord_data()
    {
        QTest::addColumn<bool>("hasFeedback");
        QTest::addColumn<std::optional<CourseCompletion>>("playerRecord");
        QTest::addColumn<CourseCompletionModel::CloseSteps>("steps");
        CourseCompletion done = completionRecord(std::nullopt);
        done.isUnitCompleted = true;
        CourseCompletion notDone = done;
        notDone.isUnitCompleted = false;
        CourseCompletion unsaid = done;
        unsaid.isUnitCompleted.reset();
        using Steps = CourseCompletionModel::CloseSteps;
        for (bool feedback : {true, false}) {
            const Steps base{feedback, !feedback, !feedback, false};
            Steps completed = base;
            completed.unitCompleted = true;
            const char *form = feedback ? "a form" : "no form";
            QTest::addRow("%s, unit completed", form) << feedback << std::optional(done) << completed;
            QTest::addRow("%s, unit not completed", form) << feedback << std::optional(notDone) << base;
            QTest::addRow("%s, no value", form) << feedback << std::optional(unsaid) << base;
            QTest::addRow("%s, no record", form) << feedback << std::optional<CourseCompletion>() << base;
        }
    }
    void theCloseFollowsTheFormAndTheRecord()
    {
        QFETCH(bool, hasFeedback);
        QFETCH(std::optional<CourseCompletion>, playerRecord);
        QFETCH(CourseCompletionModel::CloseSteps, steps);
        QCOMPARE(CourseCompletionModel::closeSteps(hasFeedback, playerRecord), steps);
    }

    // The close in its order on the player: the overlay flag first; with a form one request for the
    // feedback screen and the page stays; without, observeChange, then the request to go, once.
    void theCloseActsInOrder_data()
    {
        QTest::addColumn<bool>("hasFeedback");
        QTest::newRow("with a form") << true;
        QTest::newRow("without a form") << false;
    }
    void theCloseActsInOrder()
    {
        QFETCH(bool, hasFeedback);
        auto vm = completionPlayer(hasFeedback);
        vm->setIsUnitCompleted(true);
        CourseCompletionModel model;
        model.setVm(vm.get());
        model.setShowOverlay(true);
        QStringList order;
        connect(&model, &CourseCompletionModel::showOverlayWritten, this, [&order](bool value) {
            order << (value ? QStringLiteral("overlay true") : QStringLiteral("overlay false"));
        });
        connect(&model, &CourseCompletionModel::observeChangeRequested, this,
                [&order] { order << QStringLiteral("observeChange"); });
        connect(&model, &CourseCompletionModel::dismissRequested, this,
                [&order] { order << QStringLiteral("go"); });
        connect(vm.get(), &ContainerViewModel::showFeedBackScreen, this, [&order](bool value) {
            order << (value ? QStringLiteral("feedback true") : QStringLiteral("feedback false"));
        });
        model.close();
        model.close();
        const QStringList expected =
            hasFeedback ? QStringList{QStringLiteral("overlay false"), QStringLiteral("feedback true"),
                                      QStringLiteral("overlay false"), QStringLiteral("feedback true")}
                        : QStringList{QStringLiteral("overlay false"), QStringLiteral("observeChange"),
                                      QStringLiteral("go")};
        QCOMPARE(order, expected);
        QVERIFY(!model.showOverlay());
        QCOMPARE(model.showCompletionScreen(), hasFeedback);
        // No record from the server: the player's unit flag goes to false.
        QVERIFY(!vm->isUnitCompleted());
        QCOMPARE(vm->isFeedBackScreenShown(), hasFeedback);
    }

    void appearingLogsTheEvent()
    {
        Analytics analytics;
        Analytics::setShared(&analytics);
        CourseCompletionModel model;
        model.appeared();
        model.appeared();
        Analytics::setShared(nullptr);
        QCOMPARE(analytics.events().size(), 2);
        QCOMPARE(analytics.events().at(0).name, QStringLiteral("CCOMPLT"));
        QVERIFY(analytics.events().at(0).parameters.isEmpty());
    }

    // "View my certificate" writes the share values, then fetches; a second tap while the fetch runs
    // does nothing; a fetch that fails ends the loading layer and says so.
    void viewingTheCertificateFetchesOnceAndTellsAFailure()
    {
        auto vm = completionPlayer(false);
        DocumentViewModel docVM;
        CourseCompletionModel model;
        model.setVm(vm.get());
        model.setDocVM(&docVM);
        // Nothing listens on port 1 of the loopback: the fetch fails.
        model.setCourseCompletionValue(QVariant::fromValue(completionRecord(
            QList{completionCertificate(QStringLiteral("https://127.0.0.1:1/certificate.png"),
                                        QStringLiteral("https://127.0.0.1:1/certificate.pdf"), 77)})));
        QSignalSpy failure(&model, &CourseCompletionModel::failureMessageChanged);
        model.viewMyCertificate();
        QCOMPARE(docVM.linkedInShareId(), qint64(77));
        QCOMPARE(docVM.instagramImageUrl(), QStringLiteral("https://127.0.0.1:1/certificate.png"));
        QCOMPARE(docVM.certificateName(), QStringLiteral("Customer care essentials"));
        QVERIFY(model.isLoading());
        QVERIFY(model.isFetching());
        docVM.setLinkedInShareId(0);
        model.viewMyCertificate();
        QCOMPARE(docVM.linkedInShareId(), qint64(0));
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), 20000);
        QTRY_VERIFY(!model.failureMessage().isEmpty());
        QCOMPARE(model.failureMessage(), localized(QStringLiteral("certificateDownloadFailed")));
        QVERIFY(!model.hasDocument());
        model.dismissFailure();
        QVERIFY(model.failureMessage().isEmpty());
    }

    // Another page's download through the same view model is not this page's failure.
    void anotherPagesFailureIsNotShown()
    {
        DocumentViewModel docVM;
        CourseCompletionModel model;
        model.setDocVM(&docVM);
        QSignalSpy failed(&docVM, &DocumentViewModel::downloadFailed);
        docVM.displayFileFromUrl(QStringLiteral("https://127.0.0.1:1/other.pdf"),
                                 QStringLiteral("other.pdf"));
        QVERIFY(failed.wait(20000));
        QVERIFY(model.failureMessage().isEmpty());
    }

    // The file's name comes from the course's name; the download service keeps it one name in its
    // folder, however the course is called.
    void aCourseNameStaysAName_data()
    {
        QTest::addColumn<QString>("courseName");
        QTest::newRow("slash") << QStringLiteral("Safety/Health");
        QTest::newRow("parent") << QStringLiteral("../../etc/passwd");
        QTest::newRow("plain") << QStringLiteral("Customer care");
    }
    void aCourseNameStaysAName()
    {
        QFETCH(QString, courseName);
        const QString picture =
            CourseCompletionModel::certificateFileName(courseName, QStringLiteral("https://h/c/121.png"));
        QVERIFY(picture.endsWith(QLatin1String(".png")));
        QVERIFY(CourseCompletionModel::certificateFileName(courseName, QStringLiteral("https://h/c/121.pdf"))
                    .endsWith(QLatin1String(".pdf")));
        const QString kept = DownloadService::sanitizedFileName(picture);
        QVERIFY(!kept.contains(QLatin1Char('/')));
        QVERIFY(!kept.contains(QLatin1String("..")));
    }
};

VELMORA_TEST_MAIN(tst_CourseCompletionRules)
#include "tst_CourseCompletionRules.moc"
