// From a tap on a topic page's tab to the tab's first frame of 16 rows, in one process, offscreen, with
// the list's replies served locally: the tab is made over its list, appears (the list restarts from page
// 1 and is answered at once) and is drawn with its first card. For each of the events, books, snippets
// and all tabs, the same tab showing its empty page runs side by side (the floor). Prints the medians,
// the per-round ratios and each verdict against its bound, 3 (exits 1 past any).
//
//   bench_topic_tab_frame [--rounds N]     N rounds after one warm-up round (default 15, at most 200)

#include "BenchFigures.h"
#include "ScreenBench.h"
#include "topic/TopicLandingMainContentModel.h"
#include "topic/TopicSampleRows.h"

#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <functional>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

const QString benchTopic = QStringLiteral("cold chain");

// Milliseconds from the tap to the first frame showing the kind tab with `rows` rows (its first card),
// or its empty page for none; negative on failure.
template <class List, class Row>
double kindTabFrame(bench::PhoneWindow &phone, const QString &component, const char *rowJson, int rows)
{
    QElapsedTimer clock;
    clock.start();
    TopicLandingMainContentModel page;
    List list;
    list.setPageSource([&](bool, int, typename List::PageReply reply) {
        QList<Row> made;
        for (int row = 1; row <= rows; ++row)
            if (const std::optional<Row> decoded =
                    topicRowFromServer<Row>(QString::fromLatin1(rowJson).arg(row).toUtf8()))
                made.append(*decoded);
        typename List::Page answer;
        answer.total = made.size();
        answer.data = made;
        reply(Result<typename List::Page, ServiceError>::success(answer), 200);
    });
    const std::unique_ptr<QQuickItem> item =
        phone.place(component + QStringLiteral(".qml"),
                    {{QStringLiteral("viewModel"), QVariant::fromValue(&list)},
                     {QStringLiteral("tagName"), benchTopic},
                     {QStringLiteral("topicPage"), QVariant::fromValue(&page)},
                     {QStringLiteral("optionState"), QVariant::fromValue(page.optionState())}});
    if (!item)
        return -1;
    const QString shown = rows > 0 ? QStringLiteral("topicListCard0") : QStringLiteral("topicTabEmptyData");
    return bench::frameWhen(phone.window, clock, [&] {
        return list.rowsModel()->rowCount() == rows &&
               bench::onScreen(bench::findItem(item.get(), shown), phone.window);
    });
}

// The all tab: the summary with `rows` rows of every kind (its sections), or with every list empty.
double allTabFrame(bench::PhoneWindow &phone, int rows)
{
    QElapsedTimer clock;
    clock.start();
    TopicLandingMainContentModel page;
    TopicLandingData data;
    data.id = 31;
    data.tag = benchTopic;
    QList<CourseLanding> courses;
    QList<topic::Event> events;
    QList<std::shared_ptr<topic::Snippet>> snippets;
    QList<topic::LearningPath> paths;
    QList<TopicBookData> books;
    for (int i = 1; i <= rows; ++i) {
        const QString name = QStringLiteral("Cold chain item %1").arg(i);
        CourseLanding course;
        course.id = i;
        course.name = name;
        courses.append(course);
        topic::Event event;
        event.id = i;
        event.name = name;
        events.append(event);
        auto snippet = std::make_shared<topic::Snippet>();
        snippet->id = i;
        snippet->description = name;
        snippets.append(snippet);
        topic::LearningPath path;
        path.id = i;
        path.name = name;
        paths.append(path);
        TopicBookData book;
        book.id = i;
        book.name = name;
        books.append(book);
    }
    data.courses = courses;
    data.events = events;
    data.snippets = snippets;
    data.learningPaths = paths;
    data.books = books;
    page.topicLandingMainViewModel()->handleResult(data);
    const std::unique_ptr<QQuickItem> item =
        phone.place(QStringLiteral("TopicLandingAllMainView.qml"),
                    {{QStringLiteral("viewModel"), QVariant::fromValue(page.topicLandingMainViewModel())},
                     {QStringLiteral("tagName"), benchTopic},
                     {QStringLiteral("topicPage"), QVariant::fromValue(&page)},
                     {QStringLiteral("optionState"), QVariant::fromValue(page.optionState())},
                     {QStringLiteral("loadsOnAppear"), false}});
    if (!item)
        return -1;
    // The tab with its first card, or its empty state.
    const QString shown = rows > 0 ? QStringLiteral("allSnippetCard0") : QStringLiteral("topicAllEmpty");
    return bench::frameWhen(phone.window, clock, [&] {
        return bench::onScreen(bench::findItem(item.get(), shown), phone.window);
    });
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = bench::roundsOption(argc, argv, 15);
    setvbuf(stdout, nullptr, _IONBF, 0);
    const bench::OffscreenRun run(argc, argv);
    bench::PhoneWindow phone;

    const char *event = TopicSampleRows::event;
    const char *book = TopicSampleRows::book;
    const char *snippet = TopicSampleRows::snippet;
    struct Tab {
        const char *name;
        std::function<double(int)> frame;
    };
    const QList<Tab> tabs{
        {"events",
         [&](int rows) {
             return kindTabFrame<TopicLandingEventViewModel, topic::Event>(
                 phone, QStringLiteral("TopicLandingEventMainView"), event, rows);
         }},
        {"books",
         [&](int rows) {
             return kindTabFrame<TopicLandingBooksViewModel, TopicBookData>(
                 phone, QStringLiteral("TopicLandingBookMainView"), book, rows);
         }},
        {"snippets",
         [&](int rows) {
             return kindTabFrame<TopicLandingSnippetViewModel, std::shared_ptr<topic::Snippet>>(
                 phone, QStringLiteral("TopicLandingSnippetMainView"), snippet, rows);
         }},
        {"all", [&](int rows) { return allTabFrame(phone, rows); }}};
    bool within = true;
    for (const Tab &tab : tabs) {
        const std::optional<bench::SmallAndLarge> medians = bench::interleavedPair(
            rounds, [&] { return tab.frame(0); }, [&] { return tab.frame(16); });
        if (!medians)
            return 2;
        std::printf("%s tab, tap to first frame of 16 rows: %8.2f ms (median of %d)\n", tab.name,
                    medians->large, rounds);
        std::printf("%s tab, tap to its empty page:         %8.2f ms (median of %d)\n", tab.name,
                    medians->small, rounds);
        const QByteArray label = QByteArray(tab.name) + " tab, 16 rows over its empty page";
        medians->printRoundRatios(label.constData());
        within = bench::verdict(label.constData(), medians->ratio(), 3.0) && within;
    }
    return within ? 0 : 1;
}
