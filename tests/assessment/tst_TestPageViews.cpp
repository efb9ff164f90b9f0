// The test pages' views rendered offscreen with the real QML: the intro (open and locked) with its
// details, the question view, the summary grid and the small views they are made of.
#include "../shell/ShellScene.h"
#include "AttemptFixture.h"
#include "DemoAppFixture.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"
#include "assessment/TestQuestionController.h"
#include "auth/KeychainViewModel.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "media/WebEngineStart.h"
#include "ui/Alerts.h"
#include "ui/Theme.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

constexpr int loadTimeoutMs = 20000;

QString text(ShellScene &scene, const QString &name)
{
    QQuickItem *item = scene.find(name);
    return item ? item->property("text").toString() : QStringLiteral("<%1 missing>").arg(name);
}

// The words a text that draws the server's HTML shows (through the rich-text labels' safe import).
QString drawnWords(const QString &html)
{
    QTextDocument drawn;
    drawn.setHtml(html);
    return drawn.toPlainText().simplified();
}

// The control's focus ring shows.
bool ringShown(QQuickItem *control)
{
    QQuickItem *ring = ShellScene::find(control, QStringLiteral("focusRing"));
    return ring && ring->isVisible();
}

void tap(ShellScene &scene, QQuickItem *item)
{
    QVERIFY(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, centre.toPoint());
}

AttemptedTest viewsAttempt(qint64 id, bool submitted, bool passed)
{
    AttemptedTest made;
    made.id = id;
    made.testId = 70001;
    made.isSubmitted = submitted;
    made.isPassed = passed;
    made.totalScore = QStringLiteral("7");
    made.correctAnswerCount = 7;
    made.wrongAnswerCount = 2;
    made.unattemptedCount = 1;
    made.timeSpent = QStringLiteral("00:04:10");
    made.submittedOn = QStringLiteral("2026-03-14T09:30:00.000Z");
    return made;
}

} // namespace

class TestPageViews : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<AttemptFixture> m_attempt;
    std::unique_ptr<ContainerViewModel> m_vm;
    std::unique_ptr<ShellScene> m_scene;

    QQuickItem *showIntro(const Secondary &item, bool isFromILT = false)
    {
        m_vm = AttemptFixture::player(item);
        m_scene = std::make_unique<ShellScene>();
        return m_scene->show(QStringLiteral("TestIntroView"),
                             {{QStringLiteral("containerViewModel"), QVariant::fromValue(m_vm.get())},
                              {QStringLiteral("secondary"), QVariant::fromValue(item)},
                              {QStringLiteral("isFromILT"), isFromILT}});
    }

    QQuickItem *showQuestions(TestType type, const TestInfo &info, double number = 1)
    {
        if (!m_attempt->storeAttempt(info))
            return nullptr;
        m_vm = AttemptFixture::player(AttemptFixture::testItem(type));
        m_scene = std::make_unique<ShellScene>();
        return m_scene->show(QStringLiteral("TestQuestionAnswerView"),
                             {{QStringLiteral("testVM"), QVariant::fromValue(m_attempt->testVM.get())},
                              {QStringLiteral("cvm"), QVariant::fromValue(m_vm.get())},
                              {QStringLiteral("currentQuestionNum"), number}});
    }

    // The submission requests that reached the server, as JSON bodies.
    QList<QJsonObject> submissions()
    {
        QList<QJsonObject> found;
        for (const LoggedRequest &request : m_app.server.requests())
            if (request.method == QStringLiteral("POST") && request.path.endsWith(QStringLiteral("/submit")))
                found.append(QJsonDocument::fromJson(request.body.toUtf8()).object());
        return found;
    }

    QQuickItem *showSummary(const Secondary &item, double timeRemaning)
    {
        m_vm = AttemptFixture::player(item);
        m_scene = std::make_unique<ShellScene>();
        return m_scene->show(QStringLiteral("TestAssessmentView"),
                             {{QStringLiteral("testVM"), QVariant::fromValue(m_attempt->testVM.get())},
                              {QStringLiteral("cvm"), QVariant::fromValue(m_vm.get())},
                              {QStringLiteral("timeRemaning"), timeRemaning}});
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        // The English catalogue in place, as the app has it before its first screen.
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        m_attempt = std::make_unique<AttemptFixture>();
    }

    void cleanup()
    {
        m_scene.reset();
        m_vm.reset();
        // A submission still out must not reach the next test's fresh server.
        if (m_attempt)
            QTRY_VERIFY_WITH_TIMEOUT(!m_attempt->testVM->isLoading(), loadTimeoutMs);
        m_attempt.reset();
        m_app.endTest();
    }

    // An open graded test: its name, the facts, one row per viewsAttempt in the server's order with the
    // viewsAttempt's texts, and the description at the height its web view measured.
    void openIntroShowsFactsAttemptsAndDescription()
    {
        Secondary item = AttemptFixture::testItem(TestType::graded);
        item.test->questionCount = 10;
        item.test->attemptCount = 3;
        item.test->isTimed = true;
        item.test->duration = QStringLiteral("00:45:00");
        item.test->description = QStringLiteral("<p>Read the lifting guide first.</p><p>Then answer.</p>");
        item.test->attempts = {viewsAttempt(1, true, false), viewsAttempt(2, false, false)};
        QVERIFY(showIntro(item));

        QVERIFY(m_scene->shown(QStringLiteral("introScroll")));
        QVERIFY(!m_scene->shown(QStringLiteral("lockedIntro")));
        QCOMPARE(text(*m_scene, QStringLiteral("introTitle")), QStringLiteral("Safe lifting: final check"));
        QQuickItem *questions = m_scene->find(QStringLiteral("fact_") + qtTrId("keyForQuestions"));
        QVERIFY(questions);
        QCOMPARE(ShellScene::find(questions, QStringLiteral("factValue"))->property("text").toString(),
                 QStringLiteral("10"));
        QVERIFY(m_scene->find(QStringLiteral("fact_") + qtTrId("keyForMaxAttempts")));
        QQuickItem *time = m_scene->find(QStringLiteral("fact_") + qtTrId("keyForAvailableTime"));
        QVERIFY(time);
        QCOMPARE(ShellScene::find(time, QStringLiteral("factValue"))->property("text").toString(),
                 QStringLiteral("00h:45m"));

        QVERIFY(m_scene->shown(QStringLiteral("attemptsBlock")));
        QQuickItem *first = m_scene->find(QStringLiteral("attemptRow0"));
        QQuickItem *second = m_scene->find(QStringLiteral("attemptRow1"));
        QVERIFY(first && second);
        QCOMPARE(ShellScene::find(first, QStringLiteral("attemptTitle"))->property("text").toString(),
                 qtTrId("attemptNumber").arg(1));
        QCOMPARE(ShellScene::find(first, QStringLiteral("score"))->property("text").toString(),
                 QStringLiteral("7/10"));
        QCOMPARE(ShellScene::find(first, QStringLiteral("status"))->property("text").toString(),
                 qtTrId("fail"));
        QCOMPARE(ShellScene::find(second, QStringLiteral("status"))->property("text").toString(),
                 QStringLiteral("--"));

        // The description takes no room until its page has measured itself.
        QQuickItem *description = m_scene->find(QStringLiteral("description"));
        QVERIFY(description);
        QTRY_VERIFY_WITH_TIMEOUT(description->height() > 20, loadTimeoutMs);

        // A refresh of the player's copy shows the new viewsAttempt at once.
        Secondary refreshed = *m_vm->secondary();
        refreshed.test->attempts.append(viewsAttempt(3, true, true));
        m_vm->setCurrentItem(refreshed);
        QTRY_VERIFY(m_scene->find(QStringLiteral("attemptRow2")));
    }

    // The attempts table fits in every language: each title and each cell stays inside its column,
    // nothing is cut short (the attempt's date wraps in its column), a clear gap stands between
    // neighbouring columns (Spanish "Puntuación" and "Estado" ran together), each cell stands under its
    // title, and all of it lies inside the window.
    void attemptsTableFitsEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("en") << int(SelectedLanguageType::SelectedLanguage::english);
        QTest::newRow("es") << int(SelectedLanguageType::SelectedLanguage::spanish);
        QTest::newRow("hi") << int(SelectedLanguageType::SelectedLanguage::hindi);
    }
    void attemptsTableFitsEveryLanguage()
    {
        QFETCH(int, language);
        LocalizationManager::shared().setLanguage(SelectedLanguageType::SelectedLanguage(language));
        const auto english = qScopeGuard([] {
            LocalizationManager::shared().setLanguage(SelectedLanguageType::SelectedLanguage::english);
        });
        Secondary item = AttemptFixture::testItem(TestType::graded);
        item.test->attemptCount = 3;
        AttemptedTest afternoon = viewsAttempt(2, true, true);
        afternoon.submittedOn = QStringLiteral("2026-11-28T22:00:00.000Z");
        afternoon.timeSpent = QStringLiteral("01:12:45");
        item.test->attempts = {viewsAttempt(1, true, false), afternoon, viewsAttempt(3, false, false)};
        QVERIFY(showIntro(item));
        QQuickItem *titles = m_scene->find(QStringLiteral("columnTitles"));
        QVERIFY(titles);
        QTRY_VERIFY(m_scene->find(QStringLiteral("attemptRow2")));
        QTRY_VERIFY(titles->width() > 0);
        // A frame drawn: every layout has placed its items.
        QVERIFY(!m_scene->window().grabWindow().isNull());

        const auto painted = [](QQuickItem *text) {
            const QPointF origin = text->mapToScene(QPointF(0, 0));
            return QRectF(origin, QSizeF(text->property("paintedWidth").toReal(), text->height()));
        };
        const auto checkRow = [&](const QList<QQuickItem *> &cells, const QString &row) {
            for (qsizetype i = 0; i < cells.size(); ++i) {
                QQuickItem *cell = cells.at(i);
                const QString text = row + QLatin1String(": ") + cell->property("text").toString();
                QVERIFY2(cell->property("paintedWidth").toReal() <= cell->width() + 0.5, qPrintable(text));
                QVERIFY2(!cell->property("truncated").toBool(), qPrintable(text));
                const QRectF rect = painted(cell);
                QVERIFY2(rect.left() >= -0.5 && rect.right() <= m_scene->window().width() + 0.5,
                         qPrintable(text));
                if (i + 1 < cells.size() && !cell->property("text").toString().isEmpty())
                    QVERIFY2(rect.right() + 4 <= cells.at(i + 1)->mapToScene(QPointF(0, 0)).x(),
                             qPrintable(text));
            }
        };

        QList<QQuickItem *> columns;
        for (int i = 0; i < 4; ++i)
            columns.append(ShellScene::find(titles, QStringLiteral("columnTitle%1").arg(i)));
        QVERIFY(!columns.contains(nullptr));
        QCOMPARE(columns.at(2)->property("text").toString(), qtTrId("score"));
        checkRow(columns, QStringLiteral("titles"));

        for (int index = 0; index < 3; ++index) {
            QQuickItem *row = m_scene->find(QStringLiteral("attemptRow%1").arg(index));
            QVERIFY(row);
            QList<QQuickItem *> cells;
            for (const char *name : {"attemptTitle", "timeTaken", "score", "status"})
                cells.append(ShellScene::find(row, QLatin1String(name)));
            QVERIFY(!cells.contains(nullptr));
            checkRow(cells, QStringLiteral("row %1").arg(index));
            QQuickItem *date = ShellScene::find(row, QStringLiteral("submittedDate"));
            if (date->isVisible()) {
                QVERIFY2(!date->property("truncated").toBool(),
                         qPrintable(date->property("text").toString()));
                QVERIFY2(date->property("paintedWidth").toReal() <= date->width() + 0.5,
                         qPrintable(date->property("text").toString()));
                QVERIFY(painted(date).right() + 4 <= cells.at(1)->mapToScene(QPointF(0, 0)).x());
            }
            // Under its title: each value starts where its column does.
            for (int i = 1; i < 4; ++i)
                QCOMPARE(cells.at(i)->mapToScene(QPointF(0, 0)).x(),
                         columns.at(i)->mapToScene(QPointF(0, 0)).x());
            // The row is as tall as its texts.
            QVERIFY(row->height() >= ShellScene::find(row, QStringLiteral("attemptTitle"))->height() +
                                         (date->isVisible() ? date->height() : 0));
        }
        // The afternoon attempt's date is there whole, whatever its language's form.
        QQuickItem *second =
            ShellScene::find(m_scene->find(QStringLiteral("attemptRow1")), QStringLiteral("submittedDate"));
        QVERIFY(second->isVisible());
        QVERIFY(!second->property("text").toString().isEmpty());
    }

    // A guided test: the questions fact only, and no attempts table even with attempts.
    void guidedIntroHasNoAttemptsTable()
    {
        Secondary item = AttemptFixture::testItem(TestType::guided);
        item.test->questionCount = 4;
        item.test->attempts = {viewsAttempt(1, true, true)};
        QVERIFY(showIntro(item));
        QVERIFY(m_scene->find(QStringLiteral("fact_") + qtTrId("keyForQuestions")));
        QVERIFY(!m_scene->find(QStringLiteral("fact_") + qtTrId("keyForMaxAttempts")));
        QVERIFY(!m_scene->shown(QStringLiteral("attemptsBlock")));
    }

    // A test dripping still closes: its name over the player's lock page, which leads to the open item;
    // an instructor-led course's test is never locked.
    void lockedIntroShowsTheLockPage()
    {
        Secondary item = AttemptFixture::testItem(TestType::graded);
        item.test->isOpen = false;
        QVERIFY(showIntro(item));
        QVERIFY(m_scene->shown(QStringLiteral("lockedIntro")));
        QVERIFY(!m_scene->shown(QStringLiteral("introScroll")));
        QCOMPARE(text(*m_scene, QStringLiteral("lockedTitle")), QStringLiteral("Safe lifting: final check"));
        QVERIFY(m_scene->shown(QStringLiteral("dripLock")));

        QVERIFY(showIntro(item, true));
        QVERIFY(m_scene->shown(QStringLiteral("introScroll")));
        QVERIFY(!m_scene->shown(QStringLiteral("lockedIntro")));
    }

    // The question on show with its options; a tap stores the answer and outlines the option; the bar
    // announces moves, and after the last question of a graded test the summary.
    void questionViewShowsRecordsAndMoves()
    {
        QQuickItem *view = showQuestions(TestType::graded, AttemptFixture::attempt(3, 4));
        QVERIFY(view);
        QCOMPARE(drawnWords(text(*m_scene, QStringLiteral("questionText"))), QStringLiteral("Question 1"));
        QCOMPARE(text(*m_scene, QStringLiteral("questionNumber")),
                 qtTrId("testQuestionNumber").arg(1).arg(3));
        QQuickItem *option = m_scene->find(QStringLiteral("option10002"));
        QVERIFY(option);
        QCOMPARE(
            drawnWords(ShellScene::find(option, QStringLiteral("optionText"))->property("text").toString()),
            QStringLiteral("Option 3"));
        QVERIFY(!m_scene->find(QStringLiteral("previousQuestionButton"))->isEnabled());

        tap(*m_scene, option);
        QTRY_COMPARE(option->property("answerState").toInt(), int(TestOptionList::Selected));
        QCOMPARE(m_attempt->answers->questions(m_attempt->answers->firstQuestionSet()->row)
                     .at(0)
                     .selectedOptionId(),
                 std::optional<qint64>(10002));
        Theme theme;
        QCOMPARE(option->property("outlineColor").value<QColor>(),
                 theme.color(QStringLiteral("color0481E8")));
        QCOMPARE(m_scene->find(QStringLiteral("option10001"))->property("outlineColor").value<QColor>(),
                 theme.color(QStringLiteral("colorCBDAEA")));
        // A graded test shows nothing of right or wrong.
        QVERIFY(!m_scene->shown(QStringLiteral("feedBackView")));
        QVERIFY(!m_scene->shown(QStringLiteral("hintView")));

        // From the keyboard: Tab goes on to the next option, ringed, and Space picks it.
        QQuickItem *first = m_scene->find(QStringLiteral("option10000"));
        QQuickItem *second = m_scene->find(QStringLiteral("option10001"));
        first->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(ringShown(first));
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QTRY_VERIFY(second->hasActiveFocus());
        QVERIFY(ringShown(second));
        QTest::keyClick(&m_scene->window(), Qt::Key_Space);
        QTRY_COMPARE(second->property("answerState").toInt(), int(TestOptionList::Selected));
        QCOMPARE(m_attempt->answers->questions(m_attempt->answers->firstQuestionSet()->row)
                     .at(0)
                     .selectedOptionId(),
                 std::optional<qint64>(10001));
        QCOMPARE(option->property("answerState").toInt(), int(TestOptionList::Plain));

        QSignalSpy moved(view, SIGNAL(moved(double, double)));
        tap(*m_scene, m_scene->find(QStringLiteral("nextQuestionButton")));
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0).at(0).toDouble(), 2.0);
        QCOMPARE(moved.at(0).at(1).toDouble(), 2.0 / 3);

        // The screen writes the number back; the last question's Next asks for the summary.
        view->setProperty("currentQuestionNum", 3.0);
        QCOMPARE(drawnWords(text(*m_scene, QStringLiteral("questionText"))), QStringLiteral("Question 3"));
        QVERIFY(m_scene->find(QStringLiteral("previousQuestionButton"))->isEnabled());
        QCOMPARE(m_scene->find(QStringLiteral("nextQuestionButton"))->property("title").toString(),
                 qtTrId("testReviewAnswers"));
        QSignalSpy summary(view, SIGNAL(summaryRequested()));
        tap(*m_scene, m_scene->find(QStringLiteral("nextQuestionButton")));
        QCOMPARE(summary.count(), 1);
    }

    // A guided answer: the toast is asked for (wrong, then right), and the feedback and hint show.
    void guidedQuestionShowsToastFeedbackAndHint()
    {
        QQuickItem *view = showQuestions(TestType::guided, AttemptFixture::attempt(2, 3, true));
        QVERIFY(view);
        QSignalSpy toast(view, SIGNAL(toastRequested(int, QString)));
        QVERIFY(!m_scene->shown(QStringLiteral("hintView")));

        tap(*m_scene, m_scene->find(QStringLiteral("option10001")));
        QTRY_COMPARE(toast.count(), 1);
        QCOMPARE(toast.at(0).at(0).toInt(), int(ActiveToastOnTestInterface::showWrong));
        QCOMPARE(toast.at(0).at(1).toString(), qtTrId("testWrongAnswer"));
        QVERIFY(m_scene->shown(QStringLiteral("feedBackView")));
        QVERIFY(!m_scene->find(QStringLiteral("feedBackView"))->property("isGreen").toBool());
        QVERIFY(m_scene->shown(QStringLiteral("hintView")));
        QCOMPARE(drawnWords(text(*m_scene, QStringLiteral("hintText"))), QStringLiteral("Hint 1"));
        Theme theme;
        QCOMPARE(m_scene->find(QStringLiteral("option10000"))->property("outlineColor").value<QColor>(),
                 theme.color(QStringLiteral("success")));
        QCOMPARE(m_scene->find(QStringLiteral("option10001"))->property("outlineColor").value<QColor>(),
                 theme.color(QStringLiteral("priorityHigh")));

        tap(*m_scene, m_scene->find(QStringLiteral("option10000")));
        QTRY_COMPARE(toast.count(), 2);
        QCOMPARE(toast.at(1).at(0).toInt(), int(ActiveToastOnTestInterface::showCorrect));
        QVERIFY(m_scene->find(QStringLiteral("feedBackView"))->property("isGreen").toBool());
        QCOMPARE(m_scene->find(QStringLiteral("nextQuestionButton"))->property("title").toString(),
                 qtTrId("testNext"));
    }

    // The summary grid: a cell per question, answered ones filled and open ones in the warning colours;
    // a tap on a cell opens its question; Submit asks first.
    void summaryShowsCellsThatOpenTheirQuestion()
    {
        TestInfo info = AttemptFixture::attempt(5, 2);
        info.questions[1].options[0].isSelected = true;
        QVERIFY(m_attempt->storeAttempt(info));
        m_vm = AttemptFixture::player(AttemptFixture::testItem(TestType::graded));
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *view =
            m_scene->show(QStringLiteral("TestAssessmentView"),
                          {{QStringLiteral("testVM"), QVariant::fromValue(m_attempt->testVM.get())},
                           {QStringLiteral("cvm"), QVariant::fromValue(m_vm.get())}});
        QVERIFY(view);
        QCOMPARE(text(*m_scene, QStringLiteral("answeredCount")), qtTrId("testAnsweredCount").arg(1).arg(5));
        QTRY_VERIFY(m_scene->find(QStringLiteral("cell5")));
        Theme theme;
        QQuickItem *open = m_scene->find(QStringLiteral("cell1"));
        QQuickItem *answeredCell = m_scene->find(QStringLiteral("cell2"));
        QCOMPARE(open->property("color").value<QColor>(), theme.color(QStringLiteral("colorFFEEEE")));
        QCOMPARE(open->property("itemFgColor").value<QColor>(), theme.color(QStringLiteral("colorEB3A33")));
        QVERIFY(answeredCell->property("isAnswered").toBool());
        QVERIFY(!open->property("isAnswered").toBool());

        QSignalSpy opened(view, SIGNAL(questionOpened(double, double)));
        tap(*m_scene, m_scene->find(QStringLiteral("cell4")));
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toDouble(), 4.0);
        QCOMPARE(opened.at(0).at(1).toDouble(), 0.8);
        // From the keyboard too, each cell named for its question.
        QQuickItem *third = m_scene->find(QStringLiteral("cell3"));
        third->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(ringShown(third));
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QCOMPARE(opened.count(), 2);
        QCOMPARE(opened.at(1).at(0).toDouble(), 3.0);

        // An answer stored elsewhere fills its cell.
        QVERIFY(m_attempt->answers->selectOption(m_attempt->answers->firstQuestionSet()->row, 1000, 10001));
        QTRY_VERIFY(open->property("isAnswered").toBool());
    }

    // Submit asks first; confirmed, it writes the time spent and sends the viewsAttempt as submitted, to the
    // viewsAttempt the server left open. Cancelled, it sends nothing.
    void submitIsConfirmedAndSendsTheTimeSpent()
    {
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_attempt->storeAttempt(AttemptFixture::attempt(2, 2)));
        Secondary item = AttemptFixture::testItem(TestType::graded);
        // Untimed: the timer counts the seconds spent.
        item.test->attempts = {viewsAttempt(11, true, false), viewsAttempt(12, false, false)};
        QVERIFY(showSummary(item, 3725));

        // Submit and Save for later are the kit's filled and outlined buttons.
        QQuickItem *submit = m_scene->find(QStringLiteral("submitButton"));
        QCOMPARE(submit->property("title").toString(), qtTrId("testSubmit"));
        QCOMPARE(ShellScene::find(submit, QStringLiteral("buttonFill"))->property("color").value<QColor>(),
                 Theme().primary());
        QCOMPARE(m_scene->find(QStringLiteral("saveForLaterButton"))->property("title").toString(),
                 qtTrId("testSaveForLater"));
        tap(*m_scene, submit);
        // The confirmation is the app's alert: its title, its message, No and Yes.
        QTRY_VERIFY(m_scene->shown(QStringLiteral("courseAlertYes")));
        QCOMPARE(m_scene->find(QStringLiteral("courseAlertTitle"))->property("text").toString(),
                 qtTrId("testSubmitConfirmTitle"));
        QCOMPARE(m_scene->find(QStringLiteral("courseAlertMessage"))->property("text").toString(),
                 qtTrId("testSubmitConfirmMessage"));
        tap(*m_scene, m_scene->find(QStringLiteral("courseAlertNo")));
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("courseAlertYes")));
        QVERIFY(submissions().isEmpty());

        tap(*m_scene, m_scene->find(QStringLiteral("submitButton")));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("courseAlertYes")));
        tap(*m_scene, m_scene->find(QStringLiteral("courseAlertYes")));
        QTRY_COMPARE_WITH_TIMEOUT(submissions().size(), 1, loadTimeoutMs);
        const QJsonObject body = submissions().at(0);
        QCOMPARE(body.value(QStringLiteral("is_submitted")).toBool(), true);
        QCOMPARE(body.value(QStringLiteral("time_spent")).toString(), QStringLiteral("01:02:05"));
        QCOMPARE(body.value(QStringLiteral("attempt_id")).toInteger(), qint64(12));
    }

    // Save for later sends the viewsAttempt as not submitted, with the time spent, at once.
    void saveForLaterSendsAtOnce()
    {
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_attempt->storeAttempt(AttemptFixture::attempt(2, 2)));
        Secondary item = AttemptFixture::testItem(TestType::graded);
        item.test->isTimed = true;
        item.test->duration = QStringLiteral("00:10:00");
        item.test->attempts = {viewsAttempt(12, false, false)};
        QVERIFY(showSummary(item, 540));

        tap(*m_scene, m_scene->find(QStringLiteral("saveForLaterButton")));
        QTRY_COMPARE_WITH_TIMEOUT(submissions().size(), 1, loadTimeoutMs);
        QVERIFY(!m_scene->shown(QStringLiteral("courseAlertYes")));
        const QJsonObject body = submissions().at(0);
        QCOMPARE(body.value(QStringLiteral("is_submitted")).toBool(), false);
        // A timed test stores the time used of its limit.
        QCOMPARE(body.value(QStringLiteral("time_spent")).toString(), QStringLiteral("00:01:00"));
    }

    // The small views start with their named colours and green.
    void smallViewsStartWithTheirColours()
    {
        Theme theme;
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *option = m_scene->show(QStringLiteral("OptionsView"), {});
        QVERIFY(option);
        QCOMPARE(option->property("correctAnswerColor").value<QColor>(),
                 theme.color(QStringLiteral("color0481E8")));
        QCOMPARE(option->property("wrongAnswerColor").value<QColor>(),
                 theme.color(QStringLiteral("colorCBDAEA")));
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *cell = m_scene->show(QStringLiteral("QuestionItemView"), {});
        QVERIFY(cell);
        QCOMPARE(cell->property("itemFgColor").value<QColor>(), theme.color(QStringLiteral("colorEB3A33")));
        QCOMPARE(cell->property("itemBgColor").value<QColor>(), theme.color(QStringLiteral("colorFFEEEE")));
        for (const QString &name : {QStringLiteral("HintView"), QStringLiteral("FeedBackView")}) {
            m_scene = std::make_unique<ShellScene>();
            QQuickItem *view = m_scene->show(name, {});
            QVERIFY(view);
            QVERIFY2(view->property("isGreen").toBool(), qPrintable(name));
        }
    }
};

VELMORA_TEST_WEB_MAIN(TestPageViews)

#include "tst_TestPageViews.moc"
