#pragma once

#include "filter/BrowseFilterTagsData.h"
#include "filter/Category.h"
#include "filter/CourseFilterViewModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

class CourseFilterTarget;
class SettingsStore;

// The state and actions of the course filter sheet (CourseFilterView), the one sheet of the Browse
// course, instructor-led, learning-path and book lists and of the topic page's course, learning-path
// and book tabs. The six source flags name the list; its view model, the one Apply drives, comes in as
// `listViewModel`. The sheet restores the saved choice of its own list only (never another list's
// keys), afresh on every value of the options, so a second value neither doubles the count nor sends an
// id twice; the checklist's ticks and the chips' marks follow the choice. Reset and Cancel change
// nothing saved; Apply saves, hands the choice to the list, restarts it, writes the applied flags and
// asks to close. An option without an id (a tag without text) is never saved or handed over.
class CourseFilterSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The list Apply drives: an object implementing CourseFilterTarget.
    Q_PROPERTY(QObject *listViewModel READ listViewModel WRITE setListViewModel NOTIFY listViewModelChanged)
    Q_PROPERTY(
        CourseFilterViewModel *courseFilterViewModel READ courseFilterViewModel NOTIFY checklistPageChanged)

    Q_PROPERTY(
        bool isFromTopicsLanding READ isFromTopicsLanding WRITE setIsFromTopicsLanding NOTIFY sourceChanged)
    Q_PROPERTY(
        bool isFromLearningPath READ isFromLearningPath WRITE setIsFromLearningPath NOTIFY sourceChanged)
    Q_PROPERTY(bool isFromTopicLandingLearningPath READ isFromTopicLandingLearningPath WRITE
                   setIsFromTopicLandingLearningPath NOTIFY sourceChanged)
    Q_PROPERTY(bool isFromBooks READ isFromBooks WRITE setIsFromBooks NOTIFY sourceChanged)
    Q_PROPERTY(bool isFromTopicLandingBook READ isFromTopicLandingBook WRITE setIsFromTopicLandingBook NOTIFY
                   sourceChanged)
    Q_PROPERTY(bool isFromILT READ isFromILT WRITE setIsFromILT NOTIFY sourceChanged)
    // The topic page's tag; kept, never handed to a list.
    Q_PROPERTY(QString tagName READ tagName WRITE setTagName NOTIFY tagNameChanged)

    // BrowseFilterTagsData maps: the chips with their marks, and the tags as the host passed them.
    Q_PROPERTY(
        QVariantList courseTags READ courseTagsVariant WRITE setCourseTagsVariant NOTIFY courseTagsChanged)
    Q_PROPERTY(QVariantList originalCourseTags READ originalCourseTagsVariant WRITE
                   setOriginalCourseTagsVariant NOTIFY courseTagsChanged)
    // The choice: Category, Courselevel and BrowseFilterTagsData maps.
    Q_PROPERTY(QVariantList selectedCategory READ selectedCategoryVariant NOTIFY selectionChanged)
    Q_PROPERTY(QVariantList selectedCourseLevel READ selectedCourseLevelVariant NOTIFY selectionChanged)
    Q_PROPERTY(QVariantList selectedTags READ selectedTagsVariant NOTIFY selectionChanged)
    // The options the checklist shows ({categories, courselevels}), the saved choice marked.
    Q_PROPERTY(QVariantMap categoryAndLevel READ categoryAndLevelVariant NOTIFY categoryAndLevelChanged)
    Q_PROPERTY(int toatalNoOfFilter READ toatalNoOfFilter NOTIFY selectionChanged)

    Q_PROPERTY(bool showTopics READ showTopics WRITE setShowTopics NOTIFY showTopicsChanged)
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(
        bool isFilterSelected READ isFilterSelected WRITE setIsFilterSelected NOTIFY isFilterSelectedChanged)
    Q_PROPERTY(qreal tagFieldHeight READ tagFieldHeight WRITE setTagFieldHeight NOTIFY tagFieldHeightChanged)
    Q_PROPERTY(bool isViewMoreClicked READ isViewMoreClicked WRITE setIsViewMoreClicked NOTIFY
                   isViewMoreClickedChanged)
    Q_PROPERTY(bool isSelected READ isSelected WRITE setIsSelected NOTIFY isSelectedChanged)
    Q_PROPERTY(bool isReset READ isReset NOTIFY isResetChanged)

    // The topics section shows in the Browse sheets that were handed tags.
    Q_PROPERTY(bool showsTopicsSection READ showsTopicsSection NOTIFY courseTagsChanged)
    // Ten tags or more: the "viewMore" / "viewLess" button.
    Q_PROPERTY(bool showsViewMore READ showsViewMore NOTIFY courseTagsChanged)
    // What stands in the checklist's place: "loading", "list", "error" (checklistError and a retry) or
    // "empty" (checklistError alone).
    Q_PROPERTY(QString checklistPage READ checklistPage NOTIFY checklistPageChanged)
    Q_PROPERTY(QString checklistError READ checklistError NOTIFY checklistPageChanged)
    // Set when Apply found its list gone: the sheet stays open and says so.
    Q_PROPERTY(QString applyError READ applyError NOTIFY applyErrorChanged)

public:
    // The list a sheet saves for.
    enum class FilterScope { learningpath, book, course, ilt };
    Q_ENUM(FilterScope)

    // The seven lists a sheet serves.
    enum class Source {
        browseCourses,
        browseInstructorLed,
        browseLearningPaths,
        browseBooks,
        topicCourses,
        topicLearningPaths,
        topicBooks,
    };
    Q_ENUM(Source)

    struct SourceFlags {
        bool isFromTopicsLanding = false;
        bool isFromLearningPath = false;
        bool isFromTopicLandingLearningPath = false;
        bool isFromBooks = false;
        bool isFromTopicLandingBook = false;
        bool isFromILT = false;
    };

    // The saved selections as the sheet read them when it was made: each the set of its stored array,
    // empty when the key is absent or holds another element type.
    struct SavedSets {
        QSet<QString> selectedCourseTagsDefault;
        QSet<QString> selectedILTCourseTagsDefault;
        QSet<QString> selectedLPTagsDefault;
        QSet<QString> selectedBookTagsDefault;
        QSet<qint64> selectedCourseCategoryDefault;
        QSet<qint64> selectedILTCourseCategoryDefault;
        QSet<qint64> selectedLPCategoryDefault;
        QSet<qint64> selectedBookCategoryDefault;
        QSet<qint64> selectedCourselevelDefault;
        QSet<qint64> selectedILTCourselevelDefault;
        QSet<qint64> selectedLPlevelDefault;
        QSet<qint64> selectedBooklevelDefault;
        QSet<qint64> selectedCourseCategoryForTopicsLandingDefault;
        QSet<qint64> selectedLPCategoryForTopicsLandingDefault;
        QSet<qint64> selectedBooksCategoryForTopicsLanding;
        QSet<qint64> selectedCourselevelForTopicsLandingDefault;
        QSet<qint64> selectedLPlevelForTopicsLandingDefault;
        QSet<qint64> selectedBookslevelForTopicsLanding;
    };

    // The first flag set decides, in this order: learning paths; the topic page (its learning paths,
    // then its books, else its courses); books; instructor-led courses; else the Browse courses.
    static Source sourceOf(const SourceFlags &flags);
    static FilterScope scopeOf(Source source);
    static bool isTopicPage(Source source);
    // "isBrowseCourseFilterApplied", …: the flag Apply writes true for the source.
    static QString appliedFlagOf(Source source);

    // The saved sets are read from `store` (the standard store when null) now.
    explicit CourseFilterSheet(QObject *parent = nullptr, SettingsStore *store = nullptr);
    ~CourseFilterSheet() override;

    QObject *listViewModel() const { return m_list; }
    void setListViewModel(QObject *list);
    CourseFilterViewModel *courseFilterViewModel() const { return m_courseFilterViewModel; }

    bool isFromTopicsLanding() const { return m_flags.isFromTopicsLanding; }
    void setIsFromTopicsLanding(bool value);
    bool isFromLearningPath() const { return m_flags.isFromLearningPath; }
    void setIsFromLearningPath(bool value);
    bool isFromTopicLandingLearningPath() const { return m_flags.isFromTopicLandingLearningPath; }
    void setIsFromTopicLandingLearningPath(bool value);
    bool isFromBooks() const { return m_flags.isFromBooks; }
    void setIsFromBooks(bool value);
    bool isFromTopicLandingBook() const { return m_flags.isFromTopicLandingBook; }
    void setIsFromTopicLandingBook(bool value);
    bool isFromILT() const { return m_flags.isFromILT; }
    void setIsFromILT(bool value);
    const SourceFlags &flags() const { return m_flags; }
    void setFlags(const SourceFlags &flags);
    Source source() const { return sourceOf(m_flags); }
    FilterScope scope() const { return scopeOf(source()); }
    const QString &tagName() const { return m_tagName; }
    void setTagName(const QString &name);

    const QList<BrowseFilterTagsData> &courseTags() const { return m_courseTags; }
    void setCourseTags(const QList<BrowseFilterTagsData> &tags);
    QVariantList courseTagsVariant() const;
    void setCourseTagsVariant(const QVariantList &tags);
    const QList<BrowseFilterTagsData> &originalCourseTags() const { return m_originalCourseTags; }
    void setOriginalCourseTags(const QList<BrowseFilterTagsData> &tags);
    QVariantList originalCourseTagsVariant() const;
    void setOriginalCourseTagsVariant(const QVariantList &tags);

    const QList<Category> &selectedCategory() const { return m_selectedCategory; }
    const QList<Courselevel> &selectedCourseLevel() const { return m_selectedCourseLevel; }
    const QList<BrowseFilterTagsData> &selectedTags() const { return m_selectedTags; }
    QVariantList selectedCategoryVariant() const;
    QVariantList selectedCourseLevelVariant() const;
    QVariantList selectedTagsVariant() const;
    const CategoryAndLevelData &CategoryAndLevel() const { return m_CategoryAndLevel; }
    const CategoryAndLevelData &OriginalCategoryAndLevel() const { return m_OriginalCategoryAndLevel; }
    QVariantMap categoryAndLevelVariant() const;
    int toatalNoOfFilter() const { return m_toatalNoOfFilter; }
    const SavedSets &savedSets() const { return m_saved; }

    bool showTopics() const { return m_showTopics; }
    void setShowTopics(bool show);
    qreal height() const { return m_height; }
    void setHeight(qreal height);
    bool isFilterSelected() const { return m_isFilterSelected; }
    // Raised by the checklist and the chips: the sheet recounts (which lowers it) and ends a reset.
    void setIsFilterSelected(bool selected);
    qreal tagFieldHeight() const { return m_tagFieldHeight; }
    void setTagFieldHeight(qreal height);
    bool isViewMoreClicked() const { return m_isViewMoreClicked; }
    void setIsViewMoreClicked(bool clicked);
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool selected);
    bool isReset() const { return m_isReset; }

    bool showsTopicsSection() const;
    bool showsViewMore() const { return m_courseTags.size() >= 10; }
    QString checklistPage() const;
    QString checklistError() const;
    const QString &applyError() const { return m_applyError; }

    // The options arrived (or went): the checklist's data and its original both become `data`, then the
    // sheet's own saved choice is restored into it.
    void receiveCategoryAndLevels(const std::optional<CategoryAndLevelData> &data);
    // The choice the checklist or the chips changed; entries without an id (or a text) are left out.
    void chooseCategoriesAndLevels(const QList<Category> &categories, const QList<Courselevel> &levels);
    void chooseTags(const QList<BrowseFilterTagsData> &tags, const QList<BrowseFilterTagsData> &selected);

    // Saving: the tags, then the categories and levels, under a Browse list's keys; the categories and
    // levels under a topic page list's keys (an instructor-led topic list has none: nothing is written).
    void storeCourseTagsSelected(FilterScope type);
    void storeCategoryAndLevels(FilterScope type);
    void storeCategoryAndLevelsForTopicsLanding(FilterScope type);
    // Restoring from the sheet's own list's saved sets; each empties its part of the choice first.
    void getStoredCategoryFilter();
    void getStoredCourseTagsFilter();
    void getStoredLevelsFilter();
    void getStoredCategoryForTopicsLandingFilter();
    void getStoredLevelsForTopicsLandingFilter();
    // The count of the choice; lowers isFilterSelected.
    void noOfSelectedFilters();

    // Loads the options through `loader` instead of the sheet's own (previews and benches hand one
    // that answers at once); before shown().
    Q_INVOKABLE void useLoader(CourseFilterViewModel *loader);
    // The sheet is on screen: the current options are restored into, then the options are asked for.
    Q_INVOKABLE void shown();
    Q_INVOKABLE void retryCategories();
    // From the checklist (Category and Courselevel maps) and the chips (the tags with their marks and
    // the chosen ones); each then raises isFilterSelected.
    Q_INVOKABLE void checklistChanged(const QVariantList &categories, const QVariantList &levels);
    Q_INVOKABLE void chipsChanged(const QVariantList &tags, const QVariantList &selected);
    Q_INVOKABLE void toggleShowTopics() { setShowTopics(!m_showTopics); }
    Q_INVOKABLE void toggleViewMore() { setIsViewMoreClicked(!m_isViewMoreClicked); }
    // Empties the choice in the sheet only: nothing saved changes and the list is not told.
    Q_INVOKABLE void reset();
    // Asks to close; nothing is saved.
    Q_INVOKABLE void cancel();
    // Saves, hands the choice to the list, restarts it, writes the applied flags, then asks to close;
    // with the list gone it logs and shows "somethingWentWrong" instead.
    Q_INVOKABLE void apply();

signals:
    void listViewModelChanged();
    void sourceChanged();
    void tagNameChanged();
    void courseTagsChanged();
    void selectionChanged();
    void categoryAndLevelChanged();
    void showTopicsChanged();
    void heightChanged();
    void isFilterSelectedChanged();
    void tagFieldHeightChanged();
    void isViewMoreClickedChanged();
    void isSelectedChanged();
    void isResetChanged();
    void checklistPageChanged();
    void applyErrorChanged();
    // The sheet is done (Cancel or Apply); its owner closes it.
    void closeRequested();

private:
    void readSavedSets();
    void listenTo(CourseFilterViewModel *loader);
    void restoreSaved();
    void restoreCategories(const QSet<qint64> &saved);
    void restoreLevels(const QSet<qint64> &saved);
    void setIsReset(bool reset);
    void handOver(CourseFilterTarget &list, bool withTags) const;
    void writeAppliedFlags(Source source) const;

    SettingsStore *m_store = nullptr;
    QPointer<QObject> m_list;
    CourseFilterViewModel *m_courseFilterViewModel;
    SourceFlags m_flags;
    QString m_tagName;
    QList<BrowseFilterTagsData> m_courseTags;
    QList<BrowseFilterTagsData> m_selectedTags;
    QList<BrowseFilterTagsData> m_originalCourseTags;
    int m_toatalNoOfFilter = 0;
    bool m_showTopics = true;
    qreal m_height = 100;
    bool m_isFilterSelected = false;
    qreal m_tagFieldHeight = 0;
    bool m_isViewMoreClicked = false;
    bool m_isSelected = false;
    CategoryAndLevelData m_CategoryAndLevel;
    CategoryAndLevelData m_OriginalCategoryAndLevel;
    QList<Category> m_selectedCategory;
    QList<Courselevel> m_selectedCourseLevel;
    bool m_isReset = false;
    SavedSets m_saved;
    QString m_applyError;
};
