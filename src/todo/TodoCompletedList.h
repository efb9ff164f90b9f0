#pragma once

#include "shell/ScreenKinds.h"
#include "todo/TodoData.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

class FeedbackState;
class FilterSearchViewModel;
class TodoAllViewModel;
class TodoListingViewModel;

// The completed to-do lists, one per kind tab and one for the All tab, shown while the status filter
// is "completed": one list, and where one kind's list differs from another it does so in its row.
struct TodoCompletedList {
    // Where the cards read whether they show completed to-dos.
    enum class CompletedFrom { filter, loader };

    ScreenKind screen = ScreenKind::todoFilterAll;
    // The kind it lists (`all` for every kind).
    ToDoTypes kind = ToDoTypes::all;
    // The tab's empty screen's catalogue key (spelt as the catalogue has it).
    QString emptyKey;
    // What a tap writes as the tapped card's list.
    int tappedIndexType = 2;
    CompletedFrom isCompletedFrom = CompletedFrom::loader;
    // Every card opens as this kind (`all`: as its own kind); the sessions' and assignments' the player.
    ToDoTypes routesAs = ToDoTypes::all;
    // The player stays open while the course model's container flag is up (else it is told it was not
    // opened from the feed).
    bool playerFollowsContainer = false;
    // A spinner under the cards while the loader has a request on its way.
    bool showsSpinner = true;
    // The list makes a feedback state of its own for the players it opens.
    bool ownsFeedbackState = false;
    // The cards are the loader's rows, read live (emptied by a refresh); else the rows the tab handed.
    bool readsLoaderRows = false;

    // The All tab's list first, then the six kind lists in strip order.
    static const QList<TodoCompletedList> &members();
    static const TodoCompletedList *member(ScreenKind screen);
    static const TodoCompletedList *forKind(ToDoTypes kind);
};

// One completed list's rules: the next page when the last card comes into view (unless the loader is
// loading its first page), the pull's refresh, and a tap, which keeps the tapped to-do and routes it
// (never a position read again later, so a refresh between the tap and the screen cannot open another
// to-do). A card's learning-path control opens the path in every list.
class TodoCompletedListRules : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The kind's wire value ("all", "todo_learning_activity", …).
    Q_PROPERTY(QString kind READ kindWire WRITE setKindWire NOTIFY inputsChanged)
    Q_PROPERTY(TodoListingViewModel *loader READ loader WRITE setLoader NOTIFY inputsChanged)
    Q_PROPERTY(FilterSearchViewModel *filterSearchViewModel READ filterSearchViewModel WRITE
                   setFilterSearchViewModel NOTIFY inputsChanged)
    Q_PROPERTY(bool cardsCompleted READ cardsCompleted NOTIFY stateChanged)
    Q_PROPERTY(bool showsSpinner READ showsSpinner NOTIFY stateChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(bool readsLoaderRows READ readsLoaderRows NOTIFY inputsChanged)
    Q_PROPERTY(bool playerFollowsContainer READ playerFollowsContainer NOTIFY inputsChanged)
    Q_PROPERTY(QString emptyKey READ emptyKey NOTIFY inputsChanged)
    Q_PROPERTY(QObject *feedBackVm READ feedBackVm NOTIFY inputsChanged)
    Q_PROPERTY(TodoAllViewModel *toDoAllViewModel READ toDoAllViewModel CONSTANT)
    // The to-do of the last tap.
    Q_PROPERTY(QVariant tappedTodo READ tappedTodo NOTIFY tappedTodoChanged)

public:
    explicit TodoCompletedListRules(QObject *parent = nullptr);
    ~TodoCompletedListRules() override;

    const TodoCompletedList *row() const { return m_row; }
    QString kindWire() const;
    void setKindWire(const QString &wire);
    TodoListingViewModel *loader() const { return m_loader; }
    void setLoader(TodoListingViewModel *loader);
    FilterSearchViewModel *filterSearchViewModel() const { return m_filter; }
    void setFilterSearchViewModel(FilterSearchViewModel *filter);

    bool cardsCompleted() const;
    bool showsSpinner() const;
    bool refreshing() const { return m_refreshing; }
    bool readsLoaderRows() const { return m_row && m_row->readsLoaderRows; }
    bool playerFollowsContainer() const { return m_row && m_row->playerFollowsContainer; }
    QString emptyKey() const { return m_row ? m_row->emptyKey : QString(); }
    QObject *feedBackVm() const;
    TodoAllViewModel *toDoAllViewModel() const { return m_tapped; }
    QVariant tappedTodo() const { return m_tappedTodo; }

    // The card at `index` of `count` came into view: the next page when it is the last, unless the
    // loader is loading its first page. Whether a page was asked for.
    Q_INVOKABLE bool cardShown(int index, int count);
    // Page 1 again; `refreshing` ends when the loader has nothing on its way any more.
    Q_INVOKABLE void refresh();
    // A tap on a card: keeps the to-do and answers its route (TodoScreens::routeAs).
    Q_INVOKABLE QVariant tap(const QVariant &todo, int index);
    // The learning path the filter's learningPathId names, opened as from a to-do.
    Q_INVOKABLE QVariantMap learningPath() const;

signals:
    void inputsChanged();
    void stateChanged();
    void refreshingChanged();
    void tappedTodoChanged();

private:
    void rewire();
    void setRefreshing(bool value);

    const TodoCompletedList *m_row = nullptr;
    QPointer<TodoListingViewModel> m_loader;
    QPointer<FilterSearchViewModel> m_filter;
    TodoAllViewModel *m_tapped = nullptr;
    FeedbackState *m_feedback = nullptr;
    QVariant m_tappedTodo;
    bool m_refreshing = false;
    QList<QMetaObject::Connection> m_connections;
};
