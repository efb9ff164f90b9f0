#include "topic/TopicLandingMainViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "state/AppState.h"
#include "topic/TopicLandingList.h"

#include <QPointer>

TopicLandingMainViewModel::TopicLandingMainViewModel(QObject *parent) : QObject(parent)
{
    // The app's state is only read here.
    m_topicLandingSelector = preselectedTab(AppState::shared().selectedTopicLandingTab());
}

TopicLandingSelector
TopicLandingMainViewModel::preselectedTab(const std::optional<TopicLandingSelector> &asked)
{
    if (!asked)
        return TopicLandingSelector::all;
    switch (*asked) {
    case TopicLandingSelector::all:
    case TopicLandingSelector::snippet:
    case TopicLandingSelector::event:
    case TopicLandingSelector::course:
        return *asked;
    case TopicLandingSelector::learningPath:
    case TopicLandingSelector::book:
        break;
    }
    return TopicLandingSelector::all;
}

void TopicLandingMainViewModel::setTopicLandingSelector(TopicLandingSelector tab)
{
    m_topicLandingSelector = tab;
    emit topicLandingSelectorChanged();
}

void TopicLandingMainViewModel::setTopicLandingSelectorRaw(const QString &raw)
{
    if (const std::optional<TopicLandingSelector> tab = topicLandingSelectorFromRaw(raw))
        setTopicLandingSelector(*tab);
}

void TopicLandingMainViewModel::setSameMenuClickedFlag(bool flag)
{
    m_sameMenuClickedFlag = flag;
    emit sameMenuClickedFlagChanged();
    emit refreshPageAsAgainClicked();
}

QString TopicLandingMainViewModel::viewStateMessage() const
{
    if (const std::optional<QString> message = m_viewState.message())
        return *message;
    if (const ServiceError *error = m_viewState.error())
        return error->localizedDescription();
    return QString();
}

QVariant TopicLandingMainViewModel::topicLandingDataValue() const
{
    return m_topicLandingData ? QVariant::fromValue(*m_topicLandingData) : QVariant();
}

void TopicLandingMainViewModel::setTagName(const QString &name)
{
    if (m_tagName == name)
        return;
    m_tagName = name;
    emit tagNameChanged();
}

void TopicLandingMainViewModel::setTagId(qint64 id)
{
    if (m_tagId == id)
        return;
    m_tagId = id;
    emit tagIdChanged();
}

void TopicLandingMainViewModel::setSubscriptionRefusal(const QString &refusal)
{
    m_subscriptionRefusal = refusal;
    emit subscriptionRefusalChanged();
}

void TopicLandingMainViewModel::retry()
{
    setViewState(SummaryViewState::loading());
    getTopicLandingTags();
}

void TopicLandingMainViewModel::getTopicLandingTags()
{
    if (!topicTagSegment(m_tagName)) {
        m_loads.supersede(summaryLoad);
        // No request for a name that is no path segment: whatever was asked before is superseded too.
        Console::print(lcTopic, QStringLiteral("No topic to ask for: the tag is no path segment"));
        setViewState(SummaryViewState::failureWithStatusCode(tagNotFoundStatus));
        return;
    }
    const QString tag = m_tagName;
    Service::urlResult<TopicLandingData>(
        API::topicLandingsTags(tag), false,
        m_loads.track<TopicLandingData>(
            this, summaryLoad,
            [this, tag](Result<TopicLandingData, ServiceError> result, std::optional<int> status) {
                answerSummary(tag, result, status);
            }));
}

void TopicLandingMainViewModel::answerSummary(const QString &tag,
                                              const Result<TopicLandingData, ServiceError> &result,
                                              std::optional<int> status)
{
    // A later summary's request supersedes this one in the tracker; a reply for another tag is dropped
    // here.
    if (tag != m_tagName) {
        Console::print(lcTopic, QStringLiteral("A topic summary no longer asked for is dropped"));
        return;
    }
    if (result.isSuccess())
        handleResult(result.value());
    else
        handleFailure(result.error(), status);
}

void TopicLandingMainViewModel::handleFailure(const ServiceError &error, std::optional<int> status)
{
    const std::optional<SummaryViewState> state = stateForFailure<std::optional<TopicLandingData>>(
        error, status, localized(QStringLiteral("noDataaFound")));
    if (!state) {
        forcedSignOut(status);
        return;
    }
    setViewState(*state);
}

void TopicLandingMainViewModel::handleResult(const TopicLandingData &data)
{
    m_topicLandingData = data;
    emit topicLandingDataChanged();
    setViewState(SummaryViewState::success(data));
}

void TopicLandingMainViewModel::subscribeAndUnsubscribeTag()
{
    if (m_tagId <= 0) {
        Console::print(lcTopic, QStringLiteral("No topic id yet: the subscription is not toggled"));
        return;
    }
    if (m_toggling)
        return;
    m_toggling = true;
    emit isTogglingChanged();
    Service::urlResult<QString>(
        API::tagSubscribe(m_tagId), false,
        m_loads.track<QString>(this, toggleLoad,
                               [this](Result<QString, ServiceError> result, std::optional<int> status) {
                                   answerToggle(result, status);
                               }));
}

void TopicLandingMainViewModel::answerToggle(const Result<QString, ServiceError> &result,
                                             std::optional<int> status)
{
    m_toggling = false;
    emit isTogglingChanged();
    if (result.isSuccess()) {
        m_subscriedOrNot = result.value();
        emit subscriedOrNotChanged();
        return;
    }
    if (failureOutcome(result.error(), status) == FailureOutcome::signOut) {
        forcedSignOut(status);
        return;
    }
    // The summary stays as it is: a failed toggle is told, never shown as the page's failure.
    const QString reason = result.error().serverMessage();
    //% "Something went wrong"
    setSubscriptionRefusal(reason.isEmpty() ? qtTrId("somethingWentWrong") : reason);
}

void TopicLandingMainViewModel::setViewState(SummaryViewState state)
{
    m_viewState = std::move(state);
    emit viewStateChanged();
}
