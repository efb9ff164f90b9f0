// The course feedback form: decoding a 100-question form through the JSON coding layer against parsing
// the same bytes with QJsonDocument alone, and, offscreen, the time from "next" to the frame showing
// the next question against the time from the page's creation to its first question's frame. Both
// are medians of interleaved rounds; prints the medians and their ratios.
//
//   bench_feedback_form [--rounds N]     N rounds after one warm-up round (default 15, at most 200)

#include "ScreenBench.h"

#include "course/CourseDetail.h"
#include "feedback/FeedBackFormData.h"
#include "feedback/FeedBackPageRules.h"
#include "feedback/FeedBackViewModel.h"
#include "kit/JSONCoding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

// A form of `count` questions, a third each of choices, rating scales and notes.
QByteArray formBytes(int count)
{
    QJsonArray questions;
    for (int i = 0; i < count; ++i) {
        QJsonObject question{{"id", 1000 + i},
                             {"question", QStringLiteral("Question %1: how did this part go?").arg(i + 1)},
                             {"is_mandatory", i % 2 == 0}};
        QJsonArray options;
        for (int o = 0; o < 5; ++o)
            options.append(QJsonObject{{"id", o + 1}, {"option", QStringLiteral("Option %1").arg(o + 1)}});
        switch (i % 3) {
        case 0:
            question.insert("type", "multiple_single");
            question.insert("options", options);
            break;
        case 1: {
            QJsonArray points;
            for (int p = 0; p < 5; ++p)
                points.append(QJsonObject{
                    {"id", p + 1}, {"name", QStringLiteral("Point %1").arg(p + 1)}, {"value", p}});
            question.insert("type", "feedback_form_rating_scale");
            question.insert("options", QJsonArray{});
            question.insert("feedback_form_rating",
                            QJsonObject{{"id", 40}, {"name", "Scale"}, {"options", points}});
            break;
        }
        default:
            question.insert("type", "free_text");
            question.insert("options", QJsonArray{});
        }
        questions.append(question);
    }
    return QJsonDocument(QJsonObject{{"id", 31},
                                     {"name", "Form"},
                                     {"description", ""},
                                     {"created_user", "A"},
                                     {"updated_user", "B"},
                                     {"restricted_group", QJsonArray{}},
                                     {"questions", questions}})
        .toJson(QJsonDocument::Compact);
}

std::optional<FeedBackFormData> decoded(const QByteArray &bytes)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    Result<FeedBackFormData, AnyError> form = decoder.decode<FeedBackFormData>(bytes);
    if (form.isFailure())
        return std::nullopt;
    return form.value();
}

struct PageTimes {
    double firstFrame = -1;
    double nextFrame = -1;
};

// The question page on the form: creation to the first question's frame, then "next" to the second's.
PageTimes pageTimes(bench::PhoneWindow &phone, const FeedBackFormData &form)
{
    PageTimes times;
    FeedBackViewModel viewModel;
    viewModel.present(form);
    FeedBackPageRules rules;
    rules.setViewModel(&viewModel);
    CourseDetail course;
    course.id = 101;
    course.name = QStringLiteral("A course");
    course.feedbackId = 31;
    rules.setCourseDetails(FeedBackPageRules::courseDetailsValue(course));
    QElapsedTimer clock;
    clock.start();
    const std::unique_ptr<QQuickItem> view =
        phone.place(QStringLiteral("FeedBackQuestionOptionsView.qml"),
                    {{QStringLiteral("rules"), QVariant::fromValue(&rules)},
                     {QStringLiteral("feedBackViewModel"), QVariant::fromValue(&viewModel)}});
    if (!view)
        return times;
    QQuickItem *item = view.get();
    const auto shows = [item](const char *position) {
        QQuickItem *shown = bench::findItem(item, QStringLiteral("questionPosition"));
        return shown && shown->property("text").toString() == QLatin1String(position) &&
               bench::findItem(item, QStringLiteral("option0"));
    };
    times.firstFrame = bench::frameWhen(phone.window, clock, [&] { return shows("1"); });
    rules.selectOption(1);
    clock.restart();
    rules.next();
    times.nextFrame = bench::frameWhen(phone.window, clock, [&] { return shows("2"); });
    return times;
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = bench::roundsOption(argc, argv, 15);
    setvbuf(stdout, nullptr, _IONBF, 0);
    const bench::OffscreenRun run(argc, argv, bench::OffscreenRun::Web::engine);
    bench::PhoneWindow phone;

    const QByteArray bytes = formBytes(100);
    const std::optional<FeedBackFormData> form = decoded(bytes);
    if (!form || form->questions.size() != 100) {
        std::fprintf(stderr, "the form does not decode\n");
        return 2;
    }
    std::vector<double> decodes;
    std::vector<double> parses;
    std::vector<double> firstFrames;
    std::vector<double> nextFrames;
    for (int round = 0; round <= rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        const QJsonDocument parsed = QJsonDocument::fromJson(bytes);
        const double parseUs = double(clock.nsecsElapsed()) / 1e3;
        clock.restart();
        const std::optional<FeedBackFormData> again = decoded(bytes);
        const double decodeUs = double(clock.nsecsElapsed()) / 1e3;
        const PageTimes page = pageTimes(phone, *form);
        if (parsed.isNull() || !again || page.firstFrame < 0 || page.nextFrame < 0) {
            std::fprintf(stderr, "round %d failed\n", round);
            return 2;
        }
        std::printf("round %d: parse %.1f us, decode %.1f us, first frame %.1f ms, next frame %.1f ms\n",
                    round, parseUs, decodeUs, page.firstFrame, page.nextFrame);
        if (round == 0)
            continue; // warm-up
        parses.push_back(parseUs);
        decodes.push_back(decodeUs);
        firstFrames.push_back(page.firstFrame);
        nextFrames.push_back(page.nextFrame);
    }
    const double parse = bench::median(parses);
    const double decode = bench::median(decodes);
    const double first = bench::median(firstFrames);
    const double next = bench::median(nextFrames);
    std::printf("median decode of a 100-question form: %.1f us; parse alone: %.1f us; ratio %.2f\n", decode,
                parse, parse > 0 ? decode / parse : 0.0);
    std::printf(
        "median next to the next question's frame: %.2f ms; first question's frame: %.2f ms; ratio %.2f\n",
        next, first, first > 0 ? next / first : 0.0);
    return 0;
}
