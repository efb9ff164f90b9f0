#pragma once

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

// A list a scrolling page builds as it comes to its rows: the model lists the first `builtRows` of
// its rows, and the page asks for more as its view's bottom edge nears the last row built. New rows
// come as insertions, so the delegates already made stay. A subclass holds the rows and says how
// many there are.
class GrowingRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A growing list is made for its rows")
    Q_PROPERTY(int builtRows READ builtRows NOTIFY builtRowsChanged)

public:
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int builtRows() const { return m_builtRows; }

    // Lists at least `count` rows (never more than there are, never fewer than it lists).
    Q_INVOKABLE void buildRows(int count);
    // Lists `count` more rows.
    Q_INVOKABLE void buildMore(int count) { buildRows(m_builtRows + count); }

signals:
    void builtRowsChanged();

protected:
    explicit GrowingRows(QObject *parent = nullptr) : QAbstractListModel(parent) {}
    // How many rows there are, built or not.
    virtual int allRows() const = 0;
    // Within a model reset: the new rows start with the first `count` of them built.
    void startOver(int count);

private:
    int m_builtRows = 0;
};

// Cards of any kind, each as "modelData", built as the page comes to them.
class BuiltRows : public GrowingRows {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows WRITE setRows NOTIFY rowsChanged)
    // How many rows are built at once when the rows are set.
    Q_PROPERTY(int firstRows READ firstRows WRITE setFirstRows NOTIFY firstRowsChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)

public:
    explicit BuiltRows(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QVariantList &rows() const { return m_rows; }
    // New rows start over: the first `firstRows` of them are built.
    void setRows(const QVariantList &rows);
    int firstRows() const { return m_firstRows; }
    void setFirstRows(int count);
    int count() const { return int(m_rows.size()); }

signals:
    void rowsChanged();
    void firstRowsChanged();

protected:
    int allRows() const override { return count(); }

private:
    QVariantList m_rows;
    int m_firstRows = 8;
};
