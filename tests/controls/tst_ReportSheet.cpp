#include "EventWait.h"
#include "TestMain.h"
#include "base/LocalizationManager.h"
#include "controls/ReportSheet.h"
#include "kit/AnyError.h"
#include "snippet/SnippetReviewVM.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The snippet view model without a server: records what would be sent and answers when told.
class RecordingReviews : public SnippetReviewVM {
public:
    struct Sent {
        qint64 snippetId;
        QString type;
        QString comment;
        QString status;
    };
    QList<Sent> sent;

    bool reportSnippet(qint64 snippetId, const QString &type, const QString &comment,
                       const QString &status) override
    {
        sent.append({snippetId, type, comment, status});
        setIsLoading(true);
        return true;
    }
    void accept() { answerReport(Result<std::optional<bool>, ServiceError>::success(true), 200); }
    void refuse(const QString &message, int status)
    {
        answerReport(Result<std::optional<bool>, ServiceError>::failure(
                         ServiceError::serverError(AnyError(), message)),
                     status);
    }
};

QString repeated(const QString &unit, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += unit;
    return text;
}

// A sheet over a host whose flag is up.
struct ReportFixture {
    RecordingReviews reviews;
    FlagBinding showReport;
    ReportSheet sheet;

    ReportFixture()
    {
        showReport.setValue(true);
        sheet.setSnippetReportVM(&reviews);
        sheet.setShowReport(&showReport);
        sheet.setSnippetID(101);
    }
};

} // namespace

class tst_ReportSheet : public QObject {
    Q_OBJECT

private slots:
    void startsEmptyWithTheHintAsPlaceholderOnly()
    {
        ReportSheet sheet;
        QCOMPARE(sheet.textInput(), QString());
        QCOMPARE(sheet.placeholderString(), localized(QStringLiteral("reportHint")));
        QCOMPARE(sheet.counterText(), localized(QStringLiteral("reportCharCountWithZero")));
        QCOMPARE(sheet.textLimit(), 51);
        QCOMPARE(sheet.closeDelayMs(), 1000);
        QCOMPARE(sheet.keyboardHeight(), 16.0);
        QVERIFY(!sheet.textFieldId().isEmpty());
        const QList<ReportSheet::Reason> reasons = ReportSheet::reasonList();
        QCOMPARE(reasons.size(), 3);
        QCOMPARE(reasons.at(0).id, QStringLiteral("spam"));
        QCOMPARE(reasons.at(1).id, QStringLiteral("broken_link"));
        QCOMPARE(reasons.at(2).id, QStringLiteral("other"));
    }

    void whatAPressSends_data()
    {
        QTest::addColumn<QString>("typedUnderOther");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("sentComment");
        QTest::addColumn<bool>("selectAnOption");
        QTest::addColumn<bool>("requiredField");
        QTest::addColumn<bool>("limitReached");

        const QString fifty = repeated(QStringLiteral("a"), 50);
        const QString thumbs = QStringLiteral("\U0001F44D\U0001F3FD");
        QTest::newRow("no reason") << QString() << QString() << false << QString() << true << false << false;
        QTest::newRow("spam") << QString() << "spam" << true << QString() << false << false << false;
        QTest::newRow("broken link leaves the comment typed under other")
            << "The link is dead"
            << "broken_link" << true << QString() << false << false << false;
        QTest::newRow("other without a comment")
            << QString() << "other" << false << QString() << false << true << false;
        QTest::newRow("other with 50 characters")
            << fifty << "other" << true << fifty << false << false << false;
        QTest::newRow("other with 51 characters") << fifty + "b"
                                                  << "other" << false << QString() << false << false << true;
        QTest::newRow("other with 50 emoji")
            << repeated(thumbs, 50) << "other" << true << repeated(thumbs, 50) << false << false << false;
        QTest::newRow("other with 51 emoji")
            << repeated(thumbs, 51) << "other" << false << QString() << false << false << true;
        // The hint is only a placeholder: a learner who types the same words has written a comment.
        QTest::newRow("other with the hint's words")
            << "reportHint"
            << "other" << true << "reportHint" << false << false << false;
    }

    void whatAPressSends()
    {
        QFETCH(QString, typedUnderOther);
        QFETCH(QString, reason);
        QFETCH(bool, sent);
        QFETCH(QString, sentComment);
        QFETCH(bool, selectAnOption);
        QFETCH(bool, requiredField);
        QFETCH(bool, limitReached);

        ReportFixture fixture;
        ReportSheet &sheet = fixture.sheet;
        if (!typedUnderOther.isEmpty()) {
            sheet.radioSelected(QStringLiteral("other"));
            sheet.editorFocused();
            sheet.setTextInput(typedUnderOther);
        }
        if (!reason.isEmpty())
            sheet.radioSelected(reason);
        const QString before = sheet.textFieldId();

        QCOMPARE(sheet.reportPressed(), sent);
        QVERIFY(sheet.textFieldId() != before);
        QCOMPARE(fixture.reviews.sent.size(), sent ? 1 : 0);
        if (sent) {
            const RecordingReviews::Sent &report = fixture.reviews.sent.constFirst();
            QCOMPARE(report.snippetId, 101);
            QCOMPARE(report.type, reason);
            QCOMPARE(report.comment, sentComment);
            QCOMPARE(report.status, QStringLiteral("active"));
        }
        QCOMPARE(sheet.showsSelectAnOption(), selectAnOption);
        QCOMPARE(sheet.descriptionVal(), requiredField);
        QCOMPARE(sheet.textFlag(), limitReached);
        QCOMPARE(sheet.commentAlert(), requiredField || limitReached);
        // Nothing is cut: the learner's text stays as typed.
        QCOMPARE(sheet.textInput(), typedUnderOther);
    }

    void messagesGoWhenTheLearnerPutsThingsRight()
    {
        ReportFixture fixture;
        ReportSheet &sheet = fixture.sheet;
        sheet.reportPressed();
        QVERIFY(sheet.showsSelectAnOption());
        sheet.radioSelected(QStringLiteral("other"));
        QVERIFY(!sheet.showsSelectAnOption());

        sheet.reportPressed();
        QVERIFY(sheet.descriptionVal());
        sheet.radioSelected(QStringLiteral("spam"));
        QVERIFY(!sheet.descriptionVal());
        sheet.radioSelected(QStringLiteral("other"));
        QVERIFY(!sheet.commentAlert());

        sheet.setTextInput(repeated(QStringLiteral("x"), 51));
        QVERIFY(sheet.textFlag());
        QCOMPARE(sheet.counterText(), QStringLiteral("51") + localized(QStringLiteral("reportCharCount")));
        QVERIFY(!sheet.reportPressed());
        sheet.setTextInput(repeated(QStringLiteral("x"), 50));
        QVERIFY(!sheet.textFlag());
        QVERIFY(sheet.reportPressed());
        QCOMPARE(fixture.reviews.sent.size(), 1);
    }

    void onlyOneReportWhileOneIsOnItsWay()
    {
        ReportFixture fixture;
        ReportSheet &sheet = fixture.sheet;
        sheet.radioSelected(QStringLiteral("spam"));
        QVERIFY(sheet.reportPressed());
        QVERIFY(sheet.isLoading());
        QVERIFY(!sheet.reportPressed());
        QVERIFY(!sheet.reportPressed());
        QCOMPARE(fixture.reviews.sent.size(), 1);

        fixture.reviews.refuse(QStringLiteral("Server error"), 500);
        QVERIFY(!sheet.isLoading());
        QVERIFY(sheet.reportPressed());
        QCOMPARE(fixture.reviews.sent.size(), 2);
    }

    void closesAMomentAfterTheServerTookTheReport()
    {
        ReportFixture fixture;
        ReportSheet &sheet = fixture.sheet;
        QList<QString> order;
        connect(&fixture.showReport, &FlagBinding::valueChanged, &sheet, [&] { order.append("showReport"); });
        connect(&sheet, &ReportSheet::stateChanged, &sheet, [&] {
            if (sheet.isDismissed() && !order.contains("isDismissed"))
                order.append("isDismissed");
        });
        sheet.radioSelected(QStringLiteral("spam"));
        sheet.reportPressed();

        emit fixture.reviews.dismissPage(false);
        fixture.reviews.accept();
        QCoreApplication::processEvents();
        QVERIFY(fixture.showReport.value());
        QVERIFY(!sheet.isDismissed());
        QVERIFY(waitUntil([&] { return !fixture.showReport.value(); }, 5000));
        QVERIFY(sheet.isDismissed());
        QCOMPARE(order, QList<QString>({"isDismissed", "showReport"}));
    }

    void aRefusalKeepsTheSheetAndTheInputAndSaysWhy()
    {
        ReportFixture fixture;
        ReportSheet &sheet = fixture.sheet;
        sheet.setCloseDelayMs(10);
        sheet.radioSelected(QStringLiteral("other"));
        sheet.setTextInput(QStringLiteral("Copied from a paid course"));
        QVERIFY(sheet.reportPressed());
        fixture.reviews.refuse(QStringLiteral("The selected type is invalid."), 422);
        QTest::qWait(50);
        QVERIFY(fixture.showReport.value());
        QVERIFY(!sheet.isDismissed());
        QCOMPARE(sheet.errorMessage(), QStringLiteral("The selected type is invalid."));
        QCOMPARE(sheet.selectedOption(), QStringLiteral("other"));
        QCOMPARE(sheet.textInput(), QStringLiteral("Copied from a paid course"));
        // The next press starts without the old message.
        sheet.reportPressed();
        QCOMPARE(sheet.errorMessage(), QString());
    }

    void closingByHand_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<qreal>("translation");
        QTest::addColumn<bool>("closed");

        QTest::newRow("cancel") << "cancel" << 0.0 << true;
        QTest::newRow("dragging down") << "changed" << 3.0 << true;
        QTest::newRow("dragging up") << "changed" << -40.0 << false;
        QTest::newRow("drag ending down") << "ended" << 12.0 << true;
        QTest::newRow("drag ending up") << "ended" << -12.0 << false;
    }

    void closingByHand()
    {
        QFETCH(QString, how);
        QFETCH(qreal, translation);
        QFETCH(bool, closed);

        ReportFixture fixture;
        if (how == "cancel")
            fixture.sheet.cancel();
        else if (how == "changed")
            fixture.sheet.dragChanged(translation);
        else
            fixture.sheet.dragEnded(translation);
        QCOMPARE(fixture.showReport.value(), !closed);
        QCOMPARE(fixture.sheet.isDismissed(), closed);
        QVERIFY(fixture.reviews.sent.isEmpty());
    }

    void showingAgainStartsUndismissed()
    {
        ReportFixture fixture;
        fixture.sheet.cancel();
        QVERIFY(fixture.sheet.isDismissed());
        fixture.showReport.setValue(true);
        QVERIFY(!fixture.sheet.isDismissed());
    }

    void aSnippetWithoutAnIdIsNeverReported()
    {
        SnippetReviewVM reviews;
        QSignalSpy failed(&reviews, &SnippetReviewVM::reportFailed);
        QVERIFY(!reviews.reportSnippet(0, QStringLiteral("spam"), QString(), QStringLiteral("active")));
        QVERIFY(!reviews.isLoading());
        QCOMPARE(failed.count(), 1);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_ReportSheet)
#include "tst_ReportSheet.moc"
