// The all tab's rules and the snippet hit card's: the empty page only for an empty topic list with
// every other list left out; which sections show and how many hits each shows (0, 3, 4 cards; 8, 9
// topics); the tab a view-all text selects; the pager and players a hit's materials give, and the
// player each video plays in; the option values of a hit; and the helpful button's edge cases through
// the snippet cards' one rule, with the server taking the mark or refusing it.

#include "TestMain.h"

#include "base/LocalizationManager.h"
#include "home/Materials.h"
#include "kit/JSONCoding.h"
#include "search/GlobalSearchAllPage.h"
#include "search/GlobalSearchSnippetCard.h"
#include "search/GlobalSearchViewModel.h"
#include "snippet/HelpfulState.h"
#include "viewers/VideoRules.h"

#include <QtTest>

namespace {

using Section = GlobalSearchAllRules::Section;

// A list of `n` hits of the type, or none for -1.
template <class T> std::optional<QList<T>> listOf(int n)
{
    if (n < 0)
        return std::nullopt;
    return QList<T>(n);
}

// A reply with each list of that size (-1 leaves it out), in the order book, course, event, snippet,
// learning path, topics.
GlobalSearchResult replyOf(const QList<int> &sizes)
{
    GlobalSearchResult result;
    result.book = listOf<BookDatas>(sizes.at(0));
    result.course = listOf<CourseDatas>(sizes.at(1));
    result.event = listOf<EventDatas>(sizes.at(2));
    result.snippet = std::nullopt;
    if (sizes.at(3) >= 0) {
        result.snippet = QList<SharedSnippetDatas>();
        for (int i = 0; i < sizes.at(3); ++i)
            result.snippet->append(std::make_shared<SnippetDatas>());
    }
    result.learningPath = listOf<LPDatas>(sizes.at(4));
    result.topics = listOf<TopicData>(sizes.at(5));
    return result;
}

QList<Materials> materialsOf(const QByteArray &json)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    const auto decoded = decoder.decode<QList<Materials>>(json);
    return decoded.isSuccess() ? decoded.value() : QList<Materials>();
}

} // namespace

class tst_GlobalSearchAllRules : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LocalizationManager::shared().setLanguage(SelectedLanguage::english); }

    void theEmptyPage_data()
    {
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<bool>("empty");
        QTest::newRow("topics empty, the others absent") << QList<int>{-1, -1, -1, -1, -1, 0} << true;
        QTest::newRow("all six empty") << QList<int>{0, 0, 0, 0, 0, 0} << false;
        QTest::newRow("all six absent") << QList<int>{-1, -1, -1, -1, -1, -1} << false;
        QTest::newRow("topics empty, books empty") << QList<int>{0, -1, -1, -1, -1, 0} << false;
        QTest::newRow("topics empty, one course") << QList<int>{-1, 1, -1, -1, -1, 0} << false;
        QTest::newRow("topics empty, events empty") << QList<int>{-1, -1, 0, -1, -1, 0} << false;
        QTest::newRow("topics empty, snippets empty") << QList<int>{-1, -1, -1, 0, -1, 0} << false;
        QTest::newRow("topics empty, paths empty") << QList<int>{-1, -1, -1, -1, 0, 0} << false;
        QTest::newRow("one topic, the others absent") << QList<int>{-1, -1, -1, -1, -1, 1} << false;
    }
    void theEmptyPage()
    {
        QFETCH(QList<int>, sizes);
        QFETCH(bool, empty);
        QCOMPARE(GlobalSearchAllRules::showsEmptyPage(replyOf(sizes)), empty);
        QVERIFY(!GlobalSearchAllRules::showsEmptyPage(std::nullopt));
    }

    void theSectionsShowAndTrim_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("viewAll");
        const auto row = [](const char *name, Section section, int size, bool shown, int count,
                            bool viewAll) {
            QTest::newRow(name) << int(section) << size << shown << count << viewAll;
        };
        row("courses absent", Section::course, -1, false, 0, false);
        row("courses empty: the heading alone", Section::course, 0, true, 0, false);
        row("three courses", Section::course, 3, true, 3, false);
        row("four courses", Section::course, 4, true, 3, true);
        row("events absent", Section::event, -1, false, 0, false);
        row("events empty", Section::event, 0, false, 0, false);
        row("three events", Section::event, 3, true, 3, false);
        row("four events", Section::event, 4, true, 3, true);
        row("paths empty", Section::learningPath, 0, false, 0, false);
        row("four paths", Section::learningPath, 4, true, 3, true);
        row("books empty", Section::book, 0, false, 0, false);
        row("three books", Section::book, 3, true, 3, false);
        row("snippets empty", Section::snippet, 0, false, 0, false);
        row("four snippets", Section::snippet, 4, true, 3, true);
        row("topics absent: the frame alone", Section::topics, -1, true, 0, false);
        row("topics empty", Section::topics, 0, false, 0, false);
        row("eight topics", Section::topics, 8, true, 8, false);
        row("nine topics", Section::topics, 9, true, 8, true);
    }
    void theSectionsShowAndTrim()
    {
        QFETCH(int, section);
        QFETCH(int, size);
        QFETCH(bool, shown);
        QFETCH(int, count);
        QFETCH(bool, viewAll);
        const auto kind = Section(section);
        const std::optional<qsizetype> listed = size < 0 ? std::nullopt : std::optional<qsizetype>(size);
        QCOMPARE(GlobalSearchAllRules::sectionShown(kind, listed), shown);
        QCOMPARE(GlobalSearchAllRules::shownCount(kind, qMax(size, 0)), qsizetype(count));
        QCOMPARE(GlobalSearchAllRules::viewAllShown(kind, qMax(size, 0)), viewAll);
    }

    // The page's own sections from a reply: the order, the rows it keeps and the view-all buttons.
    void thePageBuildsItsSectionsFromTheReply()
    {
        GlobalSearchViewModel search;
        GlobalSearchAllPageModel page;
        page.setGlobalSearchViewModel(&search);
        QCOMPARE(page.page(), QStringLiteral("loading"));
        GlobalSearchResult reply = replyOf({4, 0, 3, 4, -1, -1});
        reply.topics = QList<TopicData>();
        for (int i = 1; i <= 9; ++i)
            reply.topics->append(TopicData{i, QStringLiteral("Topic %1").arg(i)});
        search.handleResult(reply);
        QCOMPARE(page.page(), QStringLiteral("page"));
        QCOMPARE(page.shownSections(),
                 (QStringList{QStringLiteral("topics"), QStringLiteral("event"), QStringLiteral("course"),
                              QStringLiteral("books"), QStringLiteral("snippet")}));
        QCOMPARE(page.viewAllSections(),
                 (QStringList{QStringLiteral("topics"), QStringLiteral("books"), QStringLiteral("snippet")}));
        QCOMPARE(page.topics().size(), 8);
        QCOMPARE(page.topics().last(), QStringLiteral("Topic 8"));
        QCOMPARE(page.books()->rowCount(), 3);
        QCOMPARE(page.events()->rowCount(), 3);
        QCOMPARE(page.courses()->rowCount(), 0);
        QCOMPARE(page.learningPaths()->rowCount(), 0);
        QCOMPARE(page.snippets()->rowCount(), 3);
        // The snippet rows are the reply's own shared hits.
        QCOMPARE(page.snippetRows().first().get(), search.globalSearchData()->snippet->first().get());

        search.handleResult(replyOf({-1, -1, -1, -1, -1, 0}));
        QCOMPARE(page.page(), QStringLiteral("empty"));
        QCOMPARE(page.shownSections(), QStringList());
        QCOMPARE(page.snippets()->rowCount(), 0);
    }

    void viewAllByItsText_data()
    {
        QTest::addColumn<QString>("isFrom");
        QTest::addColumn<int>("tab");
        QTest::newRow("snippet") << "snippet" << int(GlobalSearchSelector::snippet);
        QTest::newRow("event") << "event" << int(GlobalSearchSelector::event);
        QTest::newRow("course") << "course" << int(GlobalSearchSelector::course);
        QTest::newRow("learningPath") << "learningPath" << int(GlobalSearchSelector::learningPath);
        QTest::newRow("books") << "books" << int(GlobalSearchSelector::book);
        QTest::newRow("topics") << "topics" << int(GlobalSearchSelector::topics);
        QTest::newRow("book: nothing") << "book" << -1;
        QTest::newRow("all: nothing") << "all" << -1;
        QTest::newRow("Course: nothing") << "Course" << -1;
        QTest::newRow("empty: nothing") << "" << -1;
    }
    void viewAllByItsText()
    {
        QFETCH(QString, isFrom);
        QFETCH(int, tab);
        const std::optional<GlobalSearchSelector::Case> chosen = GlobalSearchAllRules::viewAllTab(isFrom);
        QCOMPARE(chosen ? int(*chosen) : -1, tab);

        GlobalSearchViewModel search;
        GlobalSearchAllPageModel page;
        page.setGlobalSearchViewModel(&search);
        search.setGlobalSearchSelector(GlobalSearchSelector::all);
        QCOMPARE(page.viewAll(isFrom), tab >= 0);
        QCOMPARE(int(search.globalSearchSelector()), tab >= 0 ? tab : int(GlobalSearchSelector::all));
        // Each section's button names its own tab.
        for (const Section section : GlobalSearchAllRules::sectionOrder())
            QVERIFY(GlobalSearchAllRules::viewAllTab(GlobalSearchAllRules::isFromOf(section)).has_value());
    }

    void theMaterialRules_data()
    {
        QTest::addColumn<QByteArray>("materials");
        QTest::addColumn<bool>("pager");
        QTest::addColumn<QList<int>>("players");
        QTest::addColumn<QList<int>>("choices");
        using P = VideoRules::PlayerChoice;
        QTest::newRow("an empty video address and a picture")
            << QByteArray("[{\"material_type\":\"video\",\"material_url\":\"\"}, "
                          "{\"material_type\":\"image\",\"material_url\":\"https://cdn.example/a.png\"}]")
            << true << QList<int>{} << QList<int>{};
        QTest::newRow("a video without an address")
            << QByteArray("[{\"material_type\":\"video\",\"material_details\":{\"source\":\"youtube\"}}]")
            << false << QList<int>{0} << QList<int>{int(P::youTube)};
        QTest::newRow("a YouTube short link")
            << QByteArray("[{\"material_type\":\"video\",\"material_url\":\"https://youtu.be/dQw4w9WgXcQ\", "
                          "\"material_details\":{\"source\":\"youtube\"}}]")
            << false << QList<int>{0} << QList<int>{int(P::youTube)};
        QTest::newRow("a YouTube embed link")
            << QByteArray("[{\"material_type\":\"video\", "
                          "\"material_url\":\"https://www.youtube.com/embed/dQw4w9WgXcQ\", "
                          "\"material_details\":{\"source\":\"youtube\"}}]")
            << false << QList<int>{0} << QList<int>{int(P::youTube)};
        QTest::newRow("Vimeo")
            << QByteArray("[{\"material_type\":\"video\",\"material_url\":\"https://vimeo.com/76979871\", "
                          "\"material_details\":{\"source\":\"vimeo\", "
                          "\"vimeo_file_link\":\"https://player.vimeo.com/external/76979871.hd.mp4\"}}]")
            << false << QList<int>{0} << QList<int>{int(P::vimeoFile)};
        QTest::newRow("an upload")
            << QByteArray("[{\"material_type\":\"video\",\"material_url\":\"https://learn.example/"
                          "clip.mp4\", \"material_details\":{\"source\":\"upload\"}}]")
            << false << QList<int>{0} << QList<int>{int(P::uploadedFile)};
        QTest::newRow("a picture, then a video: the pager has both, one player")
            << QByteArray("[{\"material_type\":\"image\",\"material_url\":\"https://cdn.example/a.png\"}, "
                          "{\"material_type\":\"video\",\"material_url\":\"https://learn.example/clip.mp4\", "
                          "\"material_details\":{\"source\":\"upload\"}}]")
            << true << QList<int>{1} << QList<int>{int(P::uploadedFile)};
        QTest::newRow("no materials") << QByteArray("[]") << false << QList<int>{} << QList<int>{};
    }
    void theMaterialRules()
    {
        QFETCH(QByteArray, materials);
        QFETCH(bool, pager);
        QFETCH(QList<int>, players);
        QFETCH(QList<int>, choices);
        const QList<Materials> items = materialsOf(materials);
        const SnippetCard::Media media = GlobalSearchSnippetCardModel::mediaFor(items);
        QCOMPARE(media.carousel, pager);
        QCOMPARE(media.players, players);
        QList<int> chosen;
        for (const int at : media.players)
            chosen.append(int(VideoRules::snippetPlayer(items.at(at)).choice));
        QCOMPARE(chosen, choices);
        QVERIFY(!GlobalSearchSnippetCardModel::mediaFor(std::nullopt).carousel);

        // The card shows what the rule says of the hit's materials.
        auto hit = std::make_shared<SnippetDatas>();
        hit->materials = items;
        GlobalSearchSnippetCardModel card;
        card.setSnippet(QVariant::fromValue(hit));
        QCOMPARE(card.showCarousel(), pager);
        QCOMPARE(card.videos().size(), players.size());
        QCOMPARE(card.pictures().size(), pager ? items.size() : 0);
    }

    void theOptionValues()
    {
        const QVariantMap values = GlobalSearchSnippetCardModel::optionValuesOf(42);
        QCOMPARE(values.value(QStringLiteral("snippetID")).toInt(), 42);
        QCOMPARE(values.value(QStringLiteral("type")).toString(), QStringLiteral("snippet"));
        QCOMPARE(values.value(QStringLiteral("showOptions")).toBool(), true);
        QCOMPARE(values.value(QStringLiteral("hideReport")).toBool(), false);
        QCOMPARE(values.value(QStringLiteral("hideAssignAsTodo")).toBool(), true);
        QCOMPARE(values.value(QStringLiteral("isSnippet")).toBool(), true);
        QCOMPARE(values.value(QStringLiteral("isCourse")).toBool(), false);
        QCOMPARE(values.value(QStringLiteral("isEvent")).toBool(), false);
        QCOMPARE(
            GlobalSearchSnippetCardModel::optionValuesOf(std::nullopt).value(QStringLiteral("snippetID")),
            QVariant(0));
    }

    // The card's author, date and text from the shared hit; a hit without an id can be marked by no one.
    void theCardShowsTheHit()
    {
        auto hit = std::make_shared<SnippetDatas>();
        hit->id = 7;
        hit->createdUser = QStringLiteral("A very long author name, <b>shown</b> as written, in full");
        hit->createdUserImageUrl = QStringLiteral("https://cdn.example/a.png");
        hit->updatedAt = QStringLiteral("2024-03-05T18:30:00.000Z");
        hit->description = QStringLiteral("<p>Body</p>");
        GlobalSearchSnippetCardModel card;
        card.setSnippet(QVariant::fromValue(hit));
        QCOMPARE(card.author(), *hit->createdUser);
        QCOMPARE(card.authorImageUrl(), *hit->createdUserImageUrl);
        QCOMPARE(card.date(), hit->updatedAtDate());
        QCOMPARE(card.description(), QStringLiteral("<p>Body</p>"));
        QVERIFY(card.hasId());
        card.setSnippet(QVariant::fromValue(std::make_shared<SnippetDatas>()));
        QVERIFY(!card.hasId());
        QCOMPARE(card.date(), QString());
        QCOMPARE(card.searchOptionValues().value(QStringLiteral("snippetID")).toInt(), 0);
    }

    // The Part's edge cases, through the one helpful rule: what goes out, what shows, and what stays
    // once the server has answered.
    void theHelpfulEdgeCases_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("likedAfter");
        QTest::addColumn<QString>("after");
        // flag: -1 absent, 0 false, 1 true; count: -1 absent.
        QTest::newRow("count absent, taken") << 0 << -1 << true << true << "1 helpful" << true << "1 helpful";
        QTest::newRow("count absent, refused") << 0 << -1 << false << true << "1 helpful" << false << "";
        QTest::newRow("marked with 5, taken")
            << 1 << 5 << true << false << "4 helpful" << false << "4 helpful";
        QTest::newRow("marked with 5, refused")
            << 1 << 5 << false << false << "4 helpful" << true << "5 helpful";
        QTest::newRow("flag absent, taken") << -1 << 2 << true << true << "3 helpful" << true << "3 helpful";
        QTest::newRow("flag absent, refused")
            << -1 << 2 << false << true << "3 helpful" << false << "2 helpful";
        QTest::newRow("flag absent, no count, taken")
            << -1 << 0 << true << true << "1 helpful" << true << "1 helpful";
    }
    void theHelpfulEdgeCases()
    {
        QFETCH(int, flag);
        QFETCH(int, count);
        QFETCH(bool, succeeds);
        QFETCH(bool, sent);
        QFETCH(QString, shown);
        QFETCH(bool, likedAfter);
        QFETCH(QString, after);
        const std::optional<bool> liked = flag < 0 ? std::nullopt : std::optional<bool>(flag == 1);
        const std::optional<qint64> likes = count < 0 ? std::nullopt : std::optional<qint64>(count);
        HelpfulState state(liked, likes);
        const std::optional<bool> mark = state.tap();
        QCOMPARE(mark, std::optional<bool>(sent));
        QCOMPARE(state.countText(), shown);
        // No second mark while the first is on its way.
        QCOMPARE(state.tap(), std::nullopt);
        state.settle(succeeds);
        QCOMPARE(state.liked(), likedAfter);
        QCOMPARE(state.countText(), after);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_GlobalSearchAllRules)
#include "tst_GlobalSearchAllRules.moc"
