// The Home tab's frames, offscreen through the real screen and its cards:
//
// - From page 1's reply (10 items of mixed kinds: course, instructor-led course, event, learning path,
//   book, posted and recommended snippets, journal entry, badge, knowledge area), decoded inside the
//   measured time, to the first frame that shows the feed's cards, beside the floor every screen's
//   first frame is held against: first_frame_floor, an empty Qt Quick window started as a program of
//   its own. Bound 2.00: a page of cards costs at most twice a window that shows nothing.
// - Scrolling through 200 items, 40 points a frame as a finger drags, the feed asking for each next
//   page at its last card (each page answered on the next turn of the event loop, decoded then): each
//   frame's time from the move to its drawing and the destruction of the cards it scrolled away. The
//   worst frame must stay within 4 times the median frame of the same scroll.
//
// The rounds run interleaved (the floor's run, then the reply's, then a scroll); the bench prints the
// minimum, median and maximum of each figure, each verdict from the median ratio, and exits 1 past a
// bound.
//
//   bench_home_frame [--rounds N]        N rounds after one warm-up (default 9, at most 200)

#include "ScreenBench.h"
#include "app/MainViewModel.h"
#include "app/ProgramScreens.h"
#include "home/HomeFeedRecords.h"
#include "home/HomeMainRules.h"
#include "kit/JSONCoding.h"
#include "shell/HostState.h"
#include "shell/ScreenRegistry.h"

#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

constexpr int pageSize = 10;
constexpr int scrolledItems = 200;
constexpr double scrollStep = 40;
constexpr double firstFrameBound = 2.0;
constexpr double worstFrameBound = 4.0;

// Item `n` of the feed, its kind in turn.
QByteArray itemJson(int n)
{
    const QByteArray id = QByteArray::number(n);
    const QByteArray day = "\"updated_at\": \"2026-03-05T09:30:00.000Z\", ";
    switch (n % 10) {
    case 0:
        return "{\"_id\": \"f" + id + "\", \"type\": \"new_course_publish\", " + day +
               "\"data\": {\"course_id\": " + id + ", \"course_name\": \"Handling complaints " + id +
               "\", \"course_category\": \"Customer Service\", \"credit_score\": \"2.5\"}}";
    case 1:
        return "{\"_id\": \"f" + id + "\", \"type\": \"new_course_publish\", " + day +
               "\"data\": {\"course_id\": " + id + ", \"course_name\": \"Safety class " + id +
               "\", \"course_type\": \"instructor_led\", \"location\": \"Oslo Training Centre\"}}";
    case 2:
        return "{\"_id\": \"f" + id + "\", \"type\": \"new_event_publish\", " + day +
               "\"data\": {\"event_id\": " + id + ", \"name\": \"Harbour walk " + id +
               "\", \"date\": \"2026-03-22\", \"start_time\": \"2026-03-22 15:00:00\", \"end_time\": "
               "\"2026-03-22 16:30:00\"}}";
    case 3:
        return "{\"_id\": \"f" + id + "\", \"type\": \"new_learning_path_publish\", " + day +
               "\"data\": {\"learning_path_id\": " + id + ", \"learning_path_name\": \"Starter path " + id +
               "\", \"course_count\": 3}}";
    case 4:
        return "{\"_id\": \"f" + id + "\", \"type\": \"new_book_publish\", " + day +
               "\"data\": {\"book_id\": " + id + ", \"book_name\": \"Customer care handbook " + id + "\"}}";
    case 5:
        return "{\"_id\": \"f" + id + "\", \"type\": \"new_snippet_publish\", " + day +
               "\"data\": {\"id\": " + id +
               ", \"created_user_name\": \"Ana Lindqvist\", \"description\": \"<p>Seal numbers, temperature "
               "log, open exceptions.</p>\", \"likes_count\": 3, \"tags\": [\"Logistics\"], \"materials\": "
               "[]}}";
    case 6:
        return "{\"_id\": \"f" + id + "\", \"type\": \"snippet_recommendation\", " + day +
               "\"data\": {\"id\": " + id +
               ", \"recommendation_subtype\": \"tag_weightage_wise\", \"description\": \"<p>Listen "
               "first.</p>\", "
               "\"likes_count\": 1, \"tags\": []}}";
    case 7:
        return "{\"_id\": \"f" + id + "\", \"type\": \"new_learning_journal\", " + day +
               "\"data\": {\"created_user_name\": \"Ana Lucía Ortega\", \"description\": \"<p>Listen first, "
               "answer second.</p>\", \"knowledge_area_tags\": [\"Listening\"]}}";
    case 8:
        return "{\"_id\": \"f" + id + "\", \"type\": \"user_badge\", " + day +
               "\"data\": {\"badge_id\": 1, \"name\": \"Badge\", \"type_label\": \"Course\", \"type_name\": "
               "\"Welcome\"}}";
    default:
        return "{\"_id\": \"f" + id + "\", \"type\": \"knowledge_area_level_update\", " + day +
               "\"data\": {\"prev_knowledge_area_level_name\": \"Beginner\", "
               "\"new_knowledge_area_level_name\": "
               "\"Intermediate\", \"knowledge_area_name\": \"Customer care\"}}";
    }
}

// One page's body as the server sends it.
QByteArray pageBody(int page, int total)
{
    QByteArray items;
    const int first = (page - 1) * pageSize;
    for (int n = first; n < std::min(total, first + pageSize); ++n)
        items += (items.isEmpty() ? "" : ", ") + itemJson(n);
    return "{\"current_page\": " + QByteArray::number(page) + ", \"data\": [" + items +
           "], \"to\": " + QByteArray::number(std::min(total, first + pageSize)) +
           ", \"total\": " + QByteArray::number(total) + "}";
}

HomeData decoded(const QByteArray &body)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    return decoder.decode<HomeData>(body).value();
}

// The Home tab in a phone-sized offscreen window, its feed's pages handed in by the bench.
struct Scene {
    bench::PhoneWindow phone;
    HostState host{844};
    MainViewModel main;
    HomeMainRules *rules = nullptr;
    std::unique_ptr<QQuickItem> screen;
    std::optional<PageRequest> held;
    // Pages asked for while scrolling are answered on the next turn with this feed's size.
    int scrollTotal = 0;

    ~Scene()
    {
        screen.reset();
        bench::disposeReleased();
    }

    bool make()
    {
        rules = new HomeMainRules([this](const PageRequest &request) {
            held = request;
            if (scrollTotal > 0) {
                const PageRequest asked = request;
                QTimer::singleShot(0, rules, [this, asked] {
                    if (held && held->generation == asked.generation && held->page == asked.page) {
                        held.reset();
                        rules->feed()->handleResult(asked, decoded(pageBody(asked.page, scrollTotal)));
                    }
                });
            }
        });
        screen = phone.placeType("HomeMainView", QStringLiteral("qrc:/bench/HomeMain.qml"),
                                 {{QStringLiteral("rules"), QVariant::fromValue(rules)},
                                  {QStringLiteral("hostState"), QVariant::fromValue(&host)},
                                  {QStringLiteral("mainViewModel"), QVariant::fromValue(&main)},
                                  {QStringLiteral("loadsOnAppear"), false}});
        if (screen)
            rules->setParent(screen.get());
        return screen && phone.nextFrame();
    }

    QQuickItem *list() const { return bench::findItem(screen.get(), QStringLiteral("homeFeedList")); }

    bool cardsShown() const
    {
        QQuickItem *view = list();
        QQuickItem *first = bench::findItem(view, QStringLiteral("homeFeedDetailsView"));
        return view && view->isVisible() && first && first->height() > 0 &&
               bench::onScreen(first, phone.window);
    }

    // Starts again from page 1 and waits for its loading page, the request held.
    bool restart(int total)
    {
        scrollTotal = 0;
        held.reset();
        rules->reload();
        const bool asked = held.has_value();
        scrollTotal = total > pageSize ? total : 0;
        if (!asked || !phone.nextFrame() || cardsShown())
            return false;
        // The cards the reload let go are destroyed before the clock starts.
        bench::disposeReleased();
        return phone.nextFrame();
    }

    // Hands page 1 over, decoding it, and waits for the frame that shows its cards: the milliseconds,
    // -1 if none.
    double replyToFirstFrame(const QByteArray &body)
    {
        QElapsedTimer clock;
        clock.start();
        const PageRequest request = *held;
        held.reset();
        rules->feed()->handleResult(request, decoded(body));
        return bench::frameWhen(phone.window, clock, [this] { return cardsShown(); });
    }

    // Drags through the whole feed a step a frame, pages coming as the last card shows: each frame's
    // milliseconds; empty if a frame failed or the feed did not reach its end.
    std::vector<double> scrollFrames(int total)
    {
        return phone.scrollFrames(list(), scrollStep, 96, 20000, [&] {
            return rules->feed()->homeFeedData().size() >= total && !rules->feed()->isLoading();
        });
    }
};

} // namespace

int main(int argc, char **argv)
{
    const bench::OffscreenRun run(argc, argv, bench::OffscreenRun::Web::engine);
    const int rounds = bench::roundsOption(argc, argv, 9);
    // The other areas' feed cards, as the app registers them.
    registerProgramScreens(ScreenRegistry::shared());
    QTemporaryDir folder;
    Scene scene;
    if (!folder.isValid() || !scene.make()) {
        std::fprintf(stderr, "bench_home_frame: the Home tab could not be made\n");
        return 2;
    }
    const QByteArray firstPage = pageBody(1, pageSize);

    bench::FirstFrameAndScroll figures;
    for (int round = 0; round <= rounds; ++round) {
        const double floorMs = bench::floorFirstFrame(QStringLiteral(FIRST_FRAME_FLOOR_BINARY), folder);
        if (floorMs < 0 || !scene.restart(pageSize)) {
            std::fprintf(stderr, "bench_home_frame: round %d: %s\n", round,
                         floorMs < 0 ? "first_frame_floor failed" : "page 1 was not asked for");
            return 2;
        }
        const double replyMs = scene.replyToFirstFrame(firstPage);
        if (replyMs < 0 || !scene.restart(scrolledItems)) {
            std::fprintf(stderr, "bench_home_frame: round %d: %s\n", round,
                         replyMs < 0 ? "no frame showed the cards" : "page 1 was not asked for again");
            return 2;
        }
        if (scene.replyToFirstFrame(pageBody(1, scrolledItems)) < 0) {
            std::fprintf(stderr, "bench_home_frame: round %d: the first page was not shown\n", round);
            return 2;
        }
        const std::vector<double> frames = scene.scrollFrames(scrolledItems);
        if (frames.size() < 20) {
            std::fprintf(stderr, "bench_home_frame: round %d: the scroll did not reach the end\n", round);
            return 2;
        }
        if (round == 0)
            continue; // warm-up
        figures.add(floorMs, replyMs, frames);
    }

    const auto line = [](const char *what, const std::vector<double> &values, const char *unit) {
        const bench::Spread spread = bench::spreadOf(values);
        std::printf("%-62s %9.2f %9.2f %9.2f %s\n", what, spread.least, spread.median, spread.most, unit);
    };
    std::printf("\nThe Home tab offscreen, %d interleaved rounds after a warm-up\n", rounds);
    std::printf("%-62s %9s %9s %9s\n", "", "min", "median", "max");
    line("first_frame_floor: start to its first frame", figures.floorTimes, "ms");
    line("page 1 of 10 mixed items: reply to the cards' first frame", figures.replyTimes, "ms");
    line("  ratio over the floor", figures.firstFrameRatios, "");
    line("scrolling 200 items, paging: median frame", figures.medianFrames, "ms");
    line("scrolling 200 items, paging: worst frame", figures.worstFrames, "ms");
    line("  ratio of the worst frame over the median", figures.worstRatios, "");
    bool within = bench::verdict("Page 1's reply to its cards' first frame over first_frame_floor",
                                 bench::median(figures.firstFrameRatios), firstFrameBound);
    within &= bench::verdict("The worst frame scrolling 200 feed items over the median frame",
                             bench::median(figures.worstRatios), worstFrameBound);
    return within ? 0 : 1;
}
