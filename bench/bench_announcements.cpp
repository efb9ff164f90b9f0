// The announcements, in one process, offscreen, each pair interleaved (bounds set before measuring):
// - from a preview reply's bytes (decoded) to the details' first frame, with a 20 KB description and a
//   picture against a 200-byte description; bound 3;
// - merging page 50 of the All list (10 rows onto 490, de-duplicated by id) against page 1; bound 2.
//
//   bench_announcements [--rounds N]     N rounds after one warm-up round (default 15, at most 200)

#include "ScreenBench.h"

#include "announcement/AnnouncementPreviewViewModel.h"
#include "announcement/AnnouncementViewModel.h"
#include "kit/JSONCoding.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

// A preview payload whose description is about `descriptionBytes` long, with a picture when asked.
QByteArray previewReply(int descriptionBytes, bool picture)
{
    QString description;
    while (description.size() < descriptionBytes)
        description +=
            QStringLiteral("<p>The <b>Oslo depot</b> is closed on Friday for the inventory count.</p>");
    description.truncate(descriptionBytes);
    QJsonObject preview{{"id", 40},
                        {"name", "Depot closed on Friday"},
                        {"description", description},
                        {"published_on", "2026-03-21"},
                        {"created_by", "Hanne Solberg"}};
    if (picture) {
        preview.insert("material_type", "image");
        preview.insert("material_url", "http://127.0.0.1:9/picture.png");
        preview.insert("material_details", QJsonObject{{"file_name", "picture.png"}});
    }
    return QJsonDocument(preview).toJson(QJsonDocument::Compact);
}

double replyToFrame(bench::PhoneWindow &phone, const QByteArray &reply)
{
    QElapsedTimer clock;
    clock.start();
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    Result<PreviewResult, AnyError> decoded = decoder.decode<PreviewResult>(reply);
    if (decoded.isFailure())
        return -1;
    AnnouncementPreviewViewModel viewModel;
    viewModel.showForPreview(AnnouncementPreviewViewModel::PreviewViewState::success(decoded.value()));
    const std::unique_ptr<QQuickItem> item =
        phone.place(QStringLiteral("AnnouncementsDatailsMainView.qml"),
                    {{QStringLiteral("detailsVm"), QVariant::fromValue(&viewModel)},
                     {QStringLiteral("loadsOnAppearing"), false},
                     {QStringLiteral("announcementId"), 40}});
    if (!item)
        return -1;
    return bench::frameWhen(phone.window, clock, [&] {
        return bench::findItem(item.get(), QStringLiteral("announcementTitle")) != nullptr;
    });
}

Announcement pageOf(int page)
{
    Announcement made;
    QList<AnnouncementData> rows;
    for (int i = 0; i < 10; ++i) {
        AnnouncementData row;
        row.id = qint64(page) * 10 + i;
        row.name = QStringLiteral("Announcement %1").arg(*row.id);
        row.description = QStringLiteral("The depot is closed on Friday.");
        row.publishedDate = QStringLiteral("2026-03-21");
        row.viewed = i % 2 == 0;
        rows.append(row);
    }
    made.data = rows;
    made.total = 1000;
    return made;
}

// Milliseconds to merge page `page` of the All list, the pages before it held.
double mergeOf(int page)
{
    AnnouncementViewModel model;
    model.all().setPageSource([](bool, int asked, AnnouncementList::PageReply reply) {
        reply(Result<Announcement, ServiceError>::success(pageOf(asked)), 200);
    });
    model.fetchData();
    for (int held = 1; held < page - 1; ++held)
        model.fetchmore();
    if (model.announcementData().size() != (page - 1) * 10 && page > 1)
        return -1;
    QElapsedTimer clock;
    clock.start();
    if (page == 1)
        model.fetchData();
    else
        model.fetchmore();
    const double elapsed = clock.nsecsElapsed() / 1e6;
    return model.announcementData().size() == page * 10 ? elapsed : -1;
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = bench::roundsOption(argc, argv, 15);
    setvbuf(stdout, nullptr, _IONBF, 0);
    const bench::OffscreenRun run(argc, argv, bench::OffscreenRun::Web::engine);
    bench::PhoneWindow phone;

    const QByteArray small = previewReply(200, false);
    const QByteArray large = previewReply(20 * 1024, true);
    const std::optional<bench::SmallAndLarge> frames = bench::interleavedPair(
        rounds, [&] { return replyToFrame(phone, small); }, [&] { return replyToFrame(phone, large); });
    const std::optional<bench::SmallAndLarge> merges = bench::interleavedPair(
        rounds, [] { return mergeOf(1); }, [] { return mergeOf(50); });
    if (!frames || !merges)
        return 2;
    std::printf("preview reply to first frame, 200-byte description: %8.2f ms (median of %d)\n",
                frames->small, rounds);
    std::printf("preview reply to first frame, 20 KB and a picture:  %8.2f ms\n", frames->large);
    frames->printRoundRatios("20 KB and a picture over 200 bytes");
    bench::verdict("20 KB and a picture over 200 bytes", frames->ratio(), 3);
    std::printf("merging page 1 of the All list:  %8.3f ms (median of %d)\n", merges->small, rounds);
    std::printf("merging page 50 of the All list: %8.3f ms\n", merges->large);
    merges->printRoundRatios("page 50 over page 1");
    bench::verdict("page 50 over page 1", merges->ratio(), 2);
    std::fflush(stdout);
    std::_Exit(0);
}
