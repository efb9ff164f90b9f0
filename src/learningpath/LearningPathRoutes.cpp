#include "learningpath/LearningPathRoutes.h"

ScreenOpen LearningPathRoutes::openEnrolledMain(qint64 learningPathId, bool isEnrolled)
{
    return {ScreenKind::learningPathEnrolledMain,
            {{Name::learningPathId, learningPathId},
             {Name::isEnrolled, isEnrolled},
             {Name::backBool, false},
             {Name::copyLinkHost, QString()},
             {Name::initHasRun, false}}};
}

ScreenOpen LearningPathRoutes::openData(qint64 learningPathId, const QString &copyLinkHost, bool fromTodo,
                                        bool backBoolHome)
{
    return {ScreenKind::learningPathData,
            {{Name::learningPathId, learningPathId},
             {Name::copyLinkHost, copyLinkHost},
             {Name::fromTodo, fromTodo},
             {Name::backBoolHome, backBoolHome}}};
}

ScreenOpen LearningPathRoutes::openUnEnrolledMain(qint64 learningPathId, const QString &copyLinkHost)
{
    return {ScreenKind::learningPathUnEnrolledMain,
            {{Name::learningPathId, learningPathId}, {Name::copyLinkHost, copyLinkHost}}};
}

ScreenOpen LearningPathRoutes::openMain(QObject *learningPaths, QObject *hostState, QObject *mainViewModel)
{
    return {ScreenKind::learningPathMain,
            {{Name::browseLearningPathVm, QVariant::fromValue(learningPaths)},
             {Name::hostState, QVariant::fromValue(hostState)},
             {Name::mainViewModel, QVariant::fromValue(mainViewModel)}}};
}

ScreenOpen LearningPathRoutes::openFeedCard(const FeedData &item, bool showShimmer)
{
    return {ScreenKind::learningPathFeedCard,
            {{Name::feedLearningPath, QVariant::fromValue(item)}, {Name::showShimmer, showShimmer}}};
}
