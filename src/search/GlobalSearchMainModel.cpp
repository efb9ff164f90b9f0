#include "search/GlobalSearchMainModel.h"

#include "app/MainViewModel.h"
#include "assign/AssignScreens.h"
#include "base/Clock.h"
#include "controls/ReportSender.h"
#include "topic/OptionAssignSheets.h"
#include "topic/TopicOptionState.h"
#include "ui/KeyboardHandling.h"

GlobalSearchMainModel::GlobalSearchMainModel(QObject *parent)
    : QObject(parent), m_snippets(new GlobalSearchSnippetsViewModel(this)),
      m_courses(new GlobalSearchCourseViewModel(this)), m_learningPaths(new GlobalSearchLPViewModel(this)),
      m_books(new GlobalSearchBookViewModel(this)), m_topics(new GlobalSearchTopicsViewModel(this)),
      m_events(new GlobalSearchEventViewModel(this)), m_options(new TopicOptionState(this)),
      m_assignSheets(new OptionAssignSheets(*m_options, this))
{
    connect(m_options, &TopicOptionState::showReportToastChanged, this, [this] {
        if (!m_options->showReportToast())
            return;
        const quint64 generation = ++m_reportToastGeneration;
        Clock::shared().singleShot(toastShownMs, this, [this, generation] {
            if (generation == m_reportToastGeneration)
                m_options->setShowReportToast(false);
        });
    });
}

GlobalSearchMainModel::~GlobalSearchMainModel() = default;

void GlobalSearchMainModel::setGlobalSearchViewModel(GlobalSearchViewModel *search)
{
    if (m_search == search)
        return;
    disconnect(m_tabWatch);
    m_search = search;
    if (m_search)
        m_tabWatch = connect(m_search, &GlobalSearchViewModel::globalSearchSelectorChanged, this,
                             &GlobalSearchMainModel::guardedTabChanged);
    emit globalSearchViewModelChanged();
    emit guardedTabChanged();
}

void GlobalSearchMainModel::setMainViewModel(MainViewModel *main)
{
    if (m_main == main)
        return;
    m_main = main;
    emit mainViewModelChanged();
}

QObject *GlobalSearchMainModel::snippetReviewViewModel() const
{
    return m_review;
}

void GlobalSearchMainModel::setSnippetReviewViewModel(QObject *review)
{
    auto *sender = qobject_cast<ReportSender *>(review);
    if (m_review == sender)
        return;
    disconnect(m_reportWatch);
    m_review = sender;
    if (m_review)
        m_reportWatch =
            connect(m_review, &ReportSender::dismissPage, this, &GlobalSearchMainModel::reportAnswered);
    emit snippetReviewViewModelChanged();
}

bool GlobalSearchMainModel::guardedTab() const
{
    // The selector starts on all, so the guard holds before the first search too.
    const GlobalSearchSelector::Case tab =
        m_search ? m_search->globalSearchSelector() : GlobalSearchSelector::all;
    return tab == GlobalSearchSelector::all || tab == GlobalSearchSelector::snippet;
}

QString GlobalSearchMainModel::selectedTab() const
{
    return GlobalSearchSelector::rawValue(m_search ? m_search->globalSearchSelector()
                                                   : GlobalSearchSelector::all);
}

void GlobalSearchMainModel::setSelectedTab(const QString &raw)
{
    const std::optional<GlobalSearchSelector::Case> tab = GlobalSearchSelector::fromRawValue(raw);
    if (m_search && tab)
        m_search->setGlobalSearchSelector(*tab);
}

QStringList GlobalSearchMainModel::copyLinkKinds()
{
    return {QStringLiteral("snippet"), QStringLiteral("event"), QStringLiteral("course"),
            QStringLiteral("learningPath"), QStringLiteral("books")};
}

void GlobalSearchMainModel::runSearch(const QString &text)
{
    if (!m_search)
        return;
    m_search->addToSearchHistory(text, false);
    m_snippets->setSearchText(text);
    m_search->setSearchText(text);
    m_courses->setSearchText(text);
    m_events->setSearchText(text);
    m_learningPaths->setSearchText(text);
    m_books->setSearchText(text);
    m_topics->setSearchText(text);
    m_search->setShowResultView(true);
}

void GlobalSearchMainModel::reportTapped()
{
    m_options->setShowReport(true);
    closeOptions();
}

void GlobalSearchMainModel::assignTodoTapped()
{
    const QList<AssignScreens::Sheet> sheets =
        AssignScreens::sheetsAsked(m_options->isSnippet(), m_options->isEvent(), m_options->isCourse());
    for (const AssignScreens::Sheet sheet : sheets) {
        switch (sheet) {
        case AssignScreens::Sheet::snippet:
            m_options->setShowAssignSnippetView(true);
            break;
        case AssignScreens::Sheet::event:
            m_options->setShowAssignEventView(true);
            break;
        case AssignScreens::Sheet::course:
            m_options->setShowAssignCourseView(true);
            break;
        }
    }
    // With no kind flag set the sheet stays.
    if (!sheets.isEmpty())
        closeOptions();
}

void GlobalSearchMainModel::closeOptions()
{
    m_options->setShowOptions(false);
    if (m_main)
        m_main->setShowOptions(false);
}

void GlobalSearchMainModel::toastDismissed(const QString &flag)
{
    m_options->setProperty(flag.toLatin1().constData(), false);
}

void GlobalSearchMainModel::hideKeyboard()
{
    ::hideKeyboard();
}

void GlobalSearchMainModel::reportAnswered(bool dismissed)
{
    if (!dismissed)
        return;
    // Owned by the screen: a confirmation still waiting when the screen goes never comes.
    Clock::shared().singleShot(reportToastDelayMs, this, [this] { m_options->setShowReportToast(true); });
}
