#include "assessment/TestPages.h"

#include "assessment/TestViewModel.h"
#include "course/Secondary.h"

#include <QUrl>

ScreenArguments TestPages::testIntroArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<QObject *>(QStringLiteral("containerViewModel"), Need::optional),
            ScreenArgument::of<Secondary>(QStringLiteral("secondary")),
            ScreenArgument::of<bool>(QStringLiteral("isFromILT"), Need::optional)};
}

void TestPages::registerTestIntro(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::testIntro, QUrl(QStringLiteral("qrc:/Velmora/TestIntroView.qml")),
                          testIntroArguments());
}

ScreenArguments TestPages::testInterfaceArguments()
{
    using Need = ScreenArgument::Need;
    const auto object = [](const char *name) {
        return ScreenArgument::of<QObject *>(QString::fromLatin1(name), Need::optional);
    };
    return {object("questionSets"),
            ScreenArgument::of<Secondary>(QStringLiteral("secondary"), Need::optional),
            ScreenArgument::of<double>(QStringLiteral("secondaryId"), Need::optional),
            ScreenArgument::of<double>(QStringLiteral("timeRemaning"), Need::optional),
            // The completion record, or null before the attempt's end; the change callback, a function.
            ScreenArgument::anyValue(QStringLiteral("courseCompletion")),
            ScreenArgument::anyValue(QStringLiteral("observeChange")),
            ScreenArgument::of<bool>(QStringLiteral("navigate"), Need::optional),
            object("vm"),
            object("containerViewModel"),
            ScreenArgument::of<TestViewModel *>(QStringLiteral("testVM")),
            object("docVM"),
            object("feedBackViewModel")};
}

void TestPages::registerTestInterface(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::testInterface,
                          QUrl(QStringLiteral("qrc:/Velmora/TestInterfaceView.qml")),
                          testInterfaceArguments());
}
