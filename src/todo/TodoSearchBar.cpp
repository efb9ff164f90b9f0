#include "todo/TodoSearchBar.h"

#include "todo/MyToDoTypeSelecter.h"
#include "todo/ToDoMainViewModel.h"
#include "todo/TodoListingViewModel.h"

void TodoSearchBarRules::setToDoViewModel(TodoListingViewModel *loader)
{
    if (m_shown == loader)
        return;
    m_shown = loader;
    rewire();
}

void TodoSearchBarRules::setTodoMainViewModel(ToDoMainViewModel *main)
{
    if (m_main == main)
        return;
    disconnect(m_tabConnection);
    m_main = main;
    if (main)
        m_tabConnection = connect(main, &ToDoMainViewModel::selectedMyToDoTypeChanged, this,
                                  &TodoSearchBarRules::followSelectedTab);
    rewire();
}

void TodoSearchBarRules::followSelectedTab()
{
    if (m_main)
        setToDoViewModel(m_main->loaderFor(m_main->selectedMyToDoType()));
}

void TodoSearchBarRules::rewire()
{
    disconnect(m_textConnection);
    if (TodoListingViewModel *loader = textLoader())
        m_textConnection =
            connect(loader, &TodoListingViewModel::searchTextChanged, this, &TodoSearchBarRules::textChanged);
    emit inputsChanged();
    emit textChanged();
}

TodoListingViewModel *TodoSearchBarRules::loaderForKind(ToDoMainViewModel *main, const QString &wireKind)
{
    if (!main)
        return nullptr;
    const std::optional<ToDoTypes> kind = toDoTypeFromWire(wireKind);
    if (!kind)
        return main->assignementToDoViewModel();
    for (MyToDoTypeSelecter tab : allCases(MyToDoTypeSelecter::all)) {
        if (toDoType(tab) == *kind)
            return main->loaderFor(tab);
    }
    return main->assignementToDoViewModel();
}

TodoListingViewModel *TodoSearchBarRules::loaderForTab(ToDoMainViewModel *main, const QString &tabRaw)
{
    if (!main)
        return nullptr;
    const std::optional<MyToDoTypeSelecter> tab = myToDoTypeFromRaw(tabRaw);
    return main->loaderFor(tab.value_or(MyToDoTypeSelecter::assignement));
}

TodoListingViewModel *TodoSearchBarRules::textLoader() const
{
    if (!m_shown)
        return nullptr;
    // Without the screen's model the loader on screen holds its own text.
    return m_main ? loaderForKind(m_main, m_shown->typeName()) : m_shown.data();
}

QString TodoSearchBarRules::text() const
{
    const TodoListingViewModel *loader = textLoader();
    return loader ? loader->searchText() : QString();
}

void TodoSearchBarRules::setText(const QString &text)
{
    if (TodoListingViewModel *loader = textLoader())
        loader->setSearchText(text);
}

QString TodoSearchBarRules::placeholderKey() const
{
    return m_shown ? m_shown->placeHolderKey() : QString();
}

QString TodoSearchBarRules::placeholder() const
{
    const QString key = placeholderKey();
    return key.isEmpty() ? QString() : qtTrId(qPrintable(key));
}

void TodoSearchBarRules::commit()
{
    TodoListingViewModel *loader =
        m_main ? loaderForTab(m_main, m_main->selectedMyToDoTypeRaw()) : m_shown.data();
    if (loader)
        loader->searchTodos();
}

void TodoSearchBarRules::clear()
{
    if (m_shown)
        m_shown->cancelTodoSearch();
}
