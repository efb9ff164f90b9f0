#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

class ToDoMainViewModel;
class TodoListingViewModel;

// The to-do search bar's rules. The field edits the search text of the to-do screen's loader whose
// kind is the kind on screen; typing sends nothing. Enter searches with the loader of the selected
// tab, the clear button cancels the search of the loader on screen; a newer search or clear drops the
// reply of the one before (the loader's own rule). The filter is left as it is. With the to-do screen's
// model, the bar (made once, above the tabs) follows the tabs: a tab selected is the kind on screen.
class TodoSearchBarRules : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The loader of the kind on screen.
    Q_PROPERTY(
        TodoListingViewModel *toDoViewModel READ toDoViewModel WRITE setToDoViewModel NOTIFY inputsChanged)
    Q_PROPERTY(ToDoMainViewModel *todoMainViewModel READ todoMainViewModel WRITE setTodoMainViewModel NOTIFY
                   inputsChanged)
    // The loader whose search text the field shows and edits.
    Q_PROPERTY(TodoListingViewModel *textLoader READ textLoader NOTIFY inputsChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString placeholderKey READ placeholderKey NOTIFY inputsChanged)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY inputsChanged)

public:
    explicit TodoSearchBarRules(QObject *parent = nullptr) : QObject(parent) {}

    TodoListingViewModel *toDoViewModel() const { return m_shown; }
    void setToDoViewModel(TodoListingViewModel *loader);
    ToDoMainViewModel *todoMainViewModel() const { return m_main; }
    void setTodoMainViewModel(ToDoMainViewModel *main);

    TodoListingViewModel *textLoader() const;
    QString text() const;
    void setText(const QString &text);
    QString placeholderKey() const;
    QString placeholder() const;

    // The loader of `main` for a wire kind ("all", "todo_course", …; any other: the assignments').
    static TodoListingViewModel *loaderForKind(ToDoMainViewModel *main, const QString &wireKind);
    // The loader of `main` for a tab's raw value ("all", "course", …; any other: the assignments').
    static TodoListingViewModel *loaderForTab(ToDoMainViewModel *main, const QString &tabRaw);

    // Enter: the selected tab's loader searches (from page 1, with its text and its filter).
    Q_INVOKABLE void commit();
    // The clear button: the loader on screen forgets its text and loads again.
    Q_INVOKABLE void clear();

signals:
    void inputsChanged();
    void textChanged();

private:
    void rewire();
    void followSelectedTab();

    QPointer<TodoListingViewModel> m_shown;
    QPointer<ToDoMainViewModel> m_main;
    QMetaObject::Connection m_textConnection;
    QMetaObject::Connection m_tabConnection;
};
