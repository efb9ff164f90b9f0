#include "course/LearningPathSectionModel.h"

#include "course/CourseDetailViewModel.h"

LearningPathSectionModel::LearningPathSectionModel(QObject *parent) : QAbstractListModel(parent) {}

int LearningPathSectionModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant LearningPathSectionModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case TitleRole:
        return row.name.value_or(QString());
    case LearningPathIdRole:
        return row.id ? QVariant(*row.id) : QVariant();
    case HasDividerRole:
        return hasDivider(m_rows, index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> LearningPathSectionModel::roleNames() const
{
    return {{TitleRole, "title"}, {LearningPathIdRole, "learningPathId"}, {HasDividerRole, "hasDivider"}};
}

void LearningPathSectionModel::setCourseDetailVM(CourseDetailViewModel *viewModel)
{
    if (m_courseDetailVM == viewModel)
        return;
    if (m_courseDetailVM)
        disconnect(m_courseDetailVM, nullptr, this, nullptr);
    m_courseDetailVM = viewModel;
    if (viewModel)
        connect(viewModel, &CourseDetailViewModel::courseDetailChanged, this,
                &LearningPathSectionModel::reload);
    emit courseDetailVMChanged();
    reload();
}

void LearningPathSectionModel::setKind(Kind kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    emit kindChanged();
    reload();
}

void LearningPathSectionModel::setRows(QList<Row> rows)
{
    if (rows == m_rows)
        return;
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    emit countChanged();
}

void LearningPathSectionModel::setTodoPrerequisites(const QVariant &prerequisites)
{
    m_todoPrerequisites = prerequisites;
    emit todoPrerequisitesChanged();
    reload();
}

QList<LearningPathSectionModel::Row>
LearningPathSectionModel::rowsOf(const QList<learningPathTodoPrerequisite> &prerequisites)
{
    QList<Row> rows;
    for (const learningPathTodoPrerequisite &path : prerequisites)
        rows.append({path.learningPathId, path.learningPathName});
    return rows;
}

void LearningPathSectionModel::reload()
{
    if (m_todoPrerequisites.canConvert<QList<learningPathTodoPrerequisite>>()) {
        setRows(rowsOf(m_todoPrerequisites.value<QList<learningPathTodoPrerequisite>>()));
        return;
    }
    if (!m_courseDetailVM || !m_courseDetailVM->courseDetail()) {
        setRows({});
        return;
    }
    setRows(rowsOf(*m_courseDetailVM->courseDetail(), m_kind));
}

QList<LearningPathSectionModel::Row> LearningPathSectionModel::rowsOf(const CourseDetail &detail, Kind kind)
{
    QList<Row> rows;
    if (kind == Kind::prerequisite) {
        for (const learningPathPrerequisiteData &path :
             detail.learningPathPrerequisite.value_or(QList<learningPathPrerequisiteData>()))
            rows.append({path.learningPathId, path.learningPathName});
    } else {
        for (const learningPathData &path : detail.learningPath.value_or(QList<learningPathData>()))
            rows.append({path.id, path.name});
    }
    return rows;
}

bool LearningPathSectionModel::hasDivider(const QList<Row> &rows, int index)
{
    if (index < 0 || index >= rows.size())
        return false;
    return rows.at(index).id != rows.constLast().id;
}
