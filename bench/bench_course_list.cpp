// The course list's costs, offscreen through the real screen: from a page reply's bytes (decoded
// here, as the reply step decodes them) to the first frame that shows its cards, for a page of 16 and
// one of 320 courses; and a scroll, a screen at a time with a frame at each step, through 320 cards.
// The list makes only the cards on screen, so the 320-row reply must come within 3 times the 16-row
// one (the rest is the decode, which grows with the rows). The rounds run interleaved.
//
//   bench_course_list [--benchmark_repetitions=N]

#include "ScreenBench.h"
#include "api/ReplyEnvelopes.h"
#include "course/Course.h"
#include "course/CoursesViewModel.h"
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
    static const char *const levels[] = {"Beginner", "Intermediate", "Advanced"};
    QJsonObject course{{"id", 1000 + i},
                       {"name", QStringLiteral("Course %1: handling complaints on the phone").arg(i)},
                       {"created_at", "2026-03-01T08:30:00.000000Z"},
                       {"category", QStringLiteral("Category %1").arg(i % 6)},
                       {"level", QString::fromLatin1(levels[i % 3])},
                       {"access_right", "open"},
                       {"is_published", true},
                       {"is_archived", i % 11 == 0},
                       {"is_overdue_course", i % 13 == 0},
                       {"new_status", i % 4 == 0},
                       {"type", i % 3 ? "self_paced" : "instructor_led"},
                       {"credit_score", i % 5 ? QStringLiteral("%1.5").arg(i % 4) : QStringLiteral("0")},
                       {"order", i}};
    if (i % 7)
        course.insert(QStringLiteral("status"), i % 3);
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
                           {"path", "https://mobile.example.com/api/mobile/courses"}};
    return QJsonDocument(QJsonObject{{"success", true}, {"result", page}}).toJson(QJsonDocument::Compact);
}

// The course list in a phone-sized offscreen window, over a view model the bench fills.
struct Scene {
    bench::PhoneWindow phone;
    CoursesViewModel courses{CourseStatus::all};
    std::unique_ptr<QQuickItem> list;

    bool make()
    {
        list = phone.placeType("CoursesView", QStringLiteral("qrc:/bench/CourseList.qml"),
                               {{QStringLiteral("viewModel"), QVariant::fromValue(&courses)},
                                {QStringLiteral("loadsOnAppear"), false}});
        return list != nullptr;
    }

    bool nextFrame() { return phone.nextFrame(); }

    QQuickItem *rows() const { return bench::findItem(list.get(), QStringLiteral("courseRows")); }
};

Scene *scene = nullptr;

// Shows the reply's rows: decoded, handed to the list, and drawn.
bool showReply(const QByteArray &reply, int rows)
{
    auto decoded = bench::serverDecoder().decode<SuccessResponse<CourseResult>>(reply);
    if (decoded.isFailure() || !decoded.value().result || decoded.value().result->data.size() != rows)
        return false;
    const QList<Course> courses = decoded.value().result->data;
    scene->courses.showForPreview(courses, CoursesViewModel::CoursesViewState::success(courses));
    return scene->nextFrame();
}

void clearList()
{
    scene->courses.showForPreview({}, CoursesViewModel::CoursesViewState::noData(QString()));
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
            return bench::findItem(scene->list.get(), QStringLiteral("courseItem0"))
                       ? nullptr
                       : "the first card was not made";
        });
}

void BM_ReplyToFirstFrame16(benchmark::State &state)
{
    replyToFirstFrame(state, 16);
}

void BM_ReplyToFirstFrame320(benchmark::State &state)
{
    replyToFirstFrame(state, 320);
}

void BM_Scroll320(benchmark::State &state)
{
    const QByteArray reply = pageReply(320);
    for (auto _ : state) {
        clearList();
        if (!showReply(reply, 320)) {
            state.SkipWithError("the page was not shown");
            break;
        }
        QQuickItem *rows = scene->rows();
        rows->setProperty("contentY",
                          rows->property("originY").toReal() - rows->property("topMargin").toReal());
        scene->nextFrame();
        const auto start = std::chrono::steady_clock::now();
        int steps = 0;
        for (;;) {
            if (rows->property("atYEnd").toBool())
                break;
            rows->setProperty("contentY", rows->property("contentY").toReal() + rows->height());
            if (!scene->nextFrame() || ++steps > 2000) {
                state.SkipWithError("the scroll did not reach the end");
                return;
            }
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!bench::findItem(scene->list.get(), QStringLiteral("courseItem319"))) {
            state.SkipWithError("the last card was not made");
            break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

BENCHMARK(BM_ReplyToFirstFrame16)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplyToFirstFrame320)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Scroll320)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const bench::OffscreenRun run(argc, argv);
    Scene shared;
    scene = &shared;
    if (!shared.make())
        return 2;

    bench::MedianReporter reporter;
    if (!bench::runInterleaved(argc, argv, "--benchmark_repetitions=9", reporter))
        return 1;
    bench::printRatio(reporter, "Course page reply to first frame", "BM_ReplyToFirstFrame16", "16 rows",
                      "BM_ReplyToFirstFrame320", "320 rows", 3.0);
    std::printf("Scroll through 320 course cards a screen at a time, median: %.1f ms\n",
                reporter.median("BM_Scroll320"));
    benchmark::Shutdown();
    return 0;
}
