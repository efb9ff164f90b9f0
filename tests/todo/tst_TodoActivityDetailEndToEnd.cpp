// The activity detail end to end: the real screen, offscreen, against the demo server: its sections,
// marking as done, reopening (also from the keyboard), the refused reopen, the learning path's
// certificate, deleting, the attachments and their preview, and back after the assignment push.

#include "../shell/ShellScene.h"
#include "CountingRebuilder.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "base/LocalizationManager.h"
#include "base/RootRebuilder.h"
#include "kit/Console.h"
#include "learningpath/LearningPathPages.h"
#include "media/WebEngineStart.h"
#include "shell/ScreenRegistry.h"
#include "state/AppState.h"
#include "todo/AddActivityRules.h"
#include "todo/DeleteTodoViewModel.h"
#include "todo/TodoAddActivityViewmodel.h"
#include "todo/TodoDetailsViewModel.h"
#include "todo/TodoKnowledgeAreaTagViewModal.h"
#include "todo/TodoPages.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

namespace {

// Seeded for the learner.
constexpr qint64 endAttachments = 1037;
constexpr qint64 endLocked = 1002;
constexpr qint64 endAssignedOpen = 1003;
constexpr qint64 endReopenable = 1025;
constexpr qint64 endRefused = 1031;
constexpr qint64 endSelfMade = 1051;
constexpr qint64 endCertificateItem = 802;

QString endText(QQuickItem *item)
{
    return item ? item->property("text").toString() : QString();
}

bool endShown(QQuickItem *item)
{
    return item && item->isVisible();
}

int endCount(QQuickItem *under, const QString &name)
{
    if (!under)
        return 0;
    int found = under->objectName() == name && under->isVisible() ? 1 : 0;
    for (QQuickItem *child : under->childItems())
        found += endCount(child, name);
    return found;
}

} // namespace

class tst_TodoActivityDetailEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<TodoAddActivityViewmodel> m_addActivity;
    std::unique_ptr<DeleteTodoViewModel> m_delete;
    std::unique_ptr<TodoKnowledgeAreaTagViewModal> m_tags;
    // The registry a test installs for the screens it opens, kept until the screen has gone.
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;

    QQuickItem *find(const QString &name) const { return m_scene->find(name); }

    // The screen as the registry opens it, with the host's view models; waits for the page.
    QQuickItem *open(qint64 id, bool fromLearningPath = false)
    {
        m_addActivity = std::make_unique<TodoAddActivityViewmodel>();
        m_delete = std::make_unique<DeleteTodoViewModel>();
        m_tags = std::make_unique<TodoKnowledgeAreaTagViewModal>();
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *screen =
            m_scene->show(QStringLiteral("TodoActivityDetailMainView"),
                          {{"todoActivityId", id},
                           {"fromLearningPath", fromLearningPath},
                           {"todoAddActivityVM", QVariant::fromValue<QObject *>(m_addActivity.get())},
                           {"deleteTodoViewModel", QVariant::fromValue<QObject *>(m_delete.get())},
                           {"todoTagsVM", QVariant::fromValue<QObject *>(m_tags.get())}});
        if (!screen)
            return nullptr;
        screen->setHeight(844);
        if (!QTest::qWaitFor([&] { return find(QStringLiteral("todoActivityDetail")) != nullptr; },
                             replyTimeoutMs))
            return nullptr;
        return screen;
    }

    bool press(const QString &name)
    {
        QQuickItem *item = find(name);
        return item && QMetaObject::invokeMethod(item, "action");
    }

    void key(Qt::Key key) { QTest::keyClick(&m_scene->window(), key, Qt::NoModifier); }

    // Signed in, on the reopenable activity in an active window, with the reopen sheet open and the
    // keys on its due day.
    bool openTheReopenSheet()
    {
        if (!m_app.beginSignedIn() || !open(endReopenable))
            return false;
        m_scene->window().requestActivate();
        if (!QTest::qWaitForWindowActive(&m_scene->window()) ||
            !QTest::qWaitFor([&] { return endShown(find(QStringLiteral("reopenButton"))); }) ||
            !press(QStringLiteral("reopenButton")))
            return false;
        return QTest::qWaitFor([&] {
            QQuickItem *field = find(QStringLiteral("dueDateField"));
            return field && field->hasActiveFocus();
        });
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }
    void cleanup()
    {
        m_scene.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        AppState::shared().setFromPush(std::nullopt);
    }

    // The learning path an activity belongs to (its card) and the paths it waits for (the prerequisites
    // section) open the path's page, as the to-do cards' chip opens it: never the deleted-path page of
    // an open the registry refused.
    void theLearningPathLinksOpenThePath_data()
    {
        QTest::addColumn<qint64>("activity");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("control");
        QTest::addColumn<qint64>("path");
        QTest::newRow("card") << qint64(1001) << QString() << QStringLiteral("learningPathButton")
                              << qint64(51);
        QTest::newRow("first prerequisite")
            << qint64(1002) << QStringLiteral("sectionRow0") << QStringLiteral("rowButton") << qint64(52);
        QTest::newRow("second prerequisite")
            << qint64(1002) << QStringLiteral("sectionRow1") << QStringLiteral("rowButton") << qint64(53);
    }
    void theLearningPathLinksOpenThePath()
    {
        QFETCH(qint64, activity);
        QFETCH(QString, section);
        QFETCH(QString, control);
        QFETCH(qint64, path);
        // Outlives the screen, which reaches it until the test's clean-up.
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        LearningPathPages::registerPathScreens(*m_registry);
        QVERIFY(m_app.beginSignedIn());
        QVERIFY(open(activity));
        QQuickItem *under = m_scene->item();
        if (!section.isEmpty()) {
            QTRY_VERIFY(endShown(find(QStringLiteral("learningPathTodoPrerequisiteSection"))));
            under = ShellScene::find(find(QStringLiteral("learningPathTodoPrerequisiteSection")), section);
        }
        QQuickItem *button = nullptr;
        QTRY_VERIFY(endShown(button = ShellScene::find(under, control)));
        QVERIFY(m_app.server.clearRequests());
        const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre.toPoint());
        QQuickItem *page = nullptr;
        QTRY_VERIFY((page = find(QStringLiteral("learningPathPage"))) != nullptr);
        QVERIFY(!page->property("refused").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(endShown(find(QStringLiteral("learningPathEnrolledView"))) ||
                                     endShown(find(QStringLiteral("learningPathDetailPage"))),
                                 replyTimeoutMs);
        QVERIFY(!find(QStringLiteral("pathDeleted")));
        const QList<LoggedRequest> asked = m_app.server.requestsTo(QStringLiteral("learningPathPreview"));
        QVERIFY(!asked.isEmpty());
        QVERIFY2(asked.first().path.contains(QStringLiteral("/learning-path/%1/").arg(path)),
                 qPrintable(asked.first().path));
    }

    // A self-made open activity: its sections, edit and delete; mark as done reaches the server once
    // and the reloaded page shows the day it was done.
    void selfMadeActivityShowsItsSectionsAndMarksDone()
    {
        QVERIFY(m_app.beginSignedIn());
        QQuickItem *screen = open(endSelfMade);
        QVERIFY(screen);
        // The title's markup is read as the card reads it, never shown as tags.
        QCOMPARE(endText(find(QStringLiteral("activityTitle"))), QStringLiteral("Plan your first week"));
        QTRY_VERIFY(endShown(find(QStringLiteral("activityDescription"))));
        QVERIFY(endShown(find(QStringLiteral("todoButtons"))));
        QCOMPARE(endCount(find(QStringLiteral("knowledgeAreas")), QStringLiteral("knowledgeAreaTag")), 1);
        QVERIFY(!endShown(find(QStringLiteral("learningPathCard"))));
        QVERIFY(!endShown(find(QStringLiteral("todoActivitySubmittedItemView"))));
        QVERIFY(ShellScene::pastTheEdge(screen, 390).isEmpty());
        QVERIFY(m_app.server.clearRequests());
        QTRY_VERIFY(endShown(find(QStringLiteral("markAsCompleteButton"))));
        QVERIFY(press(QStringLiteral("markAsCompleteButton")));
        QVERIFY(press(QStringLiteral("markAsCompleteButton")));
        QTRY_VERIFY_WITH_TIMEOUT(m_app.server.requestsTo(QStringLiteral("todoDetails")).size() == 1,
                                 replyTimeoutMs);
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("markAsCompleteTodo")).size(), 1);
        // Reloaded: done on today, and (as the server allows it) the reopen button.
        const QString today = QLocale().toString(QDate::currentDate(), QStringLiteral("dd MMM yyyy"));
        QTRY_COMPARE_WITH_TIMEOUT(endText(find(QStringLiteral("dateValue"))), today, replyTimeoutMs);
        QVERIFY(endShown(find(QStringLiteral("reopenButton"))));
        // The action area changed in place: the button sits under the summary row, not over it.
        QQuickItem *button = find(QStringLiteral("reopenButton"));
        QQuickItem *summary = find(QStringLiteral("summaryRow"));
        QTRY_VERIFY(button->mapToScene(QPointF()).y() >=
                    summary->mapToScene(QPointF(0, summary->height())).y());
        // A plain activity completes no learning path: no completion overlay.
        QVERIFY(!endShown(find(QStringLiteral("completionOverlay"))));
        // Done: no more edit or delete.
        QTRY_VERIFY(!endShown(find(QStringLiteral("todoButtons"))));
    }

    // Edit from the details: the activity form opens over the screen filled from the to-do; a changed
    // title goes to the server for this to-do once, and the form and the screen close (back to the
    // list, which reloads).
    void editingFromTheDetailsSendsAndCloses()
    {
        QVERIFY(m_app.beginSignedIn());
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        TodoPages::registerFormScreens(*m_registry);
        QQuickItem *screen = open(endSelfMade);
        QVERIFY(screen);
        QSignalSpy dismissed(screen, SIGNAL(dismissRequested()));
        QTRY_VERIFY(endShown(find(QStringLiteral("todoButtons"))));
        QVERIFY(QMetaObject::invokeMethod(find(QStringLiteral("activityTopBar")), "rightButton"));
        QQuickItem *form = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((form = find(QStringLiteral("addActivityView"))) && form->isVisible(),
                                 replyTimeoutMs);
        auto *rules = form->property("rules").value<AddActivityRules *>();
        QVERIFY(rules);
        // Filled with the title as the server holds it (this one carries markup, shown as typed text).
        QTRY_VERIFY(rules->activityTitle().startsWith(QStringLiteral("<b>Plan</b> your")));
        QVERIFY(m_app.server.clearRequests());
        rules->setActivityTitle(QStringLiteral("Plan your first two weeks"));
        QVERIFY(press(QStringLiteral("saveButton")));
        QTRY_COMPARE_WITH_TIMEOUT(dismissed.size(), 1, replyTimeoutMs);
        QVERIFY(!find(QStringLiteral("editSheet"))->isVisible());
        QVERIFY(waitUntilRequestsEnd());
        const QList<LoggedRequest> edits = m_app.server.requestsTo(QStringLiteral("editTodoActivity"));
        QCOMPARE(edits.size(), 1);
        QVERIFY(edits.first().path.endsWith(QStringLiteral("/%1").arg(endSelfMade)));
        QCOMPARE(QUrlQuery(edits.first().body).queryItemValue(QStringLiteral("title"), QUrl::FullyDecoded),
                 QStringLiteral("Plan your first two weeks"));
    }

    // An activity a colleague assigned offers no edit or delete, and the server refuses them anyway.
    void assignedActivityOffersNoEditOrDelete()
    {
        QVERIFY(m_app.beginSignedIn());
        QVERIFY(open(endAssignedOpen));
        QVERIFY(!endShown(find(QStringLiteral("todoButtons"))));
        QVERIFY(endShown(find(QStringLiteral("markAsCompleteButton"))));
    }

    // Delete asks first; "yes" deletes the self-made activity once and the screen closes.
    void deletingASelfMadeActivityCloses()
    {
        QVERIFY(m_app.beginSignedIn());
        QQuickItem *screen = open(endSelfMade);
        QVERIFY(screen);
        QSignalSpy dismissed(screen, SIGNAL(dismissRequested()));
        QSignalSpy deleted(m_delete.get(), &DeleteTodoViewModel::showActivityDeleteToast);
        QVERIFY(m_app.server.clearRequests());
        QVERIFY(QMetaObject::invokeMethod(find(QStringLiteral("activityTopBar")), "deletetButton"));
        QObject *alert = m_scene->item()->findChild<QObject *>(QStringLiteral("deleteConfirmation"));
        QVERIFY(alert);
        QTRY_VERIFY(alert->property("visible").toBool());
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("deleteTodo")).size(), 0);
        QVERIFY(QMetaObject::invokeMethod(alert, "answer", Q_ARG(bool, true)));
        QTRY_COMPARE_WITH_TIMEOUT(dismissed.size(), 1, replyTimeoutMs);
        QCOMPARE(deleted.size(), 1);
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("deleteTodo")).size(), 1);
    }

    // Reopening with a reason and a picked day sends both; the same activity reloads, the sheet
    // closes and the reopened toast shows.
    void reopeningSendsTheDayAndReasonAndReloads()
    {
        QVERIFY(m_app.beginSignedIn());
        QVERIFY(open(endReopenable));
        QVERIFY(!endShown(find(QStringLiteral("todoButtons"))));
        QTRY_VERIFY(endShown(find(QStringLiteral("reopenButton"))));
        QVERIFY(press(QStringLiteral("reopenButton")));
        QTRY_VERIFY(endShown(find(QStringLiteral("activityReopenSheet"))));
        QVERIFY(!find(QStringLiteral("reopenConfirm"))->isEnabled());
        QVERIFY(press(QStringLiteral("dueDateField")));
        QTRY_VERIFY(find(QStringLiteral("datePickerView")));
        QObject *form = find(QStringLiteral("activityReopenSheet"))->property("form").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(form, "movePickerDays", Q_ARG(int, 3)));
        QVERIFY(press(QStringLiteral("pickerSave")));
        QTRY_VERIFY(!find(QStringLiteral("datePickerView")));
        const QDate picked = QDate::currentDate().addDays(3);
        QCOMPARE(endText(find(QStringLiteral("dueDateText"))), picked.toString(QStringLiteral("dd/MM/yyyy")));
        find(QStringLiteral("reopenReason"))->setProperty("text", QStringLiteral("Missed a step"));
        QTRY_VERIFY(find(QStringLiteral("reopenConfirm"))->isEnabled());
        QVERIFY(m_app.server.clearRequests());
        QVERIFY(press(QStringLiteral("reopenConfirm")));
        QTRY_VERIFY_WITH_TIMEOUT(!find(QStringLiteral("activityReopenSheet")), replyTimeoutMs);
        const QList<LoggedRequest> sent = m_app.server.requestsTo(QStringLiteral("reopenActivity"));
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(sent.constFirst().body.toUtf8()).object();
        QCOMPARE(body.value("due_date").toString(), picked.toString(QStringLiteral("yyyy-MM-dd")));
        QCOMPARE(body.value("reopen_comment").toString(), QStringLiteral("Missed a step"));
        QTRY_VERIFY_WITH_TIMEOUT(m_app.server.requestsTo(QStringLiteral("todoDetails")).size() == 1,
                                 replyTimeoutMs);
        QVERIFY(m_app.server.requestsTo(QStringLiteral("todoDetails"))
                    .constFirst()
                    .path.endsWith(QStringLiteral("/%1").arg(endReopenable)));
        QTRY_VERIFY(endShown(find(QStringLiteral("activityToast"))));
        QCOMPARE(find(QStringLiteral("activityToast"))->property("text").toString(),
                 qtTrId("acrivityReopenedToast"));
        // Reopened: the record card and a mark-as-complete button again.
        QTRY_VERIFY_WITH_TIMEOUT(endShown(find(QStringLiteral("todoActivityReopenView"))), replyTimeoutMs);
        QVERIFY(endText(find(QStringLiteral("reopenReasonText"))).contains(QStringLiteral("Missed a step")));
        QVERIFY(endShown(find(QStringLiteral("markAsCompleteButton"))));
    }

    // The sheet from the keyboard: Space on the due day opens the calendar, the arrows move the day,
    // Enter keeps it; Tab reaches the reason and the buttons; Enter on confirm sends; Escape closes.
    void reopenSheetWorksFromTheKeyboard()
    {
        QVERIFY(openTheReopenSheet());
        // Escape closes the sheet and sends nothing.
        key(Qt::Key_Escape);
        QTRY_VERIFY(!find(QStringLiteral("activityReopenSheet")));
        QVERIFY(press(QStringLiteral("reopenButton")));
        QTRY_VERIFY(find(QStringLiteral("dueDateField")) &&
                    find(QStringLiteral("dueDateField"))->hasActiveFocus());
        key(Qt::Key_Space);
        QTRY_VERIFY(find(QStringLiteral("calendar")) && find(QStringLiteral("calendar"))->hasActiveFocus());
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        key(Qt::Key_Down);
        key(Qt::Key_Left);
        key(Qt::Key_Return);
        QTRY_VERIFY(!find(QStringLiteral("datePickerView")));
        const QDate picked = QDate::currentDate().addDays(8);
        QCOMPARE(endText(find(QStringLiteral("dueDateText"))), picked.toString(QStringLiteral("dd/MM/yyyy")));
        QTRY_VERIFY(find(QStringLiteral("dueDateField"))->hasActiveFocus());
        key(Qt::Key_Tab);
        QTRY_VERIFY(find(QStringLiteral("reopenReason"))->hasActiveFocus());
        for (const char letter : {'L', 'a', 't', 'e'})
            QTest::keyClick(&m_scene->window(), letter);
        QCOMPARE(endText(find(QStringLiteral("reopenReason"))), QStringLiteral("Late"));
        key(Qt::Key_Tab);
        QTRY_VERIFY(find(QStringLiteral("reopenCancel"))->hasActiveFocus());
        key(Qt::Key_Tab);
        QTRY_VERIFY(find(QStringLiteral("reopenConfirm"))->hasActiveFocus());
        QVERIFY(m_app.server.clearRequests());
        key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!find(QStringLiteral("activityReopenSheet")), replyTimeoutMs);
        const QList<LoggedRequest> sent = m_app.server.requestsTo(QStringLiteral("reopenActivity"));
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(sent.constFirst().body.toUtf8()).object();
        QCOMPARE(body.value("due_date").toString(), picked.toString(QStringLiteral("yyyy-MM-dd")));
        QCOMPARE(body.value("reopen_comment").toString(), QStringLiteral("Late"));
    }

    // Enter on the due day confirms, once, and leaves the calendar shut (Space opens it).
    void enterOnTheDueDayConfirms()
    {
        QVERIFY(openTheReopenSheet());
        key(Qt::Key_Tab);
        QTRY_VERIFY(find(QStringLiteral("reopenReason"))->hasActiveFocus());
        for (const char letter : {'L', 'a', 't', 'e'})
            QTest::keyClick(&m_scene->window(), letter);
        QTest::keyClick(&m_scene->window(), Qt::Key_Backtab);
        QTRY_VERIFY(find(QStringLiteral("dueDateField"))->hasActiveFocus());
        QVERIFY(m_app.server.clearRequests());
        key(Qt::Key_Return);
        QVERIFY(!find(QStringLiteral("datePickerView")));
        QTRY_VERIFY_WITH_TIMEOUT(!find(QStringLiteral("activityReopenSheet")), replyTimeoutMs);
        QVERIFY(!find(QStringLiteral("datePickerView")));
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("reopenActivity")).size(), 1);
    }

    // "ERR_MANY_TODO": the half-transparent button toasts the refusal and opens no sheet.
    void refusedReopenToastsAndOpensNoSheet()
    {
        QVERIFY(m_app.beginSignedIn());
        QVERIFY(open(endRefused));
        QTRY_VERIFY(endShown(find(QStringLiteral("reopenButton"))));
        QCOMPARE(find(QStringLiteral("reopenButton"))->opacity(), 0.5);
        QVERIFY(press(QStringLiteral("reopenButton")));
        QTRY_VERIFY(endShown(find(QStringLiteral("activityToast"))));
        QCOMPARE(find(QStringLiteral("activityToast"))->property("text").toString(),
                 qtTrId("multipleAssignedLPToast"));
        QVERIFY(!find(QStringLiteral("activityReopenSheet")));
    }

    // The last item of a learning path: its completion shows the overlay with the certificate, which
    // opens in the document viewer.
    void learningPathCompletionShowsTheCertificate()
    {
        QVERIFY(m_app.beginSignedIn());
        QVERIFY(open(endCertificateItem, true));
        QVERIFY(!endShown(find(QStringLiteral("learningPathCard"))));
        QTRY_VERIFY(endShown(find(QStringLiteral("markAsCompleteButton"))));
        QVERIFY(m_app.server.clearRequests());
        QVERIFY(press(QStringLiteral("markAsCompleteButton")));
        QTRY_VERIFY_WITH_TIMEOUT(endShown(find(QStringLiteral("completionOverlay"))), replyTimeoutMs);
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("learningPathActivityMarkAsComplete")).size(), 1);
        QCOMPARE(endText(find(QStringLiteral("lpCompletedCertificate"))->findChild<QQuickItem *>("message")),
                 qtTrId("lpCompleteMessage"));
        QVERIFY(endShown(find(QStringLiteral("viewCertificateButton"))));
        QVERIFY(press(QStringLiteral("viewCertificateButton")));
        QTRY_VERIFY_WITH_TIMEOUT(
            find(QStringLiteral("certificateSheet")) &&
                find(QStringLiteral("certificateSheet"))->property("item").value<QObject *>(),
            replyTimeoutMs);
        QObject *viewer = find(QStringLiteral("certificateSheet"))->property("item").value<QObject *>();
        QVERIFY(viewer->property("isCertificate").toBool());
        QVERIFY(viewer->property("pdfUrl").toString().endsWith(QStringLiteral("certificate-9.pdf")));
        // The picture was fetched without a token.
        for (const LoggedRequest &request : m_app.server.requestsTo(QStringLiteral("courseMedia")))
            QVERIFY(!request.hasHeader(QStringLiteral("Authorization")));
    }

    // A locked activity: its learning paths to finish first, and the reopening record.
    void lockedActivityShowsItsPrerequisitesAndReopening()
    {
        QVERIFY(m_app.beginSignedIn());
        QVERIFY(open(endLocked));
        QTRY_VERIFY(endShown(find(QStringLiteral("learningPathTodoPrerequisiteSection"))));
        QCOMPARE(find(QStringLiteral("learningPathTodoPrerequisiteSection"))->property("rowCount").toInt(),
                 2);
        QVERIFY(!endShown(find(QStringLiteral("learningPathCard"))));
        QVERIFY(endShown(find(QStringLiteral("todoActivityReopenView"))));
        QVERIFY(endText(find(QStringLiteral("reopenedLine")))
                    .startsWith(qtTrId("Reopenedby").arg(QStringLiteral("Ravi Menon"), QString())));
        QCOMPARE(find(QStringLiteral("markAsCompleteButton"))->opacity(), 0.5);
    }

    // The attachments: a picture opening in the zoomable viewer (back leaves the preview), and the
    // 404's message on its own row.
    void attachmentsOpenInTheirViewer()
    {
        QVERIFY(m_app.beginSignedIn());
        QVERIFY(open(endAttachments));
        QTRY_VERIFY(endShown(find(QStringLiteral("todoActivitySubmittedItemView"))));
        QQuickItem *image = nullptr;
        QTRY_VERIFY((image = find(QStringLiteral("attachmentRow1"))) != nullptr);
        QVERIFY(
            QMetaObject::invokeMethod(image->findChild<QQuickItem *>(QStringLiteral("eyeButton")), "action"));
        QTRY_VERIFY(find(QStringLiteral("todoUploadedItemPreview")));
        QTRY_VERIFY(find(QStringLiteral("previewImage")));
        QVERIFY(QMetaObject::invokeMethod(find(QStringLiteral("previewTopBar")), "leftButton"));
        QTRY_VERIFY(!find(QStringLiteral("todoUploadedItemPreview")));
        // The rows are made as they come into view: the 404's row is near the end of the page.
        QQuickItem *scroll = find(QStringLiteral("activityScroll"));
        QVERIFY(scroll);
        const auto atTheEnd = [&] {
            const qreal most = scroll->property("contentHeight").toReal() - scroll->height();
            scroll->setProperty("contentY", std::max<qreal>(0, most));
            return find(QStringLiteral("attachmentRow14")) != nullptr &&
                   endCount(find(QStringLiteral("todoActivitySubmittedItemView")),
                            QStringLiteral("attachmentMessage")) == 1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(atTheEnd(), replyTimeoutMs);
        QVERIFY(endCount(find(QStringLiteral("attachmentRow13")), QStringLiteral("attachmentMessage")) == 1);
    }

    // Back after an "activity_assigned" push: the root is built anew and the screen closes.
    void backAfterTheAssignmentPushRebuildsTheRoot()
    {
        QVERIFY(m_app.beginSignedIn());
        QQuickItem *screen = open(endAssignedOpen);
        QVERIFY(screen);
        CountingRebuilder rebuilder;
        RootRebuilder::setShared(&rebuilder);
        AppState::shared().setFromPush(QStringLiteral("activity_assigned"));
        QSignalSpy dismissed(screen, SIGNAL(dismissRequested()));
        QVERIFY(QMetaObject::invokeMethod(find(QStringLiteral("activityTopBar")), "leftButton"));
        RootRebuilder::setShared(nullptr);
        QCOMPARE(rebuilder.rebuilds, 1);
        QCOMPARE(dismissed.size(), 1);
        QVERIFY(!AppState::shared().fromPush());
    }
};

VELMORA_TEST_WEB_MAIN(tst_TodoActivityDetailEndToEnd)
#include "tst_TodoActivityDetailEndToEnd.moc"
