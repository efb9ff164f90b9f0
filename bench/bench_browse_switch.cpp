// The Browse tab's category switch, offscreen through the real tab: a tap on the strip to the first
// frame that shows the new category's first card, from courses to snippets and back, each list's
// page answered at once from bytes kept here (decoded on each answer, as the reply step decodes
// them; nothing goes to a server). In the same rounds runs the floor every screen's first frame is
// held against: first_frame_floor, an empty Qt Quick window started as a program of its own.
//
// Bound, set before measuring (the issue names none): each switch within 2 times the floor (the tab
// makes the new list's screen and its first cards, and the old list's screen goes). Prints the
// minimum, median and maximum of each, each verdict from the ratio of the medians, and exits 1 past
// the bound.
//
//   bench_browse_switch [--rounds N]     N rounds after one warm-up round (default 15, at most 200)

#include "ScreenBench.h"
#include "api/ReplyEnvelopes.h"
#include "app/MainViewModel.h"
#include "auth/Perm.h"
#include "browse/BrowseCourseCategorySelecterModel.h"
#include "course/CoursesViewModel.h"
#include "ilt/InstructorLedCourseViewModel.h"
#include "shell/HostState.h"
#include "snippet/SnippetRecords.h"
#include "snippet/SnippetViewModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

constexpr int pageRows = 16;
constexpr double floorBound = 2.0;

QByteArray coursePage()
{
    QJsonArray data;
    for (int i = 0; i < pageRows; ++i)
        data.append(
            QJsonObject{{"id", 1000 + i},
                        {"name", QStringLiteral("Course %1: handling complaints on the phone").arg(i)},
                        {"created_at", "2026-03-01T08:30:00.000000Z"},
                        {"category", "Customer Service"},
                        {"level", "Beginner"},
                        {"access_right", "open"},
                        {"is_published", true},
                        {"is_archived", false},
                        {"is_overdue_course", false},
                        {"new_status", i % 4 == 0},
                        {"type", "self_paced"},
                        {"credit_score", "1.5"},
                        {"status", i % 3},
                        {"order", i}});
    const QJsonObject page{{"data", data},
                           {"current_page", 1},
                           {"per_page", pageRows},
                           {"from", 1},
                           {"to", pageRows},
                           {"total", pageRows},
                           {"path", "https://mobile.example.com/api/mobile/courses"}};
    return QJsonDocument(QJsonObject{{"success", true}, {"result", page}}).toJson(QJsonDocument::Compact);
}

QByteArray snippetPage()
{
    QJsonArray data;
    for (int i = 0; i < pageRows; ++i)
        data.append(
            QJsonObject{{"id", 100000 + i},
                        {"description",
                         QStringLiteral("<p>Tip %1: ask what happened and what they need today.</p>").arg(i)},
                        {"created_at", "2026-05-31T20:00:00.000Z"},
                        {"likes_count", i % 17},
                        {"tags", QJsonArray{"Customer care"}},
                        {"created_user", "Ravi Menon"},
                        {"can", QJsonObject{{"assign_as_todo", true}, {"view", true}}}});
    return QJsonDocument(QJsonObject{{"current_page", 1},
                                     {"data", data},
                                     {"last_page", 1},
                                     {"per_page", pageRows},
                                     {"total", pageRows}})
        .toJson(QJsonDocument::Compact);
}

// The Browse tab in a phone-sized offscreen window, its course and snippet lists answered here.
struct Scene {
    bench::PhoneWindow phone;
    MainViewModel main;
    CoursesViewModel courses{CourseStatus::all};
    InstructorLedCourseViewModel instructorLed;
    SnippetViewModel snippets;
    HostState host{844};
    std::unique_ptr<QQuickItem> tab;
    QByteArray courseBytes = coursePage();
    QByteArray snippetBytes = snippetPage();

    bool make()
    {
        main.setSelectedMainTabBarItem(MainTabBarItem::browse);
        courses.setPageSource([this](bool, int, CoursesViewModel::PageReply reply) {
            auto decoded = bench::serverDecoder().decode<SuccessResponse<CourseResult>>(courseBytes);
            if (decoded.isSuccess() && decoded.value().result)
                reply(Result<CourseResult, ServiceError>::success(*decoded.value().result), 200);
            else
                std::fprintf(stderr, "bench_browse_switch: the course page does not decode: %s\n",
                             decoded.isSuccess() ? "no result" : qPrintable(decoded.error().description()));
        });
        snippets.setPageSource([this](bool, int, SnippetViewModel::PageReply reply) {
            auto decoded = bench::serverDecoder().decode<SnippetResult>(snippetBytes);
            if (decoded.isSuccess())
                reply(Result<SnippetResult, ServiceError>::success(decoded.value()), 200);
            else
                std::fprintf(stderr, "bench_browse_switch: the snippet page does not decode\n");
        });
        tab = phone.place(
            QStringLiteral("BrowseSearchView.qml"),
            {{QStringLiteral("coursesViewModel"), QVariant::fromValue(&courses)},
             {QStringLiteral("instructorLedCourseViewModel"), QVariant::fromValue(&instructorLed)},
             {QStringLiteral("snippetVM"), QVariant::fromValue(&snippets)},
             {QStringLiteral("mainViewModel"), QVariant::fromValue(&main)},
             {QStringLiteral("hostState"), QVariant::fromValue(&host)}});
        if (!tab || !selecter()) {
            std::fprintf(stderr, "bench_browse_switch: the tab was not made\n");
            return false;
        }
        if (!cardShown(QStringLiteral("courseItem0"))) {
            std::fprintf(stderr, "bench_browse_switch: the course list showed no card (%d rows)\n",
                         int(courses.courses().size()));
            return false;
        }
        return true;
    }

    BrowseCourseCategorySelecterModel *selecter() const
    {
        return tab ? tab->property("selecter").value<BrowseCourseCategorySelecterModel *>() : nullptr;
    }

    bool cardShown(const QString &name)
    {
        return bench::waitFor([&] { return bench::onScreen(bench::findItem(tab.get(), name), phone.window); },
                              10000) &&
               phone.nextFrame();
    }

    // A tap on the strip's `category`: the milliseconds to the first frame that shows the first card
    // named `card`; negative when none came.
    double tapToFirstFrame(BrowseCourseCategory category, const QString &card)
    {
        BrowseCourseCategorySelecterModel *strip = selecter();
        int index = -1;
        const QList<CategorySelectorModel::Entry> &entries = strip->categories()->entries();
        for (int i = 0; i < entries.size(); ++i) {
            if (entries.at(i).id.toString() == rawName(category))
                index = i;
        }
        if (index < 0)
            return -1;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QElapsedTimer clock;
        clock.start();
        strip->select(index);
        return bench::frameWhen(phone.window, clock, [&] {
            return bench::onScreen(bench::findItem(tab.get(), card), phone.window);
        });
    }
};

} // namespace

int main(int argc, char **argv)
{
    const int rounds = bench::roundsOption(argc, argv, 15);
    const bench::OffscreenRun run(argc, argv, bench::OffscreenRun::Web::engine);
    // A learner who may browse every category.
    Permissions granted;
    granted.permissions =
        QStringList{QStringLiteral("browse_courses_all"),    QStringLiteral("view_trainings"),
                    QStringLiteral("view_snippets"),         QStringLiteral("browse_events"),
                    QStringLiteral("browse_learning_paths"), QStringLiteral("browse_books")};
    Perm::setPermission(granted);
    QTemporaryDir folder;
    Scene scene;
    if (!folder.isValid() || !scene.make()) {
        std::fprintf(stderr, "bench_browse_switch: the tab could not be made\n");
        return 2;
    }
    std::vector<double> floorTimes, toSnippets, toCourses, snippetRatios, courseRatios;
    for (int round = 0; round <= rounds; ++round) {
        const double floorMs = bench::floorFirstFrame(QStringLiteral(FIRST_FRAME_FLOOR_BINARY), folder);
        const double snippetMs =
            scene.tapToFirstFrame(BrowseCourseCategory::snippets, QStringLiteral("snippetCard0"));
        const double courseMs =
            scene.tapToFirstFrame(BrowseCourseCategory::courses, QStringLiteral("courseItem0"));
        if (floorMs <= 0 || snippetMs < 0 || courseMs < 0) {
            std::fprintf(stderr, "bench_browse_switch: round %d: %s\n", round,
                         floorMs <= 0 ? "first_frame_floor failed" : "no frame showed the new list's card");
            return 2;
        }
        if (round == 0)
            continue; // warm-up
        floorTimes.push_back(floorMs);
        toSnippets.push_back(snippetMs);
        toCourses.push_back(courseMs);
        snippetRatios.push_back(snippetMs / floorMs);
        courseRatios.push_back(courseMs / floorMs);
    }
    bench::printSpreadHeading("The Browse tab's category switch offscreen", rounds);
    bench::printSpread("first_frame_floor: start to its first frame", floorTimes, "ms", 1);
    bench::printSpread("courses to snippets: tap to the first card's frame", toSnippets, "ms", 1);
    bench::printSpread("snippets to courses: tap to the first card's frame", toCourses, "ms", 1);
    bench::printSpread("per round: to snippets over first_frame_floor", snippetRatios, "", 1);
    bench::printSpread("per round: to courses over first_frame_floor", courseRatios, "", 1);
    const double floor = bench::median(floorTimes);
    const bool snippetsWithin = bench::verdict("Courses to snippets over first_frame_floor",
                                               bench::median(toSnippets) / floor, floorBound);
    const bool coursesWithin = bench::verdict("Snippets to courses over first_frame_floor",
                                              bench::median(toCourses) / floor, floorBound);
    return snippetsWithin && coursesWithin ? 0 : 1;
}
