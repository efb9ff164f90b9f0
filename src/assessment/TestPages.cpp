#include "assessment/TestPages.h"

#include "assessment/TestViewModel.h"
#include "course/Secondary.h"

#include <QUrl>

// Each argument's name, written once: the declarations and the openers use these.
namespace {

QString testQuestionSetsName()
{
    return QStringLiteral("questionSets");
}
QString testSecondaryName()
{
    return QStringLiteral("secondary");
}
QString testSecondaryIdName()
{
    return QStringLiteral("secondaryId");
}
QString testTimeRemaningName()
{
    return QStringLiteral("timeRemaning");
}
QString testCourseCompletionName()
{
    return QStringLiteral("courseCompletion");
}
QString testNavigateName()
{
    return QStringLiteral("navigate");
}
QString testPlayerName()
{
    return QStringLiteral("vm");
}
QString testContainerName()
{
    return QStringLiteral("containerViewModel");
}
QString testViewModelName()
{
    return QStringLiteral("testVM");
}
QString testDocumentsName()
{
    return QStringLiteral("docVM");
}
QString testFeedbackName()
{
    return QStringLiteral("feedBackViewModel");
}
QString testFromILTName()
{
    return QStringLiteral("isFromILT");
}

QVariantMap testIntroOpen(QObject *player, const QVariant &secondary, bool isFromILT)
{
    return {{testContainerName(), QVariant::fromValue(player)},
            {testSecondaryName(), secondary},
            {testFromILTName(), isFromILT}};
}

} // namespace

ScreenArguments TestPages::testIntroArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<QObject *>(testContainerName(), Need::optional),
            ScreenArgument::of<Secondary>(testSecondaryName()),
            ScreenArgument::of<bool>(testFromILTName(), Need::optional)};
}

ScreenOpen TestPages::openTestIntro(QObject *player, const Secondary &secondary, bool isFromILT)
{
    return {ScreenKind::testIntro, testIntroOpen(player, QVariant::fromValue(secondary), isFromILT)};
}

QVariantMap TestScreens::testIntro(QObject *player, const QVariant &secondary, bool isFromILT)
{
    return testIntroOpen(player, secondary, isFromILT);
}

void TestPages::registerTestIntro(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::testIntro, QUrl(QStringLiteral("qrc:/Velmora/TestIntroView.qml")),
                          testIntroArguments());
}

ScreenArguments TestPages::testInterfaceArguments()
{
    using Need = ScreenArgument::Need;
    const auto object = [](const QString &name) {
        return ScreenArgument::of<QObject *>(name, Need::optional);
    };
    return {object(testQuestionSetsName()),
            ScreenArgument::of<Secondary>(testSecondaryName(), Need::optional),
            ScreenArgument::of<double>(testSecondaryIdName(), Need::optional),
            ScreenArgument::of<double>(testTimeRemaningName(), Need::optional),
            // The completion record, or null before the attempt's end; the change callback, a function.
            ScreenArgument::anyValue(testCourseCompletionName()),
            ScreenArgument::anyValue(QStringLiteral("observeChange")),
            ScreenArgument::of<bool>(testNavigateName(), Need::optional), object(testPlayerName()),
            object(testContainerName()), ScreenArgument::of<TestViewModel *>(testViewModelName()),
            object(testDocumentsName()), object(testFeedbackName())};
}

ScreenOpen TestPages::openTestInterface(TestViewModel *testVM, QObject *player, const QVariant &secondary,
                                        double secondaryId, double timeRemaning, QObject *docVM,
                                        QObject *feedBackViewModel)
{
    QVariantMap arguments{
        {testQuestionSetsName(), QVariant::fromValue<QObject *>(testVM ? testVM->questionSets() : nullptr)},
        {testSecondaryIdName(), secondaryId},
        {testTimeRemaningName(), timeRemaning},
        {testCourseCompletionName(), QVariant::fromValue(nullptr)},
        {testNavigateName(), true},
        {testPlayerName(), QVariant::fromValue(player)},
        {testContainerName(), QVariant::fromValue(player)},
        {testViewModelName(), QVariant::fromValue(testVM)},
        {testDocumentsName(), QVariant::fromValue(docVM)},
        {testFeedbackName(), QVariant::fromValue(feedBackViewModel)}};
    // Without a player there is no item: the screen keeps its own.
    if (secondary.isValid())
        arguments.insert(testSecondaryName(), secondary);
    return {ScreenKind::testInterface, arguments};
}

QVariantMap TestScreens::testInterface(TestViewModel *testVM, QObject *player, const QVariant &secondary,
                                       double secondaryId, double timeRemaning, QObject *docVM,
                                       QObject *feedBackViewModel)
{
    return TestPages::openTestInterface(testVM, player, secondary, secondaryId, timeRemaning, docVM,
                                        feedBackViewModel)
        .arguments;
}

void TestPages::registerTestInterface(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::testInterface,
                          QUrl(QStringLiteral("qrc:/Velmora/TestInterfaceView.qml")),
                          testInterfaceArguments());
}
