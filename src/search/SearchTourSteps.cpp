#include "app/MainViewModel.h"
#include "app/StandardTour.h"
#include "kit/JSONCoding.h"
#include "learningpath/LearningPathPreviewDetailViewModel.h"
#include "learningpath/LearningPathTourSamples.h"
#include "media/FakeMediaPlayer.h"
#include "search/GlobalSearchKindViewModels.h"
#include "search/GlobalSearchMainModel.h"
#include "search/GlobalSearchViewModel.h"
#include "state/AppState.h"
#include "topic/TopicOptionState.h"
#include "viewers/FakeYTPlayer.h"
#include "viewers/VideoPlayerCustomViewModel.h"

#include <QTimer>
#include <QUrl>
#include <QVariantMap>

namespace {

enum class Bar { empty, withText, withResults };

// What the learner typed: shown as typed in every language.
QString typedText()
{
    return QStringLiteral("forklift safety");
}

// The global search bar over its host's stand-in, with the search view models in a state set by hand:
// nothing is sent. The field shows with the keys it takes a moment after the bar comes, except over
// results, where the bar leaves the focus alone.
TourStep::Prepare searchBar(Bar state)
{
    return [state](TourScene &scene, std::function<void(const QString &)> ready) {
        QObject *owner = scene.owner();
        auto *search = new GlobalSearchViewModel(owner);
        if (state != Bar::empty)
            search->setSearchText(typedText());
        if (state == Bar::withResults)
            search->setShowResultView(true);
        scene.properties = {
            {QStringLiteral("mainViewModel"), QVariant::fromValue(new MainViewModel(owner))},
            {QStringLiteral("globalSearchViewModel"), QVariant::fromValue(search)},
            {QStringLiteral("globalSearchSnippetVM"),
             QVariant::fromValue(new GlobalSearchSnippetsViewModel(owner))},
            {QStringLiteral("globalSearchCourseVM"),
             QVariant::fromValue(new GlobalSearchCourseViewModel(owner))},
            {QStringLiteral("globalSearchLPVM"), QVariant::fromValue(new GlobalSearchLPViewModel(owner))},
            {QStringLiteral("globalSearchBookVM"), QVariant::fromValue(new GlobalSearchBookViewModel(owner))},
            {QStringLiteral("globalSearchEventVM"),
             QVariant::fromValue(new GlobalSearchEventViewModel(owner))},
            {QStringLiteral("globalSearchTopicVM"),
             QVariant::fromValue(new GlobalSearchTopicsViewModel(owner))},
            {QStringLiteral("keyboardFocusedAtStart"), state != Bar::withResults}};
        ready(QString());
    };
}

// The recent searches the learner made, newest first: shown as typed in every language.
QStringList recentTexts()
{
    return {QStringLiteral("forklift safety"), QStringLiteral("Onboarding"), QStringLiteral("fire drill"),
            QStringLiteral("Leadership"), QStringLiteral("forklift licence")};
}

// What a result tab shows in a step: its first page loading, a page of hits, a page of hits with the next
// one loading, no hits, or its first page failed.
enum class Tab { loading, list, loadingMore, empty, failure };

// The hits of the result tabs, each with the typed words in it: shown as the server sends them.
QStringList hitNames()
{
    return {QStringLiteral("Forklift safety basics"),
            QStringLiteral("Safety first around every forklift."),
            QStringLiteral("Forklift safety for night shifts"),
            QStringLiteral("Lights, horns and the safety walk before a forklift moves at night."),
            QStringLiteral("Loading bay refresher"),
            QStringLiteral("What changed on the quay this year, with a short forklift quiz.")};
}

template <class Row> QList<Row> namedHits(qint64 firstId)
{
    const QStringList texts = hitNames();
    QList<Row> rows;
    for (qsizetype at = 0; at + 1 < texts.size(); at += 2) {
        Row row;
        row.id = firstId + at / 2;
        row.name = texts.at(at);
        row.description = texts.at(at + 1);
        rows.append(row);
    }
    return rows;
}

QList<EventDatas> eventHits()
{
    QList<EventDatas> rows = namedHits<EventDatas>(96410);
    const QStringList days{QStringLiteral("2027-03-05T09:30:00.000Z"),
                           QStringLiteral("2027-03-12T23:30:00.000Z"),
                           QStringLiteral("2027-04-01T13:00:00.000Z")};
    const QStringList starts{QStringLiteral("09:30"), QStringLiteral("23:30"), QStringLiteral("13:00")};
    const QStringList ends{QStringLiteral("10:30"), QStringLiteral("23:59"), QStringLiteral("14:15")};
    for (qsizetype at = 0; at < rows.size(); ++at) {
        rows[at].date = days.at(at);
        rows[at].startTime = starts.at(at);
        rows[at].endTime = ends.at(at);
    }
    return rows;
}

// The tab's pages, answered here: nothing is sent. A later page stays on its way.
template <class Machine, class Row> void answerTab(Machine *list, QList<Row> rows, Tab tab)
{
    using Page = typename Machine::ListKind::Page;
    list->setPageSource([rows, tab](bool, int page, typename Machine::PageReply reply) {
        if (tab == Tab::loading || page > 1)
            return;
        if (tab == Tab::failure) {
            reply(Result<Page, ServiceError>::failure(ServiceError::serverError(AnyError(), QString())), 500);
            return;
        }
        Page answer;
        answer.data = tab == Tab::empty ? QList<Row>{} : rows;
        answer.total = tab == Tab::loadingMore ? 40 : (tab == Tab::empty ? 0 : rows.size());
        answer.perPage = 16;
        answer.lastPage = (answer.total + 15) / 16;
        reply(Result<Page, ServiceError>::success(answer), 200);
    });
}

// Every result tab of the screen's model answers as `tab` says.
void answerTabs(GlobalSearchMainModel *model, Tab tab)
{
    answerTab(model->globalSearchCourseVM(), namedHits<CourseDatas>(96420), tab);
    answerTab(model->globalSearchBookVM(), namedHits<BookDatas>(96430), tab);
    answerTab(model->globalSearchEventVM(), eventHits(), tab);
    answerTab(model->globalSearchLPVM(), namedHits<LPDatas>(96440), tab);
}

enum class Screen { recent, typed, results, snippetOptions, courseOptions, copiedToast, reportedToast };

// The topics the tour's topics tab finds for "dock", as the server names them.
QStringList dockTopics()
{
    return {QStringLiteral("Dock safety / bay 2"),
            QStringLiteral("Dock hours? Ask the yard"),
            QStringLiteral("Dock & yard"),
            QStringLiteral("Docking drills"),
            QStringLiteral("Loading dock equipment"),
            QStringLiteral("Dock scheduling")};
}

// The global search screen with its recent searches in memory and its state set by hand; nothing is
// sent (the result tabs answer their pages here, as `page` says; the topics tab's page comes from the tour).
TourStep::Prepare searchScreen(Screen state, GlobalSearchSelector::Case tab = GlobalSearchSelector::all,
                               Tab page = Tab::list, const QString &text = typedText())
{
    return [state, tab, page, text](TourScene &scene, std::function<void(const QString &)> ready) {
        QObject *owner = scene.owner();
        auto *search = new GlobalSearchViewModel(owner);
        const QStringList recent = recentTexts();
        for (auto it = recent.crbegin(); it != recent.crend(); ++it)
            search->addToSearchHistory(*it, false);
        search->setGlobalSearchSelector(tab);
        auto *model = new GlobalSearchMainModel(owner);
        answerTabs(model, page);
        // The per-kind searches hold the text a submit gave them: their cards show its words in bold.
        if (state != Screen::recent && state != Screen::typed)
            for (GlobalSearchKindList *list :
                 QList<GlobalSearchKindList *>{model->globalSearchCourseVM(), model->globalSearchBookVM(),
                                               model->globalSearchEventVM(), model->globalSearchLPVM()})
                list->setSearchText(text);
        TopicOptionState *options = model->optionState();
        if (state != Screen::recent && state != Screen::typed) {
            search->setSearchText(text);
            search->setShowResultView(true);
        }
        // The topics page asks for its page as it comes on screen: the tour's topics answer.
        model->globalSearchTopicsVM()->setPageSource(
            [](bool, int, GlobalSearchTopicsViewModel::PageReply reply) {
                GlobalSearchTopicsPage topics;
                qint64 id = 96200;
                for (const QString &tag : dockTopics())
                    topics.data.append(TopicData{id++, tag});
                topics.total = topics.data.size();
                reply(Result<GlobalSearchTopicsPage, ServiceError>::success(topics), 200);
            });
        if (state == Screen::snippetOptions || state == Screen::courseOptions) {
            const bool snippet = state == Screen::snippetOptions;
            options->setType(snippet ? QStringLiteral("snippet") : QStringLiteral("course"));
            options->setSnippetID(42);
            options->setHideReport(!snippet);
            options->setHideAssignAsTodo(true);
            options->setShowOptions(true);
        }
        if (state == Screen::copiedToast)
            options->setShowCopyToast(true);
        if (state == Screen::reportedToast)
            options->setShowReportToast(true);
        scene.properties = {{QStringLiteral("mainViewModel"), QVariant::fromValue(new MainViewModel(owner))},
                            {QStringLiteral("globalSearchViewModel"), QVariant::fromValue(search)},
                            {QStringLiteral("model"), QVariant::fromValue(model)},
                            {QStringLiteral("loadsOnAppearing"), false}};
        ready(QString());
        // Typed once the screen is there, as the learner types: the bar then offers the suggestion.
        if (state == Screen::typed)
            QTimer::singleShot(0, search, [search] { search->setSearchText(QStringLiteral("forklift")); });
    };
}

// An address on the demo server's API host.
QByteArray demoAddress(const char *path)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(AppState::shared().baseURL());
    if (const std::optional<int> port = AppState::shared().apiPort())
        url.setPort(*port);
    url.setPath(QString::fromLatin1(path));
    return url.toString().toUtf8();
}

template <class T> T decodedSearchReply(const QByteArray &json)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    const Result<T, AnyError> result = decoder.decode<T>(json);
    return result.isSuccess() ? result.value() : T{};
}

// The snippet hits the tour shows: a picture, a YouTube video, an uploaded video, and one the learner
// marked (with 5).
QByteArray snippetHits()
{
    const QByteArray picture = demoAddress("/media/pictures/strip-1.png");
    const QByteArray picture2 = demoAddress("/media/pictures/strip-2.png");
    const QByteArray upload = demoAddress("/media/files/video/viewers-lesson.mp4");
    return R"([
      {"id": 107, "description": "<p>The lighthouse at dawn: two pictures of the lamp room.</p>",
       "created_user": "Priya Raman", "updated_at": "2026-03-05T07:15:00.000Z", "likes_count": 3,
       "is_current_user_liked_the_post": false,
       "materials": [{"order": 1, "material_type": "image", "material_url": ")" +
           picture + R"("}, {"order": 2, "material_type": "image", "material_url": ")" + picture2 + R"("}]},
      {"id": 110, "description": "<p>Lighthouse keeping in two minutes.</p>", "created_user": "Jonas Berg",
       "updated_at": "2026-03-04T10:00:00.000Z", "likes_count": 1, "is_current_user_liked_the_post": false,
       "materials": [{"order": 1, "material_type": "video",
                      "material_url": "https://www.youtube.com/watch?v=dQw4w9WgXcQ",
                      "material_details": {"source": "youtube", "duration": {"hours": 0, "minutes": 2, "seconds": 5}}}]},
      {"id": 113, "description": "<p>Climbing the <b>lighthouse</b> stairs.</p>", "created_user": "Ravi Menon",
       "updated_at": "2026-03-03T12:30:00.000Z", "likes_count": 4, "is_current_user_liked_the_post": false,
       "materials": [{"order": 1, "material_type": "video", "material_url": ")" +
           upload +
           R"(", "material_details": {"source": "upload", "duration": {"hours": 0, "minutes": 0, "seconds": 30}}}]},
      {"id": 118, "description": "<p>Five colleagues found this lighthouse checklist helpful.</p>",
       "created_user": "Lucía Ortega", "updated_at": "2026-03-02T09:45:00.000Z", "likes_count": 5,
       "is_current_user_liked_the_post": true}
    ])";
}

// The players of the tour's cards play nothing: YouTube through its double, an upload on a fake
// player, as if a learner were signed in.
void playerStandIns(TourScene &scene)
{
    auto *youTube = new FakeYTPlayer(scene.owner());
    youTube->setAutoDuration(125);
    scene.properties.insert(QStringLiteral("youTubePlayer"), QVariant::fromValue(youTube));
    MediaPlayer::setFactory([] { return std::make_unique<FakeMediaPlayer>(30000); });
    VideoPlayerCustomViewModel::setSignInCheck([] { return true; });
    QObject::connect(scene.owner(), &QObject::destroyed, [] {
        MediaPlayer::setFactory({});
        VideoPlayerCustomViewModel::setSignInCheck({});
    });
}

// The texts of the tour's hits, shown as the server gives them.
QStringList hitTexts()
{
    return {QStringLiteral("Priya Raman"),
            QStringLiteral("Jonas Berg"),
            QStringLiteral("Ravi Menon"),
            QStringLiteral("Lucía Ortega"),
            QStringLiteral("The lighthouse at dawn: two pictures of the lamp room."),
            QStringLiteral("Lighthouse keeping in two minutes."),
            QStringLiteral("Climbing the lighthouse stairs."),
            QStringLiteral("Five colleagues found this lighthouse checklist helpful."),
            QStringLiteral("Lighthouse"),
            QStringLiteral("Lighthouse keeping"),
            QStringLiteral("Lighthouse radio"),
            QStringLiteral("Lighthouse lens"),
            QStringLiteral("Lighthouse safety"),
            QStringLiteral("Lighthouse history"),
            QStringLiteral("Lighthouse visitors"),
            QStringLiteral("Lighthouse power"),
            QStringLiteral("lighthouse")};
}

enum class AllPage { full, courseHeading, empty };

// The all tab with a reply set by hand: nothing is sent.
TourStep::Prepare allPage(AllPage shape)
{
    return [shape](TourScene &scene, std::function<void(const QString &)> ready) {
        QObject *owner = scene.owner();
        auto *search = new GlobalSearchViewModel(owner);
        search->setSearchText(QStringLiteral("lighthouse"));
        QByteArray reply = "{}";
        if (shape == AllPage::full) {
            QByteArray topics = "[";
            const char *tags[] = {"Lighthouse",          "Lighthouse keeping", "Lighthouse radio",
                                  "Lighthouse lens",     "Lighthouse safety",  "Lighthouse history",
                                  "Lighthouse visitors", "Lighthouse power",   "Lighthouse signals"};
            for (int i = 0; i < 9; ++i)
                topics += (i ? "," : "") + QByteArray(R"({"id": )") + QByteArray::number(96716 + i) +
                          R"(, "tag": ")" + tags[i] + R"("})";
            topics += "]";
            const QByteArray four = R"([{"id": 1, "name": "Lighthouse one", "description": ""},
                {"id": 2, "name": "Lighthouse two", "description": ""},
                {"id": 3, "name": "Lighthouse three", "description": ""},
                {"id": 4, "name": "Lighthouse four", "description": ""}])";
            QByteArray events = "[";
            for (int i = 1; i <= 4; ++i)
                events += (i > 1 ? "," : "") + QByteArray(R"({"id": )") + QByteArray::number(i) +
                          R"(, "name": "Lighthouse event )" + QByteArray::number(i) +
                          R"(", "description": "", "date": "2026-04-0)" + QByteArray::number(i) +
                          R"(T09:00:00.000Z", "start_time": "09:00", "end_time": "10:30"})";
            events += "]";
            reply = R"({"topics": )" + topics + R"(, "event": )" + events + R"(, "course": )" + four +
                    R"(, "learning_path": )" + four + R"(, "book": )" + four + R"(, "snippet": )" +
                    snippetHits() + "}";
        } else if (shape == AllPage::courseHeading) {
            reply = R"({"course": []})";
        } else {
            reply = R"({"topics": []})";
        }
        search->handleResult(decodedSearchReply<GlobalSearchResult>(reply));
        scene.properties = {{QStringLiteral("globalSearchViewModel"), QVariant::fromValue(search)},
                            {QStringLiteral("optionState"), QVariant::fromValue(new TopicOptionState(owner))},
                            {QStringLiteral("mainViewModel"), QVariant::fromValue(new MainViewModel(owner))},
                            {QStringLiteral("loadsOnAppearing"), false}};
        playerStandIns(scene);
        ready(QString());
    };
}

// The snippet tab with its hits set by hand (`likedOnly`: the marked one alone): nothing is sent.
TourStep::Prepare snippetTab(bool likedOnly)
{
    return [likedOnly](TourScene &scene, std::function<void(const QString &)> ready) {
        QObject *owner = scene.owner();
        auto *snippets = new GlobalSearchSnippetsViewModel(owner);
        snippets->setSearchText(QStringLiteral("lighthouse"));
        QList<SharedSnippetDatas> rows = decodedSearchReply<QList<SharedSnippetDatas>>(snippetHits());
        if (likedOnly && !rows.isEmpty())
            rows = {rows.last()};
        snippets->showForPreview(rows, GlobalSearchSnippetsViewModel::ListViewState::success(rows));
        scene.properties = {{QStringLiteral("globalSearchSnippetVM"), QVariant::fromValue(snippets)},
                            {QStringLiteral("optionState"), QVariant::fromValue(new TopicOptionState(owner))},
                            {QStringLiteral("mainViewModel"), QVariant::fromValue(new MainViewModel(owner))},
                            {QStringLiteral("loadsOnAppearing"), false}};
        playerStandIns(scene);
        ready(QString());
    };
}

// A learning path opened from a result, on a path view model set by hand: nothing is sent.
TourStep::Prepare pathScreen(std::optional<bool> enrolled, int status)
{
    return [enrolled, status](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *shared = new LearningPathPreviewDetailViewModel(scene.owner());
        if (enrolled)
            shared->handleResult(LearningPathTourSamples::samplePath(true, false, *enrolled));
        else
            shared->showForPreview(
                LearningPathPreviewDetailViewModel::PathViewState::failureWithStatusCode(status));
        scene.properties = {{QStringLiteral("learningPathPreviewDetailVm"), QVariant::fromValue(shared)},
                            {QStringLiteral("isEnrolled"), enrolled.value_or(false)},
                            {QStringLiteral("loadsOnAppear"), false}};
        ready(QString());
    };
}
} // namespace

void addSearchTourSteps(TourRegistry &registry)
{
    const QString host = QStringLiteral("GlobalSearchBarHostDouble");
    registry.add({QStringLiteral("search-bar-empty.png"), host,
                  QStringLiteral("The global search bar, empty: the placeholder and the search icon"),
                  QStringLiteral("screens"), searchBar(Bar::empty)});
    registry.add({QStringLiteral("search-bar-text.png"), host,
                  QStringLiteral("The global search bar with a text: the clear button"),
                  QStringLiteral("screens"), searchBar(Bar::withText)},
                 {typedText()});
    registry.add({QStringLiteral("search-bar-results.png"), host,
                  QStringLiteral("The global search bar over its results: no padding below the row"),
                  QStringLiteral("screens"), searchBar(Bar::withResults)},
                 {typedText()});

    const QString screen = QStringLiteral("GlobalSearchMainView");
    const QStringList recent = recentTexts();
    registry.add({QStringLiteral("search-screen-recent.png"), screen,
                  QStringLiteral("The global search screen before a search: the five recent searches"),
                  QStringLiteral("screens"), searchScreen(Screen::recent)},
                 recent);
    registry.add({QStringLiteral("search-screen-typed.png"), screen,
                  QStringLiteral("The global search screen with a typed text: the suggestion row and the "
                                 "recent searches that hold the text"),
                  QStringLiteral("screens"), searchScreen(Screen::typed)},
                 recent + QStringList{QStringLiteral("forklift")});
    registry.add(
        {QStringLiteral("search-screen-tab-topics.png"), screen,
         QStringLiteral("The global search screen's topics tab: the chips of the topics found"),
         QStringLiteral("screens"),
         searchScreen(Screen::results, GlobalSearchSelector::topics, Tab::list, QStringLiteral("dock"))},
        QStringList{QStringLiteral("dock")} + dockTopics());
    for (const GlobalSearchSelector::Case tab : GlobalSearchSelector::allCases()) {
        // The topics, all and snippet tabs have steps of their own pages.
        if (tab == GlobalSearchSelector::topics || tab == GlobalSearchSelector::all ||
            tab == GlobalSearchSelector::snippet)
            continue;
        const QString raw = GlobalSearchSelector::rawValue(tab);
        registry.add({QStringLiteral("search-screen-tab-%1.png").arg(raw), screen,
                      QStringLiteral("The global search screen's result strip on the %1 tab").arg(raw),
                      QStringLiteral("screens"), searchScreen(Screen::results, tab)},
                     QStringList{typedText()} + hitNames());
    }
    registry.add(
        {QStringLiteral("search-screen-options-snippet.png"), screen,
         QStringLiteral("The global search screen's option sheet for a snippet: copy link and report"),
         QStringLiteral("screens"), searchScreen(Screen::snippetOptions, GlobalSearchSelector::snippet)},
        {typedText()});
    registry.add({QStringLiteral("search-screen-options-course.png"), screen,
                  QStringLiteral("The global search screen's option sheet for a course: copy link alone"),
                  QStringLiteral("screens"),
                  searchScreen(Screen::courseOptions, GlobalSearchSelector::course)},
                 QStringList{typedText()} + hitNames());
    registry.add({QStringLiteral("search-screen-copied.png"), screen,
                  QStringLiteral("The global search screen's copy toast"), QStringLiteral("screens"),
                  searchScreen(Screen::copiedToast, GlobalSearchSelector::course)},
                 QStringList{typedText()} + hitNames());
    registry.add({QStringLiteral("search-screen-reported.png"), screen,
                  QStringLiteral("The global search screen's report toast"), QStringLiteral("screens"),
                  searchScreen(Screen::reportedToast, GlobalSearchSelector::snippet)},
                 {typedText()});

    const QString all = QStringLiteral("GlobalSearchAllMainView");
    QStringList allTexts = hitTexts();
    for (const char *name : {"Lighthouse one", "Lighthouse two", "Lighthouse three", "Lighthouse four",
                             "Lighthouse event 1", "Lighthouse event 2", "Lighthouse event 3"})
        allTexts.append(QString::fromLatin1(name));
    registry.add({QStringLiteral("search-all-full.png"), all,
                  QStringLiteral("The all tab with every section full: eight of nine topics, three hits of "
                                 "each kind and every view-all button"),
                  QStringLiteral("screens"), allPage(AllPage::full)},
                 allTexts);
    registry.add({QStringLiteral("search-all-course-heading.png"), all,
                  QStringLiteral("The all tab for a reply with an empty course list alone: the course "
                                 "heading"),
                  QStringLiteral("screens"), allPage(AllPage::courseHeading)});
    registry.add({QStringLiteral("search-all-empty.png"), all,
                  QStringLiteral("The all tab for a reply with an empty topic list alone: the empty page"),
                  QStringLiteral("screens"), allPage(AllPage::empty)});
    const QString snippet = QStringLiteral("GlobalSearchSnippetMainView");
    registry.add({QStringLiteral("search-snippet-tab.png"), snippet,
                  QStringLiteral("The snippet tab: a card with pictures, one with a YouTube video, one with "
                                 "an uploaded video and a marked one"),
                  QStringLiteral("screens"), snippetTab(false)},
                 hitTexts());
    registry.add({QStringLiteral("search-snippet-liked.png"), snippet,
                  QStringLiteral("The snippet tab's card the learner marked helpful, with 5"),
                  QStringLiteral("screens"), snippetTab(true)},
                 hitTexts());
    // The course, book, event and learning-path tabs in each state, their cards with the typed words in
    // bold.
    const QList<std::pair<GlobalSearchSelector::Case, const char *>> resultTabs{
        {GlobalSearchSelector::course, "course"},
        {GlobalSearchSelector::book, "book"},
        {GlobalSearchSelector::event, "event"},
        {GlobalSearchSelector::learningPath, "learning-path"}};
    const QList<std::tuple<Tab, const char *, const char *>> tabStates{
        {Tab::loading, "loading", "its first page loading"},
        {Tab::list, "list", "its hits with the typed words in bold"},
        {Tab::loadingMore, "loading-more", "its hits with the next page loading below them"},
        {Tab::empty, "empty", "no hits: the tab's own text"},
        {Tab::failure, "error", "its first page failed: the retry"}};
    for (const auto &[tab, name] : resultTabs)
        for (const auto &[state, file, what] : tabStates)
            registry.add(
                {QStringLiteral("search-results-%1-%2.png").arg(QLatin1String(name), QLatin1String(file)),
                 screen,
                 QStringLiteral("The global search's %1 tab: %2")
                     .arg(QLatin1String(name), QLatin1String(what)),
                 QStringLiteral("screens"), searchScreen(Screen::results, tab, state)},
                QStringList{typedText()} + hitNames());

    // The learning path a hit opens, in both forms and on each status page.
    const QString path = QStringLiteral("GlobalSearchLearningPathEnrolledMainView");
    registry.add({QStringLiteral("search-path-preview.png"), path,
                  QStringLiteral("A learning path opened from the search, not joined: its preview"),
                  QStringLiteral("screens"), pathScreen(false, 0)},
                 LearningPathTourSamples::pathNames());
    registry.add({QStringLiteral("search-path-enrolled.png"), path,
                  QStringLiteral("A learning path opened from the search, joined: the enrolled page"),
                  QStringLiteral("screens"), pathScreen(true, 0)},
                 LearningPathTourSamples::pathNames());
    for (const auto &[status, file] :
         QList<std::pair<int, const char *>>{{404, "deleted"}, {422, "restricted"}, {400, "archived"}})
        registry.add({QStringLiteral("search-path-%1.png").arg(QLatin1String(file)), path,
                      QStringLiteral("A learning path opened from the search, answered %1: its page with the "
                                     "way back")
                          .arg(status),
                      QStringLiteral("screens"), pathScreen(std::nullopt, status)},
                     QStringList());
}
