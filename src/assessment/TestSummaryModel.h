#pragma once

#include "assessment/DBRecords.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class DatabaseHandler;
class TestViewModel;

// The summary grid of the stored attempt: one cell per question, in stored order, answered or not.
// A committed answer of the answer store changes its own cell alone, without a read; the attempt is
// read again only when the stored attempts as a whole changed. A write that changes no cell's answer
// announces nothing.
class TestSummaryModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(TestViewModel *testVM READ testVM WRITE setTestVM NOTIFY testVMChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int answeredCount READ answeredCount NOTIFY answeredCountChanged)

public:
    enum Role { numberRole = Qt::UserRole + 1, isAnsweredRole, questionIdRole };

    explicit TestSummaryModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    TestViewModel *testVM() const;
    void setTestVM(TestViewModel *testVM);
    int count() const { return int(m_answered.size()); }
    int answeredCount() const;
    bool isAnswered(int row) const { return row >= 0 && row < m_answered.size() && m_answered.at(row); }

    // The progress with question `number` on show; -1 when there are no questions (left as it is).
    Q_INVOKABLE double progressFor(double number) const;

signals:
    void testVMChanged();
    void countChanged();
    void answeredCountChanged();

private:
    void reload();
    void storeChanged(const AnswerStoreChange &change);

    QPointer<TestViewModel> m_testVM;
    QPointer<DatabaseHandler> m_database;
    QMetaObject::Connection m_changedConnection;
    std::optional<qint64> m_setRow;
    QList<qint64> m_questionIds;
    QList<bool> m_answered;
};
