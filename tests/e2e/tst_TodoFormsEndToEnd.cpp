#include "DemoAppFixture.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"
#include "app/MainViewModel.h"
#include "app/SignedInHost.h"
#include "auth/AuthViewModel.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "shell/LastCourseViewModel.h"
#include "shell/ScreenRegistry.h"
#include "todo/AddActivityRules.h"
#include "todo/AddCourseRules.h"
#include "todo/TodoAddActivityViewmodel.h"
#include "todo/TodoAddCourseViewModel.h"
#include "todo/TodoCoursesViewModel.h"
#include "todo/TodoKnowledgeAreaTagViewModal.h"
#include "todo/TodoPages.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

namespace {

QQuickItem *itemNamed(QQuickItem *under, const QString &name)
{
    if (!under)
        return nullptr;
    if (under->objectName() == name)
        return under;
    for (QQuickItem *child : under->childItems())
        if (QQuickItem *found = itemNamed(child, name))
            return found;
    return nullptr;
}

namespace ShellFocus {
bool holds(const QQuickItem *under, const QQuickItem *item)
{
    for (const QQuickItem *at = item; at; at = at->parentItem())
        if (at == under)
            return true;
    return false;
}
} // namespace ShellFocus

QList<LoggedRequest> sentTo(const QList<LoggedRequest> &log, const QString &route)
{
    QList<LoggedRequest> found;
    for (const LoggedRequest &request : log)
        if (request.route == route)
            found.append(request);
    return found;
}

} // namespace

// The to-do forms end to end against the demo server, through the real to-do screen in the host: the
// "+" menu opens the activity form, whose saved to-do appears in the list with its toast, and a refused
// save keeps the form, its input and the server's message; the course form searches, picks and saves,
// and a course that is not available shows its toast and picks nothing.
class tst_TodoFormsEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    ManualClock m_clock;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;

    struct Shown {
        std::unique_ptr<MainViewModel> main = std::make_unique<MainViewModel>();
        std::unique_ptr<AuthViewModel> auth = std::make_unique<AuthViewModel>();
        std::unique_ptr<LastCourseViewModel> lastCourse = std::make_unique<LastCourseViewModel>();
        std::unique_ptr<TodoAddActivityViewmodel> addActivity = std::make_unique<TodoAddActivityViewmodel>();
        std::unique_ptr<TodoAddCourseViewModel> addCourse = std::make_unique<TodoAddCourseViewModel>();
        std::unique_ptr<TodoKnowledgeAreaTagViewModal> tags =
            std::make_unique<TodoKnowledgeAreaTagViewModal>();
        std::unique_ptr<SignedInHost> host;
        std::unique_ptr<QQmlEngine> engine = std::make_unique<QQmlEngine>();
        std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
        std::unique_ptr<QObject> view;

        QQuickItem *find(const QString &name) const { return itemNamed(window->contentItem(), name); }
        bool shown(const QString &name) const
        {
            QQuickItem *item = find(name);
            return item && item->isVisible();
        }
        void click(QQuickItem *item) const
        {
            const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre.toPoint());
        }
        void type(const QString &text) const
        {
            for (const QChar c : text)
                QTest::keyClick(window.get(), c.toLatin1());
        }
        QObject *menu() const { return find(QStringLiteral("todoPopUpButton")); }
        QQuickItem *form(const char *name) const { return find(QString::fromLatin1(name)); }
    };

    std::unique_ptr<Shown> showTodoTab()
    {
        auto shown = std::make_unique<Shown>();
        shown->host = std::make_unique<SignedInHost>(*shown->main, *shown->auth);
        shown->host->setHostChecks(nullptr, shown->lastCourse.get());
        shown->host->setTodoForms(shown->addActivity.get(), shown->addCourse.get(), shown->tags.get());
        shown->engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(shown->engine.get(),
                                QUrl(QStringLiteral("qrc:/Velmora/SignedInHostView.qml")));
        shown->view.reset(component.createWithInitialProperties(
            {{QStringLiteral("host"), QVariant::fromValue(shown->host.get())},
             {QStringLiteral("runsStartUp"), false}}));
        auto *item = qobject_cast<QQuickItem *>(shown->view.get());
        if (!item) {
            qWarning() << component.errorString();
            return shown;
        }
        shown->window->resize(390, 844);
        item->setParentItem(shown->window->contentItem());
        item->setSize(QSizeF(390, 844));
        shown->window->show();
        shown->main->setSelectedMainTabBarItem(MainTabBarItem::mytodos);
        return shown;
    }

    // The "+" then the entry: the form's cover with its rules.
    static QQuickItem *openForm(const Shown &shown, const char *entry, const char *form)
    {
        if (!QTest::qWaitFor([&] { return shown.shown(QStringLiteral("addTodoButton")); }, 15000))
            return nullptr;
        shown.click(shown.find(QStringLiteral("addTodoButton")));
        if (!QTest::qWaitFor([&] { return shown.shown(QString::fromLatin1(entry)); }, 5000))
            return nullptr;
        if (!QTest::qWaitFor([&] { return !shown.menu()->property("settling").toBool(); }, 5000))
            return nullptr;
        shown.click(shown.find(QString::fromLatin1(entry)));
        if (!QTest::qWaitFor([&] { return shown.form(form) != nullptr && shown.form(form)->isVisible(); },
                             5000))
            return nullptr;
        return shown.form(form);
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        m_clock.setNow(QDateTime::currentDateTimeUtc());
        Clock::setShared(&m_clock);
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }
    void cleanupTestCase() { Clock::setShared(nullptr); }

    void init()
    {
        QString error;
        QVERIFY2(m_app.server.reset(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_app.server.clearRequests());
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        TodoPages::registerMainScreen(*m_registry);
        TodoPages::registerFormScreens(*m_registry);
    }
    void cleanup()
    {
        m_sharedRegistry.reset();
        m_registry.reset();
        m_app.endTest();
    }

    void anActivityAddedFromTheMenuAppearsWithItsToast()
    {
        const auto shown = showTodoTab();
        QQuickItem *form = openForm(*shown, "addActivityEntry", "addActivityView");
        QVERIFY(form);
        auto *rules = form->property("rules").value<AddActivityRules *>();
        QVERIFY(!rules->isEditMode());
        QTRY_VERIFY_WITH_TIMEOUT(!shown->tags->allTags().isEmpty(), 15000);
        // By keyboard: the title is the first stop; the description is Tab, Tab away.
        QTest::keyClick(shown->window.get(), Qt::Key_Tab);
        shown->type(QStringLiteral("Read the safety handbook"));
        QTest::keyClick(shown->window.get(), Qt::Key_Tab);
        QTest::keyClick(shown->window.get(), Qt::Key_Tab);
        shown->type(QStringLiteral("Chapters one and two"));
        QCOMPARE(rules->activityTitle(), QStringLiteral("Read the safety handbook"));
        QCOMPARE(rules->activityDescription(), QStringLiteral("Chapters one and two"));
        rules->typeTag(QStringLiteral("safe"));
        rules->chooseSuggestion(0);
        QCOMPARE(rules->chosenTags().size(), 1);

        // The server refuses once: the form stays with its input and the message.
        QVERIFY(m_app.server.addFault(DemoFault::forcedStatus(QStringLiteral("todoAddActicity"), 422)));
        shown->click(shown->find(QStringLiteral("saveButton")));
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("formMessage")), 15000);
        QVERIFY(shown->form("addActivityView")->isVisible());
        QCOMPARE(rules->activityTitle(), QStringLiteral("Read the safety handbook"));
        QVERIFY(m_app.server.clearFaults());

        shown->click(shown->find(QStringLiteral("saveButton")));
        QTRY_VERIFY_WITH_TIMEOUT(
            shown->form("addActivityView") == nullptr || !shown->form("addActivityView")->isVisible(), 15000);
        QVERIFY(!shown->menu()->property("showPopUp").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("showAddActivityToast")), 15000);
        const LoggedRequest sent =
            sentTo(m_app.server.requests(), QStringLiteral("todoAddActicity")).constLast();
        QVERIFY(sent.body.contains(QStringLiteral("Read+the+safety+handbook")) ||
                sent.body.contains(QStringLiteral("Read%20the%20safety%20handbook")));
        // The list loads again and shows the new to-do.
        QTRY_VERIFY_WITH_TIMEOUT(sentTo(m_app.server.requests(), QStringLiteral("todoList")).size() >= 2,
                                 15000);
    }

    void aCourseIsSearchedPickedAndSaved()
    {
        const auto shown = showTodoTab();
        QQuickItem *form = openForm(*shown, "addCourseEntry", "addCourseView");
        QVERIFY(form);
        auto *rules = form->property("rules").value<AddCourseRules *>();
        shown->click(shown->find(QStringLiteral("courseField")));
        QTRY_VERIFY_WITH_TIMEOUT(rules->dropDown() == AddCourseRules::DropDown::List, 15000);
        shown->type(QStringLiteral("Nego"));
        m_clock.advance(AddCourseRules::searchDelayMilliseconds);
        QTRY_VERIFY_WITH_TIMEOUT(!rules->todoCourseViewmodel()->isLoading() &&
                                     rules->todoCourseViewmodel()->searchText() == QStringLiteral("Nego"),
                                 15000);
        const QList<TodoCourses> found = rules->todoCourseViewmodel()->todoCourses();
        QVERIFY(!found.isEmpty());
        // A course that is not available: the toast, nothing picked.
        int unavailable = -1;
        int available = -1;
        for (int i = 0; i < found.size(); ++i) {
            if (!found.at(i).isAvailable.value_or(false) && unavailable < 0)
                unavailable = i;
            if (found.at(i).isAvailable.value_or(false) && available < 0)
                available = i;
        }
        QVERIFY(available >= 0);
        if (unavailable >= 0) {
            rules->pickCourse(unavailable);
            QTRY_VERIFY(shown->shown(QStringLiteral("unavailableToast")));
            QCOMPARE(rules->courseId(), 0);
        }
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = shown->find(QStringLiteral("courseRow"))) != nullptr);
        // The server lists these courses without pictures: each row shows the course placeholder.
        auto *picture = row->findChild<QQuickItem *>(QStringLiteral("courseImage"));
        QVERIFY(picture);
        auto *placeholder = picture->findChild<QQuickItem *>(QStringLiteral("placeholder"));
        QVERIFY(placeholder);
        QTRY_VERIFY(placeholder->isVisible());
        QCOMPARE(placeholder->property("name").toString(), QStringLiteral("coursePlaceHolder"));
        rules->pickCourse(available);
        QCOMPARE(rules->courseId(), found.at(available).id);
        shown->click(shown->find(QStringLiteral("saveButton")));
        QTRY_VERIFY_WITH_TIMEOUT(!shown->addCourse->isLoading(), 15000);
        QCOMPARE(sentTo(m_app.server.requests(), QStringLiteral("todoAddActicity")).size(), 1);
        // The view model's toast comes 2.0 s after the reply; then the form and the menu close.
        m_clock.advance(TodoAddCourseViewModel::closeDelayMilliseconds);
        QTRY_VERIFY(shown->form("addCourseView") == nullptr || !shown->form("addCourseView")->isVisible());
        QVERIFY(!shown->menu()->property("showPopUp").toBool());
        QTRY_VERIFY(shown->shown(QStringLiteral("addCourseToast")));
    }

    // The list's edit sheet of a course to-do: the form filled from the loaded to-do, the field locked;
    // a new day by keyboard; a dropped save keeps the form with the translated message; Save again
    // closes the sheet 1.0 s after the server took it.
    void aCourseToDosDayIsEditedFromItsSheet()
    {
        TodoPages::registerEditEntries(*m_registry);
        Shown shown;
        shown.engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(shown.engine.get(),
                                QUrl(QStringLiteral("qrc:/Velmora/TodoEidtCourseView.qml")));
        shown.view.reset(component.createWithInitialProperties(
            {{QStringLiteral("idForTodoCourse"), 1004},
             {QStringLiteral("todoAddCourseVM"), QVariant::fromValue<QObject *>(shown.addCourse.get())}}));
        auto *sheet = qobject_cast<QQuickItem *>(shown.view.get());
        QVERIFY2(sheet, qPrintable(component.errorString()));
        shown.window->resize(390, 844);
        sheet->setParentItem(shown.window->contentItem());
        sheet->setSize(QSizeF(390, 844));
        shown.window->show();
        shown.window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
        QTRY_VERIFY_WITH_TIMEOUT(shown.form("addCourseView") && shown.form("addCourseView")->isVisible(),
                                 15000);
        QQuickItem *form = shown.form("addCourseView");
        auto *rules = form->property("rules").value<AddCourseRules *>();
        QTRY_COMPARE(rules->selectedCourseName(), QStringLiteral("Finish Handling complaints"));
        QVERIFY(!rules->isEditable());
        const QString stored = rules->dueDateText();
        QVERIFY(stored != qtTrId("dueDatePlaceholder"));
        // The calendar by keyboard: Tab to the day button, Enter opens it on today, Right, Enter saves.
        form->forceActiveFocus();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(shown.window.get(), Qt::Key_Tab);
        QVERIFY(
            ShellFocus::holds(shown.find(QStringLiteral("dueDateButton")), shown.window->activeFocusItem()));
        QTest::keyClick(shown.window.get(), Qt::Key_Return);
        QTRY_VERIFY(shown.shown(QStringLiteral("datePicker")));
        QTest::keyClick(shown.window.get(), Qt::Key_Right);
        QTest::keyClick(shown.window.get(), Qt::Key_Return);
        QTRY_VERIFY(!shown.shown(QStringLiteral("datePicker")));
        const QString picked = AddActivityRules::apiDate(QDate::currentDate().addDays(1));
        QCOMPARE(rules->dueDateText(), AddActivityRules::viewDate(QDate::currentDate().addDays(1)));

        QSignalSpy dismissed(sheet, SIGNAL(dismissRequested()));
        QVERIFY(m_app.server.addFault(DemoFault::droppedConnection(QStringLiteral("editTodoActivity"))));
        shown.click(shown.find(QStringLiteral("saveButton")));
        QTRY_VERIFY_WITH_TIMEOUT(shown.shown(QStringLiteral("formMessage")), 15000);
        QCOMPARE(rules->message(), qtTrId("noNetwork"));
        QVERIFY(form->isVisible());
        QVERIFY(m_app.server.clearFaults());
        shown.click(shown.find(QStringLiteral("saveButton")));
        QTRY_VERIFY_WITH_TIMEOUT(!shown.addCourse->isLoading() && rules->message().isEmpty(), 15000);
        // The dropped save may stand in the server's log more than once; the last one is taken.
        QTRY_VERIFY_WITH_TIMEOUT(
            sentTo(m_app.server.requests(), QStringLiteral("editTodoActivity")).size() >= 2, 15000);
        QCoreApplication::processEvents();
        QCOMPARE(dismissed.size(), 0);
        m_clock.advance(AddCourseRules::editCloseDelayMilliseconds);
        QTRY_COMPARE(dismissed.size(), 1);
        const LoggedRequest sent =
            sentTo(m_app.server.requests(), QStringLiteral("editTodoActivity")).constLast();
        QVERIFY(sent.path.endsWith(QStringLiteral("/1004")));
        QVERIFY2(sent.body.contains(picked), qPrintable(sent.body));
    }
};

VELMORA_TEST_MAIN(tst_TodoFormsEndToEnd)
#include "tst_TodoFormsEndToEnd.moc"
