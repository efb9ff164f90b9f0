// The assign sheets offscreen over view models filled by hand (nothing is asked of a server): each
// sheet's loading animation, error page and form; each form's fields by kind; the keys (Tab through
// every field and button with its ring, Enter in the chip input taking the marked suggestion, Escape
// closing the suggestions first, then the form); the suggestion rows muted or not; the picker.

#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "assign/AssignFormRules.h"
#include "assign/AssignTodoUserListViewModel.h"
#include "assign/PriorityFlagRules.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

namespace {

AssignUsers shownEntry(qint64 id, const QString &name, std::optional<bool> isGroup,
                       std::optional<bool> canEnroll)
{
    AssignUsers user;
    user.id = id;
    user.fullName = name;
    user.email = name.toLower().remove(QLatin1Char(' ')) + QStringLiteral("@fjordline.example");
    user.isGroup = isGroup;
    user.canEnroll = canEnroll;
    return user;
}

QList<AssignUsers> shownEntries()
{
    return {shownEntry(1, QStringLiteral("Harbour Crew"), true, std::nullopt),
            shownEntry(2, QStringLiteral("Halvard Quistgaard"), std::nullopt, true),
            shownEntry(3, QStringLiteral("Oriane Vasquez-Lund"), std::nullopt, false)};
}

} // namespace

class tst_AssignScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<AssignTodoUserListViewModel> m_vm;

    QQuickItem *find(const QString &name) const { return m_scene->find(name); }
    bool shown(const QString &name) const { return m_scene->shown(name); }
    void press(int key) { QTest::keyClick(&m_scene->window(), Qt::Key(key)); }
    QQuickItem *focused() { return m_scene->window().activeFocusItem(); }
    QQuickItem *showActive(const QString &component, const QVariantMap &properties)
    {
        QQuickItem *root = m_scene->show(component, properties);
        m_scene->window().requestActivate();
        if (!root || !QTest::qWaitForWindowActive(&m_scene->window()))
            return nullptr;
        return root;
    }
    QQuickItem *form(const char *component)
    {
        m_vm->setAllUsersArrays(shownEntries());
        return showActive(QString::fromLatin1(component),
                          {{QStringLiteral("assignTodoVm"), QVariant::fromValue(m_vm.get())},
                           {QStringLiteral("courseName"), QStringLiteral("Forklift safety")}});
    }
    static AssignFormRules *rulesOf(QQuickItem *root)
    {
        return root->property("rules").value<AssignFormRules *>();
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }
    void init()
    {
        m_vm = std::make_unique<AssignTodoUserListViewModel>();
        m_scene = std::make_unique<ShellScene>();
    }
    void cleanup()
    {
        m_scene.reset();
        m_vm.reset();
    }

    // The sheet's body by the list's state; the form made afresh when the list comes again.
    void theSheetByTheListsState_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("form");
        QTest::newRow("course") << int(AssignTodoUserListViewModel::Kind::course) << "assignAsTodoCourseView";
        QTest::newRow("event") << int(AssignTodoUserListViewModel::Kind::event) << "assignAsTodoEventView";
        QTest::newRow("snippet") << int(AssignTodoUserListViewModel::Kind::snippet)
                                 << "assignAsTodoSnippetView";
    }
    void theSheetByTheListsState()
    {
        QFETCH(int, kind);
        QFETCH(QString, form);
        QQuickItem *root = showActive(QStringLiteral("AssignSheetBody"),
                                      {{QStringLiteral("assignTodoVm"), QVariant::fromValue(m_vm.get())},
                                       {QStringLiteral("kind"), kind}});
        QVERIFY(root);
        QVERIFY(shown(QStringLiteral("assignLoading")));
        QVERIFY(!shown(QStringLiteral("assignError")));
        QVERIFY(!shown(form));
        m_vm->appear(AssignTodoUserListViewModel::Kind(kind), 0);
        QTRY_VERIFY(shown(QStringLiteral("assignError")));
        QVERIFY(!shown(QStringLiteral("assignLoading")));
        m_vm->setAllUsersArrays({});
        QTRY_VERIFY(shown(form));
        QVERIFY(!shown(QStringLiteral("assignError")));
        QVERIFY2(ShellScene::pastTheEdge(root, 390).isEmpty(),
                 qPrintable(ShellScene::pastTheEdge(root, 390).join(QLatin1Char('\n'))));
    }

    // Each form shows its own fields.
    void eachFormsFields_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("course") << "AssignAsTodoCourseView"
                                << QStringList{"courseCard", "mandatoryBox", "dueDateButton", "mandatoryInfo"}
                                << QStringList{"noteBox", "priorityButton", "deadlineRow"};
        QTest::newRow("event") << "AssignAsTodoEventView" << QStringList{"noteBox", "priorityButton"}
                               << QStringList{"courseCard", "dueDateButton", "limitLine"};
        QTest::newRow("snippet") << "AssignAsTodoSnippetView" << QStringList{"noteBox", "snippetCalendarView"}
                                 << QStringList{"courseCard", "limitLine"};
    }
    void eachFormsFields()
    {
        QFETCH(QString, component);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QQuickItem *root = form(qPrintable(component));
        QVERIFY(root);
        for (const QString &name : present)
            QVERIFY2(shown(name), qPrintable(name));
        for (const QString &name : absent)
            QVERIFY2(!shown(name), qPrintable(name));
        QVERIFY(shown(QStringLiteral("chipField")));
        QVERIFY(!shown(QStringLiteral("userListingSheet")));
        QVERIFY2(ShellScene::pastTheEdge(root, 390).isEmpty(),
                 qPrintable(ShellScene::pastTheEdge(root, 390).join(QLatin1Char('\n'))));
    }

    // Tab goes through every field and button, each with its ring; Enter in the chip input takes the
    // marked suggestion; Escape empties the typed text first, then closes the form.
    void theEventFormByKeyboard()
    {
        QQuickItem *root = form("AssignAsTodoEventView");
        QVERIFY(root);
        QSignalSpy dismissed(root, SIGNAL(dismissRequested()));
        const QStringList order{QStringLiteral("chipField"), QStringLiteral("noteBox"),
                                QStringLiteral("priorityButton"), QStringLiteral("cancelButton"),
                                QStringLiteral("saveButton")};
        for (const QString &name : order) {
            press(Qt::Key_Tab);
            QVERIFY2(ShellScene::holds(find(name), focused()),
                     qPrintable(name + QStringLiteral(": ") +
                                (focused() ? focused()->objectName() : QStringLiteral("nothing"))));
        }
        press(Qt::Key_Tab);
        QVERIFY(ShellScene::holds(find(QStringLiteral("chipField")), focused()));
        QTest::keyClick(&m_scene->window(), Qt::Key_H);
        QTRY_VERIFY(shown(QStringLiteral("userListingSheet")));
        QVERIFY(shown(QStringLiteral("userRow")));
        press(Qt::Key_Down);
        QCOMPARE(rulesOf(root)->currentSuggestion(), 1);
        press(Qt::Key_Return);
        QCOMPARE(m_vm->selectedIds(), QList<qint64>{2});
        QTRY_VERIFY(!shown(QStringLiteral("userListingSheet")));
        QTest::keyClick(&m_scene->window(), Qt::Key_Z);
        QTRY_VERIFY(shown(QStringLiteral("noResults")));
        press(Qt::Key_Escape);
        QTRY_VERIFY(!shown(QStringLiteral("userListingSheet")));
        QCOMPARE(dismissed.size(), 0);
        press(Qt::Key_Escape);
        QCOMPARE(dismissed.size(), 1);
    }

    // A muted row is drawn dim and says so; the limit line shows over 200; the priority list opens.
    void mutedRowsTheLimitAndThePicker()
    {
        QQuickItem *root = form("AssignAsTodoSnippetView");
        QVERIFY(root);
        AssignFormRules *rules = rulesOf(root);
        m_vm->chips()->userTyped(QStringLiteral("O"));
        QTRY_VERIFY(shown(QStringLiteral("userRow")));
        QQuickItem *row = find(QStringLiteral("userRow"));
        QCOMPARE(row->property("allowed").toBool(), false);
        rules->chooseSuggestion(0);
        QTRY_VERIFY(shown(QStringLiteral("notAuthorizedToast")));
        m_vm->chips()->setInputText(QString());
        rules->setNote(QString(201, QLatin1Char('n')));
        QTRY_VERIFY(shown(QStringLiteral("limitLine")));
        QCOMPARE(find(QStringLiteral("limitCount"))->property("text").toString(),
                 QStringLiteral("201/200 characters"));
        rules->priorityPicker()->tapButton();
        QTRY_VERIFY(
            ShellScene::find(find(QStringLiteral("snippetCalendarView")), QStringLiteral("priorityList"))
                ->isVisible());
        rules->openDatePicker();
        QTRY_VERIFY(shown(QStringLiteral("datePicker")));
        rules->showSaving();
        QTRY_VERIFY(shown(QStringLiteral("assignSaving")));
    }

    // The course form's deadline row only with a day; its info toasts.
    void theCourseFormsSwitches()
    {
        QQuickItem *root = form("AssignAsTodoCourseView");
        QVERIFY(root);
        AssignFormRules *rules = rulesOf(root);
        QCOMPARE(find(QStringLiteral("courseName"))->property("text").toString(),
                 QStringLiteral("Forklift safety"));
        QVERIFY(shown(QStringLiteral("coursePlaceholder")));
        QVERIFY(!shown(QStringLiteral("deadlineRow")));
        rules->openDatePicker();
        rules->savePicker();
        QTRY_VERIFY(shown(QStringLiteral("deadlineRow")));
        rules->setShowDeadlineInfo(true);
        QTRY_VERIFY(shown(QStringLiteral("mandatoryInfoToast")));
        rules->setShowCourseDeadlineInfo(true);
        QTRY_VERIFY(shown(QStringLiteral("deadlineInfoToast")));
    }
};

VELMORA_TEST_MAIN(tst_AssignScreens)
#include "tst_AssignScreens.moc"
