#include "filter/FilterPages.h"

#include "filter/CourseFilterTarget.h"
#include "filter/EventFilterTarget.h"
#include "filter/SnippetFilterTarget.h"

#include <QUrl>

namespace {

QVariantMap kindAndArguments(const ScreenOpen &open)
{
    return {{QStringLiteral("kind"), int(open.kind)}, {QStringLiteral("arguments"), open.arguments}};
}

QVariant listValue(QObject *listViewModel)
{
    // A null list stays out of the open, so the registry names it as missing.
    return listViewModel ? QVariant::fromValue(listViewModel) : QVariant();
}

QVariantMap withList(QObject *listViewModel, QVariantMap arguments = {})
{
    const QVariant list = listValue(listViewModel);
    if (list.isValid())
        arguments.insert(FilterPages::Name::listViewModel, list);
    return arguments;
}

} // namespace

ScreenArguments FilterPages::courseFilterMainArguments()
{
    return {ScreenArgument::of<QObject *>(Name::listViewModel),
            ScreenArgument::of<bool>(Name::isFromLearningPath), ScreenArgument::of<bool>(Name::isFromBooks),
            ScreenArgument::of<bool>(Name::isFromILT)};
}

ScreenArguments FilterPages::snippetFilterMainArguments()
{
    return {ScreenArgument::of<QObject *>(Name::listViewModel)};
}

ScreenArguments FilterPages::eventFilterMainArguments()
{
    return {ScreenArgument::of<QObject *>(Name::listViewModel)};
}

void FilterPages::registerFilterHosts(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::courseFilterMain,
                          QUrl(QStringLiteral("qrc:/Velmora/CourseFilterMainView.qml")),
                          courseFilterMainArguments());
    registry.registerKind(ScreenKind::eventFilterMain,
                          QUrl(QStringLiteral("qrc:/Velmora/EventFilterMainView.qml")),
                          eventFilterMainArguments());
    registry.registerKind(ScreenKind::snippetFilterMain,
                          QUrl(QStringLiteral("qrc:/Velmora/SnippetFilterMainView.qml")),
                          snippetFilterMainArguments());
}

ScreenArguments FilterPages::eventFilterArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::implementing<EventFilterTarget>(Name::listViewModel),
            ScreenArgument::of<bool>(Name::isFromTopicsLanding, Need::optional),
            ScreenArgument::of<QVariantList>(Name::eventTags, Need::optional),
            ScreenArgument::of<QVariantList>(Name::originalEventTags, Need::optional)};
}

ScreenArguments FilterPages::snippetFilterArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::implementing<SnippetFilterTarget>(Name::listViewModel),
            ScreenArgument::of<bool>(Name::isFromTopicsLanding, Need::optional),
            ScreenArgument::of<QVariantList>(Name::snippetTags, Need::optional),
            ScreenArgument::of<QVariantList>(Name::originalSnippetTags, Need::optional)};
}

void FilterPages::registerEventAndSnippetFilters(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::eventFilter, QUrl(QStringLiteral("qrc:/Velmora/EventFilterView.qml")),
                          eventFilterArguments());
    registry.registerKind(ScreenKind::snippetFilter,
                          QUrl(QStringLiteral("qrc:/Velmora/SnippetFilterView.qml")),
                          snippetFilterArguments());
}

ScreenOpen FilterPages::openEventFilter(QObject *listViewModel, bool isFromTopicsLanding,
                                        const QVariantList &eventTags)
{
    QVariantMap arguments{{Name::isFromTopicsLanding, isFromTopicsLanding}};
    // A topic page's sheet has no tags.
    if (!isFromTopicsLanding) {
        arguments.insert(Name::eventTags, eventTags);
        arguments.insert(Name::originalEventTags, eventTags);
    }
    return {ScreenKind::eventFilter, withList(listViewModel, arguments)};
}

ScreenOpen FilterPages::openSnippetFilter(QObject *listViewModel, bool isFromTopicsLanding,
                                          const QVariantList &snippetTags)
{
    QVariantMap arguments{{Name::isFromTopicsLanding, isFromTopicsLanding}};
    if (!isFromTopicsLanding) {
        arguments.insert(Name::snippetTags, snippetTags);
        arguments.insert(Name::originalSnippetTags, snippetTags);
    }
    return {ScreenKind::snippetFilter, withList(listViewModel, arguments)};
}

QVariantMap FilterScreens::eventFilter(QObject *listViewModel, const QVariantList &eventTags)
{
    return kindAndArguments(FilterPages::openEventFilter(listViewModel, false, eventTags));
}

QVariantMap FilterScreens::topicEventFilter(QObject *listViewModel)
{
    return kindAndArguments(FilterPages::openEventFilter(listViewModel, true));
}

QVariantMap FilterScreens::snippetFilter(QObject *listViewModel, const QVariantList &snippetTags)
{
    return kindAndArguments(FilterPages::openSnippetFilter(listViewModel, false, snippetTags));
}

QVariantMap FilterScreens::topicSnippetFilter(QObject *listViewModel)
{
    return kindAndArguments(FilterPages::openSnippetFilter(listViewModel, true));
}

ScreenOpen FilterPages::openCourseFilterMain(QObject *listViewModel, CourseSheetSource source)
{
    return {ScreenKind::courseFilterMain,
            withList(listViewModel, {{Name::isFromLearningPath, source == CourseSheetSource::learningPaths},
                                     {Name::isFromBooks, source == CourseSheetSource::books},
                                     {Name::isFromILT, source == CourseSheetSource::instructorLed}})};
}

ScreenOpen FilterPages::openSnippetFilterMain(QObject *listViewModel)
{
    return {ScreenKind::snippetFilterMain, withList(listViewModel)};
}

ScreenOpen FilterPages::openEventFilterMain(QObject *listViewModel)
{
    return {ScreenKind::eventFilterMain, withList(listViewModel)};
}

QVariantMap FilterScreens::courseFilterMain(QObject *listViewModel, bool isFromLearningPath, bool isFromBooks,
                                            bool isFromILT)
{
    using Source = FilterPages::CourseSheetSource;
    const Source source = isFromLearningPath ? Source::learningPaths
                          : isFromBooks      ? Source::books
                          : isFromILT        ? Source::instructorLed
                                             : Source::courses;
    return kindAndArguments(FilterPages::openCourseFilterMain(listViewModel, source));
}

QVariantMap FilterScreens::snippetFilterMain(QObject *listViewModel)
{
    return kindAndArguments(FilterPages::openSnippetFilterMain(listViewModel));
}

QVariantMap FilterScreens::eventFilterMain(QObject *listViewModel)
{
    return kindAndArguments(FilterPages::openEventFilterMain(listViewModel));
}

ScreenArguments FilterPages::courseFilterArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::implementing<CourseFilterTarget>(Name::listViewModel),
            ScreenArgument::of<bool>(Name::isFromTopicsLanding, Need::optional),
            ScreenArgument::of<bool>(Name::isFromLearningPath, Need::optional),
            ScreenArgument::of<bool>(Name::isFromTopicLandingLearningPath, Need::optional),
            ScreenArgument::of<bool>(Name::isFromBooks, Need::optional),
            ScreenArgument::of<bool>(Name::isFromTopicLandingBook, Need::optional),
            ScreenArgument::of<bool>(Name::isFromILT, Need::optional),
            ScreenArgument::of<QString>(Name::tagName, Need::optional),
            ScreenArgument::of<QVariantList>(Name::courseTags, Need::optional),
            ScreenArgument::of<QVariantList>(Name::originalCourseTags, Need::optional)};
}

void FilterPages::registerCourseFilter(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::courseFilter, QUrl(QStringLiteral("qrc:/Velmora/CourseFilterView.qml")),
                          courseFilterArguments());
}

ScreenOpen FilterPages::openCourseFilter(QObject *listViewModel, CourseFilterSheet::Source source,
                                         const QString &tagName, const QVariantList &courseTags,
                                         const QVariantList &originalCourseTags)
{
    using Source = CourseFilterSheet::Source;
    const bool topic = CourseFilterSheet::isTopicPage(source);
    QVariantMap arguments{{Name::isFromTopicsLanding, topic},
                          {Name::isFromLearningPath, source == Source::browseLearningPaths},
                          {Name::isFromTopicLandingLearningPath, source == Source::topicLearningPaths},
                          {Name::isFromBooks, source == Source::browseBooks},
                          {Name::isFromTopicLandingBook, source == Source::topicBooks},
                          {Name::isFromILT, source == Source::browseInstructorLed},
                          {Name::tagName, tagName}};
    // A topic page's sheet has no tags.
    if (!topic) {
        arguments.insert(Name::courseTags, courseTags);
        arguments.insert(Name::originalCourseTags, originalCourseTags);
    }
    return {ScreenKind::courseFilter, withList(listViewModel, arguments)};
}

QVariantMap FilterScreens::courseFilter(QObject *listViewModel, bool isFromLearningPath, bool isFromBooks,
                                        bool isFromILT, const QVariantList &courseTags)
{
    CourseFilterSheet::SourceFlags flags;
    flags.isFromLearningPath = isFromLearningPath;
    flags.isFromBooks = isFromBooks;
    flags.isFromILT = isFromILT;
    return kindAndArguments(FilterPages::openCourseFilter(listViewModel, CourseFilterSheet::sourceOf(flags),
                                                          QString(), courseTags, courseTags));
}

QVariantMap FilterScreens::topicCourseFilter(QObject *listViewModel, const QString &tagName,
                                             bool isFromTopicLandingLearningPath, bool isFromTopicLandingBook)
{
    CourseFilterSheet::SourceFlags flags;
    flags.isFromTopicsLanding = true;
    flags.isFromTopicLandingLearningPath = isFromTopicLandingLearningPath;
    flags.isFromTopicLandingBook = isFromTopicLandingBook;
    return kindAndArguments(
        FilterPages::openCourseFilter(listViewModel, CourseFilterSheet::sourceOf(flags), tagName));
}
