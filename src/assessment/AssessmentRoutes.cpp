#include "assessment/AssessmentRoutes.h"

ScreenOpen AssessmentRoutes::openTestIntro(QObject *player, const Secondary &secondary, bool isFromILT)
{
    return {ScreenKind::testIntro,
            {{TestName::container, QVariant::fromValue(player)},
             {TestName::secondary, QVariant::fromValue(secondary)},
             {TestName::fromILT, isFromILT}}};
}

ScreenOpen AssessmentRoutes::openTestInterface(QObject *testVM, QObject *questionSets, QObject *player,
                                               const QVariant &secondary, double secondaryId,
                                               double timeRemaning, QObject *docVM,
                                               QObject *feedBackViewModel)
{
    QVariantMap arguments{{TestName::questionSets, QVariant::fromValue(questionSets)},
                          {TestName::secondaryId, secondaryId},
                          {TestName::timeRemaning, timeRemaning},
                          {TestName::courseCompletion, QVariant::fromValue(nullptr)},
                          {TestName::navigate, true},
                          {TestName::player, QVariant::fromValue(player)},
                          {TestName::container, QVariant::fromValue(player)},
                          {TestName::viewModel, QVariant::fromValue(testVM)},
                          {TestName::documents, QVariant::fromValue(docVM)},
                          {TestName::feedback, QVariant::fromValue(feedBackViewModel)}};
    // Without a player there is no item: the screen keeps its own.
    if (secondary.isValid())
        arguments.insert(TestName::secondary, secondary);
    return {ScreenKind::testInterface, arguments};
}
