#pragma once

#include "assign/AssignScreens.h"

#include <QObject>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class AssignTodoUserListViewModel;
class TopicOptionState;

// The assign sheets of a screen that keeps its option values in a TopicOptionState (the topic page,
// the global search screen): the screen's own assign view model, lent to its sheets as
// "assignTodoVm"; which sheet shows from the state's three `showAssign…View` flags (snippet, event,
// course, one after the other), opened through the assign sheets' typed openers with the item's id,
// picture and name; closing a sheet clears its flag, so the next one asked for comes. Each success of
// the view model raises the state's toast of its kind a second later, for two seconds (a second
// success restarts that time); every timer runs on the app's clock and ends with the owner.
class OptionAssignSheets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The topic page and the search screen make their assign sheets")

    Q_PROPERTY(AssignTodoUserListViewModel *assignTodoVm READ assignTodoVm CONSTANT)
    // The kind of the sheet shown (a ScreenKinds value), -1 for none.
    Q_PROPERTY(int sheetKind READ sheetKind NOTIFY sheetChanged)
    // That sheet's arguments, from its opener.
    Q_PROPERTY(QVariantMap sheetArguments READ sheetArguments NOTIFY sheetChanged)
    // What the owner lends its sheets: its view model.
    Q_PROPERTY(QVariantMap lent READ lent CONSTANT)

public:
    static constexpr int toastDelayMs = 1000;
    static constexpr int toastShownMs = 2000;

    explicit OptionAssignSheets(TopicOptionState &state, QObject *parent = nullptr);

    AssignTodoUserListViewModel *assignTodoVm() const { return m_viewModel; }
    // The sheet shown and its open, none when no flag is set.
    std::optional<AssignScreens::Sheet> shownSheet() const;
    std::optional<ScreenOpen> sheetOpen() const;
    int sheetKind() const;
    QVariantMap sheetArguments() const;
    QVariantMap lent() const;

    // The shown sheet went (dismissed, or closed after its success): its flag goes back.
    Q_INVOKABLE void sheetClosed();

signals:
    void sheetChanged();

private:
    void raiseLater(void (TopicOptionState::*setter)(bool), quint64 *generation);

    TopicOptionState &m_state;
    AssignTodoUserListViewModel *m_viewModel;
    // Each raise of a toast makes the clearing planned before it stale.
    quint64 m_snippetToast = 0;
    quint64 m_eventToast = 0;
    quint64 m_courseToast = 0;
};
