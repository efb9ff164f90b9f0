#include "app/MainViewModel.h"
#include "app/StandardTour.h"
#include "search/GlobalSearchKindViewModels.h"
#include "search/GlobalSearchViewModel.h"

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
}
