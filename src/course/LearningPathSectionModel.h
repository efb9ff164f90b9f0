#pragma once

#include "course/CourseDetail.h"
#include "course/CourseDetailViewModel.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The rows of a learning-path section above a course's units: the learning paths the course needs
// first, or those that include it. The rows follow the view model's current detail, so a reload shows
// the host's current lists rather than the ones the section was first shown with.
//
// A row's divider is left out when its learning path has the id of the list's last element (two
// missing ids count as equal), so the last row, and any row repeating its id, has none.
class LearningPathSectionModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(CourseDetailViewModel *courseDetailVM READ courseDetailVM WRITE setCourseDetailVM NOTIFY
                   courseDetailVMChanged)
    // True for the learning paths that include the course, false for those it waits for.
    Q_PROPERTY(bool includedIn READ includedIn WRITE setIncludedIn NOTIFY kindChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // A to-do's prerequisite learning paths (a list of learningPathTodoPrerequisite), shown in place
    // of a course's when set.
    Q_PROPERTY(QVariant todoPrerequisites READ todoPrerequisites WRITE setTodoPrerequisites NOTIFY
                   todoPrerequisitesChanged)

public:
    // prerequisite: the learning paths to complete first; includedIn: those the course belongs to.
    enum class Kind { prerequisite, includedIn };
    Q_ENUM(Kind)
    enum Role { TitleRole = Qt::UserRole + 1, LearningPathIdRole, HasDividerRole };
    Q_ENUM(Role)

    // One row: the learning path's id and name as the record has them.
    struct Row {
        std::optional<qint64> id;
        std::optional<QString> name;
        bool operator==(const Row &) const = default;
    };

    explicit LearningPathSectionModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    CourseDetailViewModel *courseDetailVM() const { return m_courseDetailVM; }
    void setCourseDetailVM(CourseDetailViewModel *viewModel);
    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    bool includedIn() const { return m_kind == Kind::includedIn; }
    void setIncludedIn(bool value) { setKind(value ? Kind::includedIn : Kind::prerequisite); }
    int count() const { return int(m_rows.size()); }
    const QList<Row> &rows() const { return m_rows; }
    // Shows these rows in place of the view model's (a host with a list of its own).
    void setRows(QList<Row> rows);

    static QList<Row> rowsOf(const CourseDetail &detail, Kind kind);
    static QList<Row> rowsOf(const QList<learningPathTodoPrerequisite> &prerequisites);
    QVariant todoPrerequisites() const { return m_todoPrerequisites; }
    void setTodoPrerequisites(const QVariant &prerequisites);
    // Whether row `index` of `rows` carries a divider.
    static bool hasDivider(const QList<Row> &rows, int index);

signals:
    void courseDetailVMChanged();
    void kindChanged();
    void countChanged();
    void todoPrerequisitesChanged();

private:
    void reload();

    QPointer<CourseDetailViewModel> m_courseDetailVM;
    Kind m_kind = Kind::prerequisite;
    QList<Row> m_rows;
    QVariant m_todoPrerequisites;
};
