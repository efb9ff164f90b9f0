// The instructor-led tab's first frame after a page reply, offscreen through the real screen: from the
// reply's bytes (decoded here, as the reply step decodes them) to the first frame that shows its cards,
// for a page of 10 and one of 300 courses. The list makes only the cards on screen, so the 300-row
// reply must come within 2 times the 10-row one. The rounds run interleaved.
//
//   bench_ilt_browse_frame [--benchmark_repetitions=N]

#include "ScreenBench.h"
#include "api/ReplyEnvelopes.h"
#include "ilt/ILTCourses.h"
#include "ilt/InstructorLedCourseViewModel.h"
#include "kit/JSONCoding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

QJsonObject courseRecord(int i)
{
    QJsonObject course{
        {"id", 1000 + i},
        {"name", QStringLiteral("Field class %1: pallet handling on the warehouse floor").arg(i)},
        {"created_at", "2026-04-01T08:30:00.000000Z"},
        {"course_type", "instructor_led"},
        {"credit_score", i % 4 ? QStringLiteral("%1.5").arg(i % 3) : QStringLiteral("0")},
        {"course_start_date", "2027-09-02"},
        {"course_end_date", "2027-09-03"},
        {"is_attendee_limit_exceeded", i % 9 == 0},
        {"location", "Oslo Training Centre"},
        {"instructors", QJsonArray{"Kwame Asante", "Priya Raman"}}};
    return course;
}

QByteArray pageReply(int rows)
{
    QJsonArray data;
    for (int i = 0; i < rows; ++i)
        data.append(courseRecord(i));
    const QJsonObject page{{"data", data},
                           {"current_page", 1},
                           {"per_page", rows},
                           {"from", 1},
                           {"to", rows},
                           {"total", rows},
                           {"path", "https://mobile.example.com/api/mobile/browse-training"}};
    return QJsonDocument(QJsonObject{{"success", true}, {"result", page}}).toJson(QJsonDocument::Compact);
}

// The course list in a phone-sized offscreen window, over a view model the bench fills.
struct Scene {
    bench::PhoneWindow phone;
    InstructorLedCourseViewModel courses;
    std::unique_ptr<QQuickItem> list;

    bool make()
    {
        list = phone.placeType("ILTCourseView", QStringLiteral("qrc:/bench/IltBrowse.qml"),
                               {{QStringLiteral("viewModel"), QVariant::fromValue(&courses)},
                                {QStringLiteral("loadsOnAppear"), false}});
        return list != nullptr;
    }

    bool nextFrame() { return phone.nextFrame(); }

    QQuickItem *rows() const { return bench::findItem(list.get(), QStringLiteral("iltCourseRows")); }
};

Scene *scene = nullptr;

// Shows the reply's rows: decoded, handed to the list, and drawn.
bool showReply(const QByteArray &reply, int rows)
{
    auto decoded = bench::serverDecoder().decode<SuccessResponse<ILTCourseResult>>(reply);
    if (decoded.isFailure() || !decoded.value().result || decoded.value().result->data.size() != rows)
        return false;
    const QList<ILTCourses> courses = decoded.value().result->data;
    scene->courses.showForPreview(courses, InstructorLedCourseViewModel::ListViewState::success(courses));
    return scene->nextFrame();
}

void clearList()
{
    scene->courses.showForPreview({}, InstructorLedCourseViewModel::ListViewState::noData(QString()));
    scene->nextFrame();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void replyToFirstFrame(benchmark::State &state, int rows)
{
    const QByteArray reply = pageReply(rows);
    bench::timeIterations(
        state, clearList,
        [&]() -> const char * { return showReply(reply, rows) ? nullptr : "the page was not shown"; },
        []() -> const char * {
            return bench::findItem(scene->list.get(), QStringLiteral("iltBrowseCard0"))
                       ? nullptr
                       : "the first card was not made";
        });
}

void BM_ReplyToFirstFrame10(benchmark::State &state)
{
    replyToFirstFrame(state, 10);
}

void BM_ReplyToFirstFrame300(benchmark::State &state)
{
    replyToFirstFrame(state, 300);
}

BENCHMARK(BM_ReplyToFirstFrame10)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplyToFirstFrame300)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const bench::OffscreenRun run(argc, argv);
    Scene shared;
    scene = &shared;
    if (!shared.make())
        return 2;

    return bench::runOneRatio(argc, argv, "Instructor-led page reply to first frame",
                              "BM_ReplyToFirstFrame10", "10 rows", "BM_ReplyToFirstFrame300", "300 rows",
                              2.0);
}
