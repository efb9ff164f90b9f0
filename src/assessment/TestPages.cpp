#include "assessment/TestPages.h"

#include "assessment/TestViewModel.h"
#include "course/Secondary.h"

#include <QUrl>

// Each argument's name, written once: the declarations and the openers use these.
namespace {

namespace TestName {
constexpr QLatin1String questionSets("questionSets");
constexpr QLatin1String secondary("secondary");
constexpr QLatin1String secondaryId("secondaryId");
constexpr QLatin1String timeRemaning("timeRemaning");
constexpr QLatin1String courseCompletion("courseCompletion");
constexpr QLatin1String navigate("navigate");
constexpr QLatin1String player("vm");
constexpr QLatin1String container("containerViewModel");
constexpr QLatin1String viewModel("testVM");
constexpr QLatin1String documents("docVM");
constexpr QLatin1String feedback("feedBackViewModel");
constexpr QLatin1String fromILT("isFromILT");
} // namespace TestName

QVariantMap testIntroOpen(QObject *player, const QVariant &secondary, bool isFromILT)
{
    return {{TestName::container, QVariant::fromValue(player)},
            {TestName::secondary, secondary},
            {TestName::fromILT, isFromILT}};
}

} // namespace

ScreenArguments TestPages::testIntroArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<QObject *>(TestName::container, Need::optional),
            ScreenArgument::of<Secondary>(TestName::secondary),
            ScreenArgument::of<bool>(TestName::fromILT, Need::optional)};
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
    return {object(TestName::questionSets),
            ScreenArgument::of<Secondary>(TestName::secondary, Need::optional),
            ScreenArgument::of<double>(TestName::secondaryId, Need::optional),
            ScreenArgument::of<double>(TestName::timeRemaning, Need::optional),
            // The completion record, or null before the attempt's end; the change callback, a function.
            ScreenArgument::anyValue(TestName::courseCompletion),
            ScreenArgument::anyValue(QStringLiteral("observeChange")),
            ScreenArgument::of<bool>(TestName::navigate, Need::optional), object(TestName::player),
            object(TestName::container), ScreenArgument::of<TestViewModel *>(TestName::viewModel),
            object(TestName::documents), object(TestName::feedback)};
}

ScreenOpen TestPages::openTestInterface(TestViewModel *testVM, QObject *player, const QVariant &secondary,
                                        double secondaryId, double timeRemaning, QObject *docVM,
                                        QObject *feedBackViewModel)
{
    QVariantMap arguments{
        {TestName::questionSets, QVariant::fromValue<QObject *>(testVM ? testVM->questionSets() : nullptr)},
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
