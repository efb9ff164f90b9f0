#include "assignment/AssignmentPages.h"

#include <QUrl>

namespace {
namespace TestName {
constexpr QLatin1String secondary("secondary");
constexpr QLatin1String toastFlag("toastFlag");
constexpr QLatin1String isHidden("isHidden");
constexpr QLatin1String assignmentViewModel("assignmentViewModel");
constexpr QLatin1String vm("vm");
constexpr QLatin1String questionHeight("questionHeight");
constexpr QLatin1String isFromILT("isFromILT");
} // namespace TestName
} // namespace

ScreenArguments AssignmentPages::testArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<Secondary>(TestName::secondary),
            ScreenArgument::of<int>(TestName::toastFlag, Need::optional),
            ScreenArgument::of<bool>(TestName::isHidden, Need::optional),
            ScreenArgument::of<QObject *>(TestName::assignmentViewModel, Need::optional),
            ScreenArgument::of<QObject *>(TestName::vm, Need::optional),
            ScreenArgument::anyValue(TestName::questionHeight),
            ScreenArgument::of<bool>(TestName::isFromILT, Need::optional)};
}

void AssignmentPages::registerAssignmentPage(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::test, QUrl(QStringLiteral("qrc:/Velmora/TestView.qml")),
                          testArguments());
}

ScreenOpen AssignmentPages::openTest(const Secondary &secondary, QObject *assignmentViewModel, QObject *vm,
                                     bool isFromILT)
{
    return {ScreenKind::test,
            {{TestName::secondary, QVariant::fromValue(secondary)},
             {TestName::assignmentViewModel, QVariant::fromValue(assignmentViewModel)},
             {TestName::vm, QVariant::fromValue(vm)},
             {TestName::isFromILT, isFromILT}}};
}
