#include "app/MainViewModel.h"
#include "app/StandardTour.h"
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
// sent (the tabs shown have no page of their own yet; the topics tab's page comes from the tour).
TourStep::Prepare searchScreen(Screen state, GlobalSearchSelector::Case tab = GlobalSearchSelector::all,
                               const QString &text = typedText())
{
    return [state, tab, text](TourScene &scene, std::function<void(const QString &)> ready) {
        QObject *owner = scene.owner();
        auto *search = new GlobalSearchViewModel(owner);
        const QStringList recent = recentTexts();
        for (auto it = recent.crbegin(); it != recent.crend(); ++it)
            search->addToSearchHistory(*it, false);
        search->setGlobalSearchSelector(tab);
        auto *model = new GlobalSearchMainModel(owner);
        TopicOptionState *options = model->optionState();
        if (state != Screen::recent && state != Screen::typed) {
            search->setSearchText(text);
            search->setShowResultView(true);
        }
        // The topics page asks for its page as it comes on screen: the tour's topics answer.
        model->globalSearchTopicsVM()->setPageSource(
            [](bool, int, GlobalSearchTopicsViewModel::PageReply reply) {
                GlobalSearchTopicsPage page;
                qint64 id = 96200;
                for (const QString &tag : dockTopics())
                    page.data.append(TopicData{id++, tag});
                page.total = page.data.size();
                reply(Result<GlobalSearchTopicsPage, ServiceError>::success(page), 200);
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
                            {QStringLiteral("model"), QVariant::fromValue(model)}};
        ready(QString());
        // Typed once the screen is there, as the learner types: the bar then offers the suggestion.
        if (state == Screen::typed)
            QTimer::singleShot(0, search, [search] { search->setSearchText(QStringLiteral("forklift")); });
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
    registry.add({QStringLiteral("search-screen-tab-topics.png"), screen,
                  QStringLiteral("The global search screen's topics tab: the chips of the topics found"),
                  QStringLiteral("screens"),
                  searchScreen(Screen::results, GlobalSearchSelector::topics, QStringLiteral("dock"))},
                 QStringList{QStringLiteral("dock")} + dockTopics());
    for (const GlobalSearchSelector::Case tab : GlobalSearchSelector::allCases()) {
        if (tab == GlobalSearchSelector::topics)
            continue;
        const QString raw = GlobalSearchSelector::rawValue(tab);
        registry.add({QStringLiteral("search-screen-tab-%1.png").arg(raw), screen,
                      QStringLiteral("The global search screen's result strip on the %1 tab (its page not "
                                     "built yet: empty)")
                          .arg(raw),
                      QStringLiteral("screens"), searchScreen(Screen::results, tab)},
                     {typedText()});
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
                 {typedText()});
    registry.add({QStringLiteral("search-screen-copied.png"), screen,
                  QStringLiteral("The global search screen's copy toast"), QStringLiteral("screens"),
                  searchScreen(Screen::copiedToast, GlobalSearchSelector::course)},
                 {typedText()});
    registry.add({QStringLiteral("search-screen-reported.png"), screen,
                  QStringLiteral("The global search screen's report toast"), QStringLiteral("screens"),
                  searchScreen(Screen::reportedToast, GlobalSearchSelector::snippet)},
                 {typedText()});
}
