#include "kit/Console.h"

#include <QMutex>

// Debug and info are off by default: a trace line shows only when its area is switched on by the
// logging rules; warnings of a real fault stay on.
Q_LOGGING_CATEGORY(lcAnnouncement, "velmora.announcement", QtWarningMsg)
Q_LOGGING_CATEGORY(lcApi, "velmora.api", QtWarningMsg)
Q_LOGGING_CATEGORY(lcApp, "velmora.app", QtWarningMsg)
Q_LOGGING_CATEGORY(lcAssessment, "velmora.assessment", QtWarningMsg)
Q_LOGGING_CATEGORY(lcAssign, "velmora.assign", QtWarningMsg)
Q_LOGGING_CATEGORY(lcAuth, "velmora.auth", QtWarningMsg)
Q_LOGGING_CATEGORY(lcBase, "velmora.base", QtWarningMsg)
Q_LOGGING_CATEGORY(lcBook, "velmora.book", QtWarningMsg)
Q_LOGGING_CATEGORY(lcBrowse, "velmora.browse", QtWarningMsg)
Q_LOGGING_CATEGORY(lcControls, "velmora.controls", QtWarningMsg)
Q_LOGGING_CATEGORY(lcCourse, "velmora.course", QtWarningMsg)
Q_LOGGING_CATEGORY(lcEvent, "velmora.event", QtWarningMsg)
Q_LOGGING_CATEGORY(lcFeedback, "velmora.feedback", QtWarningMsg)
Q_LOGGING_CATEGORY(lcFilter, "velmora.filter", QtWarningMsg)
Q_LOGGING_CATEGORY(lcHome, "velmora.home", QtWarningMsg)
Q_LOGGING_CATEGORY(lcIlt, "velmora.ilt", QtWarningMsg)
Q_LOGGING_CATEGORY(lcJournal, "velmora.journal", QtWarningMsg)
Q_LOGGING_CATEGORY(lcKit, "velmora.kit", QtWarningMsg)
Q_LOGGING_CATEGORY(lcLearningPath, "velmora.learningpath", QtWarningMsg)
Q_LOGGING_CATEGORY(lcLocalisation, "velmora.localisation", QtWarningMsg)
Q_LOGGING_CATEGORY(lcMedia, "velmora.media", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPlayer, "velmora.player", QtWarningMsg)
Q_LOGGING_CATEGORY(lcProfile, "velmora.profile", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSearch, "velmora.search", QtWarningMsg)
Q_LOGGING_CATEGORY(lcShell, "velmora.shell", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSnippet, "velmora.snippet", QtWarningMsg)
Q_LOGGING_CATEGORY(lcState, "velmora.state", QtWarningMsg)
Q_LOGGING_CATEGORY(lcTodo, "velmora.todo", QtWarningMsg)
Q_LOGGING_CATEGORY(lcTopic, "velmora.topic", QtWarningMsg)
Q_LOGGING_CATEGORY(lcUi, "velmora.ui", QtWarningMsg)
Q_LOGGING_CATEGORY(lcViewers, "velmora.viewers", QtWarningMsg)

namespace {

struct ConsoleState {
    QMutex mutex;
    Console::Sink sink;
};

ConsoleState &state()
{
    static ConsoleState console;
    return console;
}

} // namespace

namespace Console {

void print(Area areaCategory, const QString &line)
{
    const QLoggingCategory &area = areaCategory();
    if (!area.isDebugEnabled())
        return;
    ConsoleState &console = state();
    {
        QMutexLocker locker(&console.mutex);
        if (console.sink) {
            console.sink(line);
            return;
        }
    }
    QMessageLogger(nullptr, 0, nullptr, area.categoryName()).debug(area).noquote() << line;
}

void setSink(Sink sink)
{
    ConsoleState &console = state();
    QMutexLocker locker(&console.mutex);
    console.sink = std::move(sink);
}

} // namespace Console
