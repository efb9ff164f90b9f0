#pragma once

#include "filter/CourseFilterSheet.h"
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
// The course sheet of a topic page's tab: its courses, or with one of the two its learning paths or
// its books; and the page's tag.
inline constexpr QLatin1String isFromTopicsLanding("isFromTopicsLanding");
inline constexpr QLatin1String isFromTopicLandingLearningPath("isFromTopicLandingLearningPath");
inline constexpr QLatin1String isFromTopicLandingBook("isFromTopicLandingBook");
inline constexpr QLatin1String tagName("tagName");
// The tag options the Browse host loaded (BrowseFilterTagsData maps), and the same as handed in.
inline constexpr QLatin1String courseTags("courseTags");
inline constexpr QLatin1String originalCourseTags("originalCourseTags");
// The event and snippet sheets' tag options, as the Browse host loaded them and as handed in.
inline constexpr QLatin1String eventTags("eventTags");
inline constexpr QLatin1String originalEventTags("originalEventTags");
inline constexpr QLatin1String snippetTags("snippetTags");
inline constexpr QLatin1String originalSnippetTags("originalSnippetTags");
} // namespace Name

// Which of the Browse course-like lists a course sheet is opened for.
enum class CourseSheetSource { courses, instructorLed, learningPaths, books };

// `courseFilterMain`: the list and the three source flags (the sheet the host builds names a list that
// is not its kind's in the log, and says so on Apply).
ScreenArguments courseFilterMainArguments();
// `snippetFilterMain` and `eventFilterMain`: the list alone.
ScreenArguments snippetFilterMainArguments();
ScreenArguments eventFilterMainArguments();
// The three hosts.
void registerFilterHosts(ScreenRegistry &registry);

// The Browse header's sheets. `listViewModel` is the list the Apply drives; a null one is handed as it
// is, and the registry refuses the open.
ScreenOpen openCourseFilterMain(QObject *listViewModel, CourseSheetSource source);
ScreenOpen openSnippetFilterMain(QObject *listViewModel);
ScreenOpen openEventFilterMain(QObject *listViewModel);

// `courseFilter`, the course filter sheet itself: the list (an object implementing CourseFilterTarget,
// required), the six source flags, the topic page's tag and the tag options.
ScreenArguments courseFilterArguments();
void registerCourseFilter(ScreenRegistry &registry);
// The sheet for `source`'s list; a null list stays out of the open, which the registry then refuses.
ScreenOpen openCourseFilter(QObject *listViewModel, CourseFilterSheet::Source source,
                            const QString &tagName = QString(), const QVariantList &courseTags = {},
                            const QVariantList &originalCourseTags = {});

// `eventFilter` and `snippetFilter`, the sheets themselves: the list (required, implementing the
// sheet's target), the topic page flag and the tag options the Browse host loaded.
ScreenArguments eventFilterArguments();
ScreenArguments snippetFilterArguments();
void registerEventAndSnippetFilters(ScreenRegistry &registry);
// The Browse sheet with the host's tags, or a topic page tab's sheet (no tags); a null list stays out
// of the open, which the registry then refuses.
ScreenOpen openEventFilter(QObject *listViewModel, bool isFromTopicsLanding,
                           const QVariantList &eventTags = {});
ScreenOpen openSnippetFilter(QObject *listViewModel, bool isFromTopicsLanding,
                             const QVariantList &snippetTags = {});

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
    // The course filter sheet of a Browse list, with the tag options the host loaded; the flags as for
    // courseFilterMain.
    Q_INVOKABLE static QVariantMap courseFilter(QObject *listViewModel, bool isFromLearningPath,
                                                bool isFromBooks, bool isFromILT,
                                                const QVariantList &courseTags);
    // The course filter sheet of a topic page's tab (courses; or learning paths, or books), for its tag.
    Q_INVOKABLE static QVariantMap topicCourseFilter(QObject *listViewModel, const QString &tagName,
                                                     bool isFromTopicLandingLearningPath,
                                                     bool isFromTopicLandingBook);
    // The event and snippet sheets of the Browse lists, with the host's tags, and of a topic page's
    // events and snippets tabs.
    Q_INVOKABLE static QVariantMap eventFilter(QObject *listViewModel, const QVariantList &eventTags);
    Q_INVOKABLE static QVariantMap topicEventFilter(QObject *listViewModel);
    Q_INVOKABLE static QVariantMap snippetFilter(QObject *listViewModel, const QVariantList &snippetTags);
    Q_INVOKABLE static QVariantMap topicSnippetFilter(QObject *listViewModel);
};
