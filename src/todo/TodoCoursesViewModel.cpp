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

enum Role {
    idRole = Qt::UserRole + 1,
    nameRole,
    imageRole,
    imageUrlRole,
    imageUrlSmallRole,
    accessRightRole,
    isAvailableRole
};

} // namespace

TodoCoursesRows::TodoCoursesRows(QObject *parent) : QAbstractListModel(parent) {}

void TodoCoursesRows::setRows(const QList<TodoCourses> &rows)
{
    const bool countChanges = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = rows;
    endResetModel();
    if (countChanges)
        emit countChanged();
}

int TodoCoursesRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TodoCoursesRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return QVariant();
    const TodoCourses &course = m_rows.at(index.row());
    switch (role) {
    case idRole:
        return course.id;
    case Qt::DisplayRole:
    case nameRole:
        return course.name.value_or(QString());
    case imageRole:
        return course.image.value_or(QString());
    case imageUrlRole:
        return course.imageUrl.value_or(QString());
    case imageUrlSmallRole:
        return course.imageUrlSmall.value_or(QString());
    case accessRightRole:
        return course.accessRight.value_or(QString());
    case isAvailableRole:
        return course.isAvailable.value_or(false);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TodoCoursesRows::roleNames() const
{
    return {{idRole, "id"},
            {nameRole, "name"},
            {imageRole, "image"},
            {imageUrlRole, "imageUrl"},
            {imageUrlSmallRole, "imageUrlSmall"},
            {accessRightRole, "accessRight"},
            {isAvailableRole, "isAvailable"}};
}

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
            std::optional<ViewState<QList<TodoCourses>>> state = stateForFailure<QList<TodoCourses>>(
                result.error(), status, localized(QStringLiteral("noCoursesFound")));
            if (!state) {
                forcedSignOut(status);
                return;
            }
            self->setLoadedForProfile(false);
            self->setViewState(std::move(*state));
        });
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
