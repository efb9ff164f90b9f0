#include "assignment/AssignmentRoutes.h"

ScreenOpen AssignmentRoutes::openTest(const Secondary &secondary, QObject *assignmentViewModel, QObject *vm,
                                      bool isFromILT)
{
    return {ScreenKind::test,
            {{TestName::secondary, QVariant::fromValue(secondary)},
             {TestName::assignmentViewModel, QVariant::fromValue(assignmentViewModel)},
             {TestName::vm, QVariant::fromValue(vm)},
             {TestName::isFromILT, isFromILT}}};
}
