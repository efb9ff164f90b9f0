// The journal screens offscreen: the tab in each state (loading, timeline, empty, failure, a later page
// that failed) with its blocks, days, notes and footers and no block for a review entry; a card's read
// more on the measured height, its footer opening the host's panel with the tapped entry recorded, and
// its text shown without running the entry's scripts; the linked to-dos panel in each state, its rows'
// status lines, and Tab, Enter and Escape through it.

#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "PageProbe.h"
#include "TestMain.h"

#include "base/LocalizationManager.h"
#include "journal/JournalRecords.h"
#include "journal/JournalRules.h"
#include "journal/JournalViewmodel.h"
#include "kit/Console.h"
#include "kit/JSONCoding.h"
#include "media/WebEngineStart.h"
#include "shell/HostState.h"

#include <QQuickItem>
#include <QtTest>

namespace screensHelpers {

QList<JournalData> screenEntries()
{
    const QByteArray json = R"([
      {"id": 1, "updated_at": "2026-03-05T09:30:00.000Z", "description": "<p>Short</p>",
       "created_user": {"name": "Ana Lindqvist", "image": ""},
       "tags": [{"type_name": "Safety"}, {"type_name": "Depot"}], "todo": {"total": 5, "completed": 2}},
      {"id": 2, "updated_at": "2026-03-05T08:30:00.000Z", "description": "<p>Private</p>", "is_confidential": true,
       "created_user": {"name": "Ravi Menon", "image": ""}, "todo": {"total": 0, "completed": 0}},
      {"id": 3, "updated_at": "2026-03-04T08:30:00.000Z", "description": "<p>No count</p>"},
      {"id": 4, "updated_at": "2026-03-03T08:30:00.000Z", "description": "<p>Review</p>", "performance_review_id": 9}
    ])";
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    return decoder.decode<QList<JournalData>>(json).value();
}

JournalResult screenPage(const QList<JournalData> &rows, qint64 total)
{
    JournalResult page;
    page.data = rows;
    page.total = total;
    return page;
}

QList<JournalTodoData> screenTodos()
{
    const QByteArray json = R"([
      {"id": 1001, "type": "todo_learning_activity", "title": "<p>Shadow a <b>senior</b></p>",
       "due_date": "2026-03-02", "priority": 2, "is_mandatory": true, "is_completed": false, "is_overdue": true},
      {"id": 1004, "type": "todo_course", "type_id": 102, "title": "Finish Handling complaints",
       "priority": 1, "course_progress": 40, "is_completed": false},
      {"id": 1006, "type": "todo_course", "type_id": 109, "title": "Bare course", "is_completed": false}
    ])";
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    return decoder.decode<QList<JournalTodoData>>(json).value();
}

enum class TabState { loading, list, empty, error, pageFailed };

} // namespace screensHelpers

using namespace screensHelpers;

class tst_JournalScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<HostState> m_host;

    QQuickItem *showTab(JournalViewmodel &journal)
    {
        QQuickItem *root = m_scene->show(QStringLiteral("JournalMainView"),
                                         {{QStringLiteral("journalVm"), QVariant::fromValue(&journal)},
                                          {QStringLiteral("hostState"), QVariant::fromValue(m_host.get())},
                                          {QStringLiteral("loadsOnAppear"), false}});
        if (root)
            root->setHeight(844);
        return root;
    }

    QQuickItem *showPanel(JournalViewmodel &journal)
    {
        QQuickItem *root = m_scene->show(QStringLiteral("JournalTodoListingMainView"),
                                         {{QStringLiteral("journalVm"), QVariant::fromValue(&journal)},
                                          {QStringLiteral("journalId"), 7.0},
                                          {QStringLiteral("hostState"), QVariant::fromValue(m_host.get())},
                                          {QStringLiteral("loadsOnAppear"), false}});
        if (root)
            root->setHeight(422);
        return root;
    }

    QQuickItem *block(int index) const
    {
        QQuickItem *timeline = m_scene->find(QStringLiteral("journalTimeline"));
        if (!timeline)
            return nullptr;
        QQuickItem *content = timeline->property("contentItem").value<QQuickItem *>();
        for (QQuickItem *row : content ? content->childItems() : QList<QQuickItem *>())
            for (QQuickItem *slot : row->childItems())
                for (QQuickItem *card : slot->childItems())
                    if (card->objectName() == QLatin1String("journalBlock") &&
                        card->property("index").toInt() == index)
                        return card;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }
    void init()
    {
        m_scene = std::make_unique<ShellScene>();
        m_host = std::make_unique<HostState>(844);
    }
    void cleanup()
    {
        m_scene.reset();
        m_host.reset();
    }

    void tabStates_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("shown");
        QTest::newRow("loading") << int(TabState::loading) << "journalLoading";
        QTest::newRow("list") << int(TabState::list) << "journalTimeline";
        QTest::newRow("empty") << int(TabState::empty) << "journalEmpty";
        QTest::newRow("error") << int(TabState::error) << "journalFailure";
        QTest::newRow("page failed") << int(TabState::pageFailed) << "pageRetry";
    }
    void tabStates()
    {
        QFETCH(int, state);
        QFETCH(QString, shown);
        JournalViewmodel journal;
        journal.setPageSource([state](bool, int number, JournalViewmodel::PageReply reply) {
            switch (TabState(state)) {
            case TabState::loading:
                return;
            case TabState::list:
                reply(Result<JournalResult, ServiceError>::success(screenPage(screenEntries(), 4)), 200);
                return;
            case TabState::empty:
                reply(Result<JournalResult, ServiceError>::success(screenPage({}, 0)), 200);
                return;
            case TabState::error:
                break;
            case TabState::pageFailed:
                if (number == 1) {
                    reply(Result<JournalResult, ServiceError>::success(
                              screenPage(screenEntries().mid(0, 2), 8)),
                          200);
                    return;
                }
                break;
            }
            reply(Result<JournalResult, ServiceError>::failure(
                      ServiceError::noInternetConnection(AnyError(), QString())),
                  std::nullopt);
        });
        journal.getJournalDetails();
        if (TabState(state) == TabState::pageFailed)
            journal.fetchMoreJounals();
        QVERIFY(showTab(journal));
        QTRY_VERIFY(m_scene->shown(shown));
        if (TabState(state) == TabState::empty)
            QCOMPARE(m_scene->find(QStringLiteral("journalEmpty"))->property("heading").toString(),
                     QStringLiteral("No journal entries added yet"));
        QCOMPARE(ShellScene::pastTheEdge(m_scene->item(), 390), QStringList());
    }

    // Every block its own day, the note only on the confidential entry, the footers by count, and no
    // block for the review entry.
    void timelineBlocks()
    {
        JournalViewmodel journal;
        journal.setPageSource([](bool, int, JournalViewmodel::PageReply reply) {
            reply(Result<JournalResult, ServiceError>::success(screenPage(screenEntries(), 4)), 200);
        });
        journal.getJournalDetails();
        QVERIFY(showTab(journal));
        QTRY_VERIFY(block(3));
        const auto in = [](QQuickItem *under, const char *name) {
            return ShellScene::find(under, QLatin1String(name));
        };
        QCOMPARE(in(block(0), "journalDay")->property("text").toString(),
                 journal.journalEntries().at(0).updatedAtDate());
        QCOMPARE(in(block(0), "authorName")->property("text").toString(), QStringLiteral("Ana Lindqvist"));
        QVERIFY(!in(block(0), "confidentialNote")->isVisible());
        QVERIFY(in(block(1), "confidentialNote")->isVisible());
        QCOMPARE(in(block(0), "footerLabel")->property("text").toString(),
                 QStringLiteral("Linked to-dos (2/5)"));
        QVERIFY(!in(block(1), "todoFooter")->isVisible());
        QVERIFY(in(block(2), "todoFooter")->isVisible());
        QCOMPARE(in(block(2), "footerLabel")->property("text").toString(),
                 QStringLiteral("Show the linked to-dos"));
        QVERIFY(in(block(0), "tagsAtOnce")->isVisible());
        QVERIFY(!block(3)->isVisible());
        QCOMPARE(block(3)->height(), 0.0);
    }

    // Until it is measured a card is laid out with the frame of its text's estimate: a longer text a
    // taller frame, cut to 130 while collapsed; the read-more rule still counts it as short, and the
    // measured height replaces the estimate.
    void unmeasuredCardEstimatesItsFrame()
    {
        JournalCardViewModel card;
        QCOMPARE(card.frameHeight(), JournalCardViewModel::descHeight);
        card.setTextWidth(300);
        card.setFragment(QStringLiteral("<p>Shadowed a senior on the phones.</p>"));
        const double oneLine = card.frameHeight();
        QVERIFY2(oneLine >= 16 && oneLine < 60, qPrintable(QString::number(oneLine)));
        card.setFragment(
            QStringLiteral("<p>%1</p>").arg(QStringLiteral("Three calls and a complaint. ").repeated(12)));
        QCOMPARE(card.frameHeight(), 130.0);
        QVERIFY(!card.measured());
        card.setTagCount(2);
        QVERIFY(card.showsTagsAtOnce() && !card.showsReadMore());
        // A narrower text wraps into more lines.
        card.setFragment(QStringLiteral("<p>Shadowed a senior on the phones, three calls.</p>"));
        const double wide = card.frameHeight();
        card.setTextWidth(120);
        QVERIFY(card.frameHeight() > wide);
        QSignalSpy layout(&card, &JournalCardViewModel::layoutChanged);
        card.setHeight(JournalCardViewModel::descHeight);
        QCOMPARE(layout.size(), 1);
        QVERIFY(card.measured());
        QCOMPARE(card.frameHeight(), JournalCardViewModel::descHeight);
        card.setHeight(300);
        QCOMPARE(card.frameHeight(), 130.0);
    }

    // The read-more table on screen, and the footer's tap: the host's panel for the tapped entry, which
    // the root's journal view model records.
    void cardReadMoreAndFooter()
    {
        JournalViewmodel shared;
        const JournalData entry = screenEntries().at(0);
        QQuickItem *card =
            m_scene->show(QStringLiteral("JournalCardView"),
                          {{QStringLiteral("entry"), JournalListKind::rowMap(entry)},
                           {QStringLiteral("hostState"), QVariant::fromValue(m_host.get())},
                           {QStringLiteral("journalViewmodel"), QVariant::fromValue(&shared)}});
        QVERIFY(card);
        auto *cardVm = card->property("cardVm").value<JournalCardViewModel *>();
        QVERIFY(cardVm);
        // The entry's own height comes in when its page has loaded; the tall height is set after it,
        // so that the page's answer does not overwrite it.
        QTRY_VERIFY(m_scene->find(QStringLiteral("entryWebView")));
        QTRY_VERIFY_WITH_TIMEOUT(
            m_scene->find(QStringLiteral("entryWebView"))->property("dynamicHeight").toReal() > 0, 20000);
        cardVm->setHeight(300);
        QQuickItem *text = m_scene->find(QStringLiteral("entryText"));
        QTRY_COMPARE(text->height(), 130.0);
        QVERIFY(m_scene->shown(QStringLiteral("readMoreButton")));
        QVERIFY(!m_scene->shown(QStringLiteral("tagsAtOnce")));
        QVERIFY(!m_scene->shown(QStringLiteral("tagsExpanded")));
        // Tab reaches read more; Enter opens the card, and again closes it.
        QQuickItem *readMore = m_scene->find(QStringLiteral("readMoreButton"));
        readMore->forceActiveFocus();
        QVERIFY(ShellScene::ringShown(readMore));
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_COMPARE(text->height(), 300.0);
        QVERIFY(m_scene->shown(QStringLiteral("tagsExpanded")));
        QCOMPARE(readMore->property("title").toString(), QStringLiteral("Read less"));
        QTest::keyClick(&m_scene->window(), Qt::Key_Space);
        QTRY_COMPARE(text->height(), 130.0);
        // Tab goes on to the footer, whose Enter opens the panel of this entry.
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QQuickItem *footer = m_scene->find(QStringLiteral("todoFooter"));
        QTRY_VERIFY(footer->hasActiveFocus());
        QVERIFY(ShellScene::ringShown(footer));
        QTest::keyClick(&m_scene->window(), Qt::Key_Enter);
        QVERIFY(m_host->showJournalSheet());
        QCOMPARE(m_host->journalId(), 1);
        QCOMPARE(shared.selectedJournalData()->id, 1);
    }

    // The entry's HTML shows as text; its script, handler and javascript: link run nothing.
    void entryScriptsDoNotRun()
    {
        JournalData entry = screenEntries().at(2);
        entry.textDescription = QStringLiteral(
            "<p>Before</p><script>document.body.setAttribute('data-ran', 'script')</script>"
            "<p id=\"tap\" onclick=\"document.body.setAttribute('data-ran', 'click')\">Tap here</p>"
            "<a id=\"go\" href=\"javascript:document.body.setAttribute('data-ran', 'link')\">Go</a>");
        QVERIFY(m_scene->show(QStringLiteral("JournalCardView"),
                              {{QStringLiteral("entry"), JournalListKind::rowMap(entry)},
                               {QStringLiteral("hostState"), QVariant::fromValue(m_host.get())}}));
        QQuickItem *web = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((web = m_scene->find(QStringLiteral("entryWebView"))) != nullptr, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            !web->property("loading").toBool() && web->property("loadProgress").toInt() == 100, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(
            evaluateInPage(web, QStringLiteral("document.body.innerText.indexOf('Tap here') >= 0"),
                           appScriptWorld)
                .toBool(),
            true, 20000);
        evaluateInPage(
            web,
            QStringLiteral(
                "(document.getElementById('tap').click(), document.getElementById('go').click(), 0)"),
            appScriptWorld);
        QCOMPARE(
            evaluateInPage(web, QStringLiteral("document.body.getAttribute('data-ran')"), appScriptWorld),
            QJsonValue(QJsonValue::Null));
    }

    void panelStates_data()
    {
        QTest::addColumn<int>("status"); // 0: a list; -1: no answer yet
        QTest::addColumn<QString>("shown");
        QTest::newRow("loading") << -1 << "journalTodoLoading";
        QTest::newRow("list") << 0 << "journalTodoListView";
        QTest::newRow("failure") << 500 << "journalTodoFailure";
        QTest::newRow("refused") << 422 << "journalTodoFailure";
        QTest::newRow("deleted") << 404 << "journalTodoDeleted";
    }
    void panelStates()
    {
        QFETCH(int, status);
        QFETCH(QString, shown);
        JournalViewmodel journal;
        journal.setTodoSource([status](qint64, JournalViewmodel::TodoReply reply) {
            if (status < 0)
                return;
            if (status == 0)
                reply(Result<QList<JournalTodoData>, ServiceError>::success(screenTodos()), 200);
            else
                reply(Result<QList<JournalTodoData>, ServiceError>::failure(
                          ServiceError::serverError(AnyError(), QStringLiteral("failed"))),
                      status);
        });
        journal.getJournalTodo(7);
        QVERIFY(showPanel(journal));
        QTRY_VERIFY(m_scene->shown(shown));
        QCOMPARE(ShellScene::pastTheEdge(m_scene->item(), 390), QStringList());
    }

    // The rows' rings, icons and status lines; Tab through the rows to the close button, Enter on a row
    // that names no activity says so and opens nothing, Escape closes the panel.
    void panelRowsAndKeys()
    {
        JournalViewmodel journal;
        QList<JournalTodoData> todos = screenTodos();
        todos[0].id.reset();
        journal.setTodoSource([todos](qint64, JournalViewmodel::TodoReply reply) {
            reply(Result<QList<JournalTodoData>, ServiceError>::success(todos), 200);
        });
        journal.getJournalTodo(7);
        m_host->setShowJournalSheet(true);
        QQuickItem *panel = showPanel(journal);
        QVERIFY(panel);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("journalTodoListView")));
        QList<QQuickItem *> rows;
        QTRY_VERIFY([&] {
            rows.clear();
            QQuickItem *column = m_scene->find(QStringLiteral("journalTodoRows"));
            std::function<void(QQuickItem *)> collect = [&](QQuickItem *at) {
                for (QQuickItem *child : at->childItems()) {
                    if (child->objectName() == QLatin1String("journalTodoItem"))
                        rows.append(child);
                    collect(child);
                }
            };
            if (column)
                collect(column);
            return rows.size() == 3;
        }());
        const auto in = [](QQuickItem *under, const char *name) {
            return ShellScene::find(under, QLatin1String(name));
        };
        QCOMPARE(in(rows.at(0), "priorityRing")->property("todoColor").toString(),
                 QStringLiteral("priorityHigh"));
        QCOMPARE(in(rows.at(1), "kindIcon")->property("todoImage").toString(), QStringLiteral("todoCourse"));
        QVERIFY(in(rows.at(0), "mandatoryTag")->isVisible());
        QCOMPARE(in(rows.at(0), "dueDate")->property("text").toString(), QStringLiteral("02 Mar 2026"));
        QVERIFY(in(rows.at(1), "courseProgress")->isVisible());
        QVERIFY(!in(rows.at(2), "statusLine")->isVisible());

        QTRY_VERIFY(panel->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QTRY_VERIFY(rows.at(0)->hasActiveFocus());
        QVERIFY(ShellScene::ringShown(rows.at(0)));
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("journalTodoToast")));
        QVERIFY(!m_scene->find(QStringLiteral("journalTodoDetail")));
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QTRY_VERIFY(m_scene->find(QStringLiteral("journalTodoClose"))->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QVERIFY(!m_host->showJournalSheet());
    }
};

VELMORA_TEST_WEB_MAIN(tst_JournalScreens)
#include "tst_JournalScreens.moc"
