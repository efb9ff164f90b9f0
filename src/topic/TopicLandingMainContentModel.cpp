#include "topic/TopicLandingMainContentModel.h"

#include "base/Clock.h"
#include "base/HostFilters.h"
#include "browse/BrowseCourseCategory.h"
#include "kit/Console.h"
#include "shell/BrowseLists.h"
#include "shell/ScreenRegistry.h"
#include "snippet/SnippetReviewVM.h"
#include "topic/TopicRoutes.h"

namespace {

const QString subscribedReply = QStringLiteral("Subscribed!");
const QString unsubscribedReply = QStringLiteral("Unsubscribed!");

} // namespace

TopicLandingMainContentModel::TopicLandingMainContentModel(QObject *parent)
    : QObject(parent), m_summary(new TopicLandingMainViewModel(this)),
      m_snippetVm(new TopicLandingSnippetViewModel(this)),
      m_summarySnippetVm(new TopicLandingSnippetViewModel(this)),
      m_eventVm(new TopicLandingEventViewModel(this)), m_courseVm(new TopicLandingCourseViewModel(this)),
      m_learningPathVm(new TopicLandingLearningPathViewModel(this)),
      m_booksVm(new TopicLandingBooksViewModel(this)), m_snippetReviewViewModel(new SnippetReviewVM(this)),
      m_optionState(new TopicOptionState(this)), m_assignSheets(new OptionAssignSheets(*m_optionState, this)),
      m_tabs(new TopicCategorySelector(this))
{
    // The strip and the summary's selected tab are one: a tap writes the summary, which the strip shows.
    m_tabs->setSelected(m_summary->topicLandingSelector());
    connect(m_tabs, &TopicCategorySelector::selectedChanged, this, [this] {
        if (m_tabs->selected() != m_summary->topicLandingSelector())
            m_summary->setTopicLandingSelector(m_tabs->selected());
    });
    connect(m_summary, &TopicLandingMainViewModel::topicLandingSelectorChanged, this, [this] {
        m_tabs->setSelected(m_summary->topicLandingSelector());
        emit selectedTabChanged();
        emit summaryPageChanged();
    });
    connect(m_summary, &TopicLandingMainViewModel::viewStateChanged, this,
            &TopicLandingMainContentModel::summaryPageChanged);
    connect(m_summary, &TopicLandingMainViewModel::topicLandingDataChanged, this,
            &TopicLandingMainContentModel::summaryArrived);
    connect(m_summary, &TopicLandingMainViewModel::subscriedOrNotChanged, this,
            &TopicLandingMainContentModel::subscriptionAnswered);
    connect(m_summary, &TopicLandingMainViewModel::isTogglingChanged, this,
            &TopicLandingMainContentModel::canSubscribeChanged);

    connect(m_snippetReviewViewModel, &ReportSender::dismissPage, this, [this](bool dismissed) {
        if (dismissed)
            raiseToastLater(&TopicOptionState::setShowReportToast);
    });
    clearAfterShowing(&TopicOptionState::showReportToastChanged, &TopicOptionState::showReportToast,
                      &TopicOptionState::setShowReportToast);
    // The assignment toasts are the page's assign sheets' (raised and cleared there).
}

TopicLandingMainContentModel::~TopicLandingMainContentModel() = default;

void TopicLandingMainContentModel::setTagTitle(const QString &title)
{
    if (m_tagTitle == title)
        return;
    m_tagTitle = title;
    emit tagTitleChanged();
}

void TopicLandingMainContentModel::setSelectedTag(const QString &tag)
{
    if (m_selectedTag == tag)
        return;
    m_selectedTag = tag;
    emit selectedTagChanged();
}

void TopicLandingMainContentModel::setTopicLandingData(const QVariant &data)
{
    m_topicLandingData = data;
    emit topicLandingDataChanged();
}

void TopicLandingMainContentModel::setIshide(bool hide)
{
    if (m_ishide == hide)
        return;
    m_ishide = hide;
    emit ishideChanged();
}

void TopicLandingMainContentModel::setIsSubscribed(bool subscribed)
{
    if (m_isSubscribed == subscribed)
        return;
    m_isSubscribed = subscribed;
    emit isSubscribedChanged();
}

void TopicLandingMainContentModel::setTagId(qint64 id)
{
    if (m_tagId == id)
        return;
    m_tagId = id;
    emit tagIdChanged();
    emit canSubscribeChanged();
}

bool TopicLandingMainContentModel::canSubscribe() const
{
    return m_tagId > 0 && !m_summary->isToggling();
}

int TopicLandingMainContentModel::tabKind() const
{
    return int(TopicRoutes::tabKind(m_summary->topicLandingSelector()));
}

QStringList TopicLandingMainContentModel::copyLinkKinds()
{
    return {QStringLiteral("snippet"), QStringLiteral("event"), QStringLiteral("course"),
            QStringLiteral("learningPath"), QStringLiteral("books")};
}

TopicLandingMainContentModel::SummaryPage
TopicLandingMainContentModel::summaryPageFor(ViewStateCase::Case state)
{
    switch (state) {
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return showsTab;
    case ViewStateCase::loading:
        return showsLoading;
    case ViewStateCase::failure:
        return showsFailure;
    case ViewStateCase::noData:
    case ViewStateCase::failureWithStatusCode:
        break;
    }
    return showsEmpty;
}

TopicLandingMainContentModel::SummaryPage TopicLandingMainContentModel::summaryPage() const
{
    if (!m_pageHoldsSummary || m_summary->topicLandingSelector() != TopicLandingSelector::all)
        return showsTab;
    return summaryPageFor(m_summary->viewStateCase());
}

void TopicLandingMainContentModel::appeared()
{
    if (m_pageHoldsSummary ||
        ScreenRegistry::shared().isRegistered(ScreenKinds::ScreenKind::topicLandingAllMain))
        return;
    m_pageHoldsSummary = true;
    emit summaryPageChanged();
    retrySummary();
}

void TopicLandingMainContentModel::retrySummary()
{
    m_summary->setTagName(m_tagTitle);
    m_summary->retry();
}

QList<TopicLandingSelector> TopicLandingMainContentModel::countsResetBy(TopicLandingSelector tab)
{
    QList<TopicLandingSelector> kinds;
    for (TopicLandingSelector kind : allCases(TopicLandingSelector::all)) {
        if (kind != TopicLandingSelector::all && kind != tab)
            kinds.append(kind);
    }
    return kinds;
}

QStringList TopicLandingMainContentModel::browseCountsResetByBack()
{
    return {rawName(BrowseCourseCategory::courses), rawName(BrowseCourseCategory::snippets),
            rawName(BrowseCourseCategory::events), rawName(BrowseCourseCategory::learningPath),
            rawName(BrowseCourseCategory::book)};
}

void TopicLandingMainContentModel::setFilterCount(TopicLandingSelector kind, int count)
{
    switch (kind) {
    case TopicLandingSelector::all:
        return;
    case TopicLandingSelector::snippet:
        m_snippetVm->setNoOfTopicSnippetFilters(count);
        return;
    case TopicLandingSelector::event:
        m_eventVm->setNoOfTopicEventFilters(count);
        return;
    case TopicLandingSelector::course:
        m_courseVm->setNoOfTopicCourseFilters(count);
        return;
    case TopicLandingSelector::learningPath:
        m_learningPathVm->setNoOfTopicLearningPathFilters(count);
        return;
    case TopicLandingSelector::book:
        m_booksVm->setNoOfTopicBooksFilters(count);
        return;
    }
}

void TopicLandingMainContentModel::tabAppeared()
{
    tabAppeared(m_summary->topicLandingSelector());
}

void TopicLandingMainContentModel::tabAppeared(TopicLandingSelector tab)
{
    for (TopicLandingSelector kind : countsResetBy(tab))
        setFilterCount(kind, 0);
}

void TopicLandingMainContentModel::selectTab(const QString &raw)
{
    m_summary->setTopicLandingSelectorRaw(raw);
}

QVariantMap TopicLandingMainContentModel::tabArguments()
{
    const TopicLandingSelector tab = m_summary->topicLandingSelector();
    QObject *viewModel = m_summary;
    switch (tab) {
    case TopicLandingSelector::all:
        break;
    case TopicLandingSelector::snippet:
        viewModel = m_snippetVm;
        break;
    case TopicLandingSelector::event:
        viewModel = m_eventVm;
        break;
    case TopicLandingSelector::course:
        viewModel = m_courseVm;
        break;
    case TopicLandingSelector::learningPath:
        viewModel = m_learningPathVm;
        break;
    case TopicLandingSelector::book:
        viewModel = m_booksVm;
        break;
    }
    return TopicRoutes::openTab(tab, viewModel, m_tagTitle, m_optionState, this).arguments;
}

void TopicLandingMainContentModel::back()
{
    HostFilters::shared().clearBrowseFilterData();
    HostFilters::shared().clearTopicLandingFilter();
    for (TopicLandingSelector kind : allCases(TopicLandingSelector::all))
        setFilterCount(kind, 0);
    BrowseLists::shared().resetFilterCounts(browseCountsResetByBack());
    emit dismissRequested();
}

void TopicLandingMainContentModel::subscribe()
{
    if (!canSubscribe()) {
        Console::print(lcTopic, QStringLiteral("Subscribe waits for the topic's summary"));
        return;
    }
    m_summary->setTagId(m_tagId);
    m_summary->subscribeAndUnsubscribeTag();
}

void TopicLandingMainContentModel::summaryArrived()
{
    // The summary's subscription and id seed the header; the toggle's replies keep it current after.
    const std::optional<TopicLandingData> &summary = m_summary->topicLandingData();
    if (!summary)
        return;
    setIsSubscribed(summary->isSubscribed.value_or(false));
    setTagId(summary->id.value_or(0));
    // The same posts as the summary's, so a helpful mark shows in both.
    using Snippets = TopicLandingSnippetViewModel::ListViewState;
    const QList<std::shared_ptr<topic::Snippet>> snippets =
        summary->snippets.value_or(QList<SharedTopicSnippet>{});
    m_summarySnippetVm->setTagName(summary->tag.value_or(m_summary->tagName()));
    m_summarySnippetVm->showForPreview(snippets, snippets.isEmpty() ? Snippets::noData(QString())
                                                                    : Snippets::success(snippets));
}

std::optional<bool> TopicLandingMainContentModel::subscriptionFor(const QString &reply)
{
    if (reply == subscribedReply)
        return true;
    if (reply == unsubscribedReply)
        return false;
    return std::nullopt;
}

void TopicLandingMainContentModel::subscriptionAnswered()
{
    if (const std::optional<bool> subscribed = subscriptionFor(m_summary->subscriedOrNot()))
        setIsSubscribed(*subscribed);
}

void TopicLandingMainContentModel::reportTapped()
{
    m_optionState->setShowReport(true);
    m_optionState->setShowOptions(false);
}

void TopicLandingMainContentModel::assignTodoTapped()
{
    // Three checks, each on its own: the item's kind chooses the sheet.
    if (m_optionState->isEvent()) {
        m_optionState->setShowAssignEventView(true);
        m_optionState->setShowOptions(false);
    }
    if (m_optionState->isCourse()) {
        m_optionState->setShowAssignCourseView(true);
        m_optionState->setShowOptions(false);
    }
    if (m_optionState->isSnippet()) {
        m_optionState->setShowAssignSnippetView(true);
        m_optionState->setShowOptions(false);
    }
}

void TopicLandingMainContentModel::pageTapped()
{
    m_optionState->setShowReport(false);
    m_optionState->setShowOptions(false);
}

void TopicLandingMainContentModel::toastDismissed(const QString &flag)
{
    m_optionState->setProperty(flag.toLatin1().constData(), false);
}

void TopicLandingMainContentModel::raiseToastLater(void (TopicOptionState::*setter)(bool))
{
    // Owned by the page: a confirmation still waiting when the page goes never comes.
    Clock::shared().singleShot(toastDelayMs, this, [this, setter] { (m_optionState->*setter)(true); });
}

void TopicLandingMainContentModel::clearAfterShowing(void (TopicOptionState::*changed)(),
                                                     bool (TopicOptionState::*getter)() const,
                                                     void (TopicOptionState::*setter)(bool))
{
    connect(m_optionState, changed, this, [this, getter, setter] {
        if ((m_optionState->*getter)())
            Clock::shared().singleShot(toastShownMs, this,
                                       [this, setter] { (m_optionState->*setter)(false); });
    });
}
