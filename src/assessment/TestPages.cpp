#include "assessment/TestPages.h"

#include "assessment/AssessmentRoutes.h"
#include "assessment/TestViewModel.h"
#include "course/Secondary.h"
#include "player/ContainerViewModel.h"

#include <QUrl>

using namespace AssessmentRoutes;

ScreenArguments TestPages::testIntroArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<ContainerViewModel *>(TestName::container, Need::optional),
            ScreenArgument::of<Secondary>(TestName::secondary),
            ScreenArgument::of<bool>(TestName::fromILT, Need::optional)};
}

QVariantMap TestScreens::testIntro(QObject *player, const QVariant &secondary, bool isFromILT)
{
    QVariantMap arguments = openTestIntro(player, Secondary(), isFromILT).arguments;
    // The item as it was handed.
    arguments.insert(TestName::secondary, secondary);
    return arguments;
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
    return {object(TestName::questionSets),
            ScreenArgument::of<Secondary>(TestName::secondary, Need::optional),
            ScreenArgument::of<double>(TestName::secondaryId, Need::optional),
            ScreenArgument::of<double>(TestName::timeRemaning, Need::optional),
            // The completion record, or null before the attempt's end; the change callback, a function.
            ScreenArgument::anyValue(TestName::courseCompletion),
            ScreenArgument::anyValue(TestName::observeChange),
            ScreenArgument::of<bool>(TestName::navigate, Need::optional),
            ScreenArgument::of<ContainerViewModel *>(TestName::player, Need::optional),
            ScreenArgument::of<ContainerViewModel *>(TestName::container, Need::optional),
            ScreenArgument::of<TestViewModel *>(TestName::viewModel), object(TestName::documents),
            object(TestName::feedback)};
}

QVariantMap TestScreens::testInterface(TestViewModel *testVM, QObject *player, const QVariant &secondary,
                                       double secondaryId, double timeRemaning, QObject *docVM,
                                       QObject *feedBackViewModel)
{
    return openTestInterface(testVM, testVM ? testVM->questionSets() : nullptr, player, secondary,
                             secondaryId, timeRemaning, docVM, feedBackViewModel)
        .arguments;
}

void TestPages::registerTestInterface(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::testInterface,
                          QUrl(QStringLiteral("qrc:/Velmora/TestInterfaceView.qml")),
                          testInterfaceArguments());
}
