#pragma once

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

// A long list of cards on a scrolling page, built as the page comes to them: the model lists the
// first `builtRows` of its rows (each as "modelData"), and the page asks for more as its view's
// bottom edge nears the last card built. New rows come as insertions, so the cards already made stay.
class BuiltRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows WRITE setRows NOTIFY rowsChanged)
    // How many rows are built at once when the rows are set.
    Q_PROPERTY(int firstRows READ firstRows WRITE setFirstRows NOTIFY firstRowsChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    Q_PROPERTY(int builtRows READ builtRows NOTIFY builtRowsChanged)

public:
    explicit BuiltRows(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QVariantList &rows() const { return m_rows; }
    // New rows start over: the first `firstRows` of them are built.
    void setRows(const QVariantList &rows);
    int firstRows() const { return m_firstRows; }
    void setFirstRows(int count);
    int count() const { return int(m_rows.size()); }
    int builtRows() const { return m_builtRows; }

    // Lists at least `count` rows (never more than there are, never fewer than it lists).
    Q_INVOKABLE void buildRows(int count);
    // Lists `count` more rows.
    Q_INVOKABLE void buildMore(int count) { buildRows(m_builtRows + count); }

signals:
    void rowsChanged();
    void firstRowsChanged();
    void builtRowsChanged();

private:
    QVariantList m_rows;
    int m_firstRows = 8;
    int m_builtRows = 0;
};
