#pragma once

#include "todo/TodoCourses.h"
#include "todo/TodoFormSending.h"
#include "ui/ViewState.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

class Clock;

// Sends course to-dos: a new one, and the due day and deadline flag of one. The root makes one that
// every screen shares.
//
// An accepted add shows success at once and, 2.0 s later on the app's clock, closes the form and then
// shows its toast; the delay ends with this object. An accepted edit closes the edit page. Every other
// reply is one failure (viewState and requestFailed with the server's message); only a 401 that
// survived the token refresh signs the learner out. While an add or edit is on its way another does
// nothing.
class TodoAddCourseViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    Q_PROPERTY(bool shouldUpdate READ shouldUpdate WRITE setShouldUpdate NOTIFY shouldUpdateChanged)
    Q_PROPERTY(
        bool loadedForProfile READ loadedForProfile WRITE setLoadedForProfile NOTIFY loadedForProfileChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)

public:
    static constexpr int closeDelayMilliseconds = 2000;

    // `clock` defaults to Clock::shared().
    explicit TodoAddCourseViewModel(QObject *parent = nullptr, Clock *clock = nullptr);

    std::function<void()> onFetchComplete;
    int page = 1;
    int total = 0;
    std::optional<TodoAddCourseResult> todoCourseData;

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &value);
    const ViewState<bool> &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    bool shouldUpdate() const { return m_shouldUpdate; }
    void setShouldUpdate(bool value);
    bool loadedForProfile() const { return m_loadedForProfile; }
    void setLoadedForProfile(bool value);
    bool isLoading() const { return m_sending.isLoading(); }

    // `dueDate` is already "yyyy-MM-dd"; `id` is the picked course.
    Q_INVOKABLE void addTodoCourse(qint64 id, const QString &dueDate, bool deadLine);
    // `id` is the course to-do's; `courseId` the course it asks for (TodoDetailsData.courseId), left
    // out of the body when unknown so that the server keeps the to-do's course.
    void editCourse(qint64 id, const QString &dueDate, bool deadLine, std::optional<qint64> courseId);

signals:
    void searchTextChanged();
    void viewStateChanged();
    void shouldUpdateChanged();
    void loadedForProfileChanged();
    void isLoadingChanged();
    void courseShowUpdateToast(bool value);
    void dismissPage(bool value);
    void dismissEditPage(bool value);
    void requestFailed(const QString &message);

private:
    bool refusedId(qint64 id);
    void setViewState(ViewState<bool> state);
    void failed(const ServiceError &error, std::optional<int> status);

    Clock *m_clock;
    QString m_searchText;
    ViewState<bool> m_viewState;
    bool m_shouldUpdate = false;
    bool m_loadedForProfile = false;
    // Adds and edits, one at a time.
    TodoFormSending m_sending;
};
