#pragma once

#include "todo/MyToDoTypeSelecter.h"
#include "todo/TodoListingViewModel.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// The to-do tab: the selected kind tab and one list loader per kind, which keep their searches,
// filters and rows while the learner switches tabs. The starting tab is the one a push or link left
// in AppState, read once.
class ToDoMainViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The tab's raw value ("all", "activity", …).
    Q_PROPERTY(QString selectedMyToDoType READ selectedMyToDoTypeRaw WRITE setSelectedMyToDoTypeRaw NOTIFY
                   selectedMyToDoTypeChanged)
    Q_PROPERTY(TodoListingViewModel *allToDoViewModel READ allToDoViewModel CONSTANT)
    Q_PROPERTY(TodoListingViewModel *activityToDoViewModel READ activityToDoViewModel CONSTANT)
    Q_PROPERTY(TodoListingViewModel *courseToDoViewModel READ courseToDoViewModel CONSTANT)
    Q_PROPERTY(TodoListingViewModel *snippetToDoViewModel READ snippetToDoViewModel CONSTANT)
    Q_PROPERTY(TodoListingViewModel *eventToDoViewModel READ eventToDoViewModel CONSTANT)
    Q_PROPERTY(TodoListingViewModel *sessionToDoViewModel READ sessionToDoViewModel CONSTANT)
    Q_PROPERTY(TodoListingViewModel *assignementToDoViewModel READ assignementToDoViewModel CONSTANT)
    Q_PROPERTY(bool initialTodoLoadingCompleted READ initialTodoLoadingCompleted WRITE
                   setInitialTodoLoadingCompleted NOTIFY initialTodoLoadingCompletedChanged)
    // Every write, also of the same value, sends refreshPageAsAgainClicked once.
    Q_PROPERTY(bool sameMenuClickedFlag READ sameMenuClickedFlag WRITE setSameMenuClickedFlag NOTIFY
                   sameMenuClickedFlagChanged)

public:
    explicit ToDoMainViewModel(QObject *parent = nullptr);

    MyToDoTypeSelecter selectedMyToDoType() const { return m_selectedMyToDoType; }
    void setSelectedMyToDoType(MyToDoTypeSelecter tab);
    QString selectedMyToDoTypeRaw() const { return id(m_selectedMyToDoType); }
    void setSelectedMyToDoTypeRaw(const QString &raw);

    TodoListingViewModel *allToDoViewModel() { return &m_all; }
    TodoListingViewModel *activityToDoViewModel() { return &m_activity; }
    TodoListingViewModel *courseToDoViewModel() { return &m_course; }
    TodoListingViewModel *snippetToDoViewModel() { return &m_snippet; }
    TodoListingViewModel *eventToDoViewModel() { return &m_event; }
    TodoListingViewModel *sessionToDoViewModel() { return &m_session; }
    TodoListingViewModel *assignementToDoViewModel() { return &m_assignement; }
    // The loader of a tab's kind.
    Q_INVOKABLE TodoListingViewModel *loaderFor(const QString &tabRaw);
    TodoListingViewModel *loaderFor(MyToDoTypeSelecter tab);

    // The tab of this kind (or its search bar) came on screen: the six other kinds' loaders forget
    // their search texts; nothing is sent.
    Q_INVOKABLE void clearOtherSearchTexts(const QString &tabRaw);

    bool initialTodoLoadingCompleted() const { return m_initialTodoLoadingCompleted; }
    void setInitialTodoLoadingCompleted(bool completed);
    bool sameMenuClickedFlag() const { return m_sameMenuClickedFlag; }
    void setSameMenuClickedFlag(bool flag);

signals:
    void selectedMyToDoTypeChanged();
    void initialTodoLoadingCompletedChanged();
    void sameMenuClickedFlagChanged();
    void refreshPageAsAgainClicked();

private:
    MyToDoTypeSelecter m_selectedMyToDoType = MyToDoTypeSelecter::all;
    // Parented to the model: a loader handed to QML through loaderFor() is owned by its caller's
    // script, which deletes an object without a parent when it collects it.
    TodoListingViewModel m_all{ToDoTypes::all, this};
    TodoListingViewModel m_activity{ToDoTypes::activity, this};
    TodoListingViewModel m_course{ToDoTypes::course, this};
    TodoListingViewModel m_snippet{ToDoTypes::snippet, this};
    TodoListingViewModel m_event{ToDoTypes::event, this};
    TodoListingViewModel m_session{ToDoTypes::session, this};
    TodoListingViewModel m_assignement{ToDoTypes::assignement, this};
    bool m_initialTodoLoadingCompleted = false;
    bool m_sameMenuClickedFlag = false;
};

// Which card of a to-do list was tapped: its section (0 overdue, 1 upcoming, 2 completed in the
// all-kinds list) and its position there. Writing re-renders nothing.
class TodoAllViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qint64 tappedItemIndex MEMBER tappedItemIndex)
    Q_PROPERTY(qint64 tappedItemIndexType MEMBER tappedItemIndexType)

public:
    explicit TodoAllViewModel(QObject *parent = nullptr) : QObject(parent) {}

    qint64 tappedItemIndex = 0;
    qint64 tappedItemIndexType = 0;
};
