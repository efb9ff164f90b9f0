#include "app/StandardTour.h"
#include "topic/TopicLandingMainContentModel.h"
#include "topic/TopicSampleRows.h"

#include <functional>
#include <optional>

namespace {

const QString tabTourTopic = QStringLiteral("cold chain");

// What a kind tab's list answers in a step.
enum class TabShows { loading, listed, failed, empty, refused };

// A kind tab over its list, which answers as `shows` says from the tour's own source (16 rows made from
// `rowJson`, its "%1" the row's number), with `filters` as its count; the tab shows the state the list
// is in and does not load again as it appears.
template <class List, class Row>
TourStep::Prepare kindTab(const char *rowJson, TabShows shows, int filters, void (List::*setCount)(int))
{
    return [=](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *page = new TopicLandingMainContentModel(scene.owner());
        auto *list = new List(scene.owner());
        using PageResult = Result<typename List::Page, ServiceError>;
        list->setTagName(tabTourTopic);
        list->setPageSource([=](bool, int, typename List::PageReply reply) {
            typename List::Page answer;
            QList<Row> made;
            switch (shows) {
            case TabShows::loading:
                return;
            case TabShows::failed:
                reply(PageResult::failure(ServiceError::noInternetConnection(AnyError(), QString())),
                      std::nullopt);
                return;
            case TabShows::refused:
                reply(PageResult::failure(ServiceError::serverError(AnyError(), QStringLiteral("Not found"))),
                      404);
                return;
            case TabShows::empty:
                break;
            case TabShows::listed:
                for (int row = 1; row <= 16; ++row)
                    if (const std::optional<Row> decoded =
                            topicRowFromServer<Row>(QString::fromLatin1(rowJson).arg(row).toUtf8()))
                        made.append(*decoded);
                break;
            }
            answer.total = made.size();
            answer.data = made;
            reply(PageResult::success(answer), 200);
        });
        list->refreshStraight();
        (list->*setCount)(filters);
        scene.properties = {{QStringLiteral("viewModel"), QVariant::fromValue(list)},
                            {QStringLiteral("tagName"), tabTourTopic},
                            {QStringLiteral("topicPage"), QVariant::fromValue(page)},
                            {QStringLiteral("optionState"), QVariant::fromValue(page->optionState())},
                            {QStringLiteral("loadsOnAppear"), false}};
        ready(QString());
    };
}

// The summary tab over the page's summary: loading, its sections, a summary that did not come (a lost
// connection), or a topic that cannot be asked for (the not-found status, as for a deleted topic).
enum class SummaryShows { loading, listed, failed, deleted };

TourStep::Prepare summaryTab(SummaryShows shows)
{
    return [shows](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *page = new TopicLandingMainContentModel(scene.owner());
        TopicLandingMainViewModel *summary = page->topicLandingMainViewModel();
        if (shows == SummaryShows::listed) {
            TopicLandingData data;
            data.id = 31;
            data.tag = tabTourTopic;
            data.courses = QList<CourseLanding>{};
            data.events = QList<topic::Event>{};
            data.snippets = QList<SharedTopicSnippet>{};
            data.learningPaths = QList<topic::LearningPath>{};
            TopicBookData book;
            book.id = 8801;
            book.name = QStringLiteral("Cold chain basics");
            book.categoryName = QStringLiteral("Logistics");
            book.isAvailable = true;
            data.books = QList<TopicBookData>{book};
            summary->handleResult(data);
        } else if (shows == SummaryShows::failed) {
            summary->handleFailure(ServiceError::noInternetConnection(AnyError(), QString()), std::nullopt);
        } else if (shows == SummaryShows::deleted) {
            // A name that cannot be one path segment sends nothing and ends as not found.
            summary->setTagName(QStringLiteral(".."));
            summary->retry();
        }
        scene.properties = {{QStringLiteral("viewModel"), QVariant::fromValue(summary)},
                            {QStringLiteral("tagName"), tabTourTopic},
                            {QStringLiteral("topicPage"), QVariant::fromValue(page)},
                            {QStringLiteral("optionState"), QVariant::fromValue(page->optionState())},
                            {QStringLiteral("loadsOnAppear"), false}};
        ready(QString());
    };
}

} // namespace

void addTopicTabScreenTourSteps(TourRegistry &registry)
{
    QStringList serverData{tabTourTopic, QStringLiteral("Logistics"), QStringLiteral("Priya Raman"),
                           QStringLiteral("Cold chain basics")};
    for (int row = 1; row <= 16; ++row)
        for (const char *name :
             {"Cold chain session %1", "Cold chain book %1", "Check the reefer log, note %1."})
            serverData.append(QString::fromLatin1(name).arg(row));
    const auto add = [&](const char *file, const char *component, const char *title,
                         TourStep::Prepare prepare) {
        registry.add({QString::fromLatin1(file), QString::fromLatin1(component), QString::fromLatin1(title),
                      QStringLiteral("screens"), std::move(prepare)},
                     serverData);
    };
    const char *event = TopicSampleRows::event;
    const char *book = TopicSampleRows::book;
    const char *snippet = TopicSampleRows::snippet;
    using Events = TopicLandingEventViewModel;
    using Books = TopicLandingBooksViewModel;
    using Snippets = TopicLandingSnippetViewModel;
    struct Kind {
        const char *name;
        const char *component;
        std::function<TourStep::Prepare(TabShows, int)> tab;
    };
    const QList<Kind> kinds{
        {"event", "TopicLandingEventMainView",
         [event](TabShows shows, int filters) {
             return kindTab<Events, topic::Event>(event, shows, filters, &Events::setNoOfTopicEventFilters);
         }},
        {"book", "TopicLandingBookMainView",
         [book](TabShows shows, int filters) {
             return kindTab<Books, TopicBookData>(book, shows, filters, &Books::setNoOfTopicBooksFilters);
         }},
        {"snippet", "TopicLandingSnippetMainView", [snippet](TabShows shows, int filters) {
             return kindTab<Snippets, SharedTopicSnippet>(snippet, shows, filters,
                                                          &Snippets::setNoOfTopicSnippetFilters);
         }}};
    for (const Kind &kind : kinds) {
        const auto file = [&](const char *state) {
            return QStringLiteral("topic-tab-%1-%2.png")
                .arg(QString::fromLatin1(kind.name), QString::fromLatin1(state));
        };
        const auto step = [&](const char *state, const QString &title, TourStep::Prepare prepare) {
            registry.add({file(state), QString::fromLatin1(kind.component), title, QStringLiteral("screens"),
                          std::move(prepare)},
                         serverData);
        };
        const QString name = QString::fromLatin1(kind.name);
        step("loading", QStringLiteral("The %1 tab loading").arg(name), kind.tab(TabShows::loading, 0));
        step("listed", QStringLiteral("The %1 tab listing its first page").arg(name),
             kind.tab(TabShows::listed, 0));
        step("failed", QStringLiteral("The %1 tab after a failed load, with retry").arg(name),
             kind.tab(TabShows::failed, 0));
        step("empty", QStringLiteral("The %1 tab with nothing to list").arg(name),
             kind.tab(TabShows::empty, 0));
        step("empty-badge", QStringLiteral("The %1 tab with nothing to list under two filters").arg(name),
             kind.tab(TabShows::empty, 2));
        step("refused", QStringLiteral("The %1 tab of a topic the server refuses: its empty page").arg(name),
             kind.tab(TabShows::refused, 0));
    }
    add("topic-tab-all-loading.png", "TopicLandingAllMainView", "The all tab loading the topic's summary",
        summaryTab(SummaryShows::loading));
    add("topic-tab-all-listed.png", "TopicLandingAllMainView", "The all tab showing the topic's summary",
        summaryTab(SummaryShows::listed));
    add("topic-tab-all-failed.png", "TopicLandingAllMainView",
        "The all tab after the summary failed to load, with retry", summaryTab(SummaryShows::failed));
    add("topic-tab-all-deleted.png", "TopicLandingAllMainView", "The all tab of a deleted topic",
        summaryTab(SummaryShows::deleted));
}
