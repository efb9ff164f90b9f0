#pragma once

#include "api/ServiceError.h"
#include "kit/Result.h"
#include "topic/TopicLandingSelector.h"
#include "topic/TopicRecords.h"
#include "ui/LoadTracker.h"
#include "ui/ViewState.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The summary of one topic page and its subscription toggle; each page owns one.
//
// The summary tab sets `tagName` and calls retry(); the page sets `tagId` and calls
// subscribeAndUnsubscribeTag(). Only the reply to the latest summary request for the current tag is
// applied (a reply for a tag asked before is dropped). A summary failure goes through
// stateForFailure(): 400 and 404 keep their status page, a reply without payload is the empty state,
// only a 401 that survived the token refresh signs the learner out. A tag that cannot be one path
// segment sends nothing and ends as not found.
//
// The toggle needs the topic's id: without one (0, before the summary) nothing is sent. One toggle is
// out at a time; a second tap meanwhile does nothing. A failed toggle leaves the summary as it is and
// tells the page (`subscriptionRefusal`: the server's words, or the general text); a 401 signs out.
// `isLoading` is true while any request is out.
class TopicLandingMainViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each topic page makes its summary view model")

    // The raw value of the tab the page shows; another text is ignored.
    Q_PROPERTY(QString topicLandingSelector READ topicLandingSelectorRaw WRITE setTopicLandingSelectorRaw
                   NOTIFY topicLandingSelectorChanged)
    Q_PROPERTY(bool sameMenuClickedFlag READ sameMenuClickedFlag WRITE setSameMenuClickedFlag NOTIFY
                   sameMenuClickedFlagChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    Q_PROPERTY(int viewStateStatusCode READ viewStateStatusCode NOTIFY viewStateChanged)
    // The empty state's text, or the failure's; empty in the other states.
    Q_PROPERTY(QString viewStateMessage READ viewStateMessage NOTIFY viewStateChanged)
    // The last summary received (a TopicLandingData), or nothing.
    Q_PROPERTY(QVariant topicLandingData READ topicLandingDataValue NOTIFY topicLandingDataChanged)
    Q_PROPERTY(bool hasTopicLandingData READ hasTopicLandingData NOTIFY topicLandingDataChanged)
    Q_PROPERTY(QString subscriedOrNot READ subscriedOrNot NOTIFY subscriedOrNotChanged)
    Q_PROPERTY(QString tagName READ tagName WRITE setTagName NOTIFY tagNameChanged)
    Q_PROPERTY(qint64 tagId READ tagId WRITE setTagId NOTIFY tagIdChanged)
    Q_PROPERTY(bool isToggling READ isToggling NOTIFY isTogglingChanged)
    // Why the last toggle failed, for the refusal toast; the toast empties it when it goes.
    Q_PROPERTY(QString subscriptionRefusal READ subscriptionRefusal WRITE setSubscriptionRefusal NOTIFY
                   subscriptionRefusalChanged)

public:
    using SummaryViewState = ViewState<std::optional<TopicLandingData>>;

    // The not-found outcome of a tag that cannot be asked for.
    static constexpr int tagNotFoundStatus = 404;

    explicit TopicLandingMainViewModel(QObject *parent = nullptr);

    // The tab a new page starts on: `snippet`, `event` and `course` as the app asks; `learningPath`,
    // `book` and nothing give `all`.
    static TopicLandingSelector preselectedTab(const std::optional<TopicLandingSelector> &asked);

    TopicLandingSelector topicLandingSelector() const { return m_topicLandingSelector; }
    // Announced on every assignment, the same value too.
    void setTopicLandingSelector(TopicLandingSelector tab);
    QString topicLandingSelectorRaw() const { return rawValue(m_topicLandingSelector); }
    void setTopicLandingSelectorRaw(const QString &raw);
    bool sameMenuClickedFlag() const { return m_sameMenuClickedFlag; }
    // Every assignment, whatever the value, is one refreshPageAsAgainClicked().
    void setSameMenuClickedFlag(bool flag);
    bool isLoading() const { return m_loads.isLoading(); }
    const SummaryViewState &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    int viewStateStatusCode() const { return m_viewState.statusCode().value_or(0); }
    QString viewStateMessage() const;
    const std::optional<TopicLandingData> &topicLandingData() const { return m_topicLandingData; }
    QVariant topicLandingDataValue() const;
    bool hasTopicLandingData() const { return m_topicLandingData.has_value(); }
    const QString &subscriedOrNot() const { return m_subscriedOrNot; }
    const QString &tagName() const { return m_tagName; }
    void setTagName(const QString &name);
    qint64 tagId() const { return m_tagId; }
    void setTagId(qint64 id);
    bool isToggling() const { return m_toggling; }
    const QString &subscriptionRefusal() const { return m_subscriptionRefusal; }
    void setSubscriptionRefusal(const QString &refusal);

    // Asks for the summary of the topic named `tagName`.
    Q_INVOKABLE void getTopicLandingTags();
    // Loading, then the summary asked for afresh: the summary tab's entry.
    Q_INVOKABLE void retry();
    // Stores a received summary and shows it.
    void handleResult(const TopicLandingData &data);
    // Shows a summary request's failure (stateForFailure(): a status page, the empty state or the
    // failure with its retry); a 401 that survived the token refresh signs the learner out.
    void handleFailure(const ServiceError &error, std::optional<int> status);
    // Toggles the learner's subscription to the topic `tagId`.
    Q_INVOKABLE void subscribeAndUnsubscribeTag();

signals:
    void topicLandingSelectorChanged();
    void sameMenuClickedFlagChanged();
    void refreshPageAsAgainClicked();
    void isLoadingChanged();
    void viewStateChanged();
    void topicLandingDataChanged();
    // Also when the same text comes again.
    void subscriedOrNotChanged();
    void tagNameChanged();
    void tagIdChanged();
    void isTogglingChanged();
    void subscriptionRefusalChanged();

private:
    void answerSummary(const QString &tag, const Result<TopicLandingData, ServiceError> &result,
                       std::optional<int> status);
    void answerToggle(const Result<QString, ServiceError> &result, std::optional<int> status);
    void setViewState(SummaryViewState state);

    TopicLandingSelector m_topicLandingSelector = TopicLandingSelector::all;
    bool m_sameMenuClickedFlag = false;
    // The summary and the toggle: loading while either is out; of summaries only the latest applies.
    static constexpr std::size_t summaryLoad = 0;
    static constexpr std::size_t toggleLoad = 1;
    LoadTracker<2> m_loads{[this] { emit isLoadingChanged(); }};
    SummaryViewState m_viewState = SummaryViewState::loading();
    std::optional<TopicLandingData> m_topicLandingData;
    QString m_subscriedOrNot;
    QString m_tagName;
    qint64 m_tagId = 0;
    bool m_toggling = false;
    QString m_subscriptionRefusal;
    // The latest summary request; replies to earlier ones are dropped.
};
