// How an enrolled course screen offers its feedback form: the card's rule, and what an appearance of
// a course opened from a feedback link does (the toasts on each appearance, the form once).

#include "TestMain.h"

#include "course/CourseDetail.h"
#include "feedback/CourseFeedbackEntry.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

CourseDetail courseWith(bool completed, bool hasFeedback, bool submitted)
{
    CourseDetail detail = CourseDetail::sample();
    detail.isCourseCompleted = completed;
    detail.hasFeedback = hasFeedback;
    detail.hasFeedbackBeenSubmitted = submitted;
    detail.feedbackId = hasFeedback ? std::optional<qint64>(31) : std::nullopt;
    return detail;
}

} // namespace

class tst_CourseFeedbackEntry : public QObject {
    Q_OBJECT

private slots:
    void theCardOffersAFormStillToGive_data()
    {
        QTest::addColumn<bool>("completed");
        QTest::addColumn<bool>("hasFeedback");
        QTest::addColumn<bool>("submitted");
        QTest::addColumn<bool>("offered");
        QTest::newRow("completed, form to give") << true << true << false << true;
        QTest::newRow("completed, given") << true << true << true << false;
        QTest::newRow("not completed, form to give") << false << true << false << false;
        QTest::newRow("completed, no form") << true << false << false << false;
    }
    void theCardOffersAFormStillToGive()
    {
        QFETCH(bool, completed);
        QFETCH(bool, hasFeedback);
        QFETCH(bool, submitted);
        QFETCH(bool, offered);
        const CourseDetail detail = courseWith(completed, hasFeedback, submitted);
        QCOMPARE(CourseFeedbackEntry::offersCard(detail), offered);
        // As the card takes it from QML.
        QCOMPARE(CourseFeedbackEntry::offersCard(QVariant::fromValue(detail)), offered);
    }

    void theCardOffersNothingForAnythingButACourse()
    {
        QVERIFY(!CourseFeedbackEntry::offersCard(QVariant()));
        QVERIFY(!CourseFeedbackEntry::offersCard(QVariant(QStringLiteral("course"))));
        QVERIFY(!CourseFeedbackEntry::offersCard(QVariant::fromValue(QVariantMap{{"hasFeedback", true}})));
    }

    void aFeedbackLinkSaysWhyOrOpensTheForm_data()
    {
        QTest::addColumn<bool>("fromFeedBack");
        QTest::addColumn<bool>("hasFeedback");
        QTest::addColumn<bool>("submitted");
        QTest::addColumn<bool>("alreadyToast");
        QTest::addColumn<bool>("noFormToast");
        QTest::addColumn<bool>("opens");
        QTest::newRow("link, form to give") << true << true << false << false << false << true;
        QTest::newRow("link, given") << true << true << true << true << false << false;
        QTest::newRow("link, no form") << true << false << false << false << true << false;
        QTest::newRow("no link, form to give") << false << true << false << false << false << false;
        QTest::newRow("no link, given") << false << true << true << false << false << false;
    }
    void aFeedbackLinkSaysWhyOrOpensTheForm()
    {
        QFETCH(bool, fromFeedBack);
        QFETCH(bool, hasFeedback);
        QFETCH(bool, submitted);
        QFETCH(bool, alreadyToast);
        QFETCH(bool, noFormToast);
        QFETCH(bool, opens);
        const CourseDetail detail = courseWith(true, hasFeedback, submitted);
        CourseFeedbackEntry entry;
        entry.setIsFromFeedBack(fromFeedBack);
        entry.appearedWith(&detail);
        QCOMPARE(entry.feedbackAlredySubmittedToast(), alreadyToast);
        QCOMPARE(entry.noFeedBack(), noFormToast);
        QCOMPARE(entry.showFeedBack(), opens);
    }

    // The toasts say it on every appearance; the form opens on the first one only, so leaving it
    // and coming back does not push it again.
    void theFormOpensOncePerScreen()
    {
        CourseDetail detail = courseWith(true, true, false);
        CourseFeedbackEntry entry;
        entry.setIsFromFeedBack(true);
        // Before the course is there nothing counts as the first appearance.
        entry.appearedWith(nullptr);
        QVERIFY(!entry.showFeedBack());
        QSignalSpy opened(&entry, &CourseFeedbackEntry::showFeedBackChanged);
        entry.appearedWith(&detail);
        QVERIFY(entry.showFeedBack());
        entry.formClosed();
        QVERIFY(!entry.showFeedBack());
        entry.appearedWith(&detail);
        QVERIFY(!entry.showFeedBack());
        QCOMPARE(opened.size(), 2);

        detail.hasFeedbackBeenSubmitted = true;
        entry.appearedWith(&detail);
        QVERIFY(entry.feedbackAlredySubmittedToast());
        entry.setFeedbackAlredySubmittedToast(false);
        entry.appearedWith(&detail);
        QVERIFY(entry.feedbackAlredySubmittedToast());
        // The card's button opens the form whenever it is pressed.
        entry.openForm();
        QVERIFY(entry.showFeedBack());
    }
};

VELMORA_TEST_MAIN(tst_CourseFeedbackEntry)
#include "tst_CourseFeedbackEntry.moc"
