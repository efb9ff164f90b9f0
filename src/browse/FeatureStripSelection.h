#pragma once

#include "browse/CategorySelectorModel.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

// The selection of a feature strip over a kind's cases, by raw value: the cases it offers (the given
// `categoryList` unchanged, or every case, narrowed by CategoryStrips::offered where the member
// narrows), their titles in the current language, the selected one. A tap (select()) also lets the
// main screen reload its lists again; Left and Right move along the offered cases and stay at the ends.
class FeatureStripSelection : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(CategorySelectorModel *categories READ categories CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE select NOTIFY selectedChanged)
    // The selected case's raw value; a text that names no case is ignored.
    Q_PROPERTY(
        QString selectedCategory READ selectedCategory WRITE setSelectedCategory NOTIFY selectedChanged)
    // The cases to offer, as raw values, in their order; empty offers every case.
    Q_PROPERTY(QStringList categoryList READ categoryList WRITE setCategoryList NOTIFY categoryListChanged)
    // The raw values offered now, in order.
    Q_PROPERTY(QStringList offered READ offered NOTIFY selectedChanged)

public:
    CategorySelectorModel *categories() { return &m_categories; }
    int selectedIndex() const { return int(m_offered.indexOf(m_selected)); }
    QString selectedCategory() const { return m_selected; }
    void setSelectedCategory(const QString &raw);
    QStringList categoryList() const { return m_categoryList; }
    void setCategoryList(const QStringList &categories);
    QStringList offered() const { return m_offered; }

    // A tap on the tab at `index`; an index outside the tabs is ignored.
    Q_INVOKABLE void select(int index);
    Q_INVOKABLE void move(int step);
    // Reads the stored permissions and the titles again.
    Q_INVOKABLE void reload();

signals:
    void selectedChanged();
    void categoryListChanged();

protected:
    FeatureStripSelection(QStringList everyCase, std::function<QString(const QString &)> title, bool narrows,
                          QObject *parent);

private:
    CategorySelectorModel m_categories;
    const QStringList m_everyCase;
    const std::function<QString(const QString &)> m_title;
    const bool m_narrows;
    QStringList m_categoryList;
    QStringList m_offered;
    QString m_selected;
};
