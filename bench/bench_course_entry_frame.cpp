// From the arrival of a course detail reply to the first frame of the enrolled course screen, in one
// process, offscreen: the reply's bytes are decoded into the detail, the detail view model takes it,
// and the enrolled view is built and drawn with its unit list (the rows in view). A course of 100 units of
// 50 items each runs side by side with one of 5 units of 5 items (the floor); the large course should
// stay within twice the small one. Prints the medians and their ratio.
//
//   bench_course_entry_frame [--rounds N]     N rounds after one warm-up round (default 15, at most 200)

#include "ScreenBench.h"
#include "course/CourseDetailViewModel.h"
#include "course/CourseScreenSamples.h"
#include "kit/JSONCoding.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

// The reply body of a detail of `units` units with `items` items each, as the server sends it.
QByteArray detailReply(int units, int items)
{
    JSONEncoder encoder;
    encoder.keyEncodingStrategy = KeyEncodingStrategy::convertToSnakeCase;
    const Result<QByteArray, AnyError> bytes =
        encoder.encode(CourseScreenSamples::detail(true, true, units, items));
    return bytes.isSuccess() ? bytes.value() : QByteArray();
}

// Milliseconds from the reply's bytes to the first frame in which the enrolled view shows its unit list;
// negative when it takes more than 10 s or fails.
double replyToFrame(bench::PhoneWindow &phone, const QByteArray &reply)
{
    QElapsedTimer clock;
    clock.start();
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    Result<CourseDetail, AnyError> detail = decoder.decode<CourseDetail>(reply);
    if (detail.isFailure())
        return -1;
    CourseDetailViewModel viewModel;
    viewModel.showForPreview(CourseDetailViewModel::DetailState::success(detail.value()));
    const std::unique_ptr<QQuickItem> item =
        phone.place(QStringLiteral("MyCourseDetailView.qml"),
                    {{QStringLiteral("viewModel"), QVariant::fromValue(&viewModel)}});
    if (!item)
        return -1;
    return bench::frameWhen(phone.window, clock,
                            [&] { return bench::findItem(item.get(), QStringLiteral("unit0")) != nullptr; });
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = bench::roundsOption(argc, argv, 15);
    // The about tab's web views need the web engine started before the application object.
    const bench::OffscreenRun run(argc, argv, bench::OffscreenRun::Web::engine);
    bench::PhoneWindow phone;

    const QByteArray large = detailReply(100, 50);
    const QByteArray small = detailReply(5, 5);
    if (large.isEmpty() || small.isEmpty())
        return 2;
    const std::optional<bench::SmallAndLarge> figures = bench::interleavedPair(
        rounds, [&] { return replyToFrame(phone, small); }, [&] { return replyToFrame(phone, large); });
    if (!figures)
        return 2;
    std::printf("100 units x 50 items, reply to first frame: %8.2f ms (median of %d)\n", figures->large,
                rounds);
    std::printf("5 units x 5 items, reply to first frame:    %8.2f ms (median of %d)\n", figures->small,
                rounds);
    return bench::verdict("100 units x 50 items over 5 units x 5 items", figures->ratio(), 2.0) ? 0 : 1;
}
