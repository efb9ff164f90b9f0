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

void TopicLandingMainViewModel::requestSent()
{
    ++m_requestsOut;
    if (m_requestsOut == 1)
        emit isLoadingChanged();
}

void TopicLandingMainViewModel::replyHandled()
{
    if (m_requestsOut == 0)
        return;
    --m_requestsOut;
    if (m_requestsOut == 0)
        emit isLoadingChanged();
}

void TopicLandingMainViewModel::retry()
{
    setViewState(SummaryViewState::loading());
    getTopicLandingTags();
}

void TopicLandingMainViewModel::getTopicLandingTags()
{
    const quint64 serial = ++m_summarySerial;
    if (!topicTagSegment(m_tagName)) {
        // No request for a name that is no path segment: whatever was asked before is superseded too.
        Console::print(lcTopic, QStringLiteral("No topic to ask for: the tag is no path segment"));
        setViewState(SummaryViewState::failureWithStatusCode(tagNotFoundStatus));
        return;
    }
    requestSent();
    const QString tag = m_tagName;
    QPointer<TopicLandingMainViewModel> self(this);
    Service::urlResult<TopicLandingData>(
        API::topicLandingsTags(tag), false,
        [self, serial, tag](Result<TopicLandingData, ServiceError> result, std::optional<int> status) {
            if (self)
                self->answerSummary(serial, tag, result, status);
        });
}

void TopicLandingMainViewModel::answerSummary(quint64 serial, const QString &tag,
                                              const Result<TopicLandingData, ServiceError> &result,
                                              std::optional<int> status)
{
    replyHandled();
    if (serial != m_summarySerial || tag != m_tagName) {
        Console::print(lcTopic, QStringLiteral("A topic summary no longer asked for is dropped"));
        return;
    }
    if (result.isSuccess()) {
        handleResult(result.value());
        return;
    }
    const std::optional<SummaryViewState> state = stateForFailure<std::optional<TopicLandingData>>(
        result.error(), status, localized(QStringLiteral("noDataaFound")));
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
    requestSent();
    QPointer<TopicLandingMainViewModel> self(this);
    Service::urlResult<QString>(API::tagSubscribe(m_tagId), false,
                                [self](Result<QString, ServiceError> result, std::optional<int> status) {
                                    if (self)
                                        self->answerToggle(result, status);
                                });
}

void TopicLandingMainViewModel::answerToggle(const Result<QString, ServiceError> &result,
                                             std::optional<int> status)
{
    replyHandled();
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
