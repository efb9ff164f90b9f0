// The enrolled instructor-led detail, in one process, offscreen, through the screens:
// - from the detail reply's bytes to the first frame of the learn tab's unit cards, a class of 100
//   units beside one of 5 (the floor);
// - from a unit reply's bytes to the first frame of its open card's timeline, a unit of 200 items
//   beside one of 5.
// Prints the medians, the per-round ratios and each ratio's verdict against its bound, 2 (exits 1 when
// either is past it).
//
//   bench_ilt_enrolled_frame [--rounds N]     N rounds after one warm-up round (default 15, at most 200)

#include "ScreenBench.h"
#include "course/CourseDetailViewModel.h"
#include "kit/JSONCoding.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

CourseDetail enrolledClass(int units)
{
    CourseDetail detail;
    detail.id = 159;
    detail.name = QStringLiteral("Field class 6: pallet handling");
    detail.enrollmentType = QStringLiteral("self");
    detail.isLockedCourse = false;
    detail.hasLearningPathPrerequisite = false;
    for (int i = 0; i < units; ++i)
        detail.structurePrimaryList.append(Primary::make(
            5000 + i, i + 1, 4, i == 0, QStringLiteral("Unit %1 of the class").arg(i + 1), i % 3 == 0));
    return detail;
}

template <class Record> QByteArray replyOf(const Record &record)
{
    JSONEncoder encoder;
    encoder.keyEncodingStrategy = KeyEncodingStrategy::convertToSnakeCase;
    const Result<QByteArray, AnyError> bytes = encoder.encode(record);
    return bytes.isSuccess() ? bytes.value() : QByteArray();
}

QByteArray unitReply(int items)
{
    PrimaryDetail unit;
    unit.structurePrimaryId = 5000;
    unit.isAvailable = true;
    for (int i = 0; i < items; ++i) {
        Secondary item;
        item.structureSecondaryId = 90000 + i;
        item.order = i + 1;
        item.type = SecondaryType::content;
        SecondaryContent content;
        content.name = QStringLiteral("Item %1, a reading of the class").arg(i + 1);
        content.isCompleted = i % 2 == 0;
        item.content = content;
        unit.secondaries.append(item);
    }
    return replyOf(unit);
}

template <class Record> std::optional<Record> decoded(const QByteArray &reply)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    Result<Record, AnyError> record = decoder.decode<Record>(reply);
    if (record.isFailure())
        return std::nullopt;
    return record.value();
}

// Milliseconds from the detail reply's bytes to the first frame that shows the first unit card.
double detailToFrame(bench::PhoneWindow &phone, const QByteArray &reply)
{
    QElapsedTimer clock;
    clock.start();
    const std::optional<CourseDetail> detail = decoded<CourseDetail>(reply);
    if (!detail)
        return -1;
    CourseDetailViewModel viewModel;
    viewModel.showForPreview(CourseDetailViewModel::DetailState::success(*detail));
    const std::unique_ptr<QQuickItem> item =
        phone.place(QStringLiteral("ILTCourseDetailsEnrolledView.qml"),
                    {{QStringLiteral("viewModel"), QVariant::fromValue(&viewModel)},
                     {QStringLiteral("courseDetails"), QVariant::fromValue(*detail)}});
    if (!item)
        return -1;
    return bench::frameWhen(phone.window, clock, [&] {
        return bench::onScreen(bench::findItem(item.get(), QStringLiteral("unit0")), phone.window);
    });
}

// Milliseconds from a unit reply's bytes to the first frame that shows its first timeline row, on a
// screen already showing the class.
double unitToFrame(bench::PhoneWindow &phone, const QByteArray &detailBytes, const QByteArray &reply)
{
    const std::optional<CourseDetail> detail = decoded<CourseDetail>(detailBytes);
    if (!detail)
        return -1;
    CourseDetailViewModel viewModel;
    viewModel.showForPreview(CourseDetailViewModel::DetailState::success(*detail));
    viewModel.setSelectedPrimaryIndex(0);
    viewModel.showUnitForPreview(CourseDetailViewModel::PrimaryState::loading());
    const std::unique_ptr<QQuickItem> item =
        phone.place(QStringLiteral("ILTCourseDetailsEnrolledView.qml"),
                    {{QStringLiteral("viewModel"), QVariant::fromValue(&viewModel)},
                     {QStringLiteral("courseDetails"), QVariant::fromValue(*detail)}});
    if (!item || !bench::waitFor([&] { return bench::findItem(item.get(), QStringLiteral("unitLoading")); }))
        return -1;
    QElapsedTimer clock;
    clock.start();
    const std::optional<PrimaryDetail> unit = decoded<PrimaryDetail>(reply);
    if (!unit)
        return -1;
    viewModel.showUnitForPreview(CourseDetailViewModel::PrimaryState::success(*unit));
    return bench::frameWhen(phone.window, clock, [&] {
        return bench::onScreen(bench::findItem(item.get(), QStringLiteral("item0")), phone.window);
    });
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = bench::roundsOption(argc, argv, 15);
    const bench::OffscreenRun run(argc, argv, bench::OffscreenRun::Web::engine);
    bench::PhoneWindow phone;

    const QByteArray largeDetail = replyOf(enrolledClass(100));
    const QByteArray smallDetail = replyOf(enrolledClass(5));
    const QByteArray largeUnit = unitReply(200);
    const QByteArray smallUnit = unitReply(5);
    if (largeDetail.isEmpty() || smallDetail.isEmpty() || largeUnit.isEmpty() || smallUnit.isEmpty())
        return 2;
    const std::optional<bench::SmallAndLarge> detail = bench::interleavedPair(
        rounds, [&] { return detailToFrame(phone, smallDetail); },
        [&] { return detailToFrame(phone, largeDetail); });
    const std::optional<bench::SmallAndLarge> unit = bench::interleavedPair(
        rounds, [&] { return unitToFrame(phone, smallDetail, smallUnit); },
        [&] { return unitToFrame(phone, smallDetail, largeUnit); });
    if (!detail || !unit)
        return 2;
    std::printf("100 units, detail reply to first frame: %8.2f ms (median of %d)\n", detail->large, rounds);
    std::printf("5 units, detail reply to first frame:   %8.2f ms (median of %d)\n", detail->small, rounds);
    detail->printRoundRatios("100 units over 5");
    std::printf("200 items, unit reply to timeline:      %8.2f ms (median of %d)\n", unit->large, rounds);
    std::printf("5 items, unit reply to timeline:        %8.2f ms (median of %d)\n", unit->small, rounds);
    unit->printRoundRatios("200 items over 5");
    const bool detailWithin =
        bench::verdict("100 units over 5, detail reply to first frame", detail->ratio(), 2.0);
    const bool unitWithin = bench::verdict("200 items over 5, unit reply to timeline", unit->ratio(), 2.0);
    return detailWithin && unitWithin ? 0 : 1;
}
