#include "kit/Console.h"

#include <QMutex>

// Off by default: a trace line shows only when its area is switched on.
Q_LOGGING_CATEGORY(lcAnnouncement, "velmora.announcement", QtInfoMsg)
Q_LOGGING_CATEGORY(lcApi, "velmora.api", QtInfoMsg)
Q_LOGGING_CATEGORY(lcApp, "velmora.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAssessment, "velmora.assessment", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAssign, "velmora.assign", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAuth, "velmora.auth", QtInfoMsg)
Q_LOGGING_CATEGORY(lcBase, "velmora.base", QtInfoMsg)
Q_LOGGING_CATEGORY(lcBook, "velmora.book", QtInfoMsg)
Q_LOGGING_CATEGORY(lcBrowse, "velmora.browse", QtInfoMsg)
Q_LOGGING_CATEGORY(lcControls, "velmora.controls", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCourse, "velmora.course", QtInfoMsg)
Q_LOGGING_CATEGORY(lcEvent, "velmora.event", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFeedback, "velmora.feedback", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFilter, "velmora.filter", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHome, "velmora.home", QtInfoMsg)
Q_LOGGING_CATEGORY(lcIlt, "velmora.ilt", QtInfoMsg)
Q_LOGGING_CATEGORY(lcJournal, "velmora.journal", QtInfoMsg)
Q_LOGGING_CATEGORY(lcKit, "velmora.kit", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLearningPath, "velmora.learningpath", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLocalisation, "velmora.localisation", QtInfoMsg)
Q_LOGGING_CATEGORY(lcMedia, "velmora.media", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPlayer, "velmora.player", QtInfoMsg)
Q_LOGGING_CATEGORY(lcProfile, "velmora.profile", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSearch, "velmora.search", QtInfoMsg)
Q_LOGGING_CATEGORY(lcShell, "velmora.shell", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSnippet, "velmora.snippet", QtInfoMsg)
Q_LOGGING_CATEGORY(lcState, "velmora.state", QtInfoMsg)
Q_LOGGING_CATEGORY(lcTodo, "velmora.todo", QtInfoMsg)
Q_LOGGING_CATEGORY(lcTopic, "velmora.topic", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUi, "velmora.ui", QtInfoMsg)
Q_LOGGING_CATEGORY(lcViewers, "velmora.viewers", QtInfoMsg)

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
