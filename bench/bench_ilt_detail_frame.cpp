// From the arrival of an instructor-led course's detail reply to the first frame of its detail before
// enrolment, in one process, offscreen: the reply's bytes are decoded into the detail, the detail view
// model takes it, and the screen is built and drawn with its session and prerequisite cards. A course
// of 50 sessions and 50 prerequisites runs side by side with one of 1 session and 1 prerequisite (the
// floor). Prints the medians, their ratio and its verdict (bound 2; exits 1 past it).
//
//   bench_ilt_detail_frame [--rounds N]     N rounds after one warm-up round (default 15, at most 200)

#include "ScreenBench.h"
#include "course/CourseDetailViewModel.h"
#include "kit/JSONCoding.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

// The reply body of a detail with `sessions` sessions and `prerequisites` prerequisites.
QByteArray detailReply(int sessions, int prerequisites)
{
    CourseDetail detail;
    detail.id = 151;
    detail.name = QStringLiteral("Prerequisite class: safety leadership");
    detail.isAvailable = true;
    detail.startDate = QStringLiteral("2027-08-10");
    detail.endDate = QStringLiteral("2027-08-17");
    detail.instructors = QList<Instructor>{Instructor{2, QStringLiteral("Kwame Asante"), std::nullopt,
                                                      QStringLiteral("Warehouse safety officer.")}};
    QList<Prerequisite> needed;
    for (int i = 0; i < prerequisites; ++i) {
        Prerequisite prerequisite;
        prerequisite.id = i + 1;
        prerequisite.prerequisiteId = 1000 + i;
        prerequisite.isMandatory = i % 2 == 0;
        prerequisite.prerequisiteName = QStringLiteral("Prerequisite %1").arg(i + 1);
        prerequisite.status = QStringLiteral("Yet to start");
        needed.append(prerequisite);
    }
    detail.prerequisites = needed;
    for (int i = 0; i < sessions; ++i)
        detail.batchSessionSummary.append(
            ILTSession{QStringLiteral("Session %1").arg(i + 1),
                       QStringLiteral("2027-08-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                       QStringLiteral("08:00"), QStringLiteral("11:30"), std::nullopt, std::nullopt,
                       QStringLiteral("Oslo Training Centre"), std::nullopt, true});
    JSONEncoder encoder;
    encoder.keyEncodingStrategy = KeyEncodingStrategy::convertToSnakeCase;
    const Result<QByteArray, AnyError> bytes = encoder.encode(detail);
    return bytes.isSuccess() ? bytes.value() : QByteArray();
}

// Milliseconds from the reply's bytes to the first frame that shows the enrol button; negative when it
// takes more than 10 s or fails.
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
        phone.place(QStringLiteral("ILTCourseDetailsEnrollView.qml"),
                    {{QStringLiteral("viewModel"), QVariant::fromValue(&viewModel)},
                     {QStringLiteral("courseDetails"), QVariant::fromValue(detail.value())}});
    if (!item)
        return -1;
    return bench::frameWhen(phone.window, clock, [&] {
        return bench::findItem(item.get(), QStringLiteral("enrolButton")) != nullptr;
    });
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = bench::roundsOption(argc, argv, 15);
    // The description is a web view: the web engine starts before the application object.
    const bench::OffscreenRun run(argc, argv, bench::OffscreenRun::Web::engine);
    bench::PhoneWindow phone;

    const QByteArray large = detailReply(50, 50);
    const QByteArray small = detailReply(1, 1);
    if (large.isEmpty() || small.isEmpty())
        return 2;
    const std::optional<bench::SmallAndLarge> figures = bench::interleavedPair(
        rounds, [&] { return replyToFrame(phone, small); }, [&] { return replyToFrame(phone, large); });
    if (!figures)
        return 2;
    std::printf("50 sessions, 50 prerequisites, reply to first frame: %8.2f ms (median of %d)\n",
                figures->large, rounds);
    std::printf("1 session, 1 prerequisite, reply to first frame:     %8.2f ms (median of %d)\n",
                figures->small, rounds);
    figures->printRoundRatios("50 and 50 over 1 and 1");
    return bench::verdict("50 sessions and 50 prerequisites over 1 and 1", figures->ratio(), 2.0) ? 0 : 1;
}
