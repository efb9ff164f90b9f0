// The to-do forms' lists. Decoding: an assigner list of 2,000 people and a course picker reply of
// 1,000 courses, each against parsing the same bytes into a QJsonDocument (the floor). The duplicate
// check of a typed tag against 5,000 offered tags beside 50: the check walks the offered tags once,
// so the ratio stays at or below the 100 of the lists' sizes (the fixed cost of a call weighs more
// in the short walk).

#include "BenchFigures.h"
#include "todo/FilterSearch.h"
#include "todo/TodoCourses.h"
#include "todo/TodoKnowledgeAreaTagViewModal.h"

#include <benchmark/benchmark.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

const QByteArray &assignerBytes()
{
    static const QByteArray bytes = [] {
        QJsonArray people;
        for (int id = 1; id <= 2000; ++id)
            people.append(QJsonObject{{"id", id},
                                      {"name", QStringLiteral("Assigner number %1").arg(id)},
                                      {"email", QStringLiteral("assigner%1@fjordline.example").arg(id)}});
        return QJsonDocument(QJsonObject{{"assigned_by", people}}).toJson(QJsonDocument::Compact);
    }();
    return bytes;
}

const QByteArray &courseBytes()
{
    static const QByteArray bytes = [] {
        QJsonArray courses;
        for (int id = 1; id <= 1000; ++id) {
            QJsonObject course{
                {"id", id},
                {"name", QStringLiteral("Course number %1, step by step").arg(id)},
                {"image", QStringLiteral("/storage/course-images/%1.png").arg(id)},
                {"access_right", "open"},
                {"image_url", QStringLiteral("https://demo.example/storage/%1.png").arg(id)},
                {"image_url_small", QStringLiteral("https://demo.example/storage/%1-s.png").arg(id)}};
            // Available, not available and unmarked, as the picker sees them.
            if (id % 3 != 2)
                course.insert("is_available", id % 3 == 0);
            courses.append(course);
        }
        return QJsonDocument(courses).toJson(QJsonDocument::Compact);
    }();
    return bytes;
}

template <class Record> void decode(benchmark::State &state, const QByteArray &bytes)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    for (auto _ : state) {
        const Result<Record, AnyError> decoded = decoder.decode<Record>(bytes);
        if (!decoded.isSuccess()) {
            state.SkipWithError("the reply did not decode");
            break;
        }
        benchmark::DoNotOptimize(decoded.value());
    }
}

void parse(benchmark::State &state, const QByteArray &bytes)
{
    for (auto _ : state) {
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(document.isNull());
    }
}

void BM_ParseAssigners(benchmark::State &state)
{
    parse(state, assignerBytes());
}
void BM_DecodeAssigners(benchmark::State &state)
{
    decode<FilterSearch>(state, assignerBytes());
}
void BM_ParseCourses(benchmark::State &state)
{
    parse(state, courseBytes());
}
void BM_DecodeCourses(benchmark::State &state)
{
    decode<QList<TodoCourses>>(state, courseBytes());
}

void checkAgainst(benchmark::State &state, int offered)
{
    TodoKnowledgeAreaTagViewModal tags;
    QList<TodoKnowledgeAreaTag> all;
    for (int id = 1; id <= offered; ++id)
        all.append(TodoKnowledgeAreaTag{id, QStringLiteral("Knowledge area %1").arg(id)});
    tags.setAllTags(all);
    // A name that is not offered: the whole list is walked.
    const QString typed = QStringLiteral("Knowledge area 0");
    for (auto _ : state)
        benchmark::DoNotOptimize(tags.checkDuplicates(typed));
}

void BM_CheckDuplicates50(benchmark::State &state)
{
    checkAgainst(state, 50);
}
void BM_CheckDuplicates5000(benchmark::State &state)
{
    checkAgainst(state, 5000);
}

} // namespace

BENCHMARK(BM_ParseAssigners)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeAssigners)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseCourses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeCourses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckDuplicates50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckDuplicates5000)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    if (!bench::initialiseInterleaved(argc, argv, {"--benchmark_repetitions=9"}))
        return 1;
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double parseAssigners = reporter.median("BM_ParseAssigners");
    const double parseCourses = reporter.median("BM_ParseCourses");
    if (parseAssigners > 0)
        std::printf("Decode of 2,000 assigners against parsing them: ratio %.2f\n",
                    reporter.median("BM_DecodeAssigners") / parseAssigners);
    if (parseCourses > 0)
        std::printf("Decode of 1,000 picker courses against parsing them: ratio %.2f\n",
                    reporter.median("BM_DecodeCourses") / parseCourses);
    const double few = reporter.median("BM_CheckDuplicates50");
    if (few > 0)
        std::printf("Duplicate check against 5,000 tags beside 50: ratio %.1f (linear: at most 100)\n",
                    reporter.median("BM_CheckDuplicates5000") / few);
    benchmark::Shutdown();
    return 0;
}
