#include "todo/TodoCoursesViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "todo/TodoCourseQuery.h"
#include "ui/KeyboardHandling.h"

#include <QPointer>

namespace {

// The picker's roles; the name is also the display text.
const QList<Rows<TodoCourses>::Role> &courseRoles()
{
    static const QList<Rows<TodoCourses>::Role> roles{
        {"id", [](const TodoCourses &course) { return QVariant(course.id); }},
        {"name", [](const TodoCourses &course) { return QVariant(course.name.value_or(QString())); }},
        {"image", [](const TodoCourses &course) { return QVariant(course.image.value_or(QString())); }},
        {"imageUrl", [](const TodoCourses &course) { return QVariant(course.imageUrl.value_or(QString())); }},
        {"imageUrlSmall",
         [](const TodoCourses &course) { return QVariant(course.imageUrlSmall.value_or(QString())); }},
        {"accessRight",
         [](const TodoCourses &course) { return QVariant(course.accessRight.value_or(QString())); }},
        {"isAvailable",
         [](const TodoCourses &course) { return QVariant(course.isAvailable.value_or(false)); }},
    };
    return roles;
}

} // namespace

TodoCoursesRows::TodoCoursesRows(QObject *parent) : Rows<TodoCourses>(courseRoles(), parent, 1) {}

TodoCoursesViewModel::TodoCoursesViewModel(QObject *parent)
    : QObject(parent), m_rows(new TodoCoursesRows(this))
{
}

void TodoCoursesViewModel::setSearchText(const QString &value)
{
    if (m_searchText == value)
        return;
    m_searchText = value;
    emit searchTextChanged();
}

QString TodoCoursesViewModel::viewStateMessage() const
{
    return m_viewState.message().value_or(QString());
}

void TodoCoursesViewModel::setShouldUpdate(bool value)
{
    if (m_shouldUpdate == value)
        return;
    m_shouldUpdate = value;
    emit shouldUpdateChanged();
}

void TodoCoursesViewModel::setLoadedForProfile(bool value)
{
    if (m_loadedForProfile == value)
        return;
    m_loadedForProfile = value;
    emit loadedForProfileChanged();
}

void TodoCoursesViewModel::setIsNotAvailableForAssignToast(bool value)
{
    if (m_isNotAvailableForAssignToast == value)
        return;
    m_isNotAvailableForAssignToast = value;
    emit isNotAvailableForAssignToastChanged();
}

void TodoCoursesViewModel::setViewState(ViewState<QList<TodoCourses>> state)
{
    m_viewState = std::move(state);
    emit viewStateChanged();
}

void TodoCoursesViewModel::getCourses()
{
    setLoadedForProfile(false);
    setInFlight(+1);
    const quint64 generation = ++m_generation;
    TodoCourseQuery query;
    query.search = m_searchText;
    QPointer<TodoCoursesViewModel> self(this);
    Service::urlResult<QList<TodoCourses>>(
        API::getTodoCourses(query), false,
        [self, generation](Result<QList<TodoCourses>, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            self->setInFlight(-1);
            if (generation != self->m_generation) {
                Console::print(lcTodo, QStringLiteral("Course picker: an older search's reply was dropped"));
                return;
            }
            if (result.isSuccess()) {
                self->handleResult(result.value());
                return;
            }
            Console::print(lcTodo, QStringLiteral("Course picker failed: %1").arg(status.value_or(0)));
            self->handleFailure(result.error(), status);
        });
}

void TodoCoursesViewModel::handleFailure(const ServiceError &error, std::optional<int> status)
{
    std::optional<ViewState<QList<TodoCourses>>> state =
        stateForFailure<QList<TodoCourses>>(error, status, localized(QStringLiteral("noCoursesFound")));
    if (!state) {
        forcedSignOut(status);
        return;
    }
    setLoadedForProfile(false);
    setViewState(std::move(*state));
}

void TodoCoursesViewModel::handleResult(const QList<TodoCourses> &courses)
{
    m_todoCourses = courses;
    m_rows->setRows(courses);
    emit todoCoursesChanged();
    if (!m_todoCourses.isEmpty())
        setViewState(ViewState<QList<TodoCourses>>::success(m_todoCourses));
    else
        setViewState(ViewState<QList<TodoCourses>>::noData(localized(QStringLiteral("noCoursesFound"))));
    if (onFetchComplete)
        onFetchComplete();
}

void TodoCoursesViewModel::refresh(std::function<void()> completion)
{
    onFetchComplete = std::move(completion);
    getCourses();
}

void TodoCoursesViewModel::hideKeyboard() const
{
    ::hideKeyboard();
}

void TodoCoursesViewModel::setInFlight(int delta)
{
    const bool before = isLoading();
    m_inFlight += delta;
    if (isLoading() != before)
        emit isLoadingChanged();
}
