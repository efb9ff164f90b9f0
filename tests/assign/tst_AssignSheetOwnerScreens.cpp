// The assign sheets the global search screen and a topic page open over themselves, offscreen, with
// nothing asked of a server: the sheet of the kind asked for, over the whole window, on the owner's own
// view model; its error page for an item without an id, then its form once the entries are there, all
// within the window; the keys inside the sheet; Escape closes it, clears its flag and gives the keys
// back to the owner; the owner's success toast in the learner's language.

#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "assign/AssignPages.h"
#include "assign/AssignTodoUserListViewModel.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "media/WebEngineStart.h"
#include "search/GlobalSearchMainModel.h"
#include "search/GlobalSearchViewModel.h"
#include "shell/ScreenRegistry.h"
#include "topic/OptionAssignSheets.h"
#include "topic/TopicLandingMainContentModel.h"
#include "topic/TopicPages.h"
#include "topic/TopicRoutes.h"

#include <QQuickItem>
#include <QtTest>

#include <memory>

class tst_AssignSheetOwnerScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<GlobalSearchViewModel> m_search;
    // The owner's option state and assign sheets, made by the screen shown.
    TopicOptionState *m_state = nullptr;
    OptionAssignSheets *m_sheets = nullptr;

    QQuickItem *find(const QString &name) const { return m_scene->find(name); }
    bool shown(const QString &name) const { return m_scene->shown(name); }

    QQuickItem *showOwner(const QString &owner)
    {
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *root = nullptr;
        if (owner == QLatin1String("search")) {
            root =
                m_scene->show(QStringLiteral("GlobalSearchMainView"),
                              {{QStringLiteral("globalSearchViewModel"), QVariant::fromValue(m_search.get())},
                               {QStringLiteral("loadsOnAppearing"), false}});
            if (!root)
                return nullptr;
            auto *model = root->property("model").value<GlobalSearchMainModel *>();
            m_state = model->optionState();
            m_sheets = model->assignSheets();
        } else {
            root = m_scene->show(QStringLiteral("TopicLandingMainContentView"),
                                 {{QStringLiteral("tagTitle"), QStringLiteral("cold chain")},
                                  {QStringLiteral("selectedTag"), QStringLiteral("cold chain")}});
            if (!root)
                return nullptr;
            auto *page = root->property("page").value<TopicLandingMainContentModel *>();
            m_state = page->optionState();
            m_sheets = page->assignSheets();
        }
        m_scene->window().requestActivate();
        return QTest::qWaitForWindowActive(&m_scene->window()) ? root : nullptr;
    }
    void ask(const QString &kind)
    {
        // No id: the sheet sends nothing and shows its error page.
        m_state->writeOptions({{QStringLiteral("snippetID"), 0},
                               {QStringLiteral("courseName"), QStringLiteral("Forklift safety")}});
        if (kind == QLatin1String("course"))
            m_state->setShowAssignCourseView(true);
        else if (kind == QLatin1String("event"))
            m_state->setShowAssignEventView(true);
        else
            m_state->setShowAssignSnippetView(true);
    }
    bool asked(const QString &kind) const
    {
        return kind == QLatin1String("course")  ? m_state->showAssignCourseView()
               : kind == QLatin1String("event") ? m_state->showAssignEventView()
                                                : m_state->showAssignSnippetView();
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        m_registry = std::make_unique<ScreenRegistry>();
        AssignPages::registerAssignSheets(*m_registry);
        // The topic page's tabs stand in: only its sheets are looked at here.
        for (TopicLandingSelector tab : allCases(TopicLandingSelector::all))
            m_registry->registerKind(TopicRoutes::tabKind(tab),
                                     QUrl(QStringLiteral("qrc:/Velmora/TopicTabTourDouble.qml")),
                                     TopicPages::tabArguments(tab));
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
    }
    void cleanupTestCase()
    {
        m_sharedRegistry.reset();
        m_registry.reset();
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }
    void init()
    {
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        m_search = std::make_unique<GlobalSearchViewModel>();
    }
    void cleanup()
    {
        m_scene.reset();
        m_search.reset();
        m_state = nullptr;
        m_sheets = nullptr;
    }

    void theSheetOverTheOwner_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("form");
        for (const char *owner : {"search", "topic"}) {
            QTest::addRow("%s, course", owner) << owner << "course"
                                               << "assignCourseMainView"
                                               << "assignAsTodoCourseView";
            QTest::addRow("%s, event", owner) << owner << "event"
                                              << "assignEventMainView"
                                              << "assignAsTodoEventView";
            QTest::addRow("%s, snippet", owner) << owner << "snippet"
                                                << "assignSnippetMainView"
                                                << "assignAsTodoSnippetView";
        }
    }
    void theSheetOverTheOwner()
    {
        QFETCH(QString, owner);
        QFETCH(QString, kind);
        QFETCH(QString, container);
        QFETCH(QString, form);
        QQuickItem *root = showOwner(owner);
        QVERIFY(root);
        ask(kind);
        QQuickItem *sheet = nullptr;
        QTRY_VERIFY((sheet = find(container)) != nullptr && sheet->isVisible());
        // Over the whole window, on the owner's own view model.
        QCOMPARE(sheet->property("assignTodoVm").value<AssignTodoUserListViewModel *>(),
                 m_sheets->assignTodoVm());
        const QRectF box = sheet->mapRectToScene(QRectF(0, 0, sheet->width(), sheet->height()));
        QCOMPARE(box, QRectF(0, 0, m_scene->window().width(), m_scene->window().height()));
        QTRY_VERIFY(shown(QStringLiteral("assignError")));
        QTRY_VERIFY(sheet->isAncestorOf(m_scene->window().activeFocusItem()));
        // The entries arrive: the form, within the window.
        m_sheets->assignTodoVm()->setAllUsersArrays({});
        QTRY_VERIFY(shown(form));
        QVERIFY2(ShellScene::pastTheEdge(sheet, 390).isEmpty(),
                 qPrintable(ShellScene::pastTheEdge(sheet, 390).join(QLatin1Char('\n'))));
        QTRY_VERIFY(sheet->isAncestorOf(m_scene->window().activeFocusItem()));
        // Escape closes it: the flag goes, the owner has the keys again.
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QTRY_VERIFY(!find(container));
        QVERIFY(!asked(kind));
        QTRY_VERIFY(root->hasActiveFocus() || root->isAncestorOf(m_scene->window().activeFocusItem()));
    }

    void theOwnersToastInItsLanguage_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QByteArray>("flag");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("key");
        QTest::newRow("search, course")
            << "search" << QByteArray("showAssignedCourseToast") << "globalSearchCourseAssignedToast"
            << "courseAssigned";
        QTest::newRow("search, event")
            << "search" << QByteArray("showAssignedEventToast") << "globalSearchEventAssignedToast"
            << "eventAssigned";
        QTest::newRow("search, snippet")
            << "search" << QByteArray("showAssignedSnippetToast") << "globalSearchSnippetAssignedToast"
            << "snippetAssigned";
    }
    void theOwnersToastInItsLanguage()
    {
        QFETCH(QString, owner);
        QFETCH(QByteArray, flag);
        QFETCH(QString, toast);
        QFETCH(QString, key);
        LocalizationManager::shared().setLanguage(SelectedLanguage::spanish);
        QVERIFY(showOwner(owner));
        m_state->setProperty(flag.constData(), true);
        QTRY_VERIFY(shown(toast));
        QQuickItem *text = ShellScene::find(find(toast), QStringLiteral("toastText"));
        QVERIFY(text);
        QCOMPARE(text->property("text").toString(), qtTrId(key.toLatin1().constData()));
        QVERIFY(text->property("text").toString() != QString::fromLatin1(key.toLatin1()));
        QVERIFY(QMetaObject::invokeMethod(find(toast), "finish"));
        QTRY_VERIFY(!m_state->property(flag.constData()).toBool());
    }
};

VELMORA_TEST_WEB_MAIN(tst_AssignSheetOwnerScreens)
#include "tst_AssignSheetOwnerScreens.moc"
