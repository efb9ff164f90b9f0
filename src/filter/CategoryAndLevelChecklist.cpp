#include "filter/CategoryAndLevelChecklist.h"

#include "controls/RecordVariants.h"

#include <QJsonValue>

#include <algorithm>

namespace {

QList<RowRole<ChecklistRow>> checklistRoles()
{
    return {{"name", [](const ChecklistRow &row) { return QVariant(row.name); }},
            {"checked", [](const ChecklistRow &row) { return QVariant(row.checked); }},
            {"accessibleName", [](const ChecklistRow &row) { return QVariant(row.accessibleName); }}};
}

template <class Record> bool inSelection(const Record &record, const QList<Record> &selection)
{
    return std::any_of(selection.cbegin(), selection.cend(),
                       [&](const Record &chosen) { return chosen.id == record.id; });
}

template <class Record>
QList<ChecklistRow> rowsOf(const std::optional<QList<Record>> &records, const QList<Record> &selection)
{
    QList<ChecklistRow> rows;
    for (const Record &record : records.value_or(QList<Record>())) {
        const QString name = record.name.value_or(QString());
        //% "Filter by %1"
        rows.append(ChecklistRow{name, inSelection(record, selection), qtTrId("checklistRowName").arg(name)});
    }
    return rows;
}

// The section's records whose rows are ticked, in list order, marked selected.
template <class Record>
QList<Record> chosen(const std::optional<QList<Record>> &records, const QList<ChecklistRow> &rows)
{
    QList<Record> selection;
    const QList<Record> all = records.value_or(QList<Record>());
    for (qsizetype i = 0; i < all.size() && i < rows.size(); ++i) {
        if (!rows.at(i).checked)
            continue;
        Record record = all.at(i);
        record.isSelected = true;
        selection.append(record);
    }
    return selection;
}

template <class T> T decoded(const QVariant &value, const char *what)
{
    const auto result = JSONDecoder().decode<T>(QJsonValue::fromVariant(value));
    if (!result.isSuccess()) {
        Console::print(
            lcFilter,
            QStringLiteral("%1 refused: %2").arg(QLatin1String(what), result.error().description()));
        return T{};
    }
    return result.value();
}

} // namespace

CategoryAndLevelChecklist::CategoryAndLevelChecklist(QObject *parent)
    : QObject(parent), m_categoryRows(new Rows<ChecklistRow>(checklistRoles(), this)),
      m_levelRows(new Rows<ChecklistRow>(checklistRoles(), this))
{
}

void CategoryAndLevelChecklist::setShowCategory(bool show)
{
    if (m_showCategory == show)
        return;
    m_showCategory = show;
    emit showCategoryChanged();
}

void CategoryAndLevelChecklist::setShowLevel(bool show)
{
    if (m_showLevel == show)
        return;
    m_showLevel = show;
    emit showLevelChanged();
}

QVariantMap CategoryAndLevelChecklist::categoryAndLevelsData() const
{
    return RecordVariants::toVariant(m_options);
}

void CategoryAndLevelChecklist::setCategoryAndLevelsData(const QVariantMap &data)
{
    setOptions(decoded<CategoryAndLevelData>(data, "Checklist options"));
}

void CategoryAndLevelChecklist::setOptions(const CategoryAndLevelData &options)
{
    m_options = options;
    emit categoryAndLevelsDataChanged();
    rebuild();
}

void CategoryAndLevelChecklist::setSelectedCategory(const QList<Category> &selection)
{
    m_selectedCategory = selection;
    emit selectedCategoryChanged();
    rebuild();
}

QVariantList CategoryAndLevelChecklist::selectedCategoryVariant() const
{
    return RecordVariants::toVariantList(m_selectedCategory);
}

void CategoryAndLevelChecklist::setSelectedCategoryVariant(const QVariantList &selection)
{
    setSelectedCategory(decoded<QList<Category>>(selection, "Chosen categories"));
}

void CategoryAndLevelChecklist::setSelectedCourseLevel(const QList<Courselevel> &selection)
{
    m_selectedCourseLevel = selection;
    emit selectedCourseLevelChanged();
    rebuild();
}

QVariantList CategoryAndLevelChecklist::selectedCourseLevelVariant() const
{
    return RecordVariants::toVariantList(m_selectedCourseLevel);
}

void CategoryAndLevelChecklist::setSelectedCourseLevelVariant(const QVariantList &selection)
{
    setSelectedCourseLevel(decoded<QList<Courselevel>>(selection, "Chosen levels"));
}

void CategoryAndLevelChecklist::setIsFilterSelected(bool selected)
{
    if (m_isFilterSelected == selected)
        return;
    m_isFilterSelected = selected;
    emit isFilterSelectedChanged();
}

QString CategoryAndLevelChecklist::categoryHeadingKey() const
{
    if (m_isFromLearningPath || m_isFromTopicLandingLearningPath)
        return QStringLiteral("learningPathCategory");
    if (m_isFromBooks || m_isFromTopicLandingBook)
        return QStringLiteral("bookCategory");
    return QStringLiteral("courseCategory");
}

QString CategoryAndLevelChecklist::levelHeadingKey() const
{
    if (m_isFromLearningPath || m_isFromTopicLandingLearningPath)
        return QStringLiteral("learningPathLevel");
    if (m_isFromBooks || m_isFromTopicLandingBook)
        return QStringLiteral("bookLevel");
    return QStringLiteral("courseLevel");
}

bool CategoryAndLevelChecklist::showsCategorySection() const
{
    return !m_options.categories || !m_options.categories->isEmpty();
}

qreal CategoryAndLevelChecklist::categoryListHeight() const
{
    return m_options.categories ? categoryListHeight(int(m_options.categories->size())) : 0;
}

qreal CategoryAndLevelChecklist::categoryListHeight(int rows)
{
    return rows > rowsBeforeScrolling ? tallestList : rowHeight * rows;
}

void CategoryAndLevelChecklist::toggleCategory(int row)
{
    QList<ChecklistRow> rows = m_categoryRows->rows();
    if (row < 0 || row >= rows.size())
        return;
    rows[row].checked = !rows[row].checked;
    m_categoryRows->updateRows(rows);
    m_selectedCategory = chosen(m_options.categories, rows);
    emit selectedCategoryChanged();
    // Raised on every tap, also one that clears the last tick: the sheet recounts.
    m_isFilterSelected = true;
    emit isFilterSelectedChanged();
}

void CategoryAndLevelChecklist::toggleLevel(int row)
{
    QList<ChecklistRow> rows = m_levelRows->rows();
    if (row < 0 || row >= rows.size())
        return;
    rows[row].checked = !rows[row].checked;
    m_levelRows->updateRows(rows);
    m_selectedCourseLevel = chosen(m_options.courselevels, rows);
    emit selectedCourseLevelChanged();
    m_isFilterSelected = true;
    emit isFilterSelectedChanged();
}

void CategoryAndLevelChecklist::rebuild()
{
    m_categoryRows->updateRows(rowsOf(m_options.categories, m_selectedCategory));
    m_levelRows->updateRows(rowsOf(m_options.courselevels, m_selectedCourseLevel));
    emit rowsChanged();
}
