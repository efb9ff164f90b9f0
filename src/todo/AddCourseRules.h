#pragma once

#include "todo/TodoDetailsData.h"
#include "todo/TodoFormRules.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class TodoAddCourseViewModel;
class TodoCoursesViewModel;

// The course to-do form (AddCourseView): adding picks one of the learner's courses from the drop-down
// under the course field; editing (`fromEditCourse`, the record `selectedCourse`) keeps the to-do's
// course and changes the due day and the mandatory flag.
//
// The drop-down is shown (`isSearch`) and armed (`showDropDown`, typing shows it again): a tap on the
// field shows and arms it and searches; typing searches 300 ms after the last keystroke (on the app's
// clock), and shows it again while armed; picking an available course hides and disarms it and takes
// the course; a course that is not available shows the "enrollmentDisableMessage" toast for 3 s and
// picks nothing; a tap elsewhere hides it and keeps it armed. Save needs a picked course: changing the
// text drops the pick, and Save without one marks the field and sends nothing. The form closes only
// when the server took it: after an add with the view model's toast (and the add menu with it), after
// an edit 1.0 s after the view model's dismissal; a refusal keeps the form and shows the message.
class AddCourseRules : public TodoFormRules {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(
        TodoAddCourseViewModel *toDoViewModel READ toDoViewModel WRITE setToDoViewModel NOTIFY inputsChanged)
    Q_PROPERTY(TodoCoursesViewModel *todoCourseViewmodel READ todoCourseViewmodel CONSTANT)
    Q_PROPERTY(bool fromEditCourse READ fromEditCourse WRITE setFromEditCourse NOTIFY inputsChanged)
    // TodoDetailsData, or nothing.
    Q_PROPERTY(QVariant selectedCourse READ selectedCourse WRITE setSelectedCourse NOTIFY inputsChanged)
    Q_PROPERTY(QString selectedCourseName READ selectedCourseName NOTIFY changed)
    Q_PROPERTY(qint64 courseId READ courseId NOTIFY changed)
    Q_PROPERTY(bool isMandatory READ isMandatory WRITE setIsMandatory NOTIFY changed)
    Q_PROPERTY(bool showErrorAlert READ showErrorAlert NOTIFY changed)
    Q_PROPERTY(bool titleValidation READ titleValidation NOTIFY changed)
    Q_PROPERTY(bool showDropDown READ showDropDown NOTIFY changed)
    Q_PROPERTY(bool isSearch READ isSearch NOTIFY changed)
    Q_PROPERTY(bool isEditable READ isEditable NOTIFY changed)
    Q_PROPERTY(QString dueDateText READ dueDateText NOTIFY changed)
    Q_PROPERTY(bool dueDateIsPlaceholder READ dueDateIsPlaceholder NOTIFY changed)
    // What the shown drop-down holds, and the list's height for the courses it lists.
    Q_PROPERTY(DropDown dropDown READ dropDown NOTIFY dropDownChanged)
    Q_PROPERTY(int listHeight READ listHeight NOTIFY dropDownChanged)
    Q_PROPERTY(QString failureText READ failureText NOTIFY dropDownChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY loadingChanged)

public:
    enum class DropDown { Hidden, Loading, List, Empty, Failed };
    Q_ENUM(DropDown)

    static constexpr int searchDelayMilliseconds = 300;
    static constexpr int editCloseDelayMilliseconds = 1000;
    static constexpr int toastMilliseconds = 3000;

    explicit AddCourseRules(QObject *parent = nullptr, Clock *clock = nullptr);

    // 50 points a course and 20 more, up to five; 300 (the list scrolls) from six.
    static int listHeightFor(int courses);

    TodoAddCourseViewModel *toDoViewModel() const;
    void setToDoViewModel(TodoAddCourseViewModel *vm);
    TodoCoursesViewModel *todoCourseViewmodel() const { return m_courses; }
    bool fromEditCourse() const { return m_fromEditCourse; }
    void setFromEditCourse(bool value);
    QVariant selectedCourse() const;
    void setSelectedCourse(const QVariant &value);
    void setSelectedCourseRecord(const std::optional<TodoDetailsData> &record);

    QString selectedCourseName() const { return m_name; }
    qint64 courseId() const { return m_courseId; }
    bool isMandatory() const { return m_isMandatory; }
    void setIsMandatory(bool value);
    bool showErrorAlert() const { return m_showErrorAlert; }
    bool titleValidation() const { return m_titleValidation; }
    bool showDropDown() const { return m_showDropDown; }
    bool isSearch() const { return m_isSearch; }
    bool isEditable() const { return m_isEditable; }
    std::optional<QDate> dueDay() const;
    QString dueDateText() const;
    bool dueDateIsPlaceholder() const { return !dueDay().has_value(); }
    DropDown dropDown() const;
    int listHeight() const;
    QString failureText() const;
    bool isLoading() const;

    // A course of the list is drawn dim when the server says it is not available; one without the
    // flag is drawn as available (it still cannot be picked).
    Q_INVOKABLE bool drawnAvailable(int row) const;

    // The form came on screen: in edit mode the field takes the to-do's title and is locked.
    Q_INVOKABLE void editCourse();
    Q_INVOKABLE void fieldTapped();
    // The learner changed the course field's text.
    Q_INVOKABLE void textEdited(const QString &text);
    Q_INVOKABLE void pickCourse(int row);
    // A tap on the form outside its controls.
    Q_INVOKABLE void tappedElsewhere();
    // Shows or hides the drop-down as a tap on the field or elsewhere does, without a search (a tour's
    // scene).
    void setDropDownShown(bool shown);
    // The failed list's retry.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void save();
    // Escape: closes the calendar, else the drop-down, else the form.
    Q_INVOKABLE void escape();

signals:
    void inputsChanged();
    void changed();
    void dropDownChanged();
    void loadingChanged();

private:
    void setName(const QString &name);
    void scheduleSearch();
    void search();

    QPointer<TodoAddCourseViewModel> m_vm;
    QList<QMetaObject::Connection> m_vmConnections;
    TodoCoursesViewModel *m_courses;
    std::optional<TodoDetailsData> m_selectedCourse;
    bool m_fromEditCourse = false;
    QString m_name;
    qint64 m_courseId = 0;
    bool m_isMandatory = false;
    bool m_showErrorAlert = false;
    bool m_titleValidation = false;
    bool m_showDropDown = false;
    bool m_isSearch = false;
    bool m_isEditable = true;
    // Each keystroke's number: only the search of the last one goes out.
    quint64 m_searchGeneration = 0;
};
