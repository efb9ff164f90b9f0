// The assignment page's rules: the header's display flags, the banner and the cards' numbers, the due
// day and the submission dates in three time zones, and the cards' own open state.

#include "TestMain.h"
#include "assignment/AssignmentPageModel.h"
#include "assignment/AssignmentSamples.h"
#include "assignment/AssignmentTexts.h"
#include "assignment/AssignmentViewModel.h"
#include "assignment/AttachmentRowModel.h"
#include "assignment/SubmissionCardModel.h"
#include "assignment/SubmissionShowViewModels.h"
#include "common/TextCharacters.h"
#include "course/CourseDetail.h"

#include <QSignalSpy>
#include <QtTest>

#include <time.h>

namespace {

enum Flag { expanded = 1, button = 2, pdf = 4, firstFile = 8 };

int flagsOf(const AssignmentViewModel &model)
{
    return (model.isExpanded() ? expanded : 0) | (model.showViewButton() ? button : 0) |
           (model.isExpandedPdfDescription() ? pdf : 0) | (model.firstFileCanBeViewed() ? firstFile : 0);
}

void setFlags(AssignmentViewModel &model, int flags)
{
    model.setIsExpanded(flags & expanded);
    model.setShowViewButton(flags & button);
    model.setIsExpandedPdfDescription(flags & pdf);
    model.setFirstFileCanBeViewed(flags & firstFile);
}

// `clusters` letters; with `combining`, that many of them are an "e" with a separate accent (two code
// points, one character as the reader sees it).
QString text(int clusters, int combining = 0)
{
    QString made;
    for (int i = 0; i < clusters - combining; ++i)
        made += QLatin1Char('a');
    for (int i = 0; i < combining; ++i)
        made += QStringLiteral("e\u0301");
    return made;
}

MenteeAssignments entry(std::optional<MenteeStatus> status)
{
    MenteeAssignments made;
    made.status = status;
    return made;
}

// item: "none" (absent), "content" (no assignment) or "assignment"; materials: -1 absent, else that
// many, the first with `firstDescription`.
std::optional<Secondary> item(const QString &kind, bool description, bool submissions, int materials,
                              const QString &firstDescription)
{
    if (kind == QLatin1String("none"))
        return std::nullopt;
    Secondary secondary;
    secondary.structureSecondaryId = 9;
    if (kind == QLatin1String("content")) {
        secondary.type = SecondaryType::content;
        return secondary;
    }
    secondary.type = SecondaryType::assignment;
    SecondaryAssignment assignment;
    if (description)
        assignment.description = QStringLiteral("<p>What to do.</p>");
    if (submissions)
        assignment.menteeAssignments = {entry(MenteeStatus::pending)};
    if (materials >= 0) {
        QList<MaterialsArray> list(materials);
        if (materials > 0 && !firstDescription.isNull())
            list.first().description = firstDescription;
        assignment.materials = list;
    }
    secondary.assignment = assignment;
    return secondary;
}

void useZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

} // namespace

class TestAssignmentRules : public QObject {
    Q_OBJECT

private slots:
    void init() { LocalizationManager::shared().setLanguage(SelectedLanguage::english); }
    void cleanupTestCase() { useZone("UTC"); }

    void startsWithTheDeclaredValues()
    {
        AssignmentViewModel model(7, 70);
        QCOMPARE(model.courceID(), 7);
        QCOMPARE(model.primaryID(), 70);
        QCOMPARE(flagsOf(model), expanded | button | pdf | firstFile);
        QVERIFY(model.showEnroll());
        QCOMPARE(model.fileDescriptionMinCharacters(), 100);
        QCOMPARE(model.mainDescriptionMinCharacters(), 100);
        QCOMPARE(model.selectedPrimaryIndex(), -1);
        QCOMPARE(model.currentAlert(), CurrentAlert::first);
        QCOMPARE(model.permissionBasedAlert(), PermissionBasedAlert::allowSelfEnroll);
        QCOMPARE(model.selectedMyCourseDetailCategory(), MyCourseDetailCategory::learn);
        // The samples are never the starting values.
        QVERIFY(!model.hasSecondaryAssignment());
        QVERIFY(!model.hasPrimaryDetail());
    }

    void decidesTheFlagsByTheTables_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("description");
        QTest::addColumn<bool>("submissions");
        QTest::addColumn<int>("materials");
        QTest::addColumn<QString>("firstDescription");
        // Negative: no height.
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("expected");
        const QString none;
        const int all = expanded | button | pdf | firstFile;

        // Without an assignment: only the short-height cells and the first file are set.
        QTest::newRow("absent item, no height")
            << "none" << false << false << -1 << none << -1.0 << 0 << (expanded | pdf | firstFile);
        QTest::newRow("absent item, tall: three kept")
            << "none" << false << false << -1 << none << 150.0 << all << (expanded | button | pdf);
        QTest::newRow("content item, tall: toggled values kept")
            << "content" << false << false << -1 << none << 150.0 << (expanded | firstFile) << int(expanded);
        QTest::newRow("content item, 99.5")
            << "content" << false << false << -1 << none << 99.5 << 0 << (expanded | pdf | firstFile);

        // No submissions: open; the first file by the height.
        QTest::newRow("no submissions, 99.5")
            << "assignment" << true << false << 2 << none << 99.5 << 0 << all;
        QTest::newRow("no submissions, 100 is short")
            << "assignment" << true << false << 2 << none << 100.0 << 0 << all;
        // Compared as single precision: a hair above 100 is 100.
        QTest::newRow("no submissions, 100.000001 as a float")
            << "assignment" << true << false << 2 << none << 100.000001 << 0 << all;
        QTest::newRow("no submissions, 100.5")
            << "assignment" << true << false << 2 << none << 100.5 << all << (expanded | button | pdf);
        QTest::newRow("no submissions, no description, no attachments, tall")
            << "assignment" << false << false << 0 << none << 300.0 << all << (expanded | pdf);
        QTest::newRow("no submissions, no attachments, short")
            << "assignment" << true << false << 0 << none << 40.0 << all << (expanded | pdf | firstFile);
        QTest::newRow("no submissions, no attachments, tall")
            << "assignment" << true << false << 0 << none << 300.0 << 0 << (expanded | button | pdf);
        QTest::newRow("no submissions, attachments absent, tall")
            << "assignment" << true << false << -1 << none << 300.0 << 0 << (expanded | button | pdf);
        QTest::newRow("no submissions, one file of 150, short")
            << "assignment" << true << false << 1 << text(150) << 40.0 << 0 << all;
        QTest::newRow("no submissions, one file of 100 characters")
            << "assignment" << true << false << 1 << text(100) << 40.0 << all << (expanded | pdf | firstFile);
        QTest::newRow("no submissions, one file of 101 characters")
            << "assignment" << true << false << 1 << text(101) << 40.0 << 0 << all;
        QTest::newRow("no submissions, one file of 101 code points, 99 characters")
            << "assignment" << true << false << 1 << text(99, 2) << 40.0 << all
            << (expanded | pdf | firstFile);

        // Submissions: closed; the first file unless its text is long.
        QTest::newRow("submissions, attachments absent")
            << "assignment" << true << true << -1 << none << 0.0 << all << (button | firstFile);
        QTest::newRow("submissions, one file of 150, tall")
            << "assignment" << true << true << 1 << text(150) << 300.0 << 0 << int(button);
        QTest::newRow("submissions, one file of 150, short")
            << "assignment" << true << true << 1 << text(150) << 40.0 << all << int(firstFile);
        QTest::newRow("submissions, one long file without a description, tall")
            << "assignment" << false << true << 1 << text(101) << 300.0 << 0 << int(firstFile);
        QTest::newRow("submissions, two files, the first of 101")
            << "assignment" << true << true << 2 << text(101) << 40.0 << all << int(button);
        QTest::newRow("submissions, two files, the first of 100, tall")
            << "assignment" << true << true << 2 << text(100) << 300.0 << 0 << (button | firstFile);
        QTest::newRow("submissions, no description, no attachments, tall")
            << "assignment" << false << true << 0 << none << 300.0 << all << int(firstFile);
    }
    void decidesTheFlagsByTheTables()
    {
        QFETCH(QString, kind);
        QFETCH(bool, description);
        QFETCH(bool, submissions);
        QFETCH(int, materials);
        QFETCH(QString, firstDescription);
        QFETCH(double, height);
        QFETCH(int, before);
        QFETCH(int, expected);
        AssignmentViewModel model(1, 1);
        setFlags(model, before);
        const std::optional<float> measured = height < 0 ? std::nullopt : std::optional<float>(float(height));
        model.checkForCurrentViewStatus(item(kind, description, submissions, materials, firstDescription),
                                        measured);
        QCOMPARE(flagsOf(model), expected);
    }

    void theSampleTextsCountAsTheReaderDoes()
    {
        QCOMPARE(text(99, 2).size(), 101);
        QCOMPARE(characterCount(text(99, 2)), 99);
    }

    // The screens hand the item and the height over as QML values.
    void takesTheItemFromTheScreens()
    {
        AssignmentViewModel model(1, 1);
        model.checkForCurrentViewStatus(QVariant::fromValue(*item("assignment", true, true, -1, QString())),
                                        0.0);
        QCOMPARE(flagsOf(model), button | firstFile);
        // Anything but an item counts as none.
        model.checkForCurrentViewStatus(QVariant(QStringLiteral("not an item")), 150.0);
        QCOMPARE(flagsOf(model), button);
    }

    void aDecisionIsAnnouncedWholeAndOnlyForChanges()
    {
        AssignmentViewModel model(1, 1);
        int seenWhenAnnounced = -1;
        connect(&model, &AssignmentViewModel::isExpandedChanged, this,
                [&] { seenWhenAnnounced = flagsOf(model); });
        QSignalSpy expandedSpy(&model, &AssignmentViewModel::isExpandedChanged);
        QSignalSpy buttonSpy(&model, &AssignmentViewModel::showViewButtonChanged);
        model.checkForCurrentViewStatus(item("assignment", true, true, 2, text(101)), 40.0f);
        // Every flag was already in place when the first change was told.
        QCOMPARE(seenWhenAnnounced, int(button));
        QCOMPARE(expandedSpy.count(), 1);
        QCOMPARE(buttonSpy.count(), 0);
        model.checkForCurrentViewStatus(item("assignment", true, true, 2, text(101)), 40.0f);
        QCOMPARE(expandedSpy.count(), 1);
    }

    void theControlInvertsEachFlagOnItsOwn()
    {
        AssignmentViewModel model(1, 1);
        model.setIsExpandedPdfDescription(false);
        model.toggleExpanded();
        QVERIFY(!model.isExpanded());
        QVERIFY(model.isExpandedPdfDescription());
        model.toggleExpanded();
        QVERIFY(model.isExpanded());
        QVERIFY(!model.isExpandedPdfDescription());
    }

    void theHeaderShowsRowsAndHeightByTheFlags_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("isExpanded");
        QTest::addColumn<bool>("firstFile");
        QTest::addColumn<int>("shown");
        QTest::newRow("none") << 0 << true << true << 0;
        QTest::newRow("three, first file, collapsed") << 3 << false << true << 1;
        QTest::newRow("three, first file, expanded") << 3 << true << true << 3;
        QTest::newRow("one, first file, collapsed") << 1 << false << true << 1;
        QTest::newRow("three, no first file, collapsed") << 3 << false << false << 0;
        QTest::newRow("three, no first file, expanded") << 3 << true << false << 3;
    }
    void theHeaderShowsRowsAndHeightByTheFlags()
    {
        QFETCH(int, count);
        QFETCH(bool, isExpanded);
        QFETCH(bool, firstFile);
        QFETCH(int, shown);
        QCOMPARE(AssignmentViewModel::shownAttachmentCount(count, isExpanded, firstFile), shown);
    }

    void theDescriptionFrameIsAHundredWhileCollapsed()
    {
        QCOMPARE(AssignmentViewModel::descriptionFrameHeight(60, false), 60.0);
        QCOMPARE(AssignmentViewModel::descriptionFrameHeight(60, true), 60.0);
        QCOMPARE(AssignmentViewModel::descriptionFrameHeight(400, false), 100.0);
        QCOMPARE(AssignmentViewModel::descriptionFrameHeight(400, true), 400.0);
    }

    void theBannerFollowsTheFirstSubmission_data()
    {
        QTest::addColumn<QList<int>>("statuses"); // -1: no status
        QTest::addColumn<int>("banner");
        using B = AssignmentPageModel::Banner;
        const int completed = int(MenteeStatus::completed), resubmit = int(MenteeStatus::resubmit),
                  pending = int(MenteeStatus::pending), saved = int(MenteeStatus::saved);
        QTest::newRow("no submissions") << QList<int>{} << int(B::submit);
        QTest::newRow("completed") << QList<int>{completed, resubmit} << int(B::none);
        QTest::newRow("pending") << QList<int>{pending} << int(B::none);
        QTest::newRow("resubmit") << QList<int>{resubmit, completed} << int(B::resubmit);
        QTest::newRow("saved alone") << QList<int>{saved} << int(B::submit);
        QTest::newRow("saved among three") << QList<int>{saved, saved, resubmit} << int(B::resubmit);
        QTest::newRow("no status") << QList<int>{-1, saved} << int(B::none);
    }
    void theBannerFollowsTheFirstSubmission()
    {
        QFETCH(QList<int>, statuses);
        QFETCH(int, banner);
        SecondaryAssignment assignment;
        for (const int status : statuses)
            assignment.menteeAssignments.append(
                entry(status < 0 ? std::nullopt : std::optional<MenteeStatus>(MenteeStatus(status))));
        QCOMPARE(int(AssignmentPageModel::bannerFor(&assignment)), banner);
        QCOMPARE(int(AssignmentPageModel::bannerFor(nullptr)), int(AssignmentPageModel::Banner::submit));

        Secondary secondary;
        secondary.type = SecondaryType::assignment;
        secondary.assignment = assignment;
        AssignmentPageModel page;
        page.setSecondary(secondary);
        const QString expectedText = banner == int(AssignmentPageModel::Banner::none) ? QString()
                                     : banner == int(AssignmentPageModel::Banner::submit)
                                         ? qtTrId("submitMessage")
                                         : qtTrId("resubmitMessage");
        QCOMPARE(page.bannerText(), expectedText);
        QVERIFY(!page.bannerText().isEmpty() || banner == int(AssignmentPageModel::Banner::none));
        QCOMPARE(page.bannerResubmit(), banner == int(AssignmentPageModel::Banner::resubmit));
    }

    // Every card is numbered n − p, the saved ones too (they once got n − 2p: 3, 1, −1).
    void everyCardIsNumberedFromTheTop_data()
    {
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<QStringList>("cards");
        const QStringList names{QStringLiteral("completed"), QStringLiteral("resubmit"),
                                QStringLiteral("pending"), QStringLiteral("saved")};
        for (int status = 0; status < 4; ++status)
            QTest::addRow("three %s", qPrintable(names[status]))
                << QList<int>{status, status, status}
                << QStringList{names[status], names[status], names[status]};
        QTest::newRow("completed, saved, resubmit")
            << QList<int>{int(MenteeStatus::completed), int(MenteeStatus::saved), int(MenteeStatus::resubmit)}
            << QStringList{QStringLiteral("completed"), QStringLiteral("saved"), QStringLiteral("resubmit")};
        QTest::newRow("a submission without a status keeps its place")
            << QList<int>{int(MenteeStatus::pending), -1, int(MenteeStatus::saved)}
            << QStringList{QStringLiteral("pending"), QString(), QStringLiteral("saved")};
    }
    void everyCardIsNumberedFromTheTop()
    {
        QFETCH(QList<int>, statuses);
        QFETCH(QStringList, cards);
        Secondary secondary;
        secondary.type = SecondaryType::assignment;
        secondary.assignment = SecondaryAssignment{};
        for (const int status : statuses)
            secondary.assignment->menteeAssignments.append(
                entry(status < 0 ? std::nullopt : std::optional<MenteeStatus>(MenteeStatus(status))));
        AssignmentPageModel page;
        page.setSecondary(secondary);
        const QVariantList made = page.cards();
        QCOMPARE(made.size(), 3);
        for (int p = 0; p < 3; ++p) {
            const QVariantMap card = made.at(p).toMap();
            QCOMPARE(card.value(QStringLiteral("status")).toString(), cards.at(p));
            QCOMPARE(card.value(QStringLiteral("orderIndex")).toInt(), 3 - p);
        }
    }

    void anItemWithoutAnAssignmentHasNoCards()
    {
        AssignmentPageModel page;
        QVERIFY(page.cards().isEmpty());
        QCOMPARE(page.title(), QString());
        QCOMPARE(page.submitBeforeText(), QString());
        QCOMPARE(page.bannerText(), qtTrId("submitMessage"));
        Secondary content;
        content.type = SecondaryType::content;
        page.setSecondary(content);
        QVERIFY(!page.isAssignmentItem());
        QVERIFY(page.cards().isEmpty());
    }

    void datesByZone_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("submitted");
        QTest::addColumn<QString>("resubmit");
        // The due day never moves; a submission at 02:00 UTC on the 5th is the 4th five hours west, and
        // a request at 23:30 UTC on the 9th is the 10th five and a half hours east.
        QTest::newRow("UTC") << QByteArray("UTC") << "05 Mar 2026"
                             << "09 Mar 2026";
        QTest::newRow("UTC-5") << QByteArray("America/New_York") << "04 Mar 2026"
                               << "09 Mar 2026";
        QTest::newRow("UTC+5:30") << QByteArray("Asia/Kolkata") << "05 Mar 2026"
                                  << "10 Mar 2026";
    }
    void datesByZone()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, submitted);
        QFETCH(QString, resubmit);
        useZone(zone);
        Secondary secondary;
        secondary.type = SecondaryType::assignment;
        secondary.assignment = SecondaryAssignment{};
        secondary.assignment->submitBefore = QStringLiteral("2024-05-01");
        AssignmentPageModel page;
        page.setSecondary(secondary);
        QCOMPARE(page.submitBeforeText(), QStringLiteral("01 May 2024"));

        MenteeAssignments submission = entry(MenteeStatus::resubmit);
        submission.submittedOn = QStringLiteral("2026-03-05T02:00:00.000Z");
        submission.resubmitDate = QStringLiteral("2026-03-09T23:30:00.000Z");
        SubmissionCardModel card;
        card.setMenteeAssignment(submission);
        QCOMPARE(card.submittedOnText(), submitted);
        QCOMPARE(card.resubmitDateText(), resubmit);
    }

    void anAbsentOrUnreadableDateIsEmpty_data()
    {
        QTest::addColumn<std::optional<QString>>("day");
        QTest::newRow("absent") << std::optional<QString>();
        QTest::newRow("empty") << std::optional<QString>(QString());
        QTest::newRow("not a day") << std::optional<QString>(QStringLiteral("01/05/2024"));
        QTest::newRow("no such day") << std::optional<QString>(QStringLiteral("2024-02-30"));
        QTest::newRow("a timestamp") << std::optional<QString>(QStringLiteral("2024-05-01T10:00:00.000Z"));
        QTest::newRow("a timestamp without its fraction")
            << std::optional<QString>(QStringLiteral("2024-05-01T10:00:00Z"));
    }
    void anAbsentOrUnreadableDateIsEmpty()
    {
        QFETCH(std::optional<QString>, day);
        SecondaryAssignment assignment;
        assignment.submitBefore = day;
        QCOMPARE(AssignmentTexts::dueDate(assignment), QString());
        QCOMPARE(AssignmentTexts::dueDate(std::nullopt), QString());
        // A submission's time in the server's full form is the one that reads.
        if (QByteArray(QTest::currentDataTag()) == "a timestamp")
            return;
        MenteeAssignments submission;
        submission.submittedOn = day;
        SubmissionCardModel card;
        card.setMenteeAssignment(submission);
        QCOMPARE(card.submittedOnText(), QString());
    }

    void theCardTitlesCarryTheNumber()
    {
        SubmissionCardModel card;
        QCOMPARE(card.title(), qtTrId("submission") + QStringLiteral(" 0"));
        QCOMPARE(card.savedTitle(), qtTrId("submission") + QStringLiteral(" 0"));
        card.setOrderIndexValue(3);
        QCOMPARE(card.title(), qtTrId("submission") + QStringLiteral(" 3"));
        QCOMPARE(card.savedTitle(), qtTrId("submission") + QStringLiteral(" 3"));
        QVERIFY(!qtTrId("submission").isEmpty());
        QVERIFY(qtTrId("submission") != QStringLiteral("submission"));
    }

    // An attachment whose address is empty or no address says so on its row when its eye is tapped:
    // nothing is fetched, and the tap is not silently dropped.
    void anAttachmentWithoutAnAddressSaysSo_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("empty") << QString();
        QTest::newRow("invalid") << QStringLiteral("https://files.example/a b%zz");
    }
    void anAttachmentWithoutAnAddressSaysSo()
    {
        QFETCH(QString, address);
        AttachmentRowModel row;
        row.setMaterial(AssignmentSamples::attachment(QStringLiteral("Template"), address));
        QSignalSpy loading(&row, &AttachmentRowModel::isLoadingChanged);
        row.displayFileFromUrl();
        QCOMPARE(row.failureMessage(), qtTrId("attachmentWithoutFile"));
        QVERIFY(qtTrId("attachmentWithoutFile") != QStringLiteral("attachmentWithoutFile"));
        QCOMPARE(loading.count(), 0);
        QVERIFY(!row.hasDocument());
    }

    void eachCardOpensOnItsOwn()
    {
        PendingAssignmentShowViewModel first;
        CompletedAssignmentShowViewModel second;
        QVERIFY(!first.showView() && !first.hideButton());
        first.toggle();
        QVERIFY(first.showView() && first.hideButton());
        QVERIFY(!second.showView() && !second.hideButton());
        first.toggle();
        QVERIFY(!first.showView() && !first.hideButton());

        RejectedAssignmentShowViewModel rejected;
        QVERIFY(rejected.showView2());
        QVERIFY(!rejected.showView());
        rejected.toggle();
        QVERIFY(!rejected.showView2());
        QVERIFY(rejected.showView() && rejected.hideButton());
    }
};

VELMORA_TEST_GUILESS_MAIN(TestAssignmentRules)
#include "tst_AssignmentRules.moc"
