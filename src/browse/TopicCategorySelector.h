#pragma once

#include "browse/CategorySelectorModel.h"
#include "topic/TopicLandingSelector.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// The topic page's tab strip: one tab per topic tab, in their order, each with its title; the
// selected tab is the page's. A tap or Left and Right select; titles follow the language.
class TopicCategorySelector : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(CategorySelectorModel *categories READ categories CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE select NOTIFY selectedChanged)
    // The selected tab's raw value ("all", "snippet", …); another text is ignored.
    Q_PROPERTY(
        QString selectedCategory READ selectedCategory WRITE setSelectedCategory NOTIFY selectedChanged)
    // The strip's background: the kit's background colour unless the page gives another.
    Q_PROPERTY(QColor bgColor READ bgColor WRITE setBgColor NOTIFY bgColorChanged)

public:
    explicit TopicCategorySelector(QObject *parent = nullptr);

    CategorySelectorModel *categories() { return &m_categories; }
    int selectedIndex() const { return m_categories.currentIndex(); }
    TopicLandingSelector selected() const;
    QString selectedCategory() const { return rawValue(selected()); }
    void setSelectedCategory(const QString &raw);
    void setSelected(TopicLandingSelector tab);
    QColor bgColor() const { return m_bgColor; }
    void setBgColor(const QColor &color);

    // An index outside the tabs is ignored.
    Q_INVOKABLE void select(int index);
    // Left and Right: the previous or next tab, staying at the ends.
    Q_INVOKABLE void move(int step);
    Q_INVOKABLE void retranslate();

signals:
    void selectedChanged();
    void bgColorChanged();

private:
    CategorySelectorModel m_categories;
    QColor m_bgColor;
};
