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

QString TopicPages::tabScreen(TopicLandingSelector tab)
{
    switch (tab) {
    case TopicLandingSelector::all:
        break;
    case TopicLandingSelector::snippet:
        return QStringLiteral("TopicLandingSnippetMainView");
    case TopicLandingSelector::event:
        return QStringLiteral("TopicLandingEventMainView");
    case TopicLandingSelector::course:
        return QStringLiteral("TopicLandingCourseMainView");
    case TopicLandingSelector::learningPath:
        return QStringLiteral("TopicLandingLearningPathMainView");
    case TopicLandingSelector::book:
        return QStringLiteral("TopicLandingBookMainView");
    }
    return QStringLiteral("TopicLandingAllMainView");
}

QList<TopicLandingSelector> TopicPages::registeredTabs()
{
    using T = TopicLandingSelector;
    return {T::all, T::snippet, T::event, T::course, T::learningPath, T::book};
}

void TopicPages::registerTopicPage(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::topicLandingMainContent,
                          QUrl(QStringLiteral("qrc:/Velmora/TopicLandingMainContentView.qml")),
                          topicArguments());
    for (TopicLandingSelector tab : registeredTabs())
        registry.registerKind(TopicRoutes::tabKind(tab),
                              QUrl(QStringLiteral("qrc:/Velmora/%1.qml").arg(tabScreen(tab))),
                              tabArguments(tab));
}

QVariantMap TopicScreens::topicPage(const QString &tagTitle, const QString &selectedTag)
{
    return openTopic(tagTitle, selectedTag).arguments;
}
