// Flicking a topic page's cards, offscreen: a list of 200 snippet cards (each with HTML text, two
// pictures and two videos) beside a list of 200 book cards, each flicked frame by frame over the same
// distance, in interleaved rounds. Prints the median frame of each, the per-round ratios and the
// verdict of snippets over books against its bound, 3 (exits 1 past it); and checks, by the list's
// counter, that each snippet's text was parsed once however often its card was made (exits 3 if not).
//
//   bench_topic_cards [--rounds N]     N rounds after one warm-up round (default 5, at most 200)

#include "BenchFigures.h"
#include "ScreenBench.h"
#include "topic/TopicLandingViewModels.h"

#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

constexpr int rows = 200;
// Each frame moves the list this far; the same number of frames for both lists.
constexpr qreal stepPoints = 120;
constexpr int frames = 160;

SnippetLandingData snippetPage()
{
    SnippetLandingData page;
    QList<SharedTopicSnippet> posts;
    for (int i = 0; i < rows; ++i) {
        auto post = std::make_shared<topic::Snippet>();
        post->id = 1000 + i;
        post->createdUserName = QStringLiteral("Colleague %1").arg(i + 1);
        post->createdAt = QStringLiteral("2026-01-12 09:00:00");
        post->description =
            QStringLiteral("<p>Tip %1: <b>check</b> the seal, then <a href=\"https://example.org/"
                           "%1\">read the guide</a> before the <i>next</i> load.</p><ul><li>One</li>"
                           "<li>Two</li></ul>")
                .arg(i + 1);
        post->likesCount = i % 7;
        post->tags = QList<QString>{QStringLiteral("cold chain"), QStringLiteral("loading bay")};
        QList<Materials> media;
        for (int m = 0; m < 4; ++m) {
            Materials entry;
            entry.order = m + 1;
            const bool picture = m % 2 == 0;
            entry.materialType = picture ? QStringLiteral("image") : QStringLiteral("video");
            entry.materialUrl = picture ? QStringLiteral("https://127.0.0.1:9/picture-%1.png").arg(m)
                                        : QStringLiteral("https://127.0.0.1:9/clip-%1.mp4").arg(m);
            if (!picture) {
                MaterialDetails details;
                details.source = VideoSource::upload;
                entry.materialDetails = details;
            }
            media.append(entry);
        }
        post->materials = media;
        posts.append(post);
    }
    page.data = posts;
    page.total = rows;
    return page;
}

TopicLandingBook bookPage()
{
    TopicLandingBook page;
    QList<TopicBookData> books;
    for (int i = 0; i < rows; ++i) {
        TopicBookData book;
        book.id = 2000 + i;
        book.name = QStringLiteral("Book %1 on the cold chain").arg(i + 1);
        book.categoryName = QStringLiteral("Customer care");
        book.imageUrl = QStringLiteral("https://127.0.0.1:9/cover-%1.png").arg(i);
        book.isAvailable = true;
        book.newStatus = i % 3 == 0;
        books.append(book);
    }
    page.data = books;
    page.total = rows;
    return page;
}

const QByteArray listDocument = R"(import QtQuick
import Velmora
ListView {
    id: view
    property var list
    property string kind
    model: list.rowsModel
    cacheBuffer: 0
    currentIndex: -1
    delegate: Loader {
        id: slot
        required property var model
        required property int index
        width: view.width
        sourceComponent: view.kind === "snippet" ? snippetCard : bookCard
        Component {
            id: snippetCard
            TopicLandingSnippetCardView {
                snippet: slot.model.snippet
                row: slot.index
                liked: slot.model.isLiked
                helpfulText: slot.model.helpfulText
                snippetVm: view.list
            }
        }
        Component {
            id: bookCard
            TopicLandingBooksCardView { book: slot.model.book }
        }
    }
}
)";

// The median frame, in milliseconds, while the list of `kind` is flicked `frames` frames down;
// negative on failure.
double medianFrame(bench::PhoneWindow &phone, QObject *list, const QString &kind)
{
    QQmlComponent component(&phone.engine);
    component.setData(listDocument, QUrl(QStringLiteral("qrc:/bench/TopicCardsList.qml")));
    const std::unique_ptr<QQuickItem> view = phone.place(
        component, {{QStringLiteral("list"), QVariant::fromValue(list)}, {QStringLiteral("kind"), kind}});
    if (!view || !phone.nextFrame())
        return -1;
    std::vector<double> times;
    QElapsedTimer clock;
    for (int frame = 0; frame < frames; ++frame) {
        clock.restart();
        view->setProperty("contentY", view->property("contentY").toReal() + stepPoints);
        if (!phone.nextFrame())
            return -1;
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return bench::median(times);
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = bench::roundsOption(argc, argv, 5);
    setvbuf(stdout, nullptr, _IONBF, 0);
    const bench::OffscreenRun run(argc, argv, bench::OffscreenRun::Web::engine);
    bench::PhoneWindow phone;

    TopicLandingSnippetViewModel snippets;
    snippets.setTagName(QStringLiteral("cold chain"));
    const SnippetLandingData snippetRows = snippetPage();
    snippets.setPageSource([&snippetRows](bool, int, TopicLandingSnippetViewModel::PageReply reply) {
        reply(Result<SnippetLandingData, ServiceError>::success(snippetRows), 200);
    });
    snippets.refreshStraight();
    TopicLandingBooksViewModel books;
    books.setTagName(QStringLiteral("cold chain"));
    const TopicLandingBook bookRows = bookPage();
    books.setPageSource([&bookRows](bool, int, TopicLandingBooksViewModel::PageReply reply) {
        reply(Result<TopicLandingBook, ServiceError>::success(bookRows), 200);
    });
    books.refreshStraight();
    if (!bench::waitFor(
            [&] { return snippets.snippetData().size() == rows && books.bookdata().size() == rows; })) {
        std::fprintf(stderr, "the lists did not fill\n");
        return 2;
    }

    const std::optional<bench::SmallAndLarge> medians = bench::interleavedPair(
        rounds, [&] { return medianFrame(phone, &books, QStringLiteral("book")); },
        [&] { return medianFrame(phone, &snippets, QStringLiteral("snippet")); });
    if (!medians)
        return 2;
    std::printf(
        "200 snippet cards (HTML, 2 pictures, 2 videos each), median frame: %8.2f ms (median of %d)\n",
        medians->large, rounds);
    std::printf(
        "200 book cards, median frame:                                      %8.2f ms (median of %d)\n",
        medians->small, rounds);
    medians->printRoundRatios("snippets over books");
    // Every round flicks the same rows again: each row's text must have been parsed once.
    const int parses = snippets.descriptionParses();
    const double rowsShown = (frames * stepPoints) / 100.0;
    std::printf("texts parsed: %d over %d rounds (each card made again each round)\n", parses, rounds + 1);
    if (parses <= 0 || parses > rows || double(parses) > rowsShown) {
        std::fprintf(stderr, "a row's text was parsed more than once\n");
        return 3;
    }
    return bench::verdict("snippet cards over book cards, median frame while flicking", medians->ratio(), 3.0)
               ? 0
               : 1;
}
