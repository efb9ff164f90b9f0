#pragma once

#include "browse/TopicCategorySelector.h"
#include "topic/OptionAssignSheets.h"
#include "topic/TopicLandingMainViewModel.h"
#include "topic/TopicLandingViewModels.h"
#include "topic/TopicOptionState.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class SnippetReviewVM;

// The rules of a topic page: the view models it owns (the summary, the five lists and the report
// model, made once per page, so a nested page has its own), its header and subscription, which tab
// shows, what a tab's appearance and back reset, and the option sheet's actions over its option
// state.
//
// The header's subscribe button waits for the summary (no id before it) and for a toggle on its way.
// The report and assignment results are confirmed a second after they came, each toast staying two
// seconds; every timer runs on the app's clock and ends with the page.
class TopicLandingMainContentModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString tagTitle READ tagTitle WRITE setTagTitle NOTIFY tagTitleChanged)
    Q_PROPERTY(QString selectedTag READ selectedTag WRITE setSelectedTag NOTIFY selectedTagChanged)
    // A summary the opener had; kept, not read.
    Q_PROPERTY(QVariant topicLandingData READ topicLandingData WRITE setTopicLandingData NOTIFY
                   topicLandingDataChanged)
    Q_PROPERTY(TopicLandingMainViewModel *topicLandingMainViewModel READ topicLandingMainViewModel CONSTANT)
    Q_PROPERTY(TopicLandingSnippetViewModel *snippetVm READ snippetVm CONSTANT)
    // The summary's snippets as a list of their own (no paging, no request), so that the "all" tab's
    // snippet cards style their text and mark posts helpful as the snippets tab's do.
    Q_PROPERTY(TopicLandingSnippetViewModel *summarySnippetVm READ summarySnippetVm CONSTANT)
    Q_PROPERTY(TopicLandingEventViewModel *eventVm READ eventVm CONSTANT)
    Q_PROPERTY(TopicLandingCourseViewModel *courseVm READ courseVm CONSTANT)
    Q_PROPERTY(TopicLandingLearningPathViewModel *learningPathVm READ learningPathVm CONSTANT)
    Q_PROPERTY(TopicLandingBooksViewModel *booksVm READ booksVm CONSTANT)
    Q_PROPERTY(SnippetReviewVM *snippetReviewViewModel READ snippetReviewViewModel CONSTANT)
    Q_PROPERTY(TopicOptionState *optionState READ optionState CONSTANT)
    // The page's own assign sheets and their view model.
    Q_PROPERTY(OptionAssignSheets *assignSheets READ assignSheets CONSTANT)
    Q_PROPERTY(TopicCategorySelector *tabs READ tabs CONSTANT)
    // The header's form: the compact bar while a tab's list has moved up, the expanded one otherwise.
    Q_PROPERTY(bool ishide READ ishide WRITE setIshide NOTIFY ishideChanged)
    Q_PROPERTY(bool isSubscribed READ isSubscribed WRITE setIsSubscribed NOTIFY isSubscribedChanged)
    // An int on the QML side (as the views take it; qmllint 6.4 has no 64-bit type); the rules keep the
    // full id.
    Q_PROPERTY(int tagId READ tagIdInt WRITE setTagId NOTIFY tagIdChanged)
    Q_PROPERTY(bool canSubscribe READ canSubscribe NOTIFY canSubscribeChanged)
    // The tab shown, as a TopicLandingSelector raw value, and its kind (a ScreenKinds value).
    Q_PROPERTY(QString selectedTab READ selectedTab NOTIFY selectedTabChanged)
    Q_PROPERTY(int tabKind READ tabKind NOTIFY selectedTabChanged)
    // The kinds whose items copy link makes a link for.
    Q_PROPERTY(QStringList copyLinkKinds READ copyLinkKinds CONSTANT)
    // What the page shows of the summary in place of the summary tab, while no summary tab is
    // registered: nothing (the tab), its loading, its failure with retry, or its empty page.
    Q_PROPERTY(bool summaryLoadingShown READ summaryLoadingShown NOTIFY summaryPageChanged)
    Q_PROPERTY(bool summaryFailureShown READ summaryFailureShown NOTIFY summaryPageChanged)
    Q_PROPERTY(bool summaryEmptyShown READ summaryEmptyShown NOTIFY summaryPageChanged)

public:
    enum SummaryPage { showsTab, showsLoading, showsFailure, showsEmpty };
    Q_ENUM(SummaryPage)

    // The delay between a result and its toast, and how long a toast stays.
    static constexpr int toastDelayMs = 1000;
    static constexpr int toastShownMs = 2000;

    explicit TopicLandingMainContentModel(QObject *parent = nullptr);
    ~TopicLandingMainContentModel() override;

    const QString &tagTitle() const { return m_tagTitle; }
    void setTagTitle(const QString &title);
    const QString &selectedTag() const { return m_selectedTag; }
    void setSelectedTag(const QString &tag);
    QVariant topicLandingData() const { return m_topicLandingData; }
    void setTopicLandingData(const QVariant &data);
    TopicLandingMainViewModel *topicLandingMainViewModel() const { return m_summary; }
    TopicLandingSnippetViewModel *snippetVm() const { return m_snippetVm; }
    TopicLandingSnippetViewModel *summarySnippetVm() const { return m_summarySnippetVm; }
    TopicLandingEventViewModel *eventVm() const { return m_eventVm; }
    TopicLandingCourseViewModel *courseVm() const { return m_courseVm; }
    TopicLandingLearningPathViewModel *learningPathVm() const { return m_learningPathVm; }
    TopicLandingBooksViewModel *booksVm() const { return m_booksVm; }
    SnippetReviewVM *snippetReviewViewModel() const { return m_snippetReviewViewModel; }
    TopicOptionState *optionState() const { return m_optionState; }
    OptionAssignSheets *assignSheets() const { return m_assignSheets; }
    TopicCategorySelector *tabs() const { return m_tabs; }
    bool ishide() const { return m_ishide; }
    void setIshide(bool hide);
    bool isSubscribed() const { return m_isSubscribed; }
    void setIsSubscribed(bool subscribed);
    qint64 tagId() const { return m_tagId; }
    int tagIdInt() const { return int(m_tagId); }
    void setTagId(qint64 id);
    bool canSubscribe() const;
    QString selectedTab() const { return rawValue(m_summary->topicLandingSelector()); }
    int tabKind() const;
    static QStringList copyLinkKinds();
    SummaryPage summaryPage() const;
    bool summaryLoadingShown() const { return summaryPage() == showsLoading; }
    bool summaryFailureShown() const { return summaryPage() == showsFailure; }
    bool summaryEmptyShown() const { return summaryPage() == showsEmpty; }
    // The summary's page for a state of the summary: loading, the failure with retry, or the empty
    // page for a reply without payload and for every status page (the header's back is the way out).
    static SummaryPage summaryPageFor(ViewStateCase::Case state);

    // What a toggle's reply says of the subscription: "Subscribed!" true, "Unsubscribed!" false, any
    // other text (the empty one too) nothing.
    static std::optional<bool> subscriptionFor(const QString &reply);
    // The filter counts a tab's appearance sets to 0: every kind's but the tab's own.
    static QList<TopicLandingSelector> countsResetBy(TopicLandingSelector tab);
    // The Browse lists whose filter counts back sets to 0 (their BrowseLists categories).
    static QStringList browseCountsResetByBack();

    // The page came into view: without a registered summary tab, which asks for the summary when it
    // appears, the page asks for it itself (once per page; retrySummary() asks again).
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void retrySummary();
    // A tab came into view: the other kinds' topic filter counts go to 0.
    Q_INVOKABLE void tabAppeared();
    void tabAppeared(TopicLandingSelector tab);
    // The tab a tap on the strip, or a summary's "view all", chose (a raw value).
    Q_INVOKABLE void selectTab(const QString &raw);
    // The open of the shown tab (its view model, the tag, its flag, the option state, the page).
    Q_INVOKABLE QVariantMap tabArguments();
    // The header's back: the stored browse and topic filter selections go, then the five topic and the
    // five Browse filter counts go to 0, then the page asks to be dismissed.
    Q_INVOKABLE void back();
    // The header's subscribe: the page's topic id to the summary, then one toggle.
    Q_INVOKABLE void subscribe();
    // The option sheet's actions (the sheet itself closes on copy link and report, and clears the
    // app-wide flag on assign).
    Q_INVOKABLE void reportTapped();
    Q_INVOKABLE void assignTodoTapped();
    // A tap on the page that no control took: the report sheet and the page's option flag close.
    Q_INVOKABLE void pageTapped();
    // A toast was tapped away or ended: its flag goes back.
    Q_INVOKABLE void toastDismissed(const QString &flag);

signals:
    void tagTitleChanged();
    void selectedTagChanged();
    void topicLandingDataChanged();
    void ishideChanged();
    void isSubscribedChanged();
    void tagIdChanged();
    void canSubscribeChanged();
    void selectedTabChanged();
    void summaryPageChanged();
    void dismissRequested();

private:
    void summaryArrived();
    void subscriptionAnswered();
    void raiseToastLater(void (TopicOptionState::*setter)(bool));
    void clearAfterShowing(void (TopicOptionState::*changed)(), bool (TopicOptionState::*getter)() const,
                           void (TopicOptionState::*setter)(bool));
    void setFilterCount(TopicLandingSelector kind, int count);

    QString m_tagTitle;
    QString m_selectedTag;
    QVariant m_topicLandingData;
    TopicLandingMainViewModel *m_summary = nullptr;
    TopicLandingSnippetViewModel *m_snippetVm = nullptr;
    TopicLandingSnippetViewModel *m_summarySnippetVm = nullptr;
    TopicLandingEventViewModel *m_eventVm = nullptr;
    TopicLandingCourseViewModel *m_courseVm = nullptr;
    TopicLandingLearningPathViewModel *m_learningPathVm = nullptr;
    TopicLandingBooksViewModel *m_booksVm = nullptr;
    SnippetReviewVM *m_snippetReviewViewModel = nullptr;
    TopicOptionState *m_optionState = nullptr;
    OptionAssignSheets *m_assignSheets = nullptr;
    TopicCategorySelector *m_tabs = nullptr;
    bool m_ishide = false;
    bool m_isSubscribed = false;
    qint64 m_tagId = 0;
    // No summary tab is registered: the page loads and shows the summary's states itself.
    bool m_pageHoldsSummary = false;
};
