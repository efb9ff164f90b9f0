#include "todo/TodoEditEntry.h"

#include "kit/Console.h"
#include "todo/TodoDetailsViewModel.h"
#include "todo/TodoRoutes.h"

TodoEditEntryLoad::TodoEditEntryLoad(QObject *parent) : QObject(parent), m_vm(new TodoDetailsViewModel(this))
{
    connect(m_vm, &TodoDetailsViewModel::viewStateChanged, this, &TodoEditEntryLoad::stateChanged);
}

void TodoEditEntryLoad::setIdForTodoCourse(qint64 id)
{
    if (m_id == id)
        return;
    m_id = id;
    emit idForTodoCourseChanged();
}

void TodoEditEntryLoad::setCourse(bool course)
{
    if (m_course == course)
        return;
    m_course = course;
    emit formChanged();
}

TodoEditEntryLoad::Content TodoEditEntryLoad::content() const
{
    if (m_formDetails)
        return Form;
    if (m_missing)
        return NotFound;
    switch (m_vm->viewStateCase()) {
    case ViewStateCase::loading:
        return Loading;
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return Form;
    case ViewStateCase::noData:
        return Empty;
    case ViewStateCase::failure:
        return Failure;
    case ViewStateCase::failureWithStatusCode:
        break;
    }
    return NotFound;
}

int TodoEditEntryLoad::formKind() const
{
    if (!m_formDetails)
        return -1;
    return int(m_course ? ScreenKind::addCourse : ScreenKind::addActivity);
}

QVariantMap TodoEditEntryLoad::formArguments() const
{
    if (!m_formDetails)
        return {};
    // The course form edits the loaded course to-do; the activity form starts from the loaded details
    // as a card's sheet does (`fromHomeEditActivity`), never as the detail page's own edit.
    if (m_course)
        return TodoRoutes::openAddCourse(m_formDetails, true, false).arguments;
    return TodoRoutes::openAddActivity(std::nullopt, m_formDetails, false, true, false).arguments;
}

void TodoEditEntryLoad::appear()
{
    if (m_appeared)
        return;
    m_appeared = true;
    retry();
}

void TodoEditEntryLoad::retry()
{
    if (m_formDetails)
        return;
    if (m_id <= 0) {
        Console::print(lcTodo, QStringLiteral("No to-do id to edit: nothing to load"));
        m_missing = true;
        emit contentChanged();
        return;
    }
    m_missing = false;
    m_vm->retry(m_id);
    emit contentChanged();
}

void TodoEditEntryLoad::stateChanged()
{
    if (!m_formDetails) {
        if (const TodoDetailsData *loaded = m_vm->viewState().model()) {
            m_formDetails = *loaded;
            emit formChanged();
        }
    }
    emit contentChanged();
}
