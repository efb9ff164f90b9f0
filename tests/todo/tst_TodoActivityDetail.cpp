// An activity to-do's detail: the action area, the summary day and the edit rule from the details;
// the mark-as-complete order; and the screen, offscreen through the real QML against the demo server
// (each state, the error page's refresh, the reload by the screen's own id).

#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "media/WebEngineStart.h"
#include "todo/DeleteTodoViewModel.h"
#include "todo/TodoActivityDetailRules.h"
#include "todo/TodoAddActivityViewmodel.h"
#include "todo/TodoDetailsViewModel.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(ActivityDetail::ActionArea)
Q_DECLARE_METATYPE(ActivityDetail::DateColumn)

namespace {

// Seeded: an activity that waits for a proof of completion, and one without proof.
constexpr qint64 detailProofActivity = 1001;

// "absent", "true", "false" or an error text.
std::optional<ActivityCan> detailCanOf(const QString &flag)
{
    if (flag == QLatin1String("absent"))
        return std::nullopt;
    ActivityCan can;
    if (flag == QLatin1String("true") || flag == QLatin1String("false"))
        can.reopen = std::optional<ReopenFlag>(ReopenFlag::fromBool(flag == QLatin1String("true")));
    else
        can.reopen = std::optional<ReopenFlag>(ReopenFlag::error(flag));
    return can;
}

TodoDetailsData detailActivity(bool proof, bool done, const QString &flag)
{
    TodoDetailsData details;
    details.id = 7;
    details.isProofOfCompletionRequired = proof;
    details.isCompleted = done;
    details.can = detailCanOf(flag);
    return details;
}

QString detailText(QQuickItem *item)
{
    return item ? item->property("text").toString() : QString();
}

} // namespace

class tst_TodoActivityDetail : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<ShellScene> m_scene;

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }
    void cleanup() { m_scene.reset(); }

    void actionArea_data()
    {
        using A = ActivityDetail::ActionArea;
        QTest::addColumn<bool>("hasDetails");
        QTest::addColumn<bool>("proof");
        QTest::addColumn<bool>("done");
        QTest::addColumn<bool>("changeButton");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<A>("area");

        // Proof required: changeButton is never consulted.
        QTest::newRow("proof, open") << true << true << false << false << "true" << A::pendingUpload;
        QTest::newRow("proof, open, changed")
            << true << true << false << true << "absent" << A::pendingUpload;
        QTest::newRow("proof, done, allows") << true << true << true << false << "true" << A::reopen;
        QTest::newRow("proof, done, refuses")
            << true << true << true << false << "ERR_MANY_TODO" << A::reopenRefused;
        QTest::newRow("proof, done, absent") << true << true << true << true << "absent" << A::nothing;
        QTest::newRow("proof, done, false") << true << true << true << false << "false" << A::nothing;
        QTest::newRow("proof, done, other text") << true << true << true << false << "ERR_X" << A::nothing;
        // No proof.
        QTest::newRow("open") << true << false << false << false << "true" << A::markAsComplete;
        QTest::newRow("open, refuses")
            << true << false << false << false << "ERR_MANY_TODO" << A::markAsComplete;
        QTest::newRow("done, absent") << true << false << true << false << "absent" << A::completed;
        QTest::newRow("done, allows") << true << false << true << false << "true" << A::reopen;
        QTest::newRow("done, refuses")
            << true << false << true << false << "ERR_MANY_TODO" << A::reopenRefused;
        QTest::newRow("done, false") << true << false << true << false << "false" << A::nothing;
        QTest::newRow("done, letter case differs")
            << true << false << true << false << "err_many_todo" << A::nothing;
        QTest::newRow("open, changed, absent") << true << false << false << true << "absent" << A::completed;
        QTest::newRow("open, changed, allows") << true << false << false << true << "true" << A::reopen;
        QTest::newRow("no details, changed") << false << false << false << true << "absent" << A::completed;
        QTest::newRow("no details") << false << false << false << false << "absent" << A::markAsComplete;
    }

    void actionArea()
    {
        QFETCH(bool, hasDetails);
        QFETCH(bool, proof);
        QFETCH(bool, done);
        QFETCH(bool, changeButton);
        QFETCH(QString, flag);
        QFETCH(ActivityDetail::ActionArea, area);
        std::optional<TodoDetailsData> details;
        if (hasDetails)
            details = detailActivity(proof, done, flag);
        QCOMPARE(ActivityDetail::actionArea(details, changeButton), area);
    }

    void actionAreaReopenNull()
    {
        // A null reopen decodes to absent inside a present `can`: a done activity shows the completed button.
        TodoDetailsData details = detailActivity(false, true, QStringLiteral("true"));
        details.can->reopen = std::optional<ReopenFlag>();
        QCOMPARE(ActivityDetail::actionArea(details, false), ActivityDetail::ActionArea::completed);
    }

    void summaryDate_data()
    {
        using C = ActivityDetail::DateColumn;
        QTest::addColumn<QVariant>("dueDate");
        QTest::addColumn<QVariant>("reopenedDue");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QVariant>("completedOn");
        QTest::addColumn<C>("column");
        QTest::addColumn<QString>("text");

        const QVariant absent;
        const QVariant empty = QString();
        QTest::newRow("both empty: no day") << empty << empty << false << absent << C::hidden << QString();
        QTest::newRow("due absent, reopen empty")
            << absent << empty << false << absent << C::due << QString();
        QTest::newRow("due empty, reopen absent")
            << empty << absent << false << absent << C::due << QString();
        QTest::newRow("due day") << QVariant(QStringLiteral("2024-05-01")) << empty << false << absent
                                 << C::due << "01 May 2024";
        QTest::newRow("the reopen's day first")
            << QVariant(QStringLiteral("2024-05-01")) << QVariant(QStringLiteral("2024-06-02")) << false
            << absent << C::due << "02 Jun 2024";
        QTest::newRow("done: the completion day")
            << QVariant(QStringLiteral("2024-05-01")) << empty << true
            << QVariant(QStringLiteral("2024-04-30")) << C::completed << "30 Apr 2024";
        QTest::newRow("completed day but not done")
            << QVariant(QStringLiteral("2024-05-01")) << empty << false
            << QVariant(QStringLiteral("2024-04-30")) << C::due << "01 May 2024";
        QTest::newRow("done, unreadable completion day")
            << QVariant(QStringLiteral("2024-05-01")) << empty << true << QVariant(QStringLiteral("soon"))
            << C::due << "01 May 2024";
        QTest::newRow("a timestamp is no calendar day") << QVariant(QStringLiteral("2024-05-01T23:30:00Z"))
                                                        << empty << false << absent << C::due << QString();
    }

    void summaryDate()
    {
        QFETCH(QVariant, dueDate);
        QFETCH(QVariant, reopenedDue);
        QFETCH(bool, done);
        QFETCH(QVariant, completedOn);
        QFETCH(ActivityDetail::DateColumn, column);
        QFETCH(QString, text);
        TodoDetailsData details;
        if (dueDate.isValid())
            details.dueDate = dueDate.toString();
        details.isCompleted = done;
        if (completedOn.isValid())
            details.completedOn = completedOn.toString();
        ActivityReopenData reopened;
        if (reopenedDue.isValid())
            reopened.dueDate = reopenedDue.toString();
        const ActivityDetail::SummaryDate shown = ActivityDetail::summaryDate(details, reopened);
        QCOMPARE(shown.column, column);
        QCOMPARE(shown.text, text);
    }

    // The edit and delete rule: made by the learner alone ("Self"), in no learning path (a path
    // without an id does not count), the list not filtered to completed to-dos, the activity open.
    void editRule_data()
    {
        QTest::addColumn<QVariant>("assignedBy");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("filterCompleted");
        QTest::addColumn<QVariant>("completed");
        QTest::addColumn<bool>("editable");
        const QVariant self(QStringList{"Self"});
        QTest::newRow("self") << self << "none" << false << QVariant() << true;
        QTest::newRow("self and another")
            << QVariant(QStringList{"Self", "Ravi Menon"}) << "none" << false << QVariant() << false;
        QTest::newRow("another") << QVariant(QStringList{"Ravi Menon"}) << "none" << false << QVariant()
                                 << false;
        QTest::newRow("lower case") << QVariant(QStringList{"self"}) << "none" << false << QVariant()
                                    << false;
        QTest::newRow("empty list") << QVariant(QStringList{}) << "none" << false << QVariant() << false;
        QTest::newRow("absent") << QVariant() << "none" << false << QVariant() << false;
        QTest::newRow("self, in a path") << self << "with id" << false << QVariant() << false;
        QTest::newRow("self, path without id") << self << "without id" << false << QVariant() << true;
        QTest::newRow("self, list of completed") << self << "none" << true << QVariant() << false;
        QTest::newRow("self, completed") << self << "none" << false << QVariant(true) << false;
        QTest::newRow("self, not completed") << self << "none" << false << QVariant(false) << true;
    }

    void editRule()
    {
        QFETCH(QVariant, assignedBy);
        QFETCH(QString, path);
        QFETCH(bool, filterCompleted);
        QFETCH(QVariant, completed);
        QFETCH(bool, editable);
        TodoDetailsData details;
        if (assignedBy.isValid())
            details.assignedBy = StringOrArray{assignedBy.toStringList()};
        if (path != QLatin1String("none")) {
            details.learningPath = ActivityLearningPathData{};
            if (path == QLatin1String("with id"))
                details.learningPath->id = 51;
        }
        if (completed.isValid())
            details.isCompleted = completed.toBool();
        QCOMPARE(ActivityDetail::canEdit(details, filterCompleted), editable);
    }

    // The server marks a to-do the learner gave themselves with the name "Self", exactly: the page
    // says it in the learner's language; a person's name, or the word in another case, shows as it
    // comes.
    void aSelfMadeToDoNamesTheLearnerInTheirLanguage_data()
    {
        QTest::addColumn<QStringList>("assignedBy");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        QTest::newRow("self, Spanish") << QStringList{"Self"} << "es"
                                       << "Ti mismo";
        QTest::newRow("self, Hindi") << QStringList{"Self"} << "hi"
                                     << "स्वयं";
        QTest::newRow("self, English") << QStringList{"Self"} << "en"
                                       << "Self";
        QTest::newRow("self and another, Spanish") << QStringList{"Self", "Ravi Menon"} << "es"
                                                   << "Ti mismo";
        QTest::newRow("lower case") << QStringList{"self"} << "es"
                                    << "self";
        QTest::newRow("a person") << QStringList{"Ravi Menon"} << "es"
                                  << "Ravi Menon";
    }

    void aSelfMadeToDoNamesTheLearnerInTheirLanguage()
    {
        QFETCH(QStringList, assignedBy);
        QFETCH(QString, language);
        QFETCH(QString, shown);
        TodoDetailsViewModel details;
        TodoActivityDetailRules rules;
        rules.setTodoDetailVm(&details);
        TodoDetailsData activity;
        activity.id = 1051;
        activity.assignedBy = StringOrArray{assignedBy};
        details.handleResult(activity);
        LocalizationManager &localization = LocalizationManager::shared();
        localization.setLanguage(*SelectedLanguageType::fromRawValue(language));
        const QString name = rules.assignedByFirst();
        localization.setLanguage(SelectedLanguage::english);
        QCOMPARE(name, shown);
    }

    void completionIdPrefersTheLearningPathItem()
    {
        TodoDetailsData details;
        details.id = 7;
        QCOMPARE(ActivityDetail::completionId(details), 7);
        details.itemId = 802;
        QCOMPARE(ActivityDetail::completionId(details), 802);
        QCOMPARE(ActivityDetail::completionId(std::nullopt), 0);
    }

    // Half a second after the reply: the id is in place before the reload is asked for, and a second
    // tap while the mark is on its way sends nothing.
    void markAsCompleteWritesTheIdThenAsksForTheReload()
    {
        QVERIFY(m_app.beginSignedIn());
        ManualClock clock;
        TodoDetailsViewModel details;
        TodoAddActivityViewmodel addActivity;
        TodoActivityDetailRules rules(nullptr, &clock);
        rules.setTodoDetailVm(&details);
        rules.setTodoAddActivityVM(&addActivity);
        TodoDetailsData shown;
        shown.id = 1002;
        shown.isCompleted = false;
        details.handleResult(shown);
        QCOMPARE(rules.actionArea(), int(TodoActivityDetailRules::MarkAsComplete));

        QVERIFY(m_app.server.clearRequests());
        std::optional<qint64> idWhenAsked;
        connect(&details, &TodoDetailsViewModel::activityRefreshChanged, &rules, [&] {
            if (details.activityRefresh())
                idWhenAsked = addActivity.reOpendedActivityId();
        });
        rules.markAsComplete();
        QVERIFY(details.isLoadingMarkAsComplete());
        rules.markAsComplete();
        QTRY_VERIFY_WITH_TIMEOUT(!details.isLoadingMarkAsComplete(), replyTimeoutMs);
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("markAsCompleteTodo")).size(), 1);
        QVERIFY(!details.activityRefresh());
        QCOMPARE(clock.pendingTimers(), 1);
        clock.advance(499);
        QVERIFY(!details.activityRefresh());
        clock.advance(1);
        QVERIFY(details.activityRefresh());
        QCOMPARE(idWhenAsked, std::optional<qint64>(1002));
    }

    // The screen draws the loading animation, then the page; the foot follows the details.
    void screenShowsTheActivity()
    {
        QVERIFY(m_app.beginSignedIn());
        TodoAddActivityViewmodel addActivity;
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *screen =
            m_scene->show(QStringLiteral("TodoActivityDetailMainView"),
                          {{"todoActivityId", detailProofActivity},
                           {"todoAddActivityVM", QVariant::fromValue<QObject *>(&addActivity)}});
        QVERIFY(screen);
        screen->setHeight(844);
        QVERIFY(m_scene->find(QStringLiteral("activityLoading")));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->find(QStringLiteral("todoActivityDetail")), replyTimeoutMs);
        QCOMPARE(detailText(m_scene->find(QStringLiteral("activityTitle"))),
                 QStringLiteral("Shadow a senior on the phones"));
        QVERIFY(m_scene->find(QStringLiteral("mandatoryMark"))->isVisible());
        QTRY_VERIFY(m_scene->find(QStringLiteral("pendingUpload"))->isVisible());
        QCOMPARE(detailText(m_scene->find(QStringLiteral("pendingText"))), qtTrId("activitySubmitMessage"));
        QVERIFY(!m_scene->find(QStringLiteral("markAsCompleteButton"))->isVisible());
        QVERIFY(!m_scene->find(QStringLiteral("reopenButton"))->isVisible());
        // Part of a learning path: no edit or delete.
        QVERIFY(!m_scene->find(QStringLiteral("todoButtons"))->isVisible());
        QCOMPARE(
            m_scene->find(QStringLiteral("knowledgeAreas"))->property("knowledgeTags").toStringList().size(),
            3);
        // Once the page is laid out, nothing is past the screen's edge.
        QTRY_VERIFY2(ShellScene::pastTheEdge(screen, 390).isEmpty(),
                     qPrintable(ShellScene::pastTheEdge(screen, 390).join(QStringLiteral("; "))));
    }

    // A long list of attachments: only the rows in view are made, Tab walks every eye button in order
    // with each one scrolled into view, and the page scrolls to the last row.
    void manyAttachmentsAreMadeAsTheyComeIntoView()
    {
        constexpr int count = 40;
        TodoDetailsData details;
        details.id = 1037;
        details.title = QStringLiteral("Log your first ten calls");
        details.isProofOfCompletionRequired = true;
        QList<Material> materials;
        for (int i = 0; i < count; ++i) {
            Material material;
            material.id = 9000 + i;
            material.name = QStringLiteral("notes-%1.pdf").arg(i);
            material.type = MaterialType::document;
            material.extension = MaterialExtension::pdf;
            // A closed port: the fetch fails at once, which the row says.
            material.url = QStringLiteral("https://127.0.0.1:9/notes-%1.pdf").arg(i);
            materials.append(material);
        }
        details.materials = materials;
        TodoDetailsViewModel viewModel;
        viewModel.handleResult(details);
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *page = m_scene->show(QStringLiteral("TodoActivityDetailView"),
                                         {{"todoDetailVm", QVariant::fromValue(&viewModel)}});
        QVERIFY(page);
        page->setHeight(844);
        QQuickWindow &window = m_scene->window();
        const auto inView = [&](QQuickItem *item) {
            if (!item || !item->isVisible())
                return false;
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            return box.top() >= -0.5 && box.bottom() <= window.height() + 0.5;
        };
        const auto made = [&] {
            int rows = 0;
            for (int i = 0; i < count; ++i)
                rows += m_scene->find(QStringLiteral("attachmentRow%1").arg(i)) ? 1 : 0;
            return rows;
        };
        // The rows that fill the window, and no more.
        QTRY_VERIFY(m_scene->find(QStringLiteral("attachmentRow1")));
        QVERIFY2(made() < count / 2, qPrintable(QString::number(made())));
        QVERIFY(!m_scene->find(QStringLiteral("attachmentRow%1").arg(count - 1)));

        QQuickItem *first =
            ShellScene::find(m_scene->find(QStringLiteral("attachmentRow0")), QStringLiteral("eyeButton"));
        QVERIFY(first);
        window.requestActivate();
        first->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(first->hasActiveFocus());
        for (int i = 1; i < count; ++i) {
            QTest::keyClick(&window, Qt::Key_Tab);
            QQuickItem *row = m_scene->find(QStringLiteral("attachmentRow%1").arg(i));
            QVERIFY2(row, qPrintable(QString::number(i)));
            QQuickItem *eye = ShellScene::find(row, QStringLiteral("eyeButton"));
            QTRY_VERIFY2(eye->hasActiveFocus(), qPrintable(QString::number(i)));
            QTRY_VERIFY2(inView(eye), qPrintable(QString::number(i)));
        }
        // Back up again, row by row.
        for (int i = count - 2; i >= 0; --i) {
            QTest::keyClick(&window, Qt::Key_Backtab, Qt::ShiftModifier);
            QQuickItem *row = m_scene->find(QStringLiteral("attachmentRow%1").arg(i));
            QVERIFY2(row, qPrintable(QString::number(i)));
            QTRY_VERIFY2(ShellScene::find(row, QStringLiteral("eyeButton"))->hasActiveFocus(),
                         qPrintable(QString::number(i)));
        }

        // Scrolled to its end, the page shows the last row whole.
        QQuickItem *scroll = m_scene->find(QStringLiteral("activityScroll"));
        QVERIFY(scroll);
        // The height settles as rows are made: keep going to the end until the last row stands there.
        const auto toTheEnd = [&] {
            const qreal most = scroll->property("contentHeight").toReal() - scroll->height();
            scroll->setProperty("contentY", std::max<qreal>(0, most));
            return inView(m_scene->find(QStringLiteral("attachmentRow%1").arg(count - 1)));
        };
        QTRY_VERIFY(toTheEnd());
        QVERIFY2(made() < count, qPrintable(QString::number(made())));
    }

    // The delete question from the keyboard: it opens on "No", Tab reaches "Yes", and Escape closes it
    // with nothing deleted.
    void deleteQuestionWorksFromTheKeyboard()
    {
        TodoDetailsData details;
        details.id = 1051;
        details.title = QStringLiteral("Read the returns policy");
        details.assignedBy = StringOrArray{{QStringLiteral("Self")}};
        details.isCompleted = false;
        TodoDetailsViewModel viewModel;
        viewModel.handleResult(details);
        DeleteTodoViewModel deleting;
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *page =
            m_scene->show(QStringLiteral("TodoActivityDetailView"),
                          {{"todoDetailVm", QVariant::fromValue(&viewModel)},
                           {"deleteTodoViewModel", QVariant::fromValue<QObject *>(&deleting)}});
        QVERIFY(page);
        page->setHeight(844);
        QQuickWindow &window = m_scene->window();
        window.requestActivate();
        auto *actions = page->property("actions").value<QObject *>();
        QVERIFY(actions);
        QVERIFY(QMetaObject::invokeMethod(actions, "askToDelete"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("courseAlertNo")));
        QTRY_VERIFY(m_scene->find(QStringLiteral("courseAlertNo"))->hasActiveFocus());
        QTest::keyClick(&window, Qt::Key_Tab);
        QTRY_VERIFY(m_scene->find(QStringLiteral("courseAlertYes"))->hasActiveFocus());
        QVERIFY(ShellScene::find(m_scene->find(QStringLiteral("courseAlertYes")), QStringLiteral("focusRing"))
                    ->isVisible());
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("courseAlertYes")));
        QVERIFY(!actions->property("showAlert").toBool());
        QVERIFY(!deleting.isLoading());
        // Asked again, Enter on "No" keeps the activity too.
        QVERIFY(QMetaObject::invokeMethod(actions, "askToDelete"));
        QTRY_VERIFY(m_scene->find(QStringLiteral("courseAlertNo"))->hasActiveFocus());
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("courseAlertNo")));
        QVERIFY(!actions->property("showAlert").toBool());
        QVERIFY(!deleting.isLoading());
    }

    // A dropped first load shows the error page; its "refresh" loads again and the page comes.
    void droppedFirstLoadShowsTheErrorPageWhoseRefreshLoads()
    {
        QVERIFY(m_app.beginSignedIn());
        QVERIFY(m_app.server.addFault(DemoFault::droppedConnection(QStringLiteral("todoDetails"))));
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *screen = m_scene->show(QStringLiteral("TodoActivityDetailMainView"),
                                           {{"todoActivityId", detailProofActivity}});
        QVERIFY(screen);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->find(QStringLiteral("activityFailure")), replyTimeoutMs);
        QVERIFY(m_scene->find(QStringLiteral("activityBackButton"))->isVisible());
        m_app.server.clearFaults();
        QVERIFY(m_app.server.clearRequests());
        QVERIFY(QMetaObject::invokeMethod(m_scene->find(QStringLiteral("activityFailure")), "action"));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->find(QStringLiteral("todoActivityDetail")), replyTimeoutMs);
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("todoDetails")).size(), 1);
    }

    // An id that names nothing is never sent: the error page shows.
    void missingIdShowsTheErrorPage()
    {
        QVERIFY(m_app.beginSignedIn());
        QVERIFY(m_app.server.clearRequests());
        m_scene = std::make_unique<ShellScene>();
        QVERIFY(m_scene->show(QStringLiteral("TodoActivityDetailMainView"), {{"todoActivityId", 0}}));
        QTRY_VERIFY(m_scene->find(QStringLiteral("activityFailure")));
        QVERIFY(m_app.server.requestsTo(QStringLiteral("todoDetails")).isEmpty());
    }

    // A reload asked for by the page fetches the screen's own id, whatever id another screen left in
    // the form view model; the request flag goes down at once; a host's view model is used, not a new one.
    void reloadIsForTheScreensOwnId()
    {
        QVERIFY(m_app.beginSignedIn());
        TodoDetailsViewModel hostVm;
        TodoAddActivityViewmodel addActivity;
        addActivity.setReOpendedActivityId(1003);
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *screen =
            m_scene->show(QStringLiteral("TodoActivityDetailMainView"),
                          {{"todoActivityId", detailProofActivity},
                           {"todoActivityDetailVm", QVariant::fromValue<QObject *>(&hostVm)},
                           {"todoAddActivityVM", QVariant::fromValue<QObject *>(&addActivity)}});
        QVERIFY(screen);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->find(QStringLiteral("todoActivityDetail")), replyTimeoutMs);
        QCOMPARE(hostVm.viewStateCase(), ViewStateCase::success);
        QVERIFY(m_app.server.clearRequests());
        hostVm.setActivityRefresh(true);
        QVERIFY(!hostVm.activityRefresh());
        QTRY_VERIFY_WITH_TIMEOUT(!hostVm.isLoading(), replyTimeoutMs);
        const QList<LoggedRequest> loads = m_app.server.requestsTo(QStringLiteral("todoDetails"));
        QCOMPARE(loads.size(), 1);
        QVERIFY2(loads.constFirst().path.endsWith(QStringLiteral("/%1").arg(detailProofActivity)),
                 qPrintable(loads.constFirst().path));
        QCOMPARE(hostVm.todoDetailsData()->id, std::optional<qint64>(detailProofActivity));
    }
};

VELMORA_TEST_WEB_MAIN(tst_TodoActivityDetail)
#include "tst_TodoActivityDetail.moc"
