// The journal tab's frames, offscreen through the real screen (its web views included):
//
// - From page 1's reply (10 entries, decoded beforehand) to the first frame that shows the timeline's
//   cards, beside the floor every screen's first frame is held against: first_frame_floor, an empty
//   Qt Quick window started as a program of its own, from its start to its first frame. The reply's
//   frame must come within 1 times the empty program's (bound 1.00): a page of cards costs no more
//   than a window that shows nothing.
// - Scrolling through 100 entries, 40 points a frame as a finger drags: each frame's time from the
//   move to its drawing and the destruction of the cards it scrolled away. The worst frame must stay
//   within 4 times the median frame of the same scroll (cards are made as they come into view, so no
//   frame makes many).
//
// The rounds run interleaved (the floor's run, then the reply's, then a scroll); the bench prints the
// minimum, median and maximum of each round's ratio, each verdict from the median ratio, and exits 1
// past a bound.
//
//   bench_journal_frames [--rounds N]        N rounds after one warm-up (default 9, at most 200)

#include "JournalSamples.h"
#include "ScreenBench.h"
#include "journal/JournalRecords.h"
#include "journal/JournalViewmodel.h"
#include "shell/HostState.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

constexpr int firstPageEntries = 10;
constexpr int scrolledEntries = 100;
constexpr double scrollStep = 40;
constexpr double firstFrameBound = 1.0;
constexpr double worstFrameBound = 4.0;

JournalResult pageOf(int entries)
{
    QList<qint64> ids;
    for (int i = 0; i < entries; ++i)
        ids.append(i + 1);
    const QByteArray bytes = QJsonDocument(bench::pageObject(ids, entries)).toJson(QJsonDocument::Compact);
    return bench::serverDecoder().decode<JournalResult>(bytes).value();
}

// The journal tab in a phone-sized offscreen window, its list fed by the bench: page 1 is held until
// the bench hands it over.
struct Scene {
    bench::PhoneWindow phone;
    HostState host{844};
    JournalViewmodel journal;
    std::unique_ptr<QQuickItem> screen;
    std::optional<JournalViewmodel::PageReply> held;
    JournalResult page;

    // The screen and its web views go while the window's engine is still there: a web view that
    // outlived it would report its last navigation to an engine that is gone.
    ~Scene()
    {
        screen.reset();
        bench::disposeReleased();
    }

    bool make()
    {
        journal.setPageSource([this](bool, int, const JournalViewmodel::PageReply &reply) { held = reply; });
        screen = phone.placeType("JournalMainView", QStringLiteral("qrc:/bench/JournalMain.qml"),
                                 {{QStringLiteral("journalVm"), QVariant::fromValue(&journal)},
                                  {QStringLiteral("hostState"), QVariant::fromValue(&host)},
                                  {QStringLiteral("loadsOnAppear"), false}});
        return screen && phone.nextFrame();
    }

    QQuickItem *timeline() const { return bench::findItem(screen.get(), QStringLiteral("journalTimeline")); }

    // The block of entry `index`, when the list has made it.
    QQuickItem *block(int index) const
    {
        QQuickItem *view = timeline();
        QQuickItem *content = view ? view->property("contentItem").value<QQuickItem *>() : nullptr;
        if (!content)
            return nullptr;
        for (QQuickItem *row : content->childItems())
            for (QQuickItem *slot : row->childItems())
                for (QQuickItem *card : slot->childItems())
                    if (card->objectName() == QLatin1String("journalBlock") &&
                        card->property("index").toInt() == index)
                        return card;
        return nullptr;
    }

    bool cardsShown() const
    {
        QQuickItem *first = block(0);
        return timeline() && timeline()->isVisible() && bench::onScreen(first, phone.window);
    }

    // Starts again from page 1 and waits for its loading page, the request held.
    bool restart(const JournalResult &next)
    {
        page = next;
        held.reset();
        journal.refreshStraight();
        if (!held || !phone.nextFrame() || cardsShown())
            return false;
        // What the last scroll left to destroy goes before the clock starts: the bench's own loop runs
        // no event loop of its own between frames, so it would otherwise be left for the next one.
        bench::disposeReleased();
        return phone.nextFrame();
    }

    // Hands page 1 over and waits for the frame that shows its cards: the milliseconds, -1 if none.
    double replyToFirstFrame()
    {
        QElapsedTimer clock;
        clock.start();
        (*held)(Result<JournalResult, ServiceError>::success(page), 200);
        held.reset();
        return bench::frameWhen(phone.window, clock, [this] { return cardsShown(); });
    }

    // Drags through the whole list a step a frame: each frame's milliseconds; empty if a frame failed.
    std::vector<double> scrollFrames() { return phone.scrollFrames(timeline(), scrollStep, 16, 5000); }
};

} // namespace

int main(int argc, char **argv)
{
    const bench::OffscreenRun run(argc, argv, bench::OffscreenRun::Web::engine);
    const int rounds = bench::roundsOption(argc, argv, 9);
    QTemporaryDir folder;
    Scene scene;
    if (!folder.isValid() || !scene.make()) {
        std::fprintf(stderr, "bench_journal_frames: the journal tab could not be made\n");
        return 2;
    }
    const JournalResult firstPage = pageOf(firstPageEntries);
    const JournalResult longPage = pageOf(scrolledEntries);

    bench::FirstFrameAndScroll figures;
    for (int round = 0; round <= rounds; ++round) {
        const double floorMs = bench::floorFirstFrame(QStringLiteral(FIRST_FRAME_FLOOR_BINARY), folder);
        if (floorMs < 0 || !scene.restart(firstPage)) {
            std::fprintf(stderr, "bench_journal_frames: round %d: %s\n", round,
                         floorMs < 0 ? "first_frame_floor failed" : "page 1 was not asked for");
            return 2;
        }
        const double replyMs = scene.replyToFirstFrame();
        if (replyMs < 0 || !scene.restart(longPage)) {
            std::fprintf(stderr, "bench_journal_frames: round %d: %s\n", round,
                         replyMs < 0 ? "no frame showed the cards" : "page 1 was not asked for again");
            return 2;
        }
        if (scene.replyToFirstFrame() < 0) {
            std::fprintf(stderr, "bench_journal_frames: round %d: the 100 entries were not shown\n", round);
            return 2;
        }
        const std::vector<double> frames = scene.scrollFrames();
        if (frames.size() < 20) {
            std::fprintf(stderr, "bench_journal_frames: round %d: the scroll did not reach the end\n", round);
            return 2;
        }
        if (round == 0)
            continue; // warm-up
        figures.add(floorMs, replyMs, frames);
    }

    const auto line = [](const char *what, const std::vector<double> &values, const char *unit) {
        bench::printSpread(what, values, unit);
    };
    bench::printSpreadHeading("The journal tab offscreen", rounds);
    line("first_frame_floor: start to its first frame", figures.floorTimes, "ms");
    line("page 1 of 10 entries: reply to the cards' first frame", figures.replyTimes, "ms");
    line("  ratio over the floor", figures.firstFrameRatios, "");
    line("scrolling 100 entries: median frame", figures.medianFrames, "ms");
    line("scrolling 100 entries: worst frame", figures.worstFrames, "ms");
    line("  ratio of the worst frame over the median", figures.worstRatios, "");
    bool within = bench::verdict("Page 1's reply to its cards' first frame over first_frame_floor",
                                 bench::median(figures.firstFrameRatios), firstFrameBound);
    within &= bench::verdict("The worst frame scrolling 100 journal entries over the median frame",
                             bench::median(figures.worstRatios), worstFrameBound);
    return within ? 0 : 1;
}
