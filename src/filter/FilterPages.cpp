#include "filter/FilterPages.h"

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
