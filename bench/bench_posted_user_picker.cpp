// The posted-by picker's costs, offscreen through the snippet filter sheet: one search keystroke (the
// filter of the posters and the redraw of the picker) and the sheet's first frame showing the picker,
// each for 2,000 posters against the same for 20. The picker builds only the rows in view, so each must
// come within 3 times its floor. The rounds run interleaved.
//
//   bench_posted_user_picker [--benchmark_repetitions=N]

#include "ScreenBench.h"
#include "filter/SnippetFilterSheet.h"
#include "filter/SnippetFilterViewModel.h"
#include "snippet/SnippetViewModel.h"

#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

namespace {

QList<SnippetPostedUsersData> posters(int count)
{
    QList<SnippetPostedUsersData> list;
    for (int i = 1; i <= count; ++i) {
        SnippetPostedUsersData user;
        user.id = i;
        user.name = QStringLiteral("Poster %1 Lindqvist").arg(i);
        list.append(user);
    }
    return list;
}

bench::PhoneWindow *phone = nullptr;

// A Browse snippet sheet whose posters answer at once.
struct Sheet {
    SnippetViewModel list;
    SnippetFilterViewModel loader;
    std::unique_ptr<QQuickItem> view;

    explicit Sheet(int count)
    {
        loader.answerUsersForPreview(posters(count));
        view = phone->place(QStringLiteral("SnippetFilterView.qml"),
                            {{QStringLiteral("listViewModel"), QVariant::fromValue(&list)},
                             {QStringLiteral("optionsLoader"), QVariant::fromValue(&loader)}});
    }
    SnippetFilterSheet *sheet() const
    {
        return view ? view->property("sheet").value<SnippetFilterSheet *>() : nullptr;
    }
};

void firstFrame(benchmark::State &state, int count)
{
    std::unique_ptr<Sheet> scene;
    bench::timeIterations(
        state,
        [&] {
            scene.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            phone->nextFrame();
        },
        [&]() -> const char * {
            QElapsedTimer clock;
            clock.start();
            scene = std::make_unique<Sheet>(count);
            if (!scene->view)
                return "the sheet was not made";
            const double shown = bench::frameWhen(phone->window, clock, [&] {
                return bench::onScreen(bench::findItem(scene->view.get(), QStringLiteral("userRow0")),
                                       phone->window);
            });
            return shown < 0 ? "the picker was not shown" : nullptr;
        },
        [&]() -> const char * {
            return scene->sheet() && scene->sheet()->filteredUserCount() == count
                       ? nullptr
                       : "the posters did not come";
        });
}

void BM_FirstFrame20(benchmark::State &state)
{
    firstFrame(state, 20);
}

void BM_FirstFrame2000(benchmark::State &state)
{
    firstFrame(state, 2000);
}

// One keystroke: the search alternates between "Poster 1" and "Poster 1 " so every stroke filters
// afresh and redraws the picker.
void keystroke(benchmark::State &state, int count)
{
    auto scene = std::make_unique<Sheet>(count);
    bench::waitFor([&] {
        return bench::onScreen(bench::findItem(scene->view.get(), QStringLiteral("userRow0")), phone->window);
    });
    phone->nextFrame();
    bool longer = false;
    bench::timeIterations(
        state, [] {},
        [&]() -> const char * {
            longer = !longer;
            scene->sheet()->setSelectedUserName(longer ? QStringLiteral("Poster 1 ")
                                                       : QStringLiteral("Poster 1"));
            return phone->nextFrame() ? nullptr : "no frame was drawn";
        },
        [&]() -> const char * {
            return scene->sheet()->filteredUserCount() > 0 ? nullptr : "nobody matched";
        });
}

void BM_Keystroke20(benchmark::State &state)
{
    keystroke(state, 20);
}

void BM_Keystroke2000(benchmark::State &state)
{
    keystroke(state, 2000);
}

BENCHMARK(BM_FirstFrame20)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFrame2000)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Keystroke20)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Keystroke2000)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const bench::OffscreenRun run(argc, argv);
    bench::PhoneWindow window;
    phone = &window;

    bench::MedianReporter reporter;
    if (!bench::runInterleaved(argc, argv, "--benchmark_repetitions=9", reporter))
        return 1;
    bench::printRatio(reporter, "The snippet filter sheet's first frame with the picker", "BM_FirstFrame20",
                      "20 posters", "BM_FirstFrame2000", "2,000 posters", 3.0);
    bench::printRatio(reporter, "One posted-by search keystroke, filter and redraw", "BM_Keystroke20",
                      "20 posters", "BM_Keystroke2000", "2,000 posters", 3.0);
    benchmark::Shutdown();
    return 0;
}
