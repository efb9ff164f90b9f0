// The topic page's snippet, course and learning-path lists offscreen, over pages that answer at once
// (as the tour's and a cached list's do): a list opens at its first card and asks for no page before
// its last card comes into view; scrolled to the end it asks for the next one, once, and shows it
// below the cards it had; a page still on its way shows the spinner below the last card.

#include "../shell/ShellScene.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"
#include "TopicLists.h"

#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "media/WebEngineStart.h"
#include "topic/TopicLandingMainContentModel.h"
#include "topic/TopicLandingViewModels.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A list of 40 rows, 16 a page, each page answered as it is asked for; `held` pages from the second on
// are never answered.
template <class List, class Row>
void answerAtOnce(List &list, const char *rowJson, QList<int> *asked, bool held = false)
{
    list.setPageSource([=](bool, int number, typename List::PageReply reply) {
        asked->append(number);
        if (held && number > 1)
            return;
        typename List::Page page;
        QList<Row> rows;
        for (int row = (number - 1) * 16; row < std::min(40, number * 16); ++row)
            rows.append(topicRow<Row>(QString::fromLatin1(rowJson).arg(row + 1).toUtf8()));
        page.data = rows;
        page.total = 40;
        reply(Result<typename List::Page, ServiceError>::success(page), 200);
    });
}

const char *const courseJson = R"({"id": %1, "name": "Course %1", "course_category": "Logistics"})";
const char *const pathJson =
    R"({"id": %1, "name": "Path %1", "is_available": true, "items_count": {"course": 1}})";
const char *const snippetJson =
    R"({"id": %1, "created_user_name": "Priya Raman", "created_at": "2024-03-05 09:30:00",
    "description": "<p>Note %1.</p>", "tags": ["cold chain"]})";

} // namespace

class tst_TopicListViews : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    std::unique_ptr<TopicLandingMainContentModel> m_page;
    std::unique_ptr<ShellScene> m_scene;
    TopicLandingListBase *m_list = nullptr;
    QList<int> m_asked;

    // The member's list shown over its first page; `held` keeps every later page on its way.
    QQuickItem *show(const QString &member, bool held = false)
    {
        m_page = std::make_unique<TopicLandingMainContentModel>();
        QString component;
        QString property;
        if (member == QLatin1String("snippets")) {
            answerAtOnce<TopicLandingSnippetViewModel, SharedTopicSnippet>(*m_page->snippetVm(), snippetJson,
                                                                           &m_asked, held);
            m_list = m_page->snippetVm();
            component = QStringLiteral("TopicLandingSnippetScrollView");
            property = QStringLiteral("snippetVm");
        } else if (member == QLatin1String("courses")) {
            answerAtOnce<TopicLandingCourseViewModel, CourseLanding>(*m_page->courseVm(), courseJson,
                                                                     &m_asked, held);
            m_list = m_page->courseVm();
            component = QStringLiteral("TopicLandingCourseScrollView");
            property = QStringLiteral("courseVm");
        } else {
            answerAtOnce<TopicLandingLearningPathViewModel, topic::LearningPath>(*m_page->learningPathVm(),
                                                                                 pathJson, &m_asked, held);
            m_list = m_page->learningPathVm();
            component = QStringLiteral("TopicLandingLearningPathScrollView");
            property = QStringLiteral("learningPathVm");
        }
        m_list->setTagName(QStringLiteral("cold chain"));
        m_list->refreshStraight();
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *view = m_scene->show(
            component, {{property, QVariant::fromValue(m_list)},
                        {QStringLiteral("tagName"), QStringLiteral("cold chain")},
                        {QStringLiteral("topicPage"), QVariant::fromValue(m_page.get())},
                        {QStringLiteral("optionState"), QVariant::fromValue(m_page->optionState())}});
        if (!view || !waitUntil([&] { return m_scene->find(QStringLiteral("topicListCard0")); }, 5000))
            return nullptr;
        // A few frames, and the turns between them, for whatever the view would do once laid out.
        for (int frame = 0; frame < 3; ++frame)
            if (!drawn())
                return nullptr;
        return view;
    }
    bool drawn()
    {
        bool swapped = false;
        const QMetaObject::Connection frame = QObject::connect(
            &m_scene->window(), &QQuickWindow::frameSwapped, &m_scene->window(), [&] { swapped = true; });
        // A frame of its own: a still scene draws none for an item without contents of its own.
        m_scene->window().update();
        const bool done = waitUntil([&] { return swapped; }, 5000);
        QObject::disconnect(frame);
        return done;
    }
    QQuickItem *rows() const { return m_scene->find(QStringLiteral("topicListRows")); }
    // Whether the card's top lies inside the list's viewport.
    bool inView(int index) const
    {
        QQuickItem *card = m_scene->find(QStringLiteral("topicListCard%1").arg(index));
        if (!card || !card->isVisible())
            return false;
        const qreal top = card->mapToItem(rows(), QPointF(0, 0)).y();
        return top >= 0 && top < rows()->height();
    }

private slots:
    void initTestCase()
    {
        SettingsStore::standard().setFolder(m_settings.path());
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }
    void cleanup()
    {
        m_scene.reset();
        m_page.reset();
        m_list = nullptr;
        m_asked.clear();
    }

    void members_data()
    {
        QTest::addColumn<QString>("member");
        QTest::newRow("snippets") << "snippets";
        QTest::newRow("courses") << "courses";
        QTest::newRow("paths") << "learningPaths";
    }

    // Shown with its first page, the list stays at its first card and asks for nothing more: no item
    // view asks for the next page on its own before the last card is seen.
    void aListOpensAtItsFirstCard_data() { members_data(); }
    void aListOpensAtItsFirstCard()
    {
        QFETCH(QString, member);
        QVERIFY(show(member));
        QCOMPARE(m_asked, QList<int>{1});
        QCOMPARE(m_list->rowsModel()->rowCount(), 16);
        QCOMPARE(rows()->property("contentY").toReal(),
                 rows()->property("originY").toReal() - rows()->property("topMargin").toReal());
        QVERIFY(inView(0));
    }

    // At the end, the last card asks for page 2 once; its cards come below the first page's.
    void theLastCardAsksForTheNextPage_data() { members_data(); }
    void theLastCardAsksForTheNextPage()
    {
        QFETCH(QString, member);
        QVERIFY(show(member));
        QMetaObject::invokeMethod(rows(), "positionViewAtEnd");
        QTRY_COMPARE(m_list->rowsModel()->rowCount(), 32);
        QVERIFY(drawn());
        QCOMPARE(m_asked, (QList<int>{1, 2}));
        QVERIFY(inView(15));
        QVERIFY(!inView(0));
    }

    // A page on its way shows the page's spinner below the last card, in view at the end.
    void aPageOnItsWayShowsTheSpinner()
    {
        QVERIFY(show(QStringLiteral("courses"), true));
        QMetaObject::invokeMethod(rows(), "positionViewAtEnd");
        QTRY_COMPARE(m_asked, (QList<int>{1, 2}));
        QVERIFY(m_list->isLoading());
        QQuickItem *spinner = nullptr;
        QTRY_VERIFY((spinner = m_scene->find(QStringLiteral("pageSpinner"))) && spinner->isVisible());
        // The learner goes on to the end, the spinner now below the last card.
        QMetaObject::invokeMethod(rows(), "positionViewAtEnd");
        QVERIFY(drawn());
        const qreal middle = spinner->mapToItem(rows(), QPointF(0, spinner->height() / 2)).y();
        QVERIFY2(middle > 0 && middle < rows()->height(), qPrintable(QString::number(middle)));
        QCOMPARE(m_list->rowsModel()->rowCount(), 16);
    }
};

VELMORA_TEST_WEB_MAIN(tst_TopicListViews)
#include "tst_TopicListViews.moc"
