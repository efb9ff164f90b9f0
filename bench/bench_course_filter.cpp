// The course filter sheet's costs, offscreen through the real screen: from the categories' reply to the
// sheet's first frame showing the checklist, for 200 categories and 2,000 tags against 10 categories and
// 20 tags; and, on the large sheet, one tick's recount and redraw against one bare frame of the same
// window. The checklist builds only the rows in view and the chips only the first eight, so each must
// come within 3 times its floor. The rounds run interleaved.
//
//   bench_course_filter [--benchmark_repetitions=N]

#include "ScreenBench.h"
#include "controls/RecordVariants.h"
#include "course/CoursesViewModel.h"
#include "filter/CourseFilterSheet.h"
#include "filter/CourseFilterViewModel.h"

#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

CategoryAndLevelData options(int categories)
{
    CategoryAndLevelData data;
    data.categories = QList<Category>();
    for (int i = 1; i <= categories; ++i) {
        Category category;
        category.id = i;
        category.name = QStringLiteral("Category %1").arg(i);
        Subcategory sub;
        sub.id = 1000 + i;
        sub.name = QStringLiteral("Sub %1").arg(i);
        category.subcategory = QList<Subcategory>{sub};
        data.categories->append(category);
    }
    data.courselevels = QList<Courselevel>();
    for (int i = 1; i <= 3; ++i) {
        Courselevel level;
        level.id = i;
        level.name = QStringLiteral("Level %1").arg(i);
        data.courselevels->append(level);
    }
    return data;
}

QVariantList tags(int count)
{
    QList<BrowseFilterTagsData> list;
    for (int i = 1; i <= count; ++i) {
        BrowseFilterTagsData tag;
        tag.id = i;
        tag.tag = QStringLiteral("tag %1").arg(i);
        list.append(tag);
    }
    return RecordVariants::toVariantList(list);
}

bench::PhoneWindow *phone = nullptr;

// A Browse course sheet whose categories are on their way.
struct Sheet {
    CoursesViewModel list{CourseStatus::all};
    CourseFilterViewModel loader;
    std::unique_ptr<QQuickItem> view;

    explicit Sheet(int tagCount)
    {
        loader.answerForPreview(std::nullopt, true);
        const QVariantList offered = tags(tagCount);
        view = phone->place(QStringLiteral("CourseFilterView.qml"),
                            {{QStringLiteral("listViewModel"), QVariant::fromValue(&list)},
                             {QStringLiteral("courseTags"), offered},
                             {QStringLiteral("originalCourseTags"), offered},
                             {QStringLiteral("optionsLoader"), QVariant::fromValue(&loader)}});
    }
    CourseFilterSheet *sheet() const
    {
        return view ? view->property("sheet").value<CourseFilterSheet *>() : nullptr;
    }
};

void replyToFirstFrame(benchmark::State &state, int categories, int tagCount)
{
    const CategoryAndLevelData reply = options(categories);
    std::unique_ptr<Sheet> scene;
    bench::timeIterations(
        state,
        [&] {
            scene.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            scene = std::make_unique<Sheet>(tagCount);
            phone->nextFrame();
        },
        [&]() -> const char * {
            if (!scene->view)
                return "the sheet was not made";
            QElapsedTimer clock;
            clock.start();
            scene->loader.handleCategoryLevelResult(reply);
            const double shown = bench::frameWhen(phone->window, clock, [&] {
                return bench::onScreen(bench::findItem(scene->view.get(), QStringLiteral("checkRow")),
                                       phone->window) &&
                       bench::onScreen(bench::findItem(scene->view.get(), QStringLiteral("chips")),
                                       phone->window);
            });
            return shown < 0 ? "the checklist was not shown" : nullptr;
        },
        [&]() -> const char * {
            return scene->sheet() && scene->sheet()->CategoryAndLevel().categories &&
                           scene->sheet()->CategoryAndLevel().categories->size() == categories
                       ? nullptr
                       : "the categories did not come";
        });
}

void BM_ReplyToFirstFrame10Categories20Tags(benchmark::State &state)
{
    replyToFirstFrame(state, 10, 20);
}

void BM_ReplyToFirstFrame200Categories2000Tags(benchmark::State &state)
{
    replyToFirstFrame(state, 200, 2000);
}

// The large sheet, shown, for the tick and the bare frame.
std::unique_ptr<Sheet> shownLargeSheet()
{
    auto scene = std::make_unique<Sheet>(2000);
    scene->loader.handleCategoryLevelResult(options(200));
    bench::waitFor([&] {
        return bench::onScreen(bench::findItem(scene->view.get(), QStringLiteral("checkRow")), phone->window);
    });
    phone->nextFrame();
    return scene;
}

void BM_OneFrame(benchmark::State &state)
{
    std::unique_ptr<Sheet> scene = shownLargeSheet();
    bench::timeIterations(
        state, [] {}, [&]() -> const char * { return phone->nextFrame() ? nullptr : "no frame was drawn"; },
        []() -> const char * { return nullptr; });
}

void BM_OneTick(benchmark::State &state)
{
    std::unique_ptr<Sheet> scene = shownLargeSheet();
    QObject *checklist = bench::findItem(scene->view.get(), QStringLiteral("checklist"));
    QObject *rules = checklist ? checklist->property("checklist").value<QObject *>() : nullptr;
    int expected = 0;
    bench::timeIterations(
        state, [] {},
        [&]() -> const char * {
            if (!rules)
                return "the checklist was not found";
            QMetaObject::invokeMethod(rules, "toggleCategory", Q_ARG(int, 0));
            expected = expected == 0 ? 1 : 0;
            return phone->nextFrame() ? nullptr : "no frame was drawn";
        },
        [&]() -> const char * {
            return scene->sheet()->toatalNoOfFilter() == expected ? nullptr : "the tick was not counted";
        });
}

BENCHMARK(BM_ReplyToFirstFrame10Categories20Tags)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplyToFirstFrame200Categories2000Tags)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneFrame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneTick)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const bench::OffscreenRun run(argc, argv);
    bench::PhoneWindow window;
    phone = &window;

    bench::MedianReporter reporter;
    if (!bench::runInterleaved(argc, argv, "--benchmark_repetitions=9", reporter))
        return 1;
    bench::printRatio(reporter, "The categories' reply to the course filter sheet's first frame",
                      "BM_ReplyToFirstFrame10Categories20Tags", "10 categories, 20 tags",
                      "BM_ReplyToFirstFrame200Categories2000Tags", "200 categories, 2,000 tags", 3.0);
    bench::printRatio(reporter, "One tick's recount and redraw on the large sheet", "BM_OneFrame",
                      "one frame", "BM_OneTick", "one tick", 3.0);
    benchmark::Shutdown();
    return 0;
}
