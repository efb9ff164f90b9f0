#pragma once

#include "filter/Category.h"
#include "ui/RowsModel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

// One row of the category and level checklist.
struct ChecklistRow {
    QString name;
    bool checked = false;
    QString accessibleName;

    bool operator==(const ChecklistRow &) const = default;
};

// The rules of the course filter sheet's category and level checklist. The sheet hands in the options
// and its current selection; every time either comes in, the rows are built again and a row is ticked
// exactly when its record is in the selection (by id), so a tick never lags behind what Apply would
// send, also after a reset. A tap (or Space or Enter on a focused row) flips that row, rebuilds its
// section's selection in list order (whole records, marked selected) and raises isFilterSelected.
// Sub-categories travel inside their category and are never rows.
class CategoryAndLevelChecklist : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool showCategory READ showCategory WRITE setShowCategory NOTIFY showCategoryChanged)
    Q_PROPERTY(bool showLevel READ showLevel WRITE setShowLevel NOTIFY showLevelChanged)
    // {categories, courselevels} as CategoryAndLevelData maps.
    Q_PROPERTY(QVariantMap categoryAndLevelsData READ categoryAndLevelsData WRITE setCategoryAndLevelsData
                   NOTIFY categoryAndLevelsDataChanged)
    Q_PROPERTY(QVariantList selectedCategory READ selectedCategoryVariant WRITE setSelectedCategoryVariant
                   NOTIFY selectedCategoryChanged)
    Q_PROPERTY(QVariantList selectedCourseLevel READ selectedCourseLevelVariant WRITE
                   setSelectedCourseLevelVariant NOTIFY selectedCourseLevelChanged)
    Q_PROPERTY(
        bool isFilterSelected READ isFilterSelected WRITE setIsFilterSelected NOTIFY isFilterSelectedChanged)
    Q_PROPERTY(bool isFromLearningPath MEMBER m_isFromLearningPath NOTIFY originChanged)
    Q_PROPERTY(bool isFromBooks MEMBER m_isFromBooks NOTIFY originChanged)
    Q_PROPERTY(bool isFromTopicLandingBook MEMBER m_isFromTopicLandingBook NOTIFY originChanged)
    Q_PROPERTY(
        bool isFromTopicLandingLearningPath MEMBER m_isFromTopicLandingLearningPath NOTIFY originChanged)
    // The catalogue keys of the two headings, by origin.
    Q_PROPERTY(QString categoryHeadingKey READ categoryHeadingKey NOTIFY originChanged)
    Q_PROPERTY(QString levelHeadingKey READ levelHeadingKey NOTIFY originChanged)
    // The category section is left out when the listing has an empty category list (not when it has none).
    Q_PROPERTY(bool showsCategorySection READ showsCategorySection NOTIFY rowsChanged)
    // 35 a row, 300 past ten rows; 0 without a category list.
    Q_PROPERTY(qreal categoryListHeight READ categoryListHeight NOTIFY rowsChanged)
    Q_PROPERTY(RowsModel *categoryRows READ categoryRows CONSTANT)
    Q_PROPERTY(RowsModel *levelRows READ levelRows CONSTANT)

public:
    static constexpr qreal rowHeight = 35;
    static constexpr qreal tallestList = 300;
    static constexpr int rowsBeforeScrolling = 10;

    explicit CategoryAndLevelChecklist(QObject *parent = nullptr);

    bool showCategory() const { return m_showCategory; }
    void setShowCategory(bool show);
    bool showLevel() const { return m_showLevel; }
    void setShowLevel(bool show);

    QVariantMap categoryAndLevelsData() const;
    void setCategoryAndLevelsData(const QVariantMap &data);
    void setOptions(const CategoryAndLevelData &options);
    const CategoryAndLevelData &options() const { return m_options; }

    const QList<Category> &selectedCategory() const { return m_selectedCategory; }
    void setSelectedCategory(const QList<Category> &selection);
    QVariantList selectedCategoryVariant() const;
    void setSelectedCategoryVariant(const QVariantList &selection);
    const QList<Courselevel> &selectedCourseLevel() const { return m_selectedCourseLevel; }
    void setSelectedCourseLevel(const QList<Courselevel> &selection);
    QVariantList selectedCourseLevelVariant() const;
    void setSelectedCourseLevelVariant(const QVariantList &selection);

    bool isFilterSelected() const { return m_isFilterSelected; }
    void setIsFilterSelected(bool selected);

    QString categoryHeadingKey() const;
    QString levelHeadingKey() const;
    bool showsCategorySection() const;
    qreal categoryListHeight() const;
    // The height of a category list of `rows` rows.
    static qreal categoryListHeight(int rows);

    RowsModel *categoryRows() const { return m_categoryRows; }
    RowsModel *levelRows() const { return m_levelRows; }
    const QList<ChecklistRow> &categoryRowList() const { return m_categoryRows->rows(); }
    const QList<ChecklistRow> &levelRowList() const { return m_levelRows->rows(); }

    Q_INVOKABLE void toggleCategory(int row);
    Q_INVOKABLE void toggleLevel(int row);

signals:
    void showCategoryChanged();
    void showLevelChanged();
    void categoryAndLevelsDataChanged();
    void selectedCategoryChanged();
    void selectedCourseLevelChanged();
    void isFilterSelectedChanged();
    void originChanged();
    void rowsChanged();

private:
    void rebuild();

    bool m_showCategory = true;
    bool m_showLevel = true;
    CategoryAndLevelData m_options;
    QList<Category> m_selectedCategory;
    QList<Courselevel> m_selectedCourseLevel;
    bool m_isFilterSelected = false;
    bool m_isFromLearningPath = false;
    bool m_isFromBooks = false;
    bool m_isFromTopicLandingBook = false;
    bool m_isFromTopicLandingLearningPath = false;
    Rows<ChecklistRow> *m_categoryRows;
    Rows<ChecklistRow> *m_levelRows;
};
