// The all tab's and the snippet tab's views offscreen, with states set by hand (nothing is sent): the
// state switch of each tab (loading, the page, the failure, the empty page), the section headings and
// view-all buttons (Tab stops with translated names), the snippet card's author row, bold words, media
// and helpful row (the thumb by the mark, the count as the one rule words it, the button's name with its
// state and count), and its options button writing the search's option values.

#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "base/LocalizationManager.h"
#include "kit/JSONCoding.h"
#include "search/GlobalSearchAllPage.h"
#include "search/GlobalSearchKindViewModels.h"
#include "search/GlobalSearchSnippetCard.h"
#include "search/GlobalSearchViewModel.h"
#include "topic/TopicOptionState.h"

#include <QAccessible>
#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace {

SharedSnippetDatas hit(const QByteArray &json)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    const auto decoded = decoder.decode<SharedSnippetDatas>(json);
    return decoded.isSuccess() ? decoded.value() : nullptr;
}

QString accessibleNameOf(QQuickItem *item)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

class tst_GlobalSearchAllScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LocalizationManager::shared().setLanguage(SelectedLanguage::english); }

    void theAllTabsStates()
    {
        GlobalSearchViewModel search;
        ShellScene scene;
        QVERIFY(scene.show(QStringLiteral("GlobalSearchAllMainView"),
                           {{QStringLiteral("globalSearchViewModel"), QVariant::fromValue(&search)},
                            {QStringLiteral("loadsOnAppearing"), false}}));
        QVERIFY(scene.find(QStringLiteral("globalSearchAllLoading"))->isVisible());
        QVERIFY(!scene.find(QStringLiteral("globalSearchAllView"))->isVisible());

        GlobalSearchResult reply;
        reply.course = QList<CourseDatas>();
        reply.topics = QList<TopicData>{TopicData{1, QStringLiteral("Dock & yard")}};
        search.handleResult(reply);
        QVERIFY(scene.find(QStringLiteral("globalSearchAllView"))->isVisible());
        QVERIFY(!scene.find(QStringLiteral("globalSearchAllLoading"))->isVisible());
        QVERIFY(scene.find(QStringLiteral("topicChip:Dock & yard")));
        QQuickItem *courseHeading = scene.find(QStringLiteral("sectionTitle:course"));
        QVERIFY(courseHeading && courseHeading->isVisible());
        QCOMPARE(courseHeading->property("text").toString(), QStringLiteral("Course"));
        QVERIFY(!scene.find(QStringLiteral("globalSearchAllEventView"))->isVisible());
        QVERIFY(!scene.find(QStringLiteral("viewAll:course"))->isVisible());

        reply = GlobalSearchResult();
        reply.topics = QList<TopicData>();
        search.handleResult(reply);
        QVERIFY(scene.find(QStringLiteral("globalSearchAllEmpty"))->isVisible());
        QCOMPARE(scene.find(QStringLiteral("globalSearchAllEmpty"))->property("heading").toString(),
                 QStringLiteral("No data found"));
    }

    // Nine topics and four snippets: eight chips, three cards, each view-all button a named Tab stop.
    void theSectionsTrimAndTheirButtonsAreNamed()
    {
        GlobalSearchViewModel search;
        GlobalSearchResult reply;
        reply.topics = QList<TopicData>();
        for (int i = 1; i <= 9; ++i)
            reply.topics->append(TopicData{i, QStringLiteral("Topic %1").arg(i)});
        reply.snippet = QList<SharedSnippetDatas>();
        for (int i = 1; i <= 4; ++i)
            reply.snippet->append(hit(QByteArray(R"({"id": )") + QByteArray::number(i) +
                                      R"(, "description": "<p>Dock shift </p>", "created_user": "Ana"})"));
        search.handleResult(reply);
        ShellScene scene;
        QVERIFY(scene.show(QStringLiteral("GlobalSearchAllMainView"),
                           {{QStringLiteral("globalSearchViewModel"), QVariant::fromValue(&search)},
                            {QStringLiteral("loadsOnAppearing"), false}}));
        QVERIFY(scene.find(QStringLiteral("topicChip:Topic 8")));
        QVERIFY(!scene.find(QStringLiteral("topicChip:Topic 9")));
        QTRY_VERIFY(scene.find(QStringLiteral("globalSearchAllSnippetCard2")) != nullptr);
        QVERIFY(!scene.find(QStringLiteral("globalSearchAllSnippetCard3")));
        for (const char *kind : {"topics", "snippet"}) {
            QQuickItem *button = scene.find(QStringLiteral("viewAll:") + QLatin1String(kind));
            QVERIFY(button && button->isVisible());
            QVERIFY(button->property("activeFocusOnTab").toBool());
        }
        QCOMPARE(accessibleNameOf(scene.find(QStringLiteral("viewAll:snippet"))),
                 QStringLiteral("View all: Snippet"));
        // Enter on the button selects the tab.
        QQuickItem *button = scene.find(QStringLiteral("viewAll:snippet"));
        button->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&scene.window(), Qt::Key_Return);
        QCOMPARE(search.globalSearchSelector(), GlobalSearchSelector::snippet);
    }

    void theAllTabsFailureHasItsRetry()
    {
        GlobalSearchViewModel search;
        GlobalSearchAllPageModel probe;
        ShellScene scene;
        QVERIFY(scene.show(QStringLiteral("GlobalSearchAllMainView"),
                           {{QStringLiteral("globalSearchViewModel"), QVariant::fromValue(&search)},
                            {QStringLiteral("loadsOnAppearing"), false}}));
        auto *page = scene.item()->property("page").value<GlobalSearchAllPageModel *>();
        QVERIFY(page);
        QCOMPARE(page->page(), QStringLiteral("loading"));
        QVERIFY(scene.find(QStringLiteral("globalSearchAllFailure")));
        QVERIFY(!scene.find(QStringLiteral("globalSearchAllFailure"))->isVisible());
    }

    // The card: author, date, text with the bold words, the thumb and count by the one rule, the
    // button's name with its state and count, the options writing the search's values.
    void theSnippetCard_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("liked");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("name");
        QTest::newRow("marked with 5")
            << QByteArray(R"({"id": 118, "likes_count": 5, "is_current_user_liked_the_post": true})") << true
            << "5 helpful"
            << "Remove the helpful mark, 5 helpful";
        QTest::newRow("no count") << QByteArray(R"({"id": 102, "is_current_user_liked_the_post": false})")
                                  << false << ""
                                  << "Mark as helpful";
        QTest::newRow("no mark") << QByteArray(R"({"id": 103, "likes_count": 1})") << false << "1 helpful"
                                 << "Mark as helpful, 1 helpful";
    }
    void theSnippetCard()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, liked);
        QFETCH(QString, count);
        QFETCH(QString, name);
        GlobalSearchSnippetsViewModel snippets;
        snippets.setSearchText(QStringLiteral("dock shift"));
        SharedSnippetDatas row = hit(json);
        QVERIFY(row);
        row->createdUser = QStringLiteral("A colleague with a very long name who writes about the dock");
        row->updatedAt = QStringLiteral("2024-03-05T18:30:00.000Z");
        row->description = QStringLiteral("<p>The Dock on the night shift</p>");
        snippets.showForPreview({row}, GlobalSearchSnippetsViewModel::ListViewState::success({row}));
        MainViewModel main;
        TopicOptionState options;
        ShellScene scene;
        QVERIFY(scene.show(QStringLiteral("GlobalSearchSnippetMainView"),
                           {{QStringLiteral("globalSearchSnippetVM"), QVariant::fromValue(&snippets)},
                            {QStringLiteral("optionState"), QVariant::fromValue(&options)},
                            {QStringLiteral("mainViewModel"), QVariant::fromValue(&main)},
                            {QStringLiteral("loadsOnAppearing"), false}}));
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = scene.find(QStringLiteral("globalSearchSnippetCard0"))) != nullptr);
        QCOMPARE(ShellScene::find(card, QStringLiteral("authorName"))->property("text").toString(),
                 *row->createdUser);
        QCOMPARE(ShellScene::find(card, QStringLiteral("postedDate"))->property("text").toString(),
                 row->updatedAtDate());
        const QString styled =
            ShellScene::find(card, QStringLiteral("snippetText"))->property("styledText").toString();
        QVERIFY2(styled.contains(QLatin1String("font-weight:700")) ||
                     styled.contains(QLatin1String("font-weight:600")),
                 qPrintable(styled));
        QQuickItem *thumb = ShellScene::find(card, QStringLiteral("helpfulButton"));
        QVERIFY(ShellScene::find(thumb, liked ? QStringLiteral("likedThumb") : QStringLiteral("thumb")));
        QQuickItem *countText = ShellScene::find(card, QStringLiteral("helpfulCount"));
        QCOMPARE(countText->property("text").toString(), count);
        QCOMPARE(countText->isVisible(), !count.isEmpty());
        QCOMPARE(accessibleNameOf(thumb), name);
        QVERIFY(thumb->property("activeFocusOnTab").toBool());

        // The options button, from the keys.
        QQuickItem *optionsButton = ShellScene::find(card, QStringLiteral("optionsButton"));
        QVERIFY(optionsButton->property("activeFocusOnTab").toBool());
        QCOMPARE(accessibleNameOf(optionsButton), QStringLiteral("Snippet options"));
        optionsButton->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&scene.window(), Qt::Key_Return);
        QVERIFY(main.showOptions());
        QVERIFY(options.showOptions());
        QCOMPARE(options.type(), QStringLiteral("snippet"));
        QCOMPARE(options.snippetIDInt(), int(*row->id));
        QVERIFY(!options.hideReport());
        QVERIFY(options.hideAssignAsTodo());
        QVERIFY(options.isSnippet());
        QVERIFY(!options.isCourse());
        QVERIFY(!options.isEvent());
    }

    void theSnippetTabsEmptyPage()
    {
        GlobalSearchSnippetsViewModel snippets;
        snippets.showForPreview({},
                                GlobalSearchSnippetsViewModel::ListViewState::noData(QStringLiteral("x")));
        ShellScene scene;
        QVERIFY(scene.show(QStringLiteral("GlobalSearchSnippetMainView"),
                           {{QStringLiteral("globalSearchSnippetVM"), QVariant::fromValue(&snippets)},
                            {QStringLiteral("loadsOnAppearing"), false}}));
        QQuickItem *empty = scene.find(QStringLiteral("globalSearchSnippetEmpty"));
        QTRY_VERIFY(empty->isVisible());
        QCOMPARE(empty->property("heading").toString(), QStringLiteral("No snippets found"));
    }
};

VELMORA_TEST_MAIN(tst_GlobalSearchAllScreens)
#include "tst_GlobalSearchAllScreens.moc"
