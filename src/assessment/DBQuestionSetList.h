#pragma once

#include "assessment/DBRecords.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

class DatabaseHandler;

// A live fetch of the stored attempts: this account's `DBQuestionSet` records, lowest row first, read
// again after each committed write of an attempt (a write of the time alone updates the rows' time in
// place; an answer changes no set and is let by). The first row is the one a submission reads.
class DBQuestionSetList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each test view model makes its own list")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { idRole = Qt::UserRole + 1, rowRole, questionCountRole, timeSpentRole, attemptIdRole };

    explicit DBQuestionSetList(DatabaseHandler *handler, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_sets.size()); }
    const QList<DBQuestionSet> &sets() const { return m_sets; }

signals:
    void countChanged();

private:
    void reload();
    void storeChanged(const AnswerStoreChange &change);
    void refreshTimes();

    QPointer<DatabaseHandler> m_handler;
    QList<DBQuestionSet> m_sets;
};
