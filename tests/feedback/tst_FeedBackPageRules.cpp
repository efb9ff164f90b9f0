// The question page's rules without QML: who may advance, the last question, the progress, the
// alert's choice, the back control asking first, the note's white-space rule and the option store.

#include "TestMain.h"

#include "course/CourseDetail.h"
#include "feedback/FeedBackPageRules.h"
#include "feedback/FeedBackViewModel.h"
#include "kit/Console.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// A form of `count` questions; `mandatory` lists the positions that are required, the last one a note.
FeedBackFormData form(int count, QList<int> mandatory)
{
    FeedBackFormData made;
    made.id = 31;
    for (int i = 0; i < count; ++i) {
        FeedBackQuestion question;
        question.id = 200 + i;
        question.question = QStringLiteral("Question %1").arg(i + 1);
        question.type = i == count - 1 ? QuestionType::freeText : QuestionType::multipleSingle;
        question.isMandatory = mandatory.contains(i);
        question.options = {FeedBackOption{7, QStringLiteral("Good"), std::nullopt},
                            FeedBackOption{8, QStringLiteral("Bad"), std::nullopt}};
        made.questions.append(question);
    }
    return made;
}

} // namespace

class tst_FeedBackPageRules : public QObject {
    Q_OBJECT

    FeedBackViewModel m_viewModel;

    void show(FeedBackPageRules &rules, int count, QList<int> mandatory)
    {
        m_viewModel.present(form(count, std::move(mandatory)));
        rules.setViewModel(&m_viewModel);
        rules.appeared();
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
    }
    void init()
    {
        m_viewModel.setIsAlertPresented(false);
        m_viewModel.setShowAlertType(FeedBackAlertType::feedbackDiscard);
    }

    void nextFollowsTheAdvanceRule_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("mandatory");
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("progress");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<bool>("last");

        QTest::newRow("optional, unanswered")
            << 4 << QList<int>{} << QVariant() << 1 << 0.5 << false << false;
        QTest::newRow("required, unanswered")
            << 4 << QList<int>{0} << QVariant() << 0 << 0.25 << true << false;
        QTest::newRow("required, answered")
            << 4 << QList<int>{0} << QVariant(7) << 1 << 0.5 << false << false;
        QTest::newRow("required, answered with any type")
            << 4 << QList<int>{0} << QVariant(QStringLiteral("x")) << 1 << 0.5 << false << false;
        QTest::newRow("two questions reach the last")
            << 2 << QList<int>{} << QVariant() << 1 << 1.0 << false << true;
        QTest::newRow("a single question is the last at once")
            << 1 << QList<int>{} << QVariant() << 0 << 1.0 << false << true;
    }
    void nextFollowsTheAdvanceRule()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, mandatory);
        QFETCH(QVariant, answer);
        QFETCH(int, index);
        QFETCH(double, progress);
        QFETCH(bool, warning);
        QFETCH(bool, last);
        FeedBackPageRules rules;
        show(rules, count, mandatory);
        QCOMPARE(rules.progressValueCount(), 1.0 / count);
        if (answer.isValid())
            rules.setAnswer(0, answer);
        rules.next();
        QCOMPARE(rules.currentQuestionIndex(), index);
        QCOMPARE(rules.progressValueCount(), progress);
        QCOMPARE(rules.validation(), warning);
        QCOMPARE(rules.isLastQuestion(), last);
        QCOMPARE(rules.showsPrevious(), index > 0);
        QCOMPARE(rules.position(), QString::number(index + 1));
    }

    void previousNeverChecksAndClearsTheWarning()
    {
        FeedBackPageRules rules;
        show(rules, 3, {1});
        rules.next();
        rules.next();
        QVERIFY(rules.validation());
        QCOMPARE(rules.currentQuestionIndex(), 1);
        rules.previous();
        QCOMPARE(rules.currentQuestionIndex(), 0);
        QVERIFY(!rules.validation());
        QCOMPARE(rules.progressValueCount(), 1.0 / 3);
        rules.previous();
        QCOMPARE(rules.currentQuestionIndex(), 0);
    }

    void submitOpensTheShareAlertOrWarns_data()
    {
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<bool>("alert");
        QTest::newRow("optional") << false << false << true;
        QTest::newRow("required, answered") << true << true << true;
        QTest::newRow("required, unanswered") << true << false << false;
    }
    void submitOpensTheShareAlertOrWarns()
    {
        QFETCH(bool, mandatory);
        QFETCH(bool, answered);
        QFETCH(bool, alert);
        FeedBackPageRules rules;
        show(rules, 1, mandatory ? QList<int>{0} : QList<int>{});
        if (answered)
            rules.setNote(QStringLiteral("Fine"));
        QCOMPARE(rules.mayAdvance(), alert);
        rules.submitTapped();
        QCOMPARE(m_viewModel.isAlertPresented(), alert);
        QCOMPARE(rules.validation(), !alert);
        QCOMPARE(rules.alertMessageKey(),
                 alert ? QStringLiteral("feedbackShare") : QStringLiteral("feedbackDiscard"));
    }

    // Back asks first: "no" keeps the page, its answers and the opener's flag; only "yes" leaves.
    void backAsksAndOnlyYesLeaves()
    {
        FeedBackPageRules rules;
        show(rules, 3, {});
        rules.selectOption(8);
        QSignalSpy dismissed(&rules, &FeedBackPageRules::dismissRequested);
        QSignalSpy fromFeed(&rules, &FeedBackPageRules::isActiveFromFeedWritten);
        rules.backTapped();
        QVERIFY(m_viewModel.isAlertPresented());
        QCOMPARE(rules.alertMessageKey(), QStringLiteral("feedbackDiscard"));
        QCOMPARE(fromFeed.size(), 0);
        rules.alertNo();
        QVERIFY(!m_viewModel.isAlertPresented());
        QCOMPARE(dismissed.size(), 0);
        QCOMPARE(fromFeed.size(), 0);
        QCOMPARE(rules.feedbackAnswers().value(0).toLongLong(), 8);
        rules.backTapped();
        rules.alertYes();
        QCOMPARE(dismissed.size(), 1);
        QCOMPARE(fromFeed.size(), 1);
        QCOMPARE(fromFeed.first().first().toBool(), false);
    }

    void notesKeepWhatWasTypedUnlessBlank_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("stored");
        QTest::newRow("text with spaces around") << "  kind words  " << true;
        QTest::newRow("spaces only") << "   " << false;
        QTest::newRow("line breaks only") << "\n\t\n" << false;
        QTest::newRow("empty") << "" << false;
    }
    void notesKeepWhatWasTypedUnlessBlank()
    {
        QFETCH(QString, typed);
        QFETCH(bool, stored);
        FeedBackPageRules rules;
        show(rules, 1, {0});
        rules.setNote(QStringLiteral("first"));
        rules.setNote(typed);
        QCOMPARE(rules.feedbackAnswers().contains(0), stored);
        if (stored)
            QCOMPARE(rules.noteText(), typed);
        QCOMPARE(rules.mayAdvance(), stored);
    }

    // A tap replaces the answer; an answer of another type selects no row; answers stay per position.
    void optionsShowTheStoredChoice()
    {
        FeedBackPageRules rules;
        show(rules, 3, {});
        const auto selected = [&] {
            QList<qint64> ids;
            for (const QVariant &row : rules.options())
                if (row.toMap().value("selected").toBool())
                    ids.append(row.toMap().value("id").toLongLong());
            return ids;
        };
        QCOMPARE(selected(), QList<qint64>{});
        rules.selectOption(7);
        rules.selectOption(7);
        QCOMPARE(selected(), QList<qint64>{7});
        rules.selectOption(8);
        QCOMPARE(selected(), QList<qint64>{8});
        rules.next();
        QCOMPARE(selected(), QList<qint64>{});
        rules.setAnswer(1, QStringLiteral("8"));
        QCOMPARE(selected(), QList<qint64>{});
        rules.previous();
        QCOMPARE(selected(), QList<qint64>{8});
    }

    void aScaleReplacesTheOptions()
    {
        FeedBackFormData made = form(2, {});
        made.questions[0].feedbackFormRating =
            FeedbackFormRating{40,
                               QStringLiteral("Scale"),
                               {FeedbackFormRatingOption{7, QStringLiteral("Excellent"), 5, std::nullopt}}};
        made.questions[1].type = QuestionType::feedbackFormRatingScale;
        made.questions[1].options.clear();
        made.questions[1].feedbackFormRating = FeedbackFormRating{41, QStringLiteral("Empty"), {}};
        m_viewModel.present(made);
        FeedBackPageRules rules;
        rules.setViewModel(&m_viewModel);
        QCOMPARE(rules.options().size(), 1);
        QCOMPARE(rules.options().first().toMap().value("text").toString(), QStringLiteral("Excellent"));
        rules.next();
        QCOMPARE(rules.options().size(), 0);
    }

    void aSubmittedFormClearsTheOpenersFlag()
    {
        FeedBackPageRules rules;
        show(rules, 1, {});
        QSignalSpy active(&rules, &FeedBackPageRules::isActiveWritten);
        emit m_viewModel.isFeedBackSubmitted(false);
        QCOMPARE(active.size(), 0);
        emit m_viewModel.isFeedBackSubmitted(true);
        QCOMPARE(active.size(), 1);
        QCOMPARE(active.first().first().toBool(), false);
    }

    void theCourseBlockReadsTheCourse()
    {
        CourseDetail detail;
        detail.id = 101;
        detail.name = QStringLiteral("Customer care");
        detail.categoryName = QStringLiteral("Service");
        detail.levelName = QStringLiteral("Beginner");
        detail.feedbackId = 31;
        FeedBackPageRules rules;
        rules.setCourseDetails(FeedBackPageRules::courseDetailsValue(detail));
        QCOMPARE(rules.categoryLine(), QStringLiteral("Service"));
        QCOMPARE(rules.courseId(), 101);
        QCOMPARE(rules.feedBackId(), 31);
        detail.subcategory = QStringLiteral("Calls");
        detail.feedbackId.reset();
        rules.setCourseDetails(FeedBackPageRules::courseDetailsValue(detail));
        QCOMPARE(rules.categoryLine(), QStringLiteral("Service > Calls"));
        QCOMPARE(rules.feedBackId(), 0);
    }
};

VELMORA_TEST_MAIN(tst_FeedBackPageRules)
#include "tst_FeedBackPageRules.moc"
