#pragma once

#include "api/ServiceError.h"
#include "todo/TodoCourses.h"
#include "ui/RowsModel.h"
#include "ui/ViewState.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

// The courses of the course picker as rows: id, name, image, imageUrl, imageUrlSmall, accessRight and
// isAvailable (false when the server leaves it out).
class TodoCoursesRows : public Rows<TodoCourses> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The course rows are made by their view model")

public:
    explicit TodoCoursesRows(QObject *parent = nullptr);
};

// The courses a learner may pick for a course to-do, narrowed by searchText; each course form makes
// its own. Only the reply to the latest request is shown, so a slower reply for older text never
// replaces the list of the text now typed. A failure keeps the previous courses; only a 401 that
// survived the token refresh signs the learner out.
class TodoCoursesViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    Q_PROPERTY(QString viewStateMessage READ viewStateMessage NOTIFY viewStateChanged)
    Q_PROPERTY(bool shouldUpdate READ shouldUpdate WRITE setShouldUpdate NOTIFY shouldUpdateChanged)
    Q_PROPERTY(bool loadedForProfile READ loadedForProfile NOTIFY loadedForProfileChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(TodoCoursesRows *rows READ rows CONSTANT)
    Q_PROPERTY(bool isNotAvailableForAssignToast READ isNotAvailableForAssignToast WRITE
                   setIsNotAvailableForAssignToast NOTIFY isNotAvailableForAssignToastChanged)

public:
    explicit TodoCoursesViewModel(QObject *parent = nullptr);

    std::function<void()> onFetchComplete;

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &value);
    const ViewState<QList<TodoCourses>> &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    QString viewStateMessage() const;
    bool shouldUpdate() const { return m_shouldUpdate; }
    void setShouldUpdate(bool value);
    bool loadedForProfile() const { return m_loadedForProfile; }
    bool isLoading() const { return m_inFlight > 0; }
    const QList<TodoCourses> &todoCourses() const { return m_todoCourses; }
    TodoCoursesRows *rows() const { return m_rows; }
    bool isNotAvailableForAssignToast() const { return m_isNotAvailableForAssignToast; }
    void setIsNotAvailableForAssignToast(bool value);

    Q_INVOKABLE void getCourses();
    void handleResult(const QList<TodoCourses> &courses);
    // A listing that failed: its state (a 401 that survived the refresh signs the learner out).
    void handleFailure(const ServiceError &error, std::optional<int> status);
    // Keeps `completion`, which runs after this and every later successful load until replaced.
    void refresh(std::function<void()> completion);
    Q_INVOKABLE void fetchCourses() { getCourses(); }
    Q_INVOKABLE void hideKeyboard() const;

signals:
    void searchTextChanged();
    void viewStateChanged();
    void shouldUpdateChanged();
    void loadedForProfileChanged();
    void isLoadingChanged();
    void todoCoursesChanged();
    void isNotAvailableForAssignToastChanged();

private:
    void setInFlight(int delta);
    void setLoadedForProfile(bool value);
    void setViewState(ViewState<QList<TodoCourses>> state);

    QString m_searchText;
    ViewState<QList<TodoCourses>> m_viewState;
    bool m_shouldUpdate = false;
    bool m_loadedForProfile = false;
    int m_inFlight = 0;
    // Each request's number; a reply is shown only when it answers the latest.
    quint64 m_generation = 0;
    QList<TodoCourses> m_todoCourses;
    TodoCoursesRows *m_rows;
    bool m_isNotAvailableForAssignToast = false;
};
