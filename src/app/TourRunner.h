#pragma once

#include "base/SelectedLanguage.h"
#include "base/TourRegistry.h"

#include <QString>

#include <memory>

class QQuickWindow;

// Takes the tour: every step's screen is set up, shown offscreen at phone size and saved as a PNG in
// the folder. Part of the app program (it needs Qt Quick); the registry is in the core library.
namespace TourRunner {

// Shows steps one after another, each in a window of its own at phone size. One QML engine serves
// every step taken in the same language (its compiled components are reused). A screen counts as ready when
// nothing in it is loading (pictures, loaders, animations, web pages), no request of the process is waiting
// for its answer, and a frame has been drawn since.
class Stage {
public:
    Stage();
    ~Stage();
    Stage(const Stage &) = delete;
    Stage &operator=(const Stage &) = delete;

    // Sets the step's scene up and shows its screen once ready; the previous screen goes. False, with
    // the reason, when the scene or the screen could not be made ready.
    bool show(const TourStep &step, QString *error);
    // The window of the screen shown last, null before the first and after a failure.
    QQuickWindow *window() const;

private:
    struct State;
    std::unique_ptr<State> d;
};

// What the learner can see of the window: every shown text and control, with where it is cut.
QList<ShownItem> shownItems(QQuickWindow *window);

// Whether the tour has a demo server to show the web pages of (TourStep::needsServer).
enum class Server { given, absent };

// Takes every step in each language, all of one language before the next, and saves its picture as
// TourRegistry::pictureIn names it, and what each screen showed in TourRegistry::shownItemsFile. Without
// languages, the steps are taken as they stand (the gallery's set their own language) and only their
// pictures are saved. Without a server, the steps that need one are skipped, each with a line saying so.
// Returns the process exit code: 0 when every step not skipped was saved and drew something.
int run(const QList<TourStep> &steps, const QString &folder, const QList<SelectedLanguage> &languages = {},
        Server server = Server::given);

} // namespace TourRunner
