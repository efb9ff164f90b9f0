#pragma once

#include "browse/BrowseCourseCategory.h"
#include "filter/FilterPages.h"
#include "shell/ScreenKinds.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// What the Browse header does for one category: the text key of its field's placeholder, the list
// property whose count the filter control shows (its change redraws the badge), and the filter control
// with the sheet it opens. The search text is the list's "searchText"; text, count, submit and cancel
// reach the list through the Browse lists by the category's raw name.
struct BrowseSearchRow {
    enum class Control { filterButton, filterILTCourse };

    BrowseCourseCategory category;
    QString placeholderKey;
    QString countProperty;
    Control control = Control::filterButton;
    // The sheet the filter button opens (the instructor-led control opens its own).
    ScreenKind sheet = ScreenKind::courseFilterMain;
    FilterPages::CourseSheetSource source = FilterPages::CourseSheetSource::courses;

    // The six rows, in the strip's order.
    static const QList<BrowseSearchRow> &rows();
    static std::optional<BrowseSearchRow> of(BrowseCourseCategory category);
    // The lists the header's clear button cancels, in the order it cancels them.
    static QList<BrowseCourseCategory> cleared();
};

// The filter control's badge: the count when one or more filter values are in force, else none ("").
QString filterBadgeText(int count);

// The Browse header's rules: the search field, its trailing control and the filter control of the shown
// category. The field edits the category's search text (typing requests nothing); Enter submits it; the
// clear button, shown while any of the cleared lists has a text, cancels all of those. The filter
// control shows the category's count and raises the category's sheet flag; closing the sheet lowers it.
class NewSearchViewRules : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // A BrowseCourseCategory value; -1 for none (the header is then empty and inert).
    Q_PROPERTY(int category READ category WRITE setCategory NOTIFY categoryChanged)
    // The lists, for their sheets and to redraw when their texts or counts change.
    Q_PROPERTY(QObject *coursesViewModel MEMBER m_courses WRITE setCoursesViewModel NOTIFY listsChanged)
    Q_PROPERTY(QObject *instructorLedCourseViewModel MEMBER m_instructorLed WRITE
                   setInstructorLedCourseViewModel NOTIFY listsChanged)
    Q_PROPERTY(QObject *snippetVM MEMBER m_snippets WRITE setSnippetVM NOTIFY listsChanged)
    Q_PROPERTY(QObject *eventVM MEMBER m_events WRITE setEventVM NOTIFY listsChanged)
    Q_PROPERTY(QObject *browseLearningPathVm MEMBER m_learningPaths WRITE setBrowseLearningPathVm NOTIFY
                   listsChanged)
    Q_PROPERTY(QObject *browseBookVm MEMBER m_books WRITE setBrowseBookVm NOTIFY listsChanged)

    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY shownChanged)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY shownChanged)
    Q_PROPERTY(int filterCount READ filterCount NOTIFY shownChanged)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY shownChanged)
    Q_PROPERTY(bool showsClearButton READ showsClearButton NOTIFY shownChanged)
    Q_PROPERTY(bool isInstructorLed READ isInstructorLed NOTIFY categoryChanged)

    // The sheets' presentation flags; each is true only while its sheet is up.
    Q_PROPERTY(bool isCoursePresent READ isCoursePresent NOTIFY sheetChanged)
    Q_PROPERTY(bool isSnippetPresent READ isSnippetPresent NOTIFY sheetChanged)
    Q_PROPERTY(bool isEventPresent READ isEventPresent NOTIFY sheetChanged)
    Q_PROPERTY(bool isLearningPathPresent READ isLearningPathPresent NOTIFY sheetChanged)
    Q_PROPERTY(bool isBookPresent READ isBookPresent NOTIFY sheetChanged)
    // Handed to the course sheet as its instructor-led flag; the header never raises it.
    Q_PROPERTY(bool isILTPresent READ isILTPresent NOTIFY sheetChanged)
    Q_PROPERTY(bool sheetShown READ sheetShown NOTIFY sheetChanged)
    // The sheet's kind (-1 while none is up) and its opener's arguments.
    Q_PROPERTY(int sheetKind READ sheetKind NOTIFY sheetChanged)
    Q_PROPERTY(QVariantMap sheetArguments READ sheetArguments NOTIFY sheetChanged)

public:
    explicit NewSearchViewRules(QObject *parent = nullptr);

    int category() const { return m_category ? int(*m_category) : -1; }
    void setCategory(int category);
    void setCoursesViewModel(QObject *list);
    void setInstructorLedCourseViewModel(QObject *list);
    void setSnippetVM(QObject *list);
    void setEventVM(QObject *list);
    void setBrowseLearningPathVm(QObject *list);
    void setBrowseBookVm(QObject *list);

    QString searchText() const;
    void setSearchText(const QString &text);
    QString placeholder() const;
    int filterCount() const;
    QString badgeText() const { return filterBadgeText(filterCount()); }
    bool showsClearButton() const;
    bool isInstructorLed() const;

    bool isCoursePresent() const { return m_present == Flag::course; }
    bool isSnippetPresent() const { return m_present == Flag::snippet; }
    bool isEventPresent() const { return m_present == Flag::event; }
    bool isLearningPathPresent() const { return m_present == Flag::learningPath; }
    bool isBookPresent() const { return m_present == Flag::book; }
    bool isILTPresent() const { return false; }
    bool sheetShown() const { return m_present != Flag::none; }
    int sheetKind() const;
    QVariantMap sheetArguments() const;

    // The list of a category, as the header was given it.
    QObject *listOf(BrowseCourseCategory category) const;

    // Enter in the field: the category's list reloads from its first page with the text.
    Q_INVOKABLE void submit();
    // The clear button: every cleared list's text is emptied and the list reloads, in order.
    Q_INVOKABLE void clear();
    // The filter button (not the instructor-led control): traces the tap and raises the sheet's flag.
    Q_INVOKABLE void filterTapped();
    // The sheet went, however it was closed.
    Q_INVOKABLE void sheetDismissed();
    // Reads the texts and counts again.
    Q_INVOKABLE void refresh();

signals:
    void categoryChanged();
    void listsChanged();
    void shownChanged();
    void sheetChanged();

private:
    enum class Flag { none, course, snippet, event, learningPath, book };

    void setList(QPointer<QObject> &slot, QObject *list);
    void watch(QObject *list);

    std::optional<BrowseCourseCategory> m_category;
    QPointer<QObject> m_courses;
    QPointer<QObject> m_instructorLed;
    QPointer<QObject> m_snippets;
    QPointer<QObject> m_events;
    QPointer<QObject> m_learningPaths;
    QPointer<QObject> m_books;
    Flag m_present = Flag::none;
};

// The instructor-led category's filter control: the instructor-led count's badge, and the course sheet
// in its instructor-led form, raised by a tap and lowered by any dismissal.
class FilterILTCourseRules : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QObject *instructorLedCourseViewModel MEMBER m_list WRITE setInstructorLedCourseViewModel
                   NOTIFY listChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY countChanged)
    Q_PROPERTY(bool isILTPresent READ isILTPresent NOTIFY sheetChanged)
    // Handed to the sheet; never raised by the control.
    Q_PROPERTY(bool isLearningPathPresent READ isLearningPathPresent CONSTANT)
    Q_PROPERTY(bool isBookPresent READ isBookPresent CONSTANT)
    Q_PROPERTY(QVariantMap sheetArguments READ sheetArguments NOTIFY sheetChanged)

public:
    explicit FilterILTCourseRules(QObject *parent = nullptr);

    void setInstructorLedCourseViewModel(QObject *list);
    int count() const;
    QString badgeText() const { return filterBadgeText(count()); }
    bool isILTPresent() const { return m_iltPresent; }
    bool isLearningPathPresent() const { return false; }
    bool isBookPresent() const { return false; }
    QVariantMap sheetArguments() const;

    Q_INVOKABLE void tapped();
    Q_INVOKABLE void dismissed();

signals:
    void listChanged();
    void countChanged();
    void sheetChanged();

private:
    QPointer<QObject> m_list;
    QMetaObject::Connection m_watch;
    bool m_iltPresent = false;
};
