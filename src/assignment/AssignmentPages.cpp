#include "assignment/AssignmentPages.h"
#include "assignment/AssignmentRoutes.h"
#include "assignment/AssignmentViewModel.h"

#include <QUrl>

using namespace AssignmentRoutes;

ScreenArguments AssignmentPages::testArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<Secondary>(TestName::secondary),
            ScreenArgument::of<int>(TestName::toastFlag, Need::optional),
            ScreenArgument::of<bool>(TestName::isHidden, Need::optional),
            ScreenArgument::of<AssignmentViewModel *>(TestName::assignmentViewModel, Need::optional),
            ScreenArgument::of<QObject *>(TestName::vm, Need::optional),
            ScreenArgument::anyValue(TestName::questionHeight),
            ScreenArgument::of<bool>(TestName::isFromILT, Need::optional)};
}

void AssignmentPages::registerAssignmentPage(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::test, QUrl(QStringLiteral("qrc:/Velmora/TestView.qml")),
                          testArguments());
}
