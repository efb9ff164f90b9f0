// From the arrival of a book preview reply to the first frame of the book reader, in one process,
// offscreen: the reply's bytes are decoded into the book, the view model builds its rows, and the
// reader is built and drawn on its about page. A book of 50 units of 40 items runs side by side with
// one of 2 units of 3 items (the floor); the large book should stay within three times the small one.
// Then the median of one selection change (the key's row, the position and the two flags), large book
// against small. Prints the medians and their ratios.
//
//   bench_book_reader_frame [--rounds N]     N rounds after one warm-up round (default 15, at most 200)

#include "ScreenBench.h"

#include "book/BookPreviewViewModel.h"
#include "kit/JSONCoding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

// The reply payload of a book of `units` units of `items` items, each with a text and a document.
QByteArray bookReply(int units, int items)
{
    QJsonArray structure;
    for (int u = 0; u < units; ++u) {
        QJsonArray secondaries;
        for (int i = 0; i < items; ++i) {
            const int id = u * 1000 + i;
            secondaries.append(QJsonObject{
                {"book_structure_secondary_id", id},
                {"book_content",
                 QJsonObject{{"name", QStringLiteral("Item %1.%2").arg(u).arg(i)},
                             {"materials", QJsonArray{QJsonObject{{"content_material_id", id * 2},
                                                                  {"type", "text"},
                                                                  {"url", "<p>Text</p>"}},
                                                      QJsonObject{{"content_material_id", id * 2 + 1},
                                                                  {"type", "document"},
                                                                  {"url", "/storage/notes.pdf"}}}}}}});
        }
        structure.append(QJsonObject{{"book_structure_primary_id", u},
                                     {"is_available", true},
                                     {"book_section", QJsonObject{{"name", QStringLiteral("Unit %1").arg(u)},
                                                                  {"description", "<p>Unit</p>"},
                                                                  {"secondaries", secondaries}}}});
    }
    const QJsonObject book{{"id", 1},
                           {"name", "A book"},
                           {"description", "<p>About</p>"},
                           {"tags", QJsonArray{QJsonObject{{"tag", "one"}}}},
                           {"structure", structure}};
    return QJsonDocument(book).toJson(QJsonDocument::Compact);
}

std::optional<BooksDetailsData> decoded(const QByteArray &reply)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    Result<BooksDetailsData, AnyError> book = decoder.decode<BooksDetailsData>(reply);
    if (book.isFailure())
        return std::nullopt;
    return book.value();
}

// Milliseconds from the reply's bytes to the first frame showing the about page; negative on failure.
double replyToFrame(bench::PhoneWindow &phone, const QByteArray &reply)
{
    QElapsedTimer clock;
    clock.start();
    const std::optional<BooksDetailsData> book = decoded(reply);
    if (!book)
        return -1;
    BookPreviewViewModel viewModel;
    viewModel.formatData(*book);
    viewModel.handleResult(*book);
    const std::unique_ptr<QQuickItem> item =
        phone.place(QStringLiteral("BooksDetailsView.qml"),
                    {{QStringLiteral("bookPreviewViewModel"), QVariant::fromValue(&viewModel)}});
    if (!item)
        return -1;
    return bench::frameWhen(phone.window, clock, [&] {
        return bench::findItem(item.get(), QStringLiteral("bookAboutView")) != nullptr;
    });
}

// Nanoseconds of one selection change, the median over every page of the book in a scattered order.
double selectionChange(const QByteArray &reply)
{
    const std::optional<BooksDetailsData> book = decoded(reply);
    BookPreviewViewModel viewModel;
    viewModel.formatData(*book);
    const qint64 pages = viewModel.EditedBooksDate().size() + 1;
    std::vector<double> times;
    for (qint64 step = 0; step < std::max<qint64>(pages, 200); ++step) {
        const qint64 key = (step * 7919) % pages - 1;
        QElapsedTimer clock;
        clock.start();
        viewModel.selectionChanged(key);
        times.push_back(double(clock.nsecsElapsed()));
    }
    return bench::median(times);
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = bench::roundsOption(argc, argv, 15);
    setvbuf(stdout, nullptr, _IONBF, 0);
    const bench::OffscreenRun run(argc, argv, bench::OffscreenRun::Web::engine);
    bench::PhoneWindow phone;

    const QByteArray large = bookReply(50, 40);
    const QByteArray small = bookReply(2, 3);
    std::vector<double> largeTimes;
    std::vector<double> smallTimes;
    std::vector<double> largeSelections;
    std::vector<double> smallSelections;
    for (int round = 0; round <= rounds; ++round) {
        const double smallMs = replyToFrame(phone, small);
        const double largeMs = replyToFrame(phone, large);
        const double smallNs = selectionChange(small);
        const double largeNs = selectionChange(large);
        if (smallMs < 0 || largeMs < 0) {
            std::fprintf(stderr, "no frame in round %d\n", round);
            return 2;
        }
        std::printf("round %d: small %.1f ms, large %.1f ms\n", round, smallMs, largeMs);
        if (round == 0)
            continue; // warm-up
        largeTimes.push_back(largeMs);
        smallTimes.push_back(smallMs);
        largeSelections.push_back(largeNs);
        smallSelections.push_back(smallNs);
    }
    const double largeMedian = bench::median(largeTimes);
    const double smallMedian = bench::median(smallTimes);
    const double ratio = smallMedian > 0 ? largeMedian / smallMedian : 0.0;
    const double largeSelection = bench::median(largeSelections);
    const double smallSelection = bench::median(smallSelections);
    std::printf("50 units x 40 items, reply to first frame: %8.2f ms (median of %d)\n", largeMedian, rounds);
    std::printf("2 units x 3 items, reply to first frame:   %8.2f ms (median of %d)\n", smallMedian, rounds);
    const bool within = bench::verdict("50 units x 40 items over 2 units x 3 items", ratio, 3.0);
    std::printf("selection change: large %.0f ns, small %.0f ns, ratio %.2f\n", largeSelection,
                smallSelection, smallSelection > 0 ? largeSelection / smallSelection : 0.0);
    // The web pages of the readers' descriptions may still be loading: leave without tearing them down.
    std::fflush(stdout);
    std::_Exit(within ? 0 : 1);
}
