#include "todo/ToDoMainViewModel.h"

#include "kit/Console.h"
#include "state/AppState.h"

ToDoMainViewModel::ToDoMainViewModel(QObject *parent) : QObject(parent)
{
    // Read once; the pending tab stays in AppState for whoever else reads it.
    if (const std::optional<MyToDoTypeSelecter> pending = AppState::shared().selectedToDoTab())
        m_selectedMyToDoType = *pending;
    else
        Console::print(lcTodo, QStringLiteral("No to-do tab asked for: all"));
}

void ToDoMainViewModel::setSelectedMyToDoType(MyToDoTypeSelecter tab)
{
    if (m_selectedMyToDoType == tab)
        return;
    m_selectedMyToDoType = tab;
    emit selectedMyToDoTypeChanged();
}

void ToDoMainViewModel::setSelectedMyToDoTypeRaw(const QString &raw)
{
    if (const std::optional<MyToDoTypeSelecter> tab = myToDoTypeFromRaw(raw))
        setSelectedMyToDoType(*tab);
}

TodoListingViewModel *ToDoMainViewModel::loaderFor(const QString &tabRaw)
{
    const std::optional<MyToDoTypeSelecter> tab = myToDoTypeFromRaw(tabRaw);
    return tab ? loaderFor(*tab) : nullptr;
}

TodoListingViewModel *ToDoMainViewModel::loaderFor(MyToDoTypeSelecter tab)
{
    switch (tab) {
    case MyToDoTypeSelecter::all:
        return &m_all;
    case MyToDoTypeSelecter::activity:
        return &m_activity;
    case MyToDoTypeSelecter::course:
        return &m_course;
    case MyToDoTypeSelecter::snippet:
        return &m_snippet;
    case MyToDoTypeSelecter::event:
        return &m_event;
    case MyToDoTypeSelecter::session:
        return &m_session;
    case MyToDoTypeSelecter::assignement:
        return &m_assignement;
    }
    return &m_all;
}

void ToDoMainViewModel::setInitialTodoLoadingCompleted(bool completed)
{
    if (m_initialTodoLoadingCompleted == completed)
        return;
    m_initialTodoLoadingCompleted = completed;
    emit initialTodoLoadingCompletedChanged();
}

void ToDoMainViewModel::setSameMenuClickedFlag(bool flag)
{
    if (m_sameMenuClickedFlag != flag) {
        m_sameMenuClickedFlag = flag;
        emit sameMenuClickedFlagChanged();
    }
    emit refreshPageAsAgainClicked();
}

void ToDoMainViewModel::clearOtherSearchTexts(const QString &tabRaw)
{
    const std::optional<MyToDoTypeSelecter> shown = myToDoTypeFromRaw(tabRaw);
    for (const MyToDoTypeSelecter tab : allCases(MyToDoTypeSelecter{})) {
        if (tab != shown)
            loaderFor(tab)->setSearchText(QString());
    }
}
