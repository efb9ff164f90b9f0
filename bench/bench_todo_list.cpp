// The to-do list's two costs. Decoding: one reply page of 1,000 to-dos with every field, against
// parsing the same bytes into a QJsonDocument (the floor: the decode cannot be cheaper than reading the
// JSON). Paging: 200 pages of 20 to-dos, one row in ten repeating a row of the page before, appended
// with the completed list's de-duplication (rows without an id counting as one id) and a view listening;
// the append of page 200 against the append of page 2 of the same list. A ratio far above 1 means an
// append that grows with the rows already held.

#include "BenchFigures.h"
#include "todo/TodoData.h"
#include "todo/TodoRowsModel.h"
#include "ui/Pager.h"

#include <benchmark/benchmark.h>

#include <QJsonDocument>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

QJsonObject todoObject(qint64 id)
{
    return QJsonObject{{"id", id},
                       {"type", "todo_learning_activity"},
                       {"due_date", "2024-05-01"},
                       {"priority", int(id % 3)},
                       {"assigned_by", "Ravi Menon, Lucía Ortega"},
                       {"assigned_user_id", 2},
                       {"is_assigned_by_logged_in_user", false},
                       {"is_mandatory", true},
                       {"learning_path_id", 51},
                       {"learning_path_name", "New starter path"},
                       {"title", QStringLiteral("Shadow a senior on the phones, part %1").arg(id)},
                       {"type_id", 3},
                       {"course_id", 102},
                       {"last_visited_structure_secondary_id", 12},
                       {"last_visited_structure_primary_id", 4},
                       {"is_deadline_mandatory", false},
                       {"course_progress", 40},
                       {"primary_id", 500},
                       {"secondary_id", 600},
                       {"description", "Listen in on three calls and note how each one ends."},
                       {"event_id", 400},
                       {"start_time", "09:30:00"},
                       {"end_time", "11:00:00"},
                       {"learning_activity_id", 300},
                       {"snippet_id", 101},
                       {"course_type", "self_paced"}};
}

const QByteArray &thousandRows()
{
    static const QByteArray bytes = [] {
        QJsonArray data;
        for (qint64 id = 1; id <= 1000; ++id)
            data.append(todoObject(id));
        const QJsonObject page{{"current_page", 1},
                               {"data", data},
                               {"per_page", 1000},
                               {"total", 1000},
                               {"from", 1},
                               {"to", 1000},
                               {"path", "https://demo.example/api/mobile/todo"}};
        return QJsonDocument(page).toJson(QJsonDocument::Compact);
    }();
    return bytes;
}

void BM_ParseThousandRows(benchmark::State &state)
{
    for (auto _ : state) {
        const QJsonDocument document = QJsonDocument::fromJson(thousandRows());
        benchmark::DoNotOptimize(document.object().size());
    }
}

void BM_DecodeThousandRows(benchmark::State &state)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    for (auto _ : state) {
        const Result<TodoResult, AnyError> page = decoder.decode<TodoResult>(thousandRows());
        if (!page.isSuccess() || page.value().data->size() != 1000) {
            state.SkipWithError("the page did not decode");
            break;
        }
        benchmark::DoNotOptimize(page.value().data->size());
    }
}

constexpr int pageSize = 20;
constexpr int pageCount = 200;
constexpr qint64 absentId = std::numeric_limits<qint64>::min();
using TodoPager = Pager<TodoData, qint64>;

const std::vector<QList<TodoData>> &pages()
{
    static const std::vector<QList<TodoData>> all = [] {
        JSONDecoder decoder;
        decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
        std::vector<QList<TodoData>> made;
        qint64 next = 1;
        for (int page = 0; page < pageCount; ++page) {
            QList<TodoData> rows;
            for (int i = 0; i < pageSize; ++i) {
                // One row in ten repeats a row of the page before, as a list that changed between pages.
                if (page > 0 && i % 10 == 0)
                    rows.append(made.back().at(i + 5));
                else
                    rows.append(decoder.decode<TodoData>(JSONValue(todoObject(next++))).value());
            }
            made.push_back(rows);
        }
        return made;
    }();
    return all;
}

QList<TodoPager::Role> roles()
{
    QList<TodoPager::Role> list;
    for (const TodoRole &role : todoRoles())
        list.append({role.name, role.value});
    return list;
}

void appendPage(benchmark::State &state, int target)
{
    const auto &all = pages();
    qint64 insertedRows = 0;
    TodoPager pager(roles(), true, nullptr, [](const TodoData &todo) { return todo.id.value_or(absentId); });
    PageRequest pending;
    const int paged = pager.addState([&](const PageRequest &request) { pending = request; });
    QObject::connect(&pager, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex &, int first, int last) { insertedRows += last - first + 1; });
    const qint64 total = qint64(pageCount) * pageSize;
    for (auto _ : state) {
        pager.restart();
        pager.load(paged);
        for (int page = 1; page < target; ++page) {
            pager.accept(pending, all[page - 1], total, true);
            pager.loadMore(paged);
        }
        const auto start = std::chrono::steady_clock::now();
        const PageAnswer answer = pager.accept(pending, all[target - 1], total, true);
        const auto end = std::chrono::steady_clock::now();
        if (answer.added != pageSize - 2) {
            state.SkipWithError("the page was not appended without its repeated rows");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    benchmark::DoNotOptimize(insertedRows);
}

void BM_AppendPage2(benchmark::State &state)
{
    appendPage(state, 2);
}

void BM_AppendPage200(benchmark::State &state)
{
    appendPage(state, pageCount);
}

BENCHMARK(BM_ParseThousandRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeThousandRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendPage2)->UseManualTime()->Iterations(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AppendPage200)->UseManualTime()->Iterations(50)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (!bench::initialiseInterleaved(argc, argv, {"--benchmark_repetitions=9"}))
        return 1;
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double parse = reporter.median("BM_ParseThousandRows");
    const double decode = reporter.median("BM_DecodeThousandRows");
    if (parse > 0)
        std::printf(
            "Decode of a 1,000-to-do page, median: %.3f ms; parsing the bytes alone %.3f ms; ratio %.2f\n",
            decode, parse, decode / parse);
    const double early = reporter.median("BM_AppendPage2");
    const double late = reporter.median("BM_AppendPage200");
    if (early > 0)
        std::printf(
            "Append of a page of %d to-dos (one in ten repeated), median: page 2 %.3f us, page %d %.3f us, "
            "ratio %.2f (bound 2.00)\n",
            pageSize, early, pageCount, late, late / early);
    benchmark::Shutdown();
    return 0;
}
