#include "todo/AddCourseRules.h"

#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "todo/AddActivityRules.h"
#include "todo/TodoAddCourseViewModel.h"
#include "todo/TodoCoursesViewModel.h"

AddCourseRules::AddCourseRules(QObject *parent, Clock *clock)
    : TodoFormRules(parent, clock), m_courses(new TodoCoursesViewModel(this))
{
    connect(this, &TodoDayPicker::savedDateChanged, this, &AddCourseRules::changed);
    connect(m_courses, &TodoCoursesViewModel::viewStateChanged, this, &AddCourseRules::dropDownChanged);
}

int AddCourseRules::listHeightFor(int courses)
{
    return courses >= 6 ? 300 : 50 * courses + 20;
}

TodoAddCourseViewModel *AddCourseRules::toDoViewModel() const
{
    return m_vm;
}

void AddCourseRules::setToDoViewModel(TodoAddCourseViewModel *vm)
{
    if (m_vm == vm)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_vmConnections))
        disconnect(connection);
    m_vmConnections.clear();
    m_vm = vm;
    if (vm) {
        m_vmConnections << connect(vm, &TodoAddCourseViewModel::isLoadingChanged, this,
                                   &AddCourseRules::loadingChanged);
        m_vmConnections << connect(vm, &TodoAddCourseViewModel::courseShowUpdateToast, this,
                                   [this](bool value) {
                                       if (value)
                                           answered(true, QString(), true, true);
                                   });
        m_vmConnections << connect(vm, &TodoAddCourseViewModel::dismissEditPage, this, [this](bool value) {
            if (!value || !answered(true, QString(), false))
                return;
            QPointer<AddCourseRules> self(this);
            clock()->singleShot(editCloseDelayMilliseconds, this, [self] {
                if (self)
                    emit self->closeRequested(false);
            });
        });
        m_vmConnections << connect(vm, &TodoAddCourseViewModel::requestFailed, this,
                                   [this](const QString &message) { answered(false, message); });
    }
    emit inputsChanged();
    emit loadingChanged();
}

void AddCourseRules::setFromEditCourse(bool value)
{
    if (m_fromEditCourse == value)
        return;
    m_fromEditCourse = value;
    emit inputsChanged();
    emit changed();
}

QVariant AddCourseRules::selectedCourse() const
{
    return m_selectedCourse ? QVariant::fromValue(*m_selectedCourse) : QVariant();
}

void AddCourseRules::setSelectedCourse(const QVariant &value)
{
    setSelectedCourseRecord(TodoDetailsData::ofVariant(value));
}

void AddCourseRules::setSelectedCourseRecord(const std::optional<TodoDetailsData> &record)
{
    if (m_selectedCourse == record)
        return;
    m_selectedCourse = record;
    emit inputsChanged();
    emit changed();
}

void AddCourseRules::setIsMandatory(bool value)
{
    if (m_isMandatory == value)
        return;
    m_isMandatory = value;
    emit changed();
}

std::optional<QDate> AddCourseRules::dueDay() const
{
    if (savedDate())
        return savedDate();
    if (m_fromEditCourse && m_selectedCourse)
        return AddActivityRules::storedDay(m_selectedCourse->dueDate);
    return std::nullopt;
}

QString AddCourseRules::dueDateText() const
{
    const std::optional<QDate> day = dueDay();
    return day ? AddActivityRules::viewDate(*day) : localized(QStringLiteral("dueDatePlaceholder"));
}

AddCourseRules::DropDown AddCourseRules::dropDown() const
{
    if (!m_isSearch)
        return DropDown::Hidden;
    switch (m_courses->viewStateCase()) {
    case ViewStateCase::loading:
        return DropDown::Loading;
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return m_courses->todoCourses().isEmpty() ? DropDown::Empty : DropDown::List;
    case ViewStateCase::noData:
        return DropDown::Empty;
    case ViewStateCase::failure:
    case ViewStateCase::failureWithStatusCode:
        return DropDown::Failed;
    }
    return DropDown::Hidden;
}

int AddCourseRules::listHeight() const
{
    return listHeightFor(int(m_courses->todoCourses().size()));
}

QString AddCourseRules::failureText() const
{
    const QString text = m_courses->viewStateMessage();
    return text.isEmpty() ? localized(QStringLiteral("somethingWentWrong")) : text;
}

bool AddCourseRules::isLoading() const
{
    return m_vm && m_vm->isLoading();
}

bool AddCourseRules::drawnAvailable(int row) const
{
    const QList<TodoCourses> &courses = m_courses->todoCourses();
    if (row < 0 || row >= courses.size())
        return true;
    return courses.at(row).isAvailable.value_or(true);
}

void AddCourseRules::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit changed();
}

void AddCourseRules::editCourse()
{
    if (!m_fromEditCourse)
        return;
    const std::optional<QString> title = m_selectedCourse ? m_selectedCourse->title : std::nullopt;
    setName(title ? *title : QStringLiteral("default"));
    m_isMandatory = m_selectedCourse && m_selectedCourse->isMandatory.value_or(false);
    m_isEditable = false;
    emit changed();
}

void AddCourseRules::fieldTapped()
{
    m_titleValidation = false;
    if (!m_isEditable) {
        emit changed();
        return;
    }
    m_showDropDown = true;
    m_isSearch = true;
    emit changed();
    emit dropDownChanged();
    // A tap searches at once, with the text of the last search.
    ++m_searchGeneration;
    m_courses->fetchCourses();
}

void AddCourseRules::textEdited(const QString &text)
{
    if (!m_isEditable || text == m_name)
        return;
    setName(text);
    // The name no longer names the picked course.
    m_courseId = 0;
    if (m_showDropDown) {
        m_isSearch = true;
        m_showErrorAlert = false;
        emit dropDownChanged();
    }
    emit changed();
    scheduleSearch();
}

void AddCourseRules::scheduleSearch()
{
    const quint64 generation = ++m_searchGeneration;
    QPointer<AddCourseRules> self(this);
    clock()->singleShot(searchDelayMilliseconds, this, [self, generation] {
        if (self && self->m_searchGeneration == generation)
            self->search();
    });
}

void AddCourseRules::search()
{
    m_courses->setSearchText(m_name);
    m_courses->fetchCourses();
}

void AddCourseRules::pickCourse(int row)
{
    const QList<TodoCourses> &courses = m_courses->todoCourses();
    if (row < 0 || row >= courses.size())
        return;
    const TodoCourses course = courses.at(row);
    if (!course.isAvailable.value_or(false)) {
        m_courses->setIsNotAvailableForAssignToast(true);
        return;
    }
    m_showDropDown = false;
    m_isSearch = false;
    m_name = course.name.value_or(QString());
    m_courseId = course.id;
    m_showErrorAlert = false;
    // The taken name is the search text of the next tap on the field; no search waits behind it.
    ++m_searchGeneration;
    m_courses->setSearchText(m_name);
    m_courses->hideKeyboard();
    emit changed();
    emit dropDownChanged();
}

void AddCourseRules::tappedElsewhere()
{
    m_courses->hideKeyboard();
    if (!m_isSearch)
        return;
    m_isSearch = false;
    emit changed();
    emit dropDownChanged();
}

void AddCourseRules::setDropDownShown(bool shown)
{
    m_isSearch = shown;
    m_showDropDown = m_showDropDown || shown;
    emit changed();
    emit dropDownChanged();
}

void AddCourseRules::retry()
{
    m_courses->fetchCourses();
}

void AddCourseRules::save()
{
    if (sending() || isLoading() || !m_vm)
        return;
    const std::optional<QDate> day = dueDay();
    const QString date = day ? AddActivityRules::apiDate(*day) : QString();
    if (m_fromEditCourse) {
        m_showErrorAlert = false;
        emit changed();
        startSending();
        const qint64 id = m_selectedCourse && m_selectedCourse->id ? *m_selectedCourse->id : 0;
        m_vm->editCourse(id, date, m_isMandatory,
                         m_selectedCourse ? m_selectedCourse->courseId : std::nullopt);
        return;
    }
    m_showErrorAlert = m_name.isEmpty() || m_courseId == 0;
    emit changed();
    if (m_showErrorAlert)
        return;
    startSending();
    m_vm->addTodoCourse(m_courseId, date, m_isMandatory);
}

void AddCourseRules::escape()
{
    if (showDatePicker()) {
        cancelPicker();
        return;
    }
    if (m_isSearch) {
        tappedElsewhere();
        return;
    }
    cancel();
}
