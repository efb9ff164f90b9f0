#include "topic/OptionAssignSheets.h"

#include "assign/AssignTodoUserListViewModel.h"
#include "base/Clock.h"
#include "topic/TopicOptionState.h"

OptionAssignSheets::OptionAssignSheets(TopicOptionState &state, QObject *parent)
    : QObject(parent), m_state(state), m_viewModel(new AssignTodoUserListViewModel(this))
{
    for (void (TopicOptionState::*changed)() :
         {&TopicOptionState::showAssignSnippetViewChanged, &TopicOptionState::showAssignEventViewChanged,
          &TopicOptionState::showAssignCourseViewChanged, &TopicOptionState::snippetIDChanged,
          &TopicOptionState::imageUrlChanged, &TopicOptionState::courseNameChanged})
        connect(&m_state, changed, this, &OptionAssignSheets::sheetChanged);

    connect(m_viewModel, &AssignTodoUserListViewModel::assignSnippetApiSuccess, this, [this](bool success) {
        if (success)
            raiseLater(&TopicOptionState::setShowAssignedSnippetToast, &m_snippetToast);
    });
    connect(m_viewModel, &AssignTodoUserListViewModel::assignEventApiSuccess, this, [this](bool success) {
        if (success)
            raiseLater(&TopicOptionState::setShowAssignedEventToast, &m_eventToast);
    });
    connect(m_viewModel, &AssignTodoUserListViewModel::assignCourseApiSuccess, this, [this](bool success) {
        if (success)
            raiseLater(&TopicOptionState::setShowAssignedCourseToast, &m_courseToast);
    });
}

std::optional<AssignScreens::Sheet> OptionAssignSheets::shownSheet() const
{
    const QList<AssignScreens::Sheet> asked = AssignScreens::sheetsAsked(
        m_state.showAssignSnippetView(), m_state.showAssignEventView(), m_state.showAssignCourseView());
    if (asked.isEmpty())
        return std::nullopt;
    return asked.first();
}

std::optional<ScreenOpen> OptionAssignSheets::sheetOpen() const
{
    const std::optional<AssignScreens::Sheet> sheet = shownSheet();
    if (!sheet)
        return std::nullopt;
    return AssignScreens::openSheet(*sheet, m_state.snippetIDInt(), m_state.imageUrl(), m_state.courseName());
}

int OptionAssignSheets::sheetKind() const
{
    const std::optional<ScreenOpen> open = sheetOpen();
    return open ? int(open->kind) : -1;
}

QVariantMap OptionAssignSheets::sheetArguments() const
{
    const std::optional<ScreenOpen> open = sheetOpen();
    return open ? open->arguments : QVariantMap();
}

QVariantMap OptionAssignSheets::lent() const
{
    return {{AssignScreens::Name::assignTodoVm, QVariant::fromValue(m_viewModel)}};
}

void OptionAssignSheets::sheetClosed()
{
    const std::optional<AssignScreens::Sheet> sheet = shownSheet();
    if (!sheet)
        return;
    switch (*sheet) {
    case AssignScreens::Sheet::snippet:
        m_state.setShowAssignSnippetView(false);
        break;
    case AssignScreens::Sheet::event:
        m_state.setShowAssignEventView(false);
        break;
    case AssignScreens::Sheet::course:
        m_state.setShowAssignCourseView(false);
        break;
    }
}

void OptionAssignSheets::raiseLater(void (TopicOptionState::*setter)(bool), quint64 *generation)
{
    Clock::shared().singleShot(toastDelayMs, this, [this, setter, generation] {
        (m_state.*setter)(true);
        const quint64 raised = ++*generation;
        Clock::shared().singleShot(toastShownMs, this, [this, setter, generation, raised] {
            if (*generation == raised)
                (m_state.*setter)(false);
        });
    });
}
