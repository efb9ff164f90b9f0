#include "assign/AssignPages.h"

#include "assign/AssignScreens.h"

namespace {

ScreenArgument viewModel()
{
    return ScreenArgument::of<QObject *>(AssignScreens::Name::assignTodoVm);
}

ScreenArgument darkMode()
{
    return ScreenArgument::of<bool>(AssignScreens::Name::isdarkMode, ScreenArgument::Need::optional);
}

} // namespace

ScreenArguments AssignPages::courseArguments()
{
    using Need = ScreenArgument::Need;
    namespace Name = AssignScreens::Name;
    return {ScreenArgument::of<int>(Name::courseId),
            ScreenArgument::of<QString>(Name::imageUrl, Need::optional),
            ScreenArgument::of<QString>(Name::courseName, Need::optional), darkMode(), viewModel()};
}

ScreenArguments AssignPages::eventArguments()
{
    return {ScreenArgument::of<int>(AssignScreens::Name::eventID), darkMode(), viewModel()};
}

ScreenArguments AssignPages::snippetArguments()
{
    return {ScreenArgument::of<int>(AssignScreens::Name::snippetID), darkMode(), viewModel()};
}

void AssignPages::registerAssignSheets(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::assignCourseMain,
                          QUrl(QStringLiteral("qrc:/Velmora/AssignCourseMainView.qml")), courseArguments());
    registry.registerKind(ScreenKind::assignEventMain,
                          QUrl(QStringLiteral("qrc:/Velmora/AssignEventMainView.qml")), eventArguments());
    registry.registerKind(ScreenKind::assignSnippetMain,
                          QUrl(QStringLiteral("qrc:/Velmora/AssignSnippetMainView.qml")), snippetArguments());
}
