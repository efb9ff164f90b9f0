// The topic page's events, books and snippets tabs and its all tab offscreen over lists answered by the
// test: one page at a time by the list's state (the loading animation, the list, the error page 26
// points above the bottom, the empty page with its filter row and heading, a status code as the empty
// page too), the filter row's inset, spacing and badge by count, and the all tab's loading, sections and
// deleted-topic page.

#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "media/WebEngineStart.h"
#include "topic/TopicLandingMainContentModel.h"
#include "topic/TopicTab.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// What the tab's list answers.
enum class Answer { nothingYet, rows, failure, noRows, status };

template <class List, class Row>
std::unique_ptr<List> listAnswering(Answer answer, const std::function<Row(int)> &row)
{
    auto list = std::make_unique<List>();
    list->setTagName(QStringLiteral("cold storage"));
    using PageResult = Result<typename List::Page, ServiceError>;
    list->setPageSource([answer, row](bool, int, typename List::PageReply reply) {
        typename List::Page page;
        QList<Row> made;
        switch (answer) {
        case Answer::nothingYet:
            return;
        case Answer::failure:
            reply(PageResult::failure(ServiceError::noInternetConnection(AnyError(), QString())),
                  std::nullopt);
            return;
        case Answer::status:
            reply(PageResult::failure(ServiceError::serverError(AnyError(), QStringLiteral("Not found"))),
                  404);
            return;
        case Answer::rows:
            for (int i = 1; i <= 16; ++i)
                made.append(row(i));
            break;
        case Answer::noRows:
            break;
        }
        page.total = made.size();
        page.data = made;
        reply(PageResult::success(page), 200);
    });
    return list;
}

TopicLandingListBase *tabListAnswering(const QString &kind, Answer answer, std::unique_ptr<QObject> &owner)
{
    if (kind == QLatin1String("event")) {
        auto list = listAnswering<TopicLandingEventViewModel, topic::Event>(answer, [](int i) {
            return topicRowFromServer<topic::Event>(
                       QStringLiteral(R"({"id": %1, "name": "Cold room session %1", "date": "2026-03-05"})")
                           .arg(i)
                           .toUtf8())
                .value();
        });
        TopicLandingListBase *made = list.get();
        owner = std::move(list);
        return made;
    }
    if (kind == QLatin1String("book")) {
        auto list = listAnswering<TopicLandingBooksViewModel, TopicBookData>(answer, [](int i) {
            return topicRowFromServer<TopicBookData>(
                       QStringLiteral(R"({"id": %1, "name": "Cold room book %1", "is_available": true})")
                           .arg(i)
                           .toUtf8())
                .value();
        });
        TopicLandingListBase *made = list.get();
        owner = std::move(list);
        return made;
    }
    auto list = listAnswering<TopicLandingSnippetViewModel, SharedTopicSnippet>(answer, [](int i) {
        return topicRowFromServer<SharedTopicSnippet>(
                   QStringLiteral(
                       R"({"id": %1, "created_user_name": "Priya Raman", "description": "<p>Note %1.</p>"})")
                       .arg(i)
                       .toUtf8())
            .value();
    });
    TopicLandingListBase *made = list.get();
    owner = std::move(list);
    return made;
}

QString kindTabScreen(const QString &kind)
{
    if (kind == QLatin1String("event"))
        return QStringLiteral("TopicLandingEventMainView");
    if (kind == QLatin1String("book"))
        return QStringLiteral("TopicLandingBookMainView");
    return QStringLiteral("TopicLandingSnippetMainView");
}

} // namespace

class tst_TopicKindTabScreens : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<TopicLandingMainContentModel> m_page;
    std::unique_ptr<QObject> m_list;

    QQuickItem *showTab(const QString &kind, Answer answer, int filters = 0)
    {
        m_page = std::make_unique<TopicLandingMainContentModel>();
        TopicLandingListBase *list = tabListAnswering(kind, answer, m_list);
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *root =
            m_scene->show(kindTabScreen(kind),
                          {{QStringLiteral("viewModel"), QVariant::fromValue(list)},
                           {QStringLiteral("tagName"), QStringLiteral("cold storage")},
                           {QStringLiteral("topicPage"), QVariant::fromValue(m_page.get())},
                           {QStringLiteral("optionState"), QVariant::fromValue(m_page->optionState())}});
        if (root && root->height() <= 0)
            root->setHeight(700);
        TopicTab *tab = root ? root->property("tab").value<TopicTab *>() : nullptr;
        if (tab)
            list->setProperty(tab->entry()->countProperty, filters);
        return root;
    }

    // The one page the tab shows.
    QString shownPage() const
    {
        QStringList shown;
        for (const char *name : {"topicTabLoading", "topicTabFailure", "topicTabEmpty"})
            if (m_scene->shown(QString::fromLatin1(name)))
                shown.append(QString::fromLatin1(name));
        for (const char *name : {"topicTabList"})
            if (QQuickItem *loader = m_scene->find(QString::fromLatin1(name));
                loader && loader->property("item").value<QObject *>())
                shown.append(QString::fromLatin1(name));
        return shown.join(QLatin1Char(','));
    }

private slots:
    void initTestCase()
    {
        SettingsStore::standard().setFolder(m_settings.path());
        Console::setSink([](const QString &) {});
    }
    void cleanup()
    {
        m_scene.reset();
        m_page.reset();
        m_list.reset();
    }

    void theViewByState_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("list");
        for (const char *kind : {"event", "book", "snippet"}) {
            const QString list =
                QString::fromLatin1(kind) == QLatin1String("event")  ? "topicLandingEventScrollview"
                : QString::fromLatin1(kind) == QLatin1String("book") ? "topicLandingBooksScrollView"
                                                                     : "topicLandingSnippetScrollView";
            QTest::addRow("%s loading", kind) << kind << int(Answer::nothingYet) << "topicTabLoading"
                                              << "";
            QTest::addRow("%s listed", kind) << kind << int(Answer::rows) << "topicTabList" << list;
            QTest::addRow("%s failed", kind) << kind << int(Answer::failure) << "topicTabFailure"
                                             << "";
            QTest::addRow("%s empty", kind) << kind << int(Answer::noRows) << "topicTabEmpty"
                                            << "";
            QTest::addRow("%s status code", kind) << kind << int(Answer::status) << "topicTabEmpty"
                                                  << "";
        }
    }
    void theViewByState()
    {
        QFETCH(QString, kind);
        QFETCH(int, answer);
        QFETCH(QString, list);
        QVERIFY(showTab(kind, Answer(answer)));
        QFETCH(QString, page);
        QTRY_COMPARE(shownPage(), page);
        if (!list.isEmpty())
            QTRY_VERIFY(m_scene->shown(list));
        if (page == QLatin1String("topicTabFailure")) {
            QQuickItem *failure = m_scene->find(page);
            QVERIFY(m_scene->window().height() - failure->mapToScene(QPointF(0, failure->height())).y() >=
                    26);
            QVERIFY(ShellScene::find(failure, QStringLiteral("retryButton"))->isVisible());
        }
        if (page == QLatin1String("topicTabEmpty")) {
            const QString expected = kind == QLatin1String("event")  ? qtTrId("noEventsFountt")
                                     : kind == QLatin1String("book") ? qtTrId("noBookFounttt")
                                                                     : qtTrId("noSnippetssFount");
            QCOMPARE(ShellScene::find(m_scene->find(QStringLiteral("topicTabEmptyData")),
                                      QStringLiteral("heading"))
                         ->property("text")
                         .toString(),
                     expected);
            QVERIFY(m_scene->shown(QStringLiteral("topicTabFilterButton")));
        }
    }

    // The empty page's filter row: the badge from 1, the label's gap, the row's inset.
    void theFilterRowByCount_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("trailing");
        QTest::addRow("events 0") << "event" << 0 << "" << 5 << 15 << 15;
        QTest::addRow("events 1") << "event" << 1 << "1" << 5 << 15 << 15;
        QTest::addRow("events 2") << "event" << 2 << "2" << 5 << 15 << 15;
        QTest::addRow("books 2") << "book" << 2 << "2" << 5 << 15 << 15;
        QTest::addRow("snippets 0") << "snippet" << 0 << "" << 0 << 0 << 16;
        QTest::addRow("snippets 2") << "snippet" << 2 << "2" << 5 << 0 << 16;
    }
    void theFilterRowByCount()
    {
        QFETCH(QString, kind);
        QFETCH(int, count);
        QQuickItem *root = showTab(kind, Answer::noRows, count);
        QVERIFY(root);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("topicTabEmpty")));
        QQuickItem *button = m_scene->find(QStringLiteral("topicTabFilterButton"));
        QTEST(button->property("badgeText").toString(), "badge");
        QCOMPARE(m_scene->shown(QStringLiteral("filterBadge")), count > 0);
        QTEST(int(m_scene->find(QStringLiteral("topicTabFilterLabel"))->property("spacing").toReal()),
              "spacing");
        QQuickItem *row = m_scene->find(QStringLiteral("topicTabFilterRow"));
        QQuickItem *label = m_scene->find(QStringLiteral("topicTabFilterLabel"));
        QTEST(int(row->mapToItem(root, QPointF(0, 0)).y()), "top");
        QTEST(int(root->width() - label->mapToItem(root, QPointF(label->width(), 0)).x()), "trailing");
    }

    // The all tab: loading, the sections of a summary, and a topic that cannot be asked for (as for a
    // deleted one): its empty heading.
    void theAllTabByState()
    {
        m_page = std::make_unique<TopicLandingMainContentModel>();
        TopicLandingMainViewModel *summary = m_page->topicLandingMainViewModel();
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *root =
            m_scene->show(QStringLiteral("TopicLandingAllMainView"),
                          {{QStringLiteral("viewModel"), QVariant::fromValue(summary)},
                           {QStringLiteral("tagName"), QStringLiteral("..")},
                           {QStringLiteral("topicPage"), QVariant::fromValue(m_page.get())},
                           {QStringLiteral("optionState"), QVariant::fromValue(m_page->optionState())},
                           {QStringLiteral("loadsOnAppear"), false}});
        QVERIFY(root);
        QTRY_VERIFY(m_scene->find(QStringLiteral("topicAllLoading"))->property("item").value<QObject *>());
        QVERIFY(!m_scene->shown(QStringLiteral("topicAllEmpty")));

        TopicLandingData data;
        data.id = 31;
        data.tag = QStringLiteral("cold storage");
        TopicBookData book;
        book.id = 1;
        book.name = QStringLiteral("Cold room book");
        data.books = QList<TopicBookData>{book};
        summary->handleResult(data);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("topicLandingAllView")));
        QVERIFY(!m_scene->find(QStringLiteral("topicAllLoading"))->property("item").value<QObject *>());

        // The tab's appearance with a name that cannot be a path segment: the not-found page.
        root->property("tab").value<TopicAllTab *>()->appeared();
        QTRY_VERIFY(m_scene->shown(QStringLiteral("topicAllEmpty")));
        QVERIFY(!m_scene->find(QStringLiteral("topicLandingAllView")));
        QCOMPARE(ShellScene::find(m_scene->find(QStringLiteral("topicAllEmpty")), QStringLiteral("heading"))
                     ->property("text")
                     .toString(),
                 qtTrId("noTopicLandingg"));
    }
};

VELMORA_TEST_WEB_MAIN(tst_TopicKindTabScreens)
#include "tst_TopicKindTabScreens.moc"
