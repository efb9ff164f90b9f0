// The to-do forms' lists. Decoding: an assigner list of 2,000 people and a course picker reply of
// 1,000 courses, each against parsing the same bytes into a QJsonDocument (the floor). The duplicate
// check of a typed tag against 5,000 offered tags beside 50: the check walks the offered tags once,
// so the ratio stays at or below the 100 of the lists' sizes (the fixed cost of a call weighs more
// in the short walk).
//
// The activity form per keystroke: the description's restyle (one character typed into a
// 5,000-character description with 50 links, the highlighter restyling as the text area's does)
// against the same text without links (bound 3: the links cost their formats, not another walk); and
// the knowledge-area suggestions rebuilt for the typed text over 5,000 areas against 50 (linear: at
// most the 100 of the lists' sizes, bound 150).

#include "BenchFigures.h"
#include "LinkHighlighter.h"
#include "todo/AddActivityRules.h"
#include "todo/FilterSearch.h"
#include "todo/TodoCourses.h"
#include "todo/TodoKnowledgeAreaTagViewModal.h"

#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextCursor>
#include <QTextDocument>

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

// A description of about 5,000 characters: words, with an address every hundred characters or none.
QString description(bool withLinks)
{
    QString text;
    int link = 0;
    while (text.size() < 5000) {
        text += QStringLiteral("Read the chapter on calm replies and note two phrases for the team. ");
        if (withLinks && link < 50)
            text += QStringLiteral("https://learn.fjordline.example/notes/%1 ").arg(++link);
        else
            text += QStringLiteral("Then practise them with a colleague before lunch. ");
    }
    return text;
}

// One keystroke in the middle of the description: the character goes in, the highlighter restyles,
// the layout follows; the next round takes it out again, so every round sees the same text.
void restyle(benchmark::State &state, bool withLinks)
{
    QTextDocument document;
    document.setTextWidth(358);
    document.setPlainText(description(withLinks));
    LinkSyntaxHighlighter highlighter(&document);
    (void)document.documentLayout()->documentSize();
    bool typed = false;
    for (auto _ : state) {
        QTextCursor cursor(&document);
        cursor.setPosition(2500);
        if (typed)
            cursor.deleteChar();
        else
            cursor.insertText(QStringLiteral("x"));
        typed = !typed;
        benchmark::DoNotOptimize(document.documentLayout()->documentSize());
    }
}

void BM_RestyleWithoutLinks(benchmark::State &state)
{
    restyle(state, false);
}
void BM_RestyleWith50Links(benchmark::State &state)
{
    restyle(state, true);
}

void suggestionsOver(benchmark::State &state, int offered)
{
    QList<TodoKnowledgeAreaTag> all;
    for (int id = 1; id <= offered; ++id)
        all.append(TodoKnowledgeAreaTag{id, QStringLiteral("Knowledge area %1").arg(id)});
    // A text most names hold: the panel lists nearly all of them.
    const QString typed = QStringLiteral("AREA 1");
    for (auto _ : state)
        benchmark::DoNotOptimize(AddActivityRules::matching(all, typed));
}

void BM_Suggestions50(benchmark::State &state)
{
    suggestionsOver(state, 50);
}
void BM_Suggestions5000(benchmark::State &state)
{
    suggestionsOver(state, 5000);
}

} // namespace

BENCHMARK(BM_RestyleWithoutLinks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RestyleWith50Links)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Suggestions50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Suggestions5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseAssigners)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeAssigners)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseCourses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeCourses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckDuplicates50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckDuplicates5000)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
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
    const double plain = reporter.median("BM_RestyleWithoutLinks");
    if (plain > 0)
        bench::verdict("Restyle per keystroke, 5,000 characters with 50 links against none",
                       reporter.median("BM_RestyleWith50Links") / plain, 3.0);
    const double fewAreas = reporter.median("BM_Suggestions50");
    if (fewAreas > 0)
        bench::verdict("Suggestions per keystroke over 5,000 areas against 50",
                       reporter.median("BM_Suggestions5000") / fewAreas, 150.0);
    benchmark::Shutdown();
    return 0;
}
