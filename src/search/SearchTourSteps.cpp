#include "app/MainViewModel.h"
#include "app/StandardTour.h"
#include "learningpath/LearningPathPreviewDetailViewModel.h"
#include "learningpath/LearningPathTourSamples.h"
#include "search/GlobalSearchKindViewModels.h"
#include "search/GlobalSearchMainModel.h"
#include "search/GlobalSearchViewModel.h"
#include "topic/TopicOptionState.h"

#include <QTimer>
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

// The global search screen with its recent searches in memory and its state set by hand; nothing is
// sent (the result tabs answer their pages here, as `page` says).
TourStep::Prepare searchScreen(Screen state, GlobalSearchSelector::Case tab = GlobalSearchSelector::all,
                               Tab page = Tab::list)
{
    return [state, tab, page](TourScene &scene, std::function<void(const QString &)> ready) {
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
                list->setSearchText(typedText());
        TopicOptionState *options = model->optionState();
        if (state != Screen::recent && state != Screen::typed) {
            search->setSearchText(typedText());
            search->setShowResultView(true);
        }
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
                            {QStringLiteral("model"), QVariant::fromValue(model)}};
        ready(QString());
        // Typed once the screen is there, as the learner types: the bar then offers the suggestion.
        if (state == Screen::typed)
            QTimer::singleShot(0, search, [search] { search->setSearchText(QStringLiteral("forklift")); });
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
    for (const GlobalSearchSelector::Case tab : GlobalSearchSelector::allCases()) {
        if (tab == GlobalSearchSelector::topics)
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
