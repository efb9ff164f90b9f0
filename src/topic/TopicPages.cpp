#include "topic/TopicPages.h"

#include "topic/TopicRecords.h"
#include "topic/TopicRoutes.h"

#include <QUrl>

using namespace TopicRoutes;

ScreenArguments TopicPages::topicArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<QString>(Name::tagTitle), ScreenArgument::of<QString>(Name::selectedTag),
            ScreenArgument::of<TopicLandingData>(Name::topicLandingData, Need::optional),
            ScreenArgument::of<QObject *>(Name::mainViewModel, Need::optional)};
}

ScreenArguments TopicPages::tabArguments(TopicLandingSelector tab)
{
    using Need = ScreenArgument::Need;
    ScreenArguments arguments{ScreenArgument::of<QObject *>(Name::viewModel),
                              ScreenArgument::of<QString>(Name::tagName),
                              ScreenArgument::of<QObject *>(Name::optionState),
                              ScreenArgument::of<QObject *>(Name::topicPage, Need::optional),
                              ScreenArgument::of<QObject *>(Name::mainViewModel, Need::optional)};
    const QString flag = presentFlagName(tab);
    if (!flag.isEmpty())
        arguments.append(ScreenArgument::of<bool>(flag, Need::optional));
    return arguments;
}

void TopicPages::registerTopicPage(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::topicLandingMainContent,
                          QUrl(QStringLiteral("qrc:/Velmora/TopicLandingMainContentView.qml")),
                          topicArguments());
}

QVariantMap TopicScreens::topicPage(const QString &tagTitle, const QString &selectedTag)
{
    return openTopic(tagTitle, selectedTag).arguments;
}
