// Decoding through the JSON coding layer, against parsing the same bytes with QJsonDocument alone: a
// paged course-list reply of about 1 MB with stand-in records, the same size of page with the app's
// course records, and a course detail of 50 units with 20 learn items each. The ratio lines compare
// medians of interleaved repetitions.
// The typed calls' reply step is measured on the stand-in page both ways: the body read as JSON first and
// decoded from that, and the body decoded straight from its bytes; and on two pages the direct reader
// gives up on in places, each against parsing its own bytes: the fallback road, a page whose last
// record carries a lone surrogate escape (the typed layer takes it), and a page where one record in a
// hundred carries a rating as text (the reply fails, as the typed layer fails it). Both stay within
// 1.2 times the parse. A learning path of 500 items is measured against parsing its own bytes too, and
// so is an all-kinds search reply of 1,000 hits (snippets with their media).
// The home feed, whose list decodes item by item, has a bounded row (1.2 times the parse) for each road:
// a plain page, an escaped emoji in every record, a key named twice in every record and in the
// envelope, and the whole document behind a byte order mark. The bench exits 1 when a bounded row is
// above its bound or was not measured.

#include "BenchFigures.h"
#include "api/ReplyEnvelopes.h"
#include "api/ServiceCalls.h"
#include "course/Course.h"
#include "course/CourseDetail.h"
#include "home/HomeFeedRecords.h"
#include "kit/JSONCoding.h"
#include "learningpath/BrowseLearningRecords.h"
#include "learningpath/LearningPathData.h"
#include "search/GlobalSearchRecords.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

enum class BenchStatus { active, archived, draft };
constexpr auto jsonRawValues(BenchStatus)
{
    return std::array{JSONRawValue{BenchStatus::active, "active"},
                      JSONRawValue{BenchStatus::archived, "archived"},
                      JSONRawValue{BenchStatus::draft, "draft"}};
}

struct BenchCategory {
    qint64 id = 0;
    QString name;
    std::optional<QString> slug;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &BenchCategory::id), JSONField("name", &BenchCategory::name),
                          JSONField("slug", &BenchCategory::slug)};
    }
};

struct BenchTag {
    qint64 id = 0;
    QString name;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &BenchTag::id), JSONField("name", &BenchTag::name)};
    }
};

struct BenchCourse {
    qint64 id = 0;
    QString title;
    QString description;
    std::optional<QString> shortDescription;
    QUrl imageUrl;
    std::optional<QUrl> imageUrlSmall;
    bool isEnrolled = false;
    bool isFeatured = false;
    std::optional<double> rating;
    int durationMinutes = 0;
    int lessonCount = 0;
    BenchStatus status = BenchStatus::draft;
    BenchCategory category;
    QList<BenchTag> tags;
    std::optional<QString> startDate;
    std::optional<QString> endDate;
    qint64 structureId = 0;
    std::optional<int> progress;
    QString createdAt;
    QString updatedAt;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &BenchCourse::id),
                          JSONField("title", &BenchCourse::title),
                          JSONField("description", &BenchCourse::description),
                          JSONField("shortDescription", &BenchCourse::shortDescription),
                          JSONField("imageUrl", &BenchCourse::imageUrl),
                          JSONField("imageUrlSmall", &BenchCourse::imageUrlSmall),
                          JSONField("isEnrolled", &BenchCourse::isEnrolled),
                          JSONField("isFeatured", &BenchCourse::isFeatured, false),
                          JSONField("rating", &BenchCourse::rating),
                          JSONField("durationMinutes", &BenchCourse::durationMinutes),
                          JSONField("lessonCount", &BenchCourse::lessonCount),
                          JSONField("status", &BenchCourse::status),
                          JSONField("category", &BenchCourse::category),
                          JSONField("tags", &BenchCourse::tags),
                          JSONField("startDate", &BenchCourse::startDate),
                          JSONField("endDate", &BenchCourse::endDate),
                          JSONField("structureId", &BenchCourse::structureId),
                          JSONField("progress", &BenchCourse::progress),
                          JSONField("createdAt", &BenchCourse::createdAt),
                          JSONField("updatedAt", &BenchCourse::updatedAt)};
    }
};

struct CoursePage {
    int currentPage = 0;
    QList<BenchCourse> data;
    std::optional<int> from;
    int lastPage = 0;
    std::optional<QString> nextPageUrl;
    QString path;
    int perPage = 0;
    std::optional<QString> prevPageUrl;
    std::optional<int> to;
    int total = 0;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("currentPage", &CoursePage::currentPage),
                          JSONField("data", &CoursePage::data),
                          JSONField("from", &CoursePage::from),
                          JSONField("lastPage", &CoursePage::lastPage),
                          JSONField("nextPageUrl", &CoursePage::nextPageUrl),
                          JSONField("path", &CoursePage::path),
                          JSONField("perPage", &CoursePage::perPage),
                          JSONField("prevPageUrl", &CoursePage::prevPageUrl),
                          JSONField("to", &CoursePage::to),
                          JSONField("total", &CoursePage::total)};
    }
};

QJsonObject courseItem(int i)
{
    static const char *const words[] = {"learning", "design",  "safety",  "leadership", "data",
                                        "customer", "quality", "finance", "onboarding", "compliance"};
    const auto word = [](int n) { return QString::fromLatin1(words[n % 10]); };
    QJsonArray tags;
    for (int t = 0; t < 3 + i % 3; ++t)
        tags.append(
            QJsonObject{{"id", 500 + (i + t) % 40}, {"name", word(i + t) + QStringLiteral(" skills")}});
    QJsonObject item{
        {"id", qint64(9007199254740000) + i},
        {"title", QStringLiteral("Course %1: %2 and %3 essentials").arg(i).arg(word(i), word(i + 3))},
        {"description",
         QStringLiteral("A practical course about %1 for every team. Learners work through short "
                        "lessons, quizzes and a final assessment, and earn a certificate "
                        "(café, naïve, 学习) on completion.")
             .arg(word(i + 1))},
        {"image_url", QStringLiteral("https://cdn.example.com/courses/%1/cover-large.png").arg(i)},
        {"image_url_small", QStringLiteral("https://cdn.example.com/courses/%1/cover-small.png").arg(i)},
        {"is_enrolled", i % 3 == 0},
        {"duration_minutes", 30 + i % 240},
        {"lesson_count", 4 + i % 20},
        {"status", i % 7 == 0 ? "archived" : "active"},
        {"category", QJsonObject{{"id", i % 12},
                                 {"name", word(i) + QStringLiteral(" and more")},
                                 {"slug", word(i) + QStringLiteral("-and-more")}}},
        {"tags", tags},
        {"structure_id", 70000 + i},
        {"created_at",
         QStringLiteral("2023-04-%1T10:15:30.000000Z").arg(1 + i % 28, 2, 10, QLatin1Char('0'))},
        {"updated_at",
         QStringLiteral("2024-02-%1T08:00:00.000000Z").arg(1 + i % 28, 2, 10, QLatin1Char('0'))},
        // Keys the record does not name, as real replies carry them.
        {"meta_keywords", QStringLiteral("%1, %2, training").arg(word(i), word(i + 5))},
        {"sort_order", i},
    };
    if (i % 2 == 0)
        item.insert(QStringLiteral("short_description"), QStringLiteral("Short: %1").arg(word(i)));
    if (i % 4 != 1)
        item.insert(QStringLiteral("is_featured"), i % 5 == 0);
    item.insert(QStringLiteral("rating"), i % 3 == 1 ? QJsonValue() : QJsonValue(3.5 + (i % 15) / 10.0));
    item.insert(QStringLiteral("start_date"),
                i % 2 ? QJsonValue() : QJsonValue(QStringLiteral("2024-05-01")));
    if (i % 3 == 0)
        item.insert(QStringLiteral("progress"), i % 101);
    return item;
}

// The stand-in page, each record made by `item`.
QByteArray courseListBytes(QJsonObject (*item)(int))
{
    {
        QJsonArray items;
        QByteArray bytes;
        int count = 0;
        // Grow the page until the reply is about 1 MB.
        for (int batch = 64;; batch = 64) {
            for (int i = 0; i < batch; ++i)
                items.append(item(count++));
            const QJsonObject page{{"current_page", 1},
                                   {"data", items},
                                   {"from", 1},
                                   {"last_page", 12},
                                   {"next_page_url", "https://mobile.example.com/api/mobile/courses?page=2"},
                                   {"path", "https://mobile.example.com/api/mobile/courses"},
                                   {"per_page", count},
                                   {"prev_page_url", QJsonValue()},
                                   {"to", count},
                                   {"total", count * 12}};
            bytes =
                QJsonDocument(QJsonObject{{"success", true}, {"data", page}}).toJson(QJsonDocument::Compact);
            if (bytes.size() >= 1000 * 1000)
                return bytes;
        }
    }
}

const QByteArray &courseListReply()
{
    static const QByteArray reply = courseListBytes(courseItem);
    return reply;
}

// The stand-in page with its last record's title beginning with a lone surrogate escape (half of an
// emoji's pair): the direct reader leaves such an escape to the platform reader.
const QByteArray &fallbackReply()
{
    static const QByteArray reply = [] {
        QByteArray bytes = courseListReply();
        const qsizetype last = bytes.lastIndexOf("\"title\":\"Course ");
        bytes.insert(last + qsizetype(std::strlen("\"title\":\"")), "\\ud83d ");
        return bytes;
    }();
    return reply;
}

// The stand-in page where every hundredth record carries its rating as text.
const QByteArray &oneInAHundredReply()
{
    static const QByteArray reply = courseListBytes([](int i) {
        QJsonObject item = courseItem(i);
        if (i % 100 == 99)
            item.insert(QStringLiteral("rating"), QStringLiteral("4.5"));
        return item;
    });
    return reply;
}

JSONDecoder replyDecoder()
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    return decoder;
}

void BM_DecodeThroughLayer(benchmark::State &state)
{
    const QByteArray &reply = courseListReply();
    const JSONDecoder decoder = replyDecoder();
    for (auto _ : state) {
        auto result = decoder.decode<SuccessResponse<CoursePage>>(reply);
        if (result.isFailure() || !result.value().data || result.value().data->data.isEmpty()) {
            state.SkipWithError(qPrintable(result.isFailure() ? result.error().description()
                                                              : QStringLiteral("no courses decoded")));
            break;
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * reply.size());
}

void BM_ParseWithQJsonDocument(benchmark::State &state)
{
    const QByteArray &reply = courseListReply();
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(reply);
        if (document.isNull()) {
            state.SkipWithError("reply is not JSON");
            break;
        }
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * reply.size());
}

// The typed walk alone, over a reply parsed once.
void BM_DecodeParsedValue(benchmark::State &state)
{
    const JSONValue parsed = JSONSerialization::jsonObject(courseListReply()).value();
    const JSONDecoder decoder = replyDecoder();
    for (auto _ : state) {
        auto result = decoder.decode<SuccessResponse<CoursePage>>(parsed);
        benchmark::DoNotOptimize(result);
    }
}

void parseReply(benchmark::State &state, const QByteArray &reply);

// A typed call's reply step, from the delivered reply to the typed answer: the courses, or for a reply
// that `fails`, a failure.
void replyStep(benchmark::State &state, bool readFirst, const QByteArray &reply = courseListReply(),
               bool fails = false)
{
    HTTPURLResponse response;
    response.statusCode = 200;
    const Delivery unread{reply, response, AnyError(), std::nullopt, true};
    for (auto _ : state) {
        bool answered = false;
        const Delivery delivery = readFirst ? unread.withJSONRead() : unread;
        ReplyStep::answer<CoursePage>(
            delivery, false, ReplyStep::typedCallRules(ReplyKind::payload),
            [&answered, fails](Result<CoursePage, ServiceError> result, std::optional<int>) {
                answered = fails ? result.isFailure() : result.isSuccess() && !result.value().data.isEmpty();
                benchmark::DoNotOptimize(result);
            });
        if (!answered) {
            state.SkipWithError(fails ? "the reply step did not fail" : "the reply step gave no courses");
            break;
        }
    }
}

void BM_ReplyStepReadingJSONFirst(benchmark::State &state)
{
    replyStep(state, true);
}

void BM_ReplyStepFromBytes(benchmark::State &state)
{
    replyStep(state, false);
}

void BM_ReplyStepFallback(benchmark::State &state)
{
    replyStep(state, false, fallbackReply());
}

void BM_ParseFallbackReply(benchmark::State &state)
{
    parseReply(state, fallbackReply());
}

void BM_ReplyStepOneInAHundred(benchmark::State &state)
{
    replyStep(state, false, oneInAHundredReply(), true);
}

void BM_ParseOneInAHundredReply(benchmark::State &state)
{
    parseReply(state, oneInAHundredReply());
}

// ---------------------------------------------------------------------------------------------
// The app's own records

QJsonObject courseRecord(int i)
{
    static const char *const levels[] = {"Beginner", "Intermediate", "Advanced"};
    QJsonObject course{
        {"id", 100000 + i},
        {"name", QStringLiteral("Course %1: negotiation, safety and leadership (café, 学习)").arg(i)},
        {"created_at",
         QStringLiteral("2023-04-%1T10:15:30.000000Z").arg(1 + i % 28, 2, 10, QLatin1Char('0'))},
        {"category", QStringLiteral("Category %1").arg(i % 12)},
        {"level", QString::fromLatin1(levels[i % 3])},
        {"access_right", i % 5 ? "open" : "restricted"},
        {"is_published", true},
        {"new_status", i % 4 == 0},
        {"image_url", QStringLiteral("https://cdn.example.com/courses/%1/cover-large.png").arg(i)},
        {"image_url_small", QStringLiteral("https://cdn.example.com/courses/%1/cover-small.png").arg(i)},
        {"type", i % 3 ? "self_paced" : "instructor_led"},
        {"description", QStringLiteral("A practical course for every team, with short lessons.")},
        {"sort_order", i},
    };
    if (i % 2 == 0) {
        course.insert(QStringLiteral("image"), QStringLiteral("cover-%1.png").arg(i));
        course.insert(QStringLiteral("progress"), i % 101);
        course.insert(QStringLiteral("credit_score"), QStringLiteral("%1.5").arg(i % 9));
    }
    if (i % 3 == 0) {
        course.insert(QStringLiteral("is_archived"), false);
        course.insert(QStringLiteral("is_completed"), i % 2 == 0);
        course.insert(QStringLiteral("is_locked_course"), false);
        course.insert(QStringLiteral("is_overdue_course"), QJsonValue());
    }
    course.insert(QStringLiteral("status"), i % 7 == 0 ? QJsonValue() : QJsonValue(1));
    course.insert(QStringLiteral("order"), i);
    return course;
}

const QByteArray &recordPageReply()
{
    static const QByteArray reply = [] {
        QJsonArray items;
        QByteArray bytes;
        int count = 0;
        for (;;) {
            for (int i = 0; i < 64; ++i)
                items.append(courseRecord(count++));
            const QJsonObject page{{"data", items},
                                   {"current_page", 1},
                                   {"per_page", count},
                                   {"from", 1},
                                   {"to", count},
                                   {"total", count * 12},
                                   {"path", "https://mobile.example.com/api/mobile/courses"},
                                   {"prev_page_url", QJsonValue()},
                                   {"next_page_url", "https://mobile.example.com/api/mobile/courses?page=2"}};
            bytes =
                QJsonDocument(QJsonObject{{"success", true}, {"data", page}}).toJson(QJsonDocument::Compact);
            if (bytes.size() >= 1000 * 1000)
                return bytes;
        }
    }();
    return reply;
}

QJsonObject learnItem(int unit, int item)
{
    const int id = unit * 100 + item;
    QJsonObject secondary{{"structure_secondary_id", id}, {"order", item}};
    switch (item % 4) {
    case 0: {
        QJsonArray materials;
        for (int m = 0; m < 2; ++m)
            materials.append(QJsonObject{
                {"id", id * 10 + m},
                {"content_material_id", id * 10 + m},
                {"name", QStringLiteral("Material %1").arg(m)},
                {"type", m ? "document" : "video"},
                {"extension", m ? "PDF" : "mp4"},
                {"video_source", "mediaserver"},
                {"url", QStringLiteral("https://cdn.example.com/media/%1.bin").arg(id)},
                {"time", "0:05:30"},
                {"max_watched_time", "0:01:05"},
                {"uploaded_on", "2024-03-05"},
                {"details",
                 QJsonObject{{"thumbnail", "https://cdn.example.com/t.png"},
                             {"duration", QJsonObject{{"hours", 0}, {"minutes", 5}, {"seconds", 30}}},
                             {"file_name", "file.pdf"},
                             {"size", 1048576}}}});
        secondary.insert(QStringLiteral("type"), QStringLiteral("content"));
        secondary.insert(QStringLiteral("content"), QJsonObject{{"name", QStringLiteral("Lesson %1").arg(id)},
                                                                {"is_completed", item % 2 == 0},
                                                                {"is_open", true},
                                                                {"materials", materials}});
        break;
    }
    case 1:
        secondary.insert(QStringLiteral("type"), QStringLiteral("test"));
        secondary.insert(
            QStringLiteral("test"),
            QJsonObject{{"name", QStringLiteral("Test %1").arg(id)},
                        {"test_id", id},
                        {"test_type", "graded"},
                        {"duration", "00:30:00"},
                        {"attempts", QJsonArray{QJsonObject{{"id", id},
                                                            {"mentee_id", 5},
                                                            {"test_id", id},
                                                            {"is_submitted", true},
                                                            {"is_passed", false},
                                                            {"submitted_on", "2021-02-10T02:00:00.000Z"}}}}});
        break;
    case 2:
        secondary.insert(QStringLiteral("type"), QStringLiteral("assignment"));
        secondary.insert(
            QStringLiteral("assignment"),
            QJsonObject{{"assignment_id", id},
                        {"days_to_submit", 7},
                        {"name", QStringLiteral("Assignment %1").arg(id)},
                        {"is_completed", false},
                        {"is_published", true},
                        {"submit_before", "2021-02-10"},
                        {"mentee_assignments",
                         QJsonArray{QJsonObject{{"id", id}, {"status", "pending"}, {"declaration", true}}}},
                        {"materials", QJsonArray{QJsonObject{{"material_id", id}, {"file_name", "a.pdf"}}}}});
        break;
    default:
        secondary.insert(QStringLiteral("type"), QStringLiteral("section"));
        secondary.insert(
            QStringLiteral("section"),
            QJsonObject{{"name", QStringLiteral("Session %1").arg(id)},
                        {"date", "2021-02-10"},
                        {"start_time", "02:00"},
                        {"end_time", "03:00"},
                        {"location",
                         QJsonObject{{"id", 1}, {"location", "Online"}, {"order", 1}, {"status", "active"}}},
                        {"instructors", QJsonArray{QJsonObject{{"id", 3}, {"name", "Ada"}}}}});
        break;
    }
    return secondary;
}

const QByteArray &courseDetailReply()
{
    static const QByteArray reply = [] {
        QJsonArray units;
        for (int unit = 0; unit < 50; ++unit) {
            QJsonArray items;
            for (int item = 0; item < 20; ++item)
                items.append(learnItem(unit, item));
            units.append(QJsonObject{{"id", unit},
                                     {"order", unit},
                                     {"secondary_count", 20},
                                     {"is_available", true},
                                     {"name", QStringLiteral("Unit %1").arg(unit)},
                                     {"is_completed", false},
                                     {"secondary", items}});
        }
        const QJsonObject detail{{"id", 12},
                                 {"enrolled_students", 30},
                                 {"name", "Negotiation basics"},
                                 {"image_url", "https://cdn.example.com/courses/12/cover.png"},
                                 {"category_name", "Sales"},
                                 {"description", "<p>Learn to negotiate.</p>"},
                                 {"level_name", "Beginner"},
                                 {"access_right", "open"},
                                 {"structure_primary_list", units},
                                 {"type", "self_paced"},
                                 {"is_published", true},
                                 {"tags", QJsonArray{"sales", "skills"}},
                                 {"session", QJsonArray()},
                                 {"batch_session_summary", QJsonArray()},
                                 {"is_course_completed", false},
                                 {"achievements", QJsonArray()},
                                 {"is_archived", false},
                                 {"has_many_todos", false},
                                 {"has_feedback", false},
                                 {"has_feedback_been_submitted", false},
                                 {"is_enable_content_dripping", true},
                                 {"is_available", true}};
        return QJsonDocument(QJsonObject{{"success", true}, {"data", detail}}).toJson(QJsonDocument::Compact);
    }();
    return reply;
}

template <class Payload> void decodeReply(benchmark::State &state, const QByteArray &reply)
{
    const JSONDecoder decoder = replyDecoder();
    for (auto _ : state) {
        auto result = decoder.decode<SuccessResponse<Payload>>(reply);
        if (result.isFailure() || !result.value().data) {
            state.SkipWithError(qPrintable(result.isFailure() ? result.error().description()
                                                              : QStringLiteral("nothing decoded")));
            break;
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * reply.size());
}

void parseReply(benchmark::State &state, const QByteArray &reply)
{
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(reply);
        if (document.isNull()) {
            state.SkipWithError("reply is not JSON");
            break;
        }
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * reply.size());
}

void BM_DecodeCourseRecordPage(benchmark::State &state)
{
    decodeReply<CourseResult>(state, recordPageReply());
}
void BM_ParseCourseRecordPage(benchmark::State &state)
{
    parseReply(state, recordPageReply());
}
// A learning path of `count` items, every member the preview sends, courses and activities in turn.
QByteArray learningPathReply(int count)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i) {
        const bool activity = i % 3 == 2;
        items.append(QJsonObject{
            {"id", 5000 + i},
            {"type_id", 100 + i},
            {"type", activity ? "learning_activity" : "course"},
            {"due_date", QStringLiteral("2027-03-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'))},
            {"has_prerequisite", i > 0},
            {"is_locked", i > 3},
            {"is_completed", i < 2},
            {"days_to_complete", 1 + i % 9},
            {"course_progress", (i * 7) % 101},
            {"type_details", QJsonObject{{"id", 100 + i},
                                         {"name", QStringLiteral("Item %1 of the starter path").arg(i)},
                                         {"is_mandatory", i % 2 == 0},
                                         {"due_date", "2027-03-05"},
                                         {"type", i % 4 == 0 ? "instructor_led" : "self_paced"}}}});
    }
    const QJsonObject path{
        {"id", 51},
        {"name", "New starter path"},
        {"description", "<p>Your first month: the courses, the people and the checklists.</p>"},
        {"image", "https://cdn.example.net/lp/51.png"},
        {"published", true},
        {"is_enrolled", true},
        {"is_completed", false},
        {"tags", QJsonArray{QJsonObject{{"id", 1}, {"tag", "onboarding"}}}},
        {"certificate_template", QJsonObject{{"id", 3}, {"name", "New starter"}, {"image_url", "/c.png"}}},
        {"items", items},
        {"summary", QJsonObject{{"category", "Customer care"},
                                {"subcategory", "Onboarding"},
                                {"total_courses", count - count / 3},
                                {"total_activities", count / 3},
                                {"days_to_complete", 14},
                                {"level", "Beginner"},
                                {"has_certificate", true},
                                {"enrollment_type", "self"}}},
        {"enrollment_type", "self"},
        {"is_available", true},
        {"can", QJsonObject{{"group_enrollments", false},
                            {"enroll", "ERR_ENROLLED"},
                            {"un_enroll", true},
                            {"manage_learners", false}}}};
    return QJsonDocument(QJsonObject{{"success", true}, {"data", path}}).toJson(QJsonDocument::Compact);
}

void BM_DecodeLearningPath500(benchmark::State &state)
{
    static const QByteArray reply = learningPathReply(500);
    decodeReply<LearningPathData>(state, reply);
}
void BM_ParseLearningPath500(benchmark::State &state)
{
    static const QByteArray reply = learningPathReply(500);
    parseReply(state, reply);
}
BENCHMARK(BM_DecodeLearningPath500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseLearningPath500)->Unit(benchmark::kMillisecond);

// A browse page of learning paths as the platform sends it: every field of a row, snake case.
QByteArray browseLearningPathReply(int rows)
{
    QJsonArray data;
    for (int i = 0; i < rows; ++i)
        data.append(
            QJsonObject{{"id", i + 1},
                        {"name", QStringLiteral("Learning path %1 & more").arg(i)},
                        {"description", "<p>A path.</p>"},
                        {"image", "/storage/p.png"},
                        {"created_at", "2026-01-02T09:00:00.000000Z"},
                        {"updated_at", "2026-01-03T09:00:00.000000Z"},
                        {"is_published", true},
                        {"is_archived", false},
                        {"category_name", "Safety & Compliance"},
                        {"category_id", 3},
                        {"published_on", "2026-01-02"},
                        {"access_right", i % 2 ? "open" : "restricted"},
                        {"is_available", true},
                        {"new_status", i % 3 == 0},
                        {"learning_path_level", QJsonObject{{"id", 1 + i % 3}, {"name", "Intermediate"}}},
                        {"is_enrolled", i % 4 != 0},
                        {"progress", i % 4},
                        {"enrollment_type", "self"},
                        {"image_url", "https://media.example/p.png"},
                        {"image_url_small", "https://media.example/s.png"},
                        {"enrollments", i},
                        {"items_count", QJsonObject{{"course", i % 5}, {"activity", i % 3}}}});
    const QJsonObject page{{"current_page", 1},
                           {"data", data},
                           {"from", 1},
                           {"next_page_url", QJsonValue()},
                           {"path", "https://a.example/browse-learning-path"},
                           {"per_page", rows},
                           {"prev_page_url", QJsonValue()},
                           {"to", rows},
                           {"total", rows}};
    return QJsonDocument(QJsonObject{{"success", true}, {"data", page}}).toJson(QJsonDocument::Compact);
}

void BM_DecodeBrowseLearningPath1000(benchmark::State &state)
{
    static const QByteArray reply = browseLearningPathReply(1000);
    decodeReply<LearningResult>(state, reply);
}
void BM_ParseBrowseLearningPath1000(benchmark::State &state)
{
    static const QByteArray reply = browseLearningPathReply(1000);
    parseReply(state, reply);
}
BENCHMARK(BM_DecodeBrowseLearningPath1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseBrowseLearningPath1000)->Unit(benchmark::kMillisecond);

void BM_DecodeCourseDetail(benchmark::State &state)
{
    decodeReply<CourseDetail>(state, courseDetailReply());
}
void BM_ParseCourseDetail(benchmark::State &state)
{
    parseReply(state, courseDetailReply());
}

BENCHMARK(BM_DecodeThroughLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplyStepReadingJSONFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplyStepFromBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplyStepFallback)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseFallbackReply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplyStepOneInAHundred)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseOneInAHundredReply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseWithQJsonDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeParsedValue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeCourseRecordPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseCourseRecordPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeCourseDetail)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseCourseDetail)->Unit(benchmark::kMillisecond);

void printRatio(const char *what, const char *reply, const char *decodeName, const char *parseName,
                const std::map<std::string, std::vector<double>> &times,
                const char *label = "decode through the layer")
{
    const auto decode = times.find(decodeName);
    const auto parse = times.find(parseName);
    if (decode == times.end() || parse == times.end())
        return;
    const double decodeTime = bench::median(decode->second);
    const double parseTime = bench::median(parse->second);
    if (parseTime > 0)
        std::printf("%s, %s, median of %zu repetitions: %s %.3f ms, "
                    "QJsonDocument::fromJson alone %.3f ms, ratio %.2f\n",
                    what, reply, decode->second.size(), label, decodeTime, parseTime, decodeTime / parseTime);
}

// A home-feed page of `count` items, every kind in turn, each with the fields its card reads (courses
// with reasons and credits, events, snippets with media, learning paths, books, journal HTML, badges,
// level changes).
QByteArray feedPageReply(int count)
{
    static const char *kinds[] = {"new_learning_journal",
                                  "update_event_publish",
                                  "new_event_publish",
                                  "new_course_publish",
                                  "new_course_publish_with_description",
                                  "course_deadline_reminder",
                                  "course_deadline_reminder_with_description",
                                  "recommendation",
                                  "course_enrollment_with_description",
                                  "user_badge",
                                  "recommendation_with_description",
                                  "new_snippet_publish",
                                  "snippet_recommendation",
                                  "knowledge_area_level_update",
                                  "new_learning_path_publish",
                                  "learning_path_enrollment",
                                  "learning_path_due_date_reminder",
                                  "new_book_publish",
                                  "new_announcement_publish"};
    QJsonArray items;
    for (int i = 0; i < count; ++i) {
        const QString kind = QString::fromLatin1(kinds[i % 19]);
        const QJsonObject data{
            {"course_id", 100 + i},
            {"course_name", QStringLiteral("Course %1 on handling calls").arg(i)},
            {"course_category", "Customer Service"},
            {"course_type", i % 7 == 0 ? "instructor_led" : "self_paced"},
            {"image_url", QStringLiteral("https://cdn.example.net/c/%1.png").arg(i)},
            {"credit_score", "2.5"},
            {"recommendation_subtype", "course_wise"},
            {"recommendation_type", "similarity"},
            {"is_mandatory", i % 2 == 0},
            {"due_date", "2026-03-31"},
            {"event_id", i},
            {"date", "2026-03-22"},
            {"start_time", "2026-03-22 15:00:00"},
            {"end_time", "2026-03-22 16:30:00"},
            {"description", "<p>Today I learned to <b>listen first</b> and answer second.</p>"},
            {"created_user_name", "Ana Lindqvist"},
            {"knowledge_area_tags", QJsonArray{"Listening", "Care"}},
            {"badge_id", 1 + i % 8},
            {"type_label", "Course"},
            {"type_name", "Welcome"},
            {"is_current_user_liked_the_post", false},
            {"likes_count", i},
            {"prev_knowledge_area_level_name", "Beginner"},
            {"new_knowledge_area_level_name", "Intermediate"},
            {"knowledge_area_name", "Customer care"},
            {"material_details",
             QJsonObject{{"source", "vimeo"},
                         {"duration", QJsonObject{{"hours", 0}, {"minutes", 3}, {"seconds", 5}}}}},
            {"materials", QJsonArray{QJsonObject{{"order", 1},
                                                 {"material_type", "image"},
                                                 {"material_url", "https://cdn.example.net/m.png"}}}}};
        items.append(QJsonObject{{"_id", QStringLiteral("feed-%1").arg(i)},
                                 {"user_id", 1},
                                 {"type", kind},
                                 {"type_id", i},
                                 {"feed_date", "2026-03-05"},
                                 {"updated_at", "2026-03-05T23:30:00.000Z"},
                                 {"created_at", "2026-03-05T23:30:00.000Z"},
                                 {"data", data}});
    }
    const QJsonObject page{{"current_page", 1}, {"data", items},     {"from", 1},
                           {"to", count},       {"per_page", count}, {"total", count}};
    return QJsonDocument(QJsonObject{{"success", true}, {"result", page}}).toJson(QJsonDocument::Compact);
}

void decodeFeedPage(benchmark::State &state, int count)
{
    const QByteArray reply = feedPageReply(count);
    const JSONDecoder decoder = replyDecoder();
    for (auto _ : state) {
        const auto result = decoder.decode<SuccessResponse<HomeData>>(reply);
        if (result.isFailure() || !result.value().result || result.value().result->data.size() != count) {
            state.SkipWithError("the feed page does not decode whole");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * reply.size());
}

void parseFeedPage(benchmark::State &state, int count)
{
    const QByteArray reply = feedPageReply(count);
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(reply);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * reply.size());
}

void BM_DecodeFeedPage10(benchmark::State &state)
{
    decodeFeedPage(state, 10);
}
void BM_ParseFeedPage10(benchmark::State &state)
{
    parseFeedPage(state, 10);
}
void BM_DecodeFeedPage1000(benchmark::State &state)
{
    decodeFeedPage(state, 1000);
}
void BM_ParseFeedPage1000(benchmark::State &state)
{
    parseFeedPage(state, 1000);
}

// The 1,000-item feed page as a server may also send it: an emoji, written as its escaped surrogate
// pair, in every record; a key named twice in every record (the last one holds); a key named twice in
// the envelope; a byte order mark before the whole document.
enum class FeedForm { emojiInEveryRecord, keyTwiceInEveryRecord, keyTwiceInEnvelope, byteOrderMark };

QByteArray feedPageReply(FeedForm form)
{
    QByteArray bytes = feedPageReply(1000);
    switch (form) {
    case FeedForm::emojiInEveryRecord:
        bytes.replace("on handling calls", "on handling calls \\ud83d\\ude00");
        break;
    case FeedForm::keyTwiceInEveryRecord:
        bytes.replace("{\"_id\":", "{\"type_id\":-1,\"_id\":");
        break;
    case FeedForm::keyTwiceInEnvelope:
        bytes.insert(1, "\"success\":false,");
        break;
    case FeedForm::byteOrderMark:
        bytes.prepend("\xEF\xBB\xBF");
        break;
    }
    return bytes;
}

void decodeFeedForm(benchmark::State &state, FeedForm form)
{
    const QByteArray reply = feedPageReply(form);
    const JSONDecoder decoder = replyDecoder();
    for (auto _ : state) {
        const auto result = decoder.decode<SuccessResponse<HomeData>>(reply);
        if (result.isFailure() || !result.value().result || result.value().result->data.size() != 1000) {
            state.SkipWithError("the feed page does not decode whole");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * reply.size());
}

void parseFeedForm(benchmark::State &state, FeedForm form)
{
    const QByteArray reply = feedPageReply(form);
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(reply);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(state.iterations() * reply.size());
}

void BM_DecodeFeedEmoji(benchmark::State &state)
{
    decodeFeedForm(state, FeedForm::emojiInEveryRecord);
}
void BM_ParseFeedEmoji(benchmark::State &state)
{
    parseFeedForm(state, FeedForm::emojiInEveryRecord);
}
void BM_DecodeFeedKeyTwice(benchmark::State &state)
{
    decodeFeedForm(state, FeedForm::keyTwiceInEveryRecord);
}
void BM_ParseFeedKeyTwice(benchmark::State &state)
{
    parseFeedForm(state, FeedForm::keyTwiceInEveryRecord);
}
void BM_DecodeFeedEnvelopeKeyTwice(benchmark::State &state)
{
    decodeFeedForm(state, FeedForm::keyTwiceInEnvelope);
}
void BM_ParseFeedEnvelopeKeyTwice(benchmark::State &state)
{
    parseFeedForm(state, FeedForm::keyTwiceInEnvelope);
}
void BM_DecodeFeedByteOrderMark(benchmark::State &state)
{
    decodeFeedForm(state, FeedForm::byteOrderMark);
}
void BM_ParseFeedByteOrderMark(benchmark::State &state)
{
    parseFeedForm(state, FeedForm::byteOrderMark);
}

BENCHMARK(BM_DecodeFeedEmoji)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseFeedEmoji)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeFeedKeyTwice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseFeedKeyTwice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeFeedEnvelopeKeyTwice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseFeedEnvelopeKeyTwice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeFeedByteOrderMark)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseFeedByteOrderMark)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeFeedPage10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseFeedPage10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeFeedPage1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseFeedPage1000)->Unit(benchmark::kMillisecond);

// An all-kinds search reply of 1,000 hits: 500 snippets with their media details and two media items
// each, and 100 hits of each of the other five kinds.
QByteArray searchAllReply()
{
    QJsonArray snippets;
    for (int i = 0; i < 500; ++i)
        snippets.append(QJsonObject{
            {"id", 7000 + i},
            {"description",
             QStringLiteral("<p>Snippet %1: ask before you solve, then design the answer.</p>").arg(i)},
            {"created_user", "Priya Raman"},
            {"created_user_image_url", "https://cdn.example.net/u/7.png"},
            {"updated_at", "2026-03-05T23:30:00.000Z"},
            {"likes_count", i % 40},
            {"is_current_user_liked_the_post", i % 3 == 0},
            {"material_type", "video"},
            {"material_url", "https://www.youtube.com/watch?v=dQw4w9WgXcQ"},
            {"material_url_thumb", "https://cdn.example.net/t.png"},
            {"material_details",
             QJsonObject{{"source", i % 2 ? "youtube" : "vimeo"},
                         {"embed_url", "https://player.vimeo.com/video/22439234"},
                         {"duration", QJsonObject{{"hours", 0}, {"minutes", 3}, {"seconds", 5}}},
                         {"is_public", true}}},
            {"materials", QJsonArray{QJsonObject{{"order", 1},
                                                 {"material_type", "image"},
                                                 {"material_url", "https://cdn.example.net/m.png"}},
                                     QJsonObject{{"order", 2},
                                                 {"material_type", "video"},
                                                 {"material_url", "https://cdn.example.net/v.mp4"}}}}});
    QJsonArray courses, paths, books, events, topics;
    for (int i = 0; i < 100; ++i) {
        const QJsonObject named{{"id", 100 + i},
                                {"name", QStringLiteral("Design course %1").arg(i)},
                                {"description", "<p>Short lessons on design for every team.</p>"}};
        courses.append(named);
        paths.append(named);
        books.append(named);
        events.append(QJsonObject{{"id", 500 + i},
                                  {"name", QStringLiteral("Design review #%1").arg(i)},
                                  {"description", "<p>Bring one sketch.</p>"},
                                  {"date", "2027-01-05T09:30:00.000Z"},
                                  {"start_time", "09:30"},
                                  {"end_time", "10:30"}});
        topics.append(QJsonObject{{"id", i}, {"tag", QStringLiteral("Design %1").arg(i)}});
    }
    const QJsonObject result{{"book", books},       {"course", courses},      {"event", events},
                             {"snippet", snippets}, {"learning_path", paths}, {"topics", topics}};
    return QJsonDocument(QJsonObject{{"success", true}, {"data", result}}).toJson(QJsonDocument::Compact);
}

void BM_DecodeSearchAll1000(benchmark::State &state)
{
    static const QByteArray reply = searchAllReply();
    decodeReply<GlobalSearchResult>(state, reply);
}
void BM_ParseSearchAll1000(benchmark::State &state)
{
    static const QByteArray reply = searchAllReply();
    parseReply(state, reply);
}
BENCHMARK(BM_DecodeSearchAll1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseSearchAll1000)->Unit(benchmark::kMillisecond);

// A bounded row: its minimum, median and maximum beside its floor's, and the ratio of the medians;
// false when it is above its bound or was not measured (a row whose decode failed has no times), which
// it says too.
bool printBoundedRow(const char *label, const char *rowName, const char *floorName, double bound,
                     const std::map<std::string, std::vector<double>> &times)
{
    const auto row = times.find(rowName);
    const auto floor = times.find(floorName);
    if (row == times.end() || floor == times.end() || row->second.empty() || floor->second.empty())
        return bench::verdict(label, 0, bound);
    const auto [rowMin, rowMax] = std::minmax_element(row->second.begin(), row->second.end());
    const auto [floorMin, floorMax] = std::minmax_element(floor->second.begin(), floor->second.end());
    const double rowMedian = bench::median(row->second);
    const double floorMedian = bench::median(floor->second);
    std::printf("%s, %zu repetitions (min / median / max): %.3f / %.3f / %.3f ms, "
                "QJsonDocument::fromJson of the same bytes %.3f / %.3f / %.3f ms; ratio of the minima / "
                "medians / maxima %.2f / %.2f / %.2f (bound %.2f on the medians, %s)\n",
                label, row->second.size(), *rowMin, rowMedian, *rowMax, *floorMin, floorMedian, *floorMax,
                *rowMin / *floorMin, rowMedian / floorMedian, *rowMax / *floorMax, bound,
                rowMedian / floorMedian <= bound ? "within" : "above");
    return rowMedian / floorMedian <= bound;
}

void printRatios(const char *what, const std::map<std::string, std::vector<double>> &times)
{
    printRatio(what, "stand-in page", "BM_DecodeThroughLayer", "BM_ParseWithQJsonDocument", times);
    printRatio(what, "course page", "BM_DecodeCourseRecordPage", "BM_ParseCourseRecordPage", times);
    printRatio(what, "50x20 course detail", "BM_DecodeCourseDetail", "BM_ParseCourseDetail", times);
    printRatio(what, "home feed, 10 items of every kind", "BM_DecodeFeedPage10", "BM_ParseFeedPage10", times);
    printRatio(what, "home feed, 1,000 items", "BM_DecodeFeedPage1000", "BM_ParseFeedPage1000", times);
    printRatio(what, "learning path of 500 items", "BM_DecodeLearningPath500", "BM_ParseLearningPath500",
               times);
    printRatio(what, "all-kinds search, 1,000 hits", "BM_DecodeSearchAll1000", "BM_ParseSearchAll1000",
               times);
    printRatio(what, "learning-path browse page of 1,000 rows", "BM_DecodeBrowseLearningPath1000",
               "BM_ParseBrowseLearningPath1000", times);
}

} // namespace

int main(int argc, char **argv)
{
    // Interleaved repetitions unless the command line says otherwise; bounded to a few seconds.
    if (!bench::initialiseInterleaved(argc, argv, {"--benchmark_repetitions=15", "--benchmark_min_time=0.1"}))
        return 1;
    std::printf(
        "Reply size: %lld bytes, %lld courses\n", static_cast<long long>(courseListReply().size()),
        static_cast<long long>(
            replyDecoder().decode<SuccessResponse<CoursePage>>(courseListReply()).value().data->data.size()));
    std::printf("Course page: %lld bytes, %lld courses; course detail: %lld bytes\n",
                static_cast<long long>(recordPageReply().size()),
                static_cast<long long>(replyDecoder()
                                           .decode<SuccessResponse<CourseResult>>(recordPageReply())
                                           .value()
                                           .data->data.size()),
                static_cast<long long>(courseDetailReply().size()));
    bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto &[what, times] :
         {std::pair{"Wall time", &reporter.realTimes}, std::pair{"CPU time", &reporter.cpuTimes}}) {
        printRatio(what, "stand-in page", "BM_ReplyStepReadingJSONFirst", "BM_ParseWithQJsonDocument", *times,
                   "typed reply step, JSON read first");
        printRatio(what, "stand-in page", "BM_ReplyStepFromBytes", "BM_ParseWithQJsonDocument", *times,
                   "typed reply step, from the bytes");
    }
    printRatios("Wall time", reporter.realTimes);
    printRatios("CPU time", reporter.cpuTimes);
    bool within = true;
    within &=
        printBoundedRow("Fallback road, stand-in page whose last record the direct reader leaves (wall time)",
                        "BM_ReplyStepFallback", "BM_ParseFallbackReply", 1.2, reporter.realTimes);
    within &=
        printBoundedRow("One record in a hundred with a rating as text, the reply fails (wall time)",
                        "BM_ReplyStepOneInAHundred", "BM_ParseOneInAHundredReply", 1.2, reporter.realTimes);
    within &= printBoundedRow("Home feed, 10 items of every kind (wall time)", "BM_DecodeFeedPage10",
                              "BM_ParseFeedPage10", 1.2, reporter.realTimes);
    within &= printBoundedRow("Home feed, 1,000 items (wall time)", "BM_DecodeFeedPage1000",
                              "BM_ParseFeedPage1000", 1.2, reporter.realTimes);
    within &= printBoundedRow("Home feed, 1,000 items, an escaped emoji in every record (wall time)",
                              "BM_DecodeFeedEmoji", "BM_ParseFeedEmoji", 1.2, reporter.realTimes);
    within &= printBoundedRow("Home feed, 1,000 items, a key named twice in every record (wall time)",
                              "BM_DecodeFeedKeyTwice", "BM_ParseFeedKeyTwice", 1.2, reporter.realTimes);
    within &= printBoundedRow("Home feed, 1,000 items, a key named twice in the envelope (wall time)",
                              "BM_DecodeFeedEnvelopeKeyTwice", "BM_ParseFeedEnvelopeKeyTwice", 1.2,
                              reporter.realTimes);
    within &=
        printBoundedRow("Home feed, 1,000 items, the whole document behind a byte order mark (wall time)",
                        "BM_DecodeFeedByteOrderMark", "BM_ParseFeedByteOrderMark", 1.2, reporter.realTimes);
    benchmark::Shutdown();
    return within ? 0 : 1;
}
