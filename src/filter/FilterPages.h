#pragma once

#include "shell/ScreenRegistry.h"

#include <QLatin1String>
#include <QObject>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

// The filter sheets' screens for the screen registry: the argument names, the arguments each kind
// declares and the typed openers. A sheet's list (the one its Apply drives) is a required argument, so
// an open that lacks it is refused by the registry and no sheet is made.
namespace FilterPages {

// The argument names of the filter sheets, as their openers pass them.
namespace Name {
// The list view model the sheet's Apply drives.
inline constexpr QLatin1String listViewModel("listViewModel");
// Which course-like list the course sheet filters: all false is the Browse course list.
inline constexpr QLatin1String isFromLearningPath("isFromLearningPath");
inline constexpr QLatin1String isFromBooks("isFromBooks");
inline constexpr QLatin1String isFromILT("isFromILT");
} // namespace Name

// Which of the Browse course-like lists a course sheet is opened for.
enum class CourseSheetSource { courses, instructorLed, learningPaths, books };

// `courseFilterMain`: the list and the three source flags.
ScreenArguments courseFilterMainArguments();
// `snippetFilterMain` and `eventFilterMain`: the list alone.
ScreenArguments snippetFilterMainArguments();
ScreenArguments eventFilterMainArguments();

// The Browse header's sheets. `listViewModel` is the list the Apply drives; a null one is handed as it
// is, and the registry refuses the open.
ScreenOpen openCourseFilterMain(QObject *listViewModel, CourseSheetSource source);
ScreenOpen openSnippetFilterMain(QObject *listViewModel);
ScreenOpen openEventFilterMain(QObject *listViewModel);

} // namespace FilterPages

// The filter sheets' typed openers, offered to the screens: each answers {kind, arguments}.
class FilterScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FilterScreens(QObject *parent = nullptr) : QObject(parent) {}

    // The course sheet of the Browse course list, learning paths, books or instructor-led courses
    // (at most one of the flags is meant to be true; learning paths are tested first, then books, then
    // instructor-led courses).
    Q_INVOKABLE static QVariantMap courseFilterMain(QObject *listViewModel, bool isFromLearningPath,
                                                    bool isFromBooks, bool isFromILT);
    Q_INVOKABLE static QVariantMap snippetFilterMain(QObject *listViewModel);
    Q_INVOKABLE static QVariantMap eventFilterMain(QObject *listViewModel);
};
