#pragma once

#include "browse/BrowseCourseCategory.h"
#include "browse/CategorySelectorModel.h"

#include <QObject>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The Browse tab's category strip and selection. It offers the categories the learner may browse, of
// those it is given (all six when none are), by the one current permission list
// (Permission::currentList()): courses when it names "browse_courses_all" or is absent, every other when
// it names the category's permission (absent: hidden). The selection starts from the state's chosen
// Browse tab (books excepted), else courses; the shown category is the selection while it is offered,
// else the first offered one, so a tab chosen elsewhere never opens a list the learner may not browse.
// While snippets are shown and the stored protection asks for it, the tab guards against captures.
class BrowseCourseCategorySelecterModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(CategorySelectorModel *categories READ categories CONSTANT)
    // BrowseCourseCategory values as ints.
    Q_PROPERTY(
        int selectedCategory READ selectedCategory WRITE setSelectedCategory NOTIFY selectedCategoryChanged)
    // -1 while nothing is offered.
    Q_PROPERTY(int shownCategory READ shownCategory NOTIFY shownCategoryChanged)
    // The categories to offer, as raw values, in their order; empty offers all six. Hidden ones are
    // dropped from a given list too.
    Q_PROPERTY(QStringList categoryList READ categoryList WRITE setCategoryList NOTIFY categoryListChanged)
    // The tab hides from captures (with its alert): snippets are shown and the stored
    // "preventScreenshotScreenrecord" is true.
    Q_PROPERTY(bool guardsCaptures READ guardsCaptures NOTIFY shownCategoryChanged)
    Q_PROPERTY(int courses READ courses CONSTANT)
    Q_PROPERTY(int instructorLedCourses READ instructorLedCourses CONSTANT)
    Q_PROPERTY(int snippets READ snippets CONSTANT)
    Q_PROPERTY(int events READ events CONSTANT)
    Q_PROPERTY(int learningPath READ learningPath CONSTANT)
    Q_PROPERTY(int book READ book CONSTANT)

public:
    explicit BrowseCourseCategorySelecterModel(QObject *parent = nullptr);

    // The categories the tab lists, in the strip's order.
    static QList<BrowseCourseCategory> listed();
    // Whether the learner may browse `category` by the current permission list `permissions`.
    static bool shouldShow(BrowseCourseCategory category, const std::optional<QStringList> &permissions);
    // The same from the stored records: the signed-in user's own list and the fetched permissions
    // record's list (the outer absent: none fetched; the inner absent: a record without a list); the
    // record, once fetched, is the current list.
    static bool shouldShow(BrowseCourseCategory category, const std::optional<QStringList> &userPermissions,
                           const std::optional<std::optional<QStringList>> &grantedPermissions);
    // Whether the snippets guard applies to `shown` with the stored protection `prevent`.
    static bool guardsCaptures(int shown, bool prevent);
    static QString title(BrowseCourseCategory category) { return ::title(category); }

    CategorySelectorModel *categories() { return &m_categories; }
    int selectedCategory() const { return int(m_selected); }
    void setSelectedCategory(int category);
    int shownCategory() const;
    QStringList categoryList() const { return m_categoryList; }
    void setCategoryList(const QStringList &categories);
    bool guardsCaptures() const;
    static int courses() { return int(BrowseCourseCategory::courses); }
    static int instructorLedCourses() { return int(BrowseCourseCategory::instructorLedCourses); }
    static int snippets() { return int(BrowseCourseCategory::snippets); }
    static int events() { return int(BrowseCourseCategory::events); }
    static int learningPath() { return int(BrowseCourseCategory::learningPath); }
    static int book() { return int(BrowseCourseCategory::book); }

    // Reads the stored permissions again.
    Q_INVOKABLE void reload();
    // The tab came on screen: a copied link's landing is over.
    Q_INVOKABLE void tabAppeared() const;
    // A tap on the strip's tab: selects it and lets the main screen reload its lists again.
    Q_INVOKABLE void select(int index);
    // Left and Right: the previous or next offered category.
    Q_INVOKABLE void move(int step);
    // The list of `category` came on screen: the other Browse lists' search texts are cleared and
    // their filter counts zeroed; its own are kept.
    Q_INVOKABLE void listAppeared(int category) const;

signals:
    void selectedCategoryChanged();
    void shownCategoryChanged();
    void categoryListChanged();

private:
    void syncIndex();

    CategorySelectorModel m_categories;
    QList<BrowseCourseCategory> m_offered;
    QStringList m_categoryList;
    BrowseCourseCategory m_selected = BrowseCourseCategory::courses;
    int m_shown = -1;
};
