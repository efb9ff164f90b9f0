#include "topic/TopicRoutes.h"

ScreenOpen TopicRoutes::openTopic(const QString &tagTitle, const QString &selectedTag,
                                  const std::optional<TopicLandingData> &summary)
{
    QVariantMap arguments{{Name::tagTitle, tagTitle}, {Name::selectedTag, selectedTag}};
    if (summary)
        arguments.insert(Name::topicLandingData, QVariant::fromValue(*summary));
    return {ScreenKind::topicLandingMainContent, arguments};
}

ScreenKind TopicRoutes::tabKind(TopicLandingSelector tab)
{
    switch (tab) {
    case TopicLandingSelector::all:
        break;
    case TopicLandingSelector::snippet:
        return ScreenKind::topicLandingSnippetMain;
    case TopicLandingSelector::event:
        return ScreenKind::topicLandingEventMain;
    case TopicLandingSelector::course:
        return ScreenKind::topicLandingCourseMain;
    case TopicLandingSelector::learningPath:
        return ScreenKind::topicLandingLearningPathMain;
    case TopicLandingSelector::book:
        return ScreenKind::topicLandingBookMain;
    }
    return ScreenKind::topicLandingAllMain;
}

QString TopicRoutes::presentFlagName(TopicLandingSelector tab)
{
    switch (tab) {
    case TopicLandingSelector::all:
        break;
    case TopicLandingSelector::snippet:
        return Name::isSnippetPresent;
    case TopicLandingSelector::event:
        return Name::isEventPresent;
    case TopicLandingSelector::course:
        return Name::isCoursePresent;
    case TopicLandingSelector::learningPath:
        return Name::isLearningPathPresent;
    case TopicLandingSelector::book:
        return Name::isBookPresent;
    }
    return QString();
}

ScreenOpen TopicRoutes::openTab(TopicLandingSelector tab, QObject *viewModel, const QString &tagName,
                                QObject *optionState, QObject *topicPage, bool present)
{
    QVariantMap arguments{{Name::viewModel, QVariant::fromValue(viewModel)},
                          {Name::tagName, tagName},
                          {Name::optionState, QVariant::fromValue(optionState)},
                          {Name::topicPage, QVariant::fromValue(topicPage)}};
    const QString flag = presentFlagName(tab);
    if (!flag.isEmpty())
        arguments.insert(flag, present);
    return {tabKind(tab), arguments};
}
