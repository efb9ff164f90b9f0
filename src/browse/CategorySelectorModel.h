#pragma once

#include "browse/Categorizable.h"

#include <QAbstractListModel>
#include <QList>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

// The tabs of a category strip over the cases of a Categorizable kind, in their order: each with its
// title, its identity and whether the kind asks to show it. The strip keeps the selected tab.
class CategorySelectorModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen that shows a strip fills it from its kind in C++")

    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    struct Entry {
        QString title;
        QVariant id;
        bool shouldShow = false;
    };
    enum Role { TitleRole = Qt::UserRole + 1, CategoryIdRole, ShouldShowRole };
    Q_ENUM(Role)

    explicit CategorySelectorModel(QObject *parent = nullptr);

    template <Categorizable Kind> static QList<Entry> entries(Kind kind)
    {
        QList<Entry> result;
        for (const Kind &each : allCases(kind))
            result.append({title(each), QVariant::fromValue(id(each)), shouldShow(each)});
        return result;
    }
    template <Categorizable Kind> void setCategories(Kind kind) { setEntries(entries(kind)); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setEntries(QList<Entry> entries);
    const QList<Entry> &entries() const { return m_entries; }
    int count() const { return int(m_entries.size()); }
    int currentIndex() const { return m_currentIndex; }
    // An index outside the tabs is ignored.
    void setCurrentIndex(int index);
    // A tap on the tab at `index` of a strip that keeps its own selection: selects it and lets the main
    // screen reload its lists again (also when it was selected).
    Q_INVOKABLE void tap(int index);

signals:
    void currentIndexChanged();
    void countChanged();

private:
    QList<Entry> m_entries;
    int m_currentIndex = 0;
};
