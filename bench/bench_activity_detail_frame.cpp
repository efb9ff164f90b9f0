// An activity to-do's detail, offscreen, in one process. First, from the arrival of the details reply
// to the first frame of the detail page: the reply's bytes are decoded into the details, the detail
// view model takes them, and the page is built and drawn with its knowledge areas and the attachment
// rows in view;
// an activity of 60 attachments and 40 knowledge areas runs side by side with one of 1 and 1 (the
// floor). Then the attachments' prefetch against the demo server: 60 documents beside 1, each round
// into a fresh documents folder. Prints the medians and their ratios.
//
//   bench_activity_detail_frame [--rounds N]     N rounds after one warm-up round (default 15, at most 200)

#include "DemoServerProcess.h"
#include "ScreenBench.h"
#include "course/DownloadService.h"
#include "kit/JSONCoding.h"
#include "todo/TodoActivityAttachments.h"
#include "todo/TodoDetailsViewModel.h"

#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

// An activity waiting for its proof, with `materials` document attachments (served by `origin`) and
// `areas` knowledge areas.
TodoDetailsData activity(int materials, int areas, const QString &origin)
{
    TodoDetailsData details;
    details.id = 1037;
    details.title = QStringLiteral("Log your first ten calls");
    details.description = QStringLiteral("<p>Log your <b>first ten calls</b> and attach the notes.</p>");
    details.dueDate = QStringLiteral("2026-12-31");
    details.priority = ToDoPriority::one;
    details.assignedBy = StringOrArray{{QStringLiteral("Ravi Menon")}};
    details.isCompleted = false;
    details.isProofOfCompletionRequired = true;
    QList<knowledgeAreaData> knowledge;
    for (int i = 0; i < areas; ++i)
        knowledge.append({i + 1, QStringLiteral("Knowledge area %1").arg(i + 1), {}});
    details.knowledgeArea = knowledge;
    QList<Material> attached;
    for (int i = 0; i < materials; ++i) {
        Material material;
        material.id = 9000 + i;
        material.name = QStringLiteral("Call notes %1.pdf").arg(i + 1);
        material.type = MaterialType::document;
        material.extension = MaterialExtension::pdf;
        material.uploadedOn = QStringLiteral("2026-03-02");
        // One address each: the download service keeps one file per address.
        material.url = origin + QStringLiteral("/storage/course-media/handbook.pdf?copy=%1").arg(i + 1);
        material.details = MaterialDetails{};
        material.details->fileName = QStringLiteral("call-notes-%1.pdf").arg(i + 1);
        attached.append(material);
    }
    details.materials = attached;
    return details;
}

QByteArray reply(const TodoDetailsData &details)
{
    TodoDetaislModel model;
    model.result = details;
    JSONEncoder encoder;
    encoder.keyEncodingStrategy = KeyEncodingStrategy::convertToSnakeCase;
    const Result<QByteArray, AnyError> bytes = encoder.encode(model);
    return bytes.isSuccess() ? bytes.value() : QByteArray();
}

// Milliseconds from the reply's bytes to the first frame of the page: its title on screen and its
// attachment rows made (those in view; the page makes no others); negative when it takes more than
// 10 s or fails.
double replyToFrame(bench::PhoneWindow &phone, const QByteArray &bytes)
{
    QElapsedTimer clock;
    clock.start();
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    Result<TodoDetaislModel, AnyError> decoded = decoder.decode<TodoDetaislModel>(bytes);
    if (decoded.isFailure() || !decoded.value().result)
        return -1;
    TodoDetailsViewModel viewModel;
    viewModel.handleResult(*decoded.value().result);
    const std::unique_ptr<QQuickItem> item =
        phone.place(QStringLiteral("TodoActivityDetailView.qml"),
                    {{QStringLiteral("todoDetailVm"), QVariant::fromValue(&viewModel)}});
    if (!item)
        return -1;
    return bench::frameWhen(phone.window, clock, [&] {
        return bench::onScreen(bench::findItem(item.get(), QStringLiteral("activityTitle")), phone.window) &&
               bench::findItem(item.get(), QStringLiteral("attachmentRow0")) != nullptr;
    });
}

// Milliseconds for the prefetch of every document of `details` into a fresh documents folder;
// negative when one fails or it takes more than 30 s.
double prefetch(const TodoDetailsData &details, const QString &dataFolder)
{
    QDir(dataFolder).removeRecursively();
    QDir().mkpath(dataFolder);
    TodoDetailsViewModel viewModel;
    viewModel.handleResult(details);
    TodoActivityAttachments attachments;
    attachments.setTodoDetailVm(&viewModel);
    const int count = int(details.materials->size());
    QElapsedTimer clock;
    clock.start();
    attachments.prefetch();
    QEventLoop loop;
    const auto done = [&] {
        for (int i = 0; i < count; ++i)
            if (!attachments.documentOf(i))
                return false;
        return true;
    };
    QObject::connect(&attachments, &TodoActivityAttachments::rowsChanged, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done() ? static_cast<double>(clock.nsecsElapsed()) / 1e6 : -1;
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = bench::roundsOption(argc, argv, 15);
    QTemporaryDir folder;
    qputenv("XDG_DATA_HOME", folder.filePath(QStringLiteral("data")).toUtf8());
    // The description is a web view: the web engine starts before the application object.
    const bench::OffscreenRun run(argc, argv, bench::OffscreenRun::Web::engine);

    DemoServerProcess server;
    QString error;
    if (!server.start(&error) || !server.useForApp(&error)) {
        std::fprintf(stderr, "demo server: %s\n", qPrintable(error));
        return 2;
    }
    const QString documents = DownloadService::folder(DownloadService::Target::documents);

    bench::PhoneWindow phone;

    // The page's own prefetch goes to a port that refuses at once, so that it never meets the
    // prefetch measured below.
    const QString nowhere = QStringLiteral("https://127.0.0.1:9");
    const QByteArray large = reply(activity(60, 40, nowhere));
    const QByteArray small = reply(activity(1, 1, nowhere));
    const TodoDetailsData largeActivity = activity(60, 40, server.baseUrl());
    const TodoDetailsData smallActivity = activity(1, 1, server.baseUrl());
    if (large.isEmpty() || small.isEmpty())
        return 2;
    std::vector<double> largeFrames, smallFrames, largeFetches, smallFetches;
    for (int round = 0; round <= rounds; ++round) {
        const double smallMs = replyToFrame(phone, small);
        const double largeMs = replyToFrame(phone, large);
        const double smallFetch = prefetch(smallActivity, documents);
        const double largeFetch = prefetch(largeActivity, documents);
        if (smallMs < 0 || largeMs < 0 || smallFetch < 0 || largeFetch < 0) {
            std::fprintf(stderr, "no frame or no files in round %d\n", round);
            return 2;
        }
        if (round == 0)
            continue; // warm-up
        largeFrames.push_back(largeMs);
        smallFrames.push_back(smallMs);
        largeFetches.push_back(largeFetch);
        smallFetches.push_back(smallFetch);
    }
    const double largeFrame = bench::median(largeFrames);
    const double smallFrame = bench::median(smallFrames);
    const double largeFetch = bench::median(largeFetches);
    const double smallFetch = bench::median(smallFetches);
    std::printf("60 attachments, 40 knowledge areas, reply to first frame: %8.2f ms (median of %d)\n",
                largeFrame, rounds);
    std::printf("1 attachment, 1 knowledge area, reply to first frame:    %8.2f ms (median of %d)\n",
                smallFrame, rounds);
    const bool within = bench::verdict("Frame of 60 attachments and 40 areas over 1 and 1",
                                       smallFrame > 0 ? largeFrame / smallFrame : 0.0, 3.0);
    std::printf("prefetch of 60 documents: %8.2f ms, of 1: %8.2f ms (medians of %d)\n", largeFetch,
                smallFetch, rounds);
    std::printf("prefetch ratio %.2f\n", smallFetch > 0 ? largeFetch / smallFetch : 0.0);
    return within ? 0 : 1;
}
