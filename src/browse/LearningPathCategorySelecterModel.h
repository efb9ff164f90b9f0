#pragma once

#include "browse/CategorySelectorModel.h"
#include "learningpath/LearningPathCatagories.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// The enrolled path page's tab strip: learn, about and my achievements, for every path. Each page
// makes its own, so a new page opens on learn; the selection survives new records and returns from
// pushed screens. Titles follow the language (retranslate() reads them again).
class LearningPathCategorySelecterModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(CategorySelectorModel *categories READ categories CONSTANT)
    // The selected tab's position and raw value ("learn", "about", "myAchievements").
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE select NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedCategory READ selectedCategory NOTIFY selectedChanged)

public:
    explicit LearningPathCategorySelecterModel(QObject *parent = nullptr);

    CategorySelectorModel *categories() { return &m_categories; }
    int selectedIndex() const { return m_categories.currentIndex(); }
    LearningPathCatagories selected() const;
    QString selectedCategory() const { return jsonRawValue(selected()); }
    // An index outside the tabs is ignored.
    Q_INVOKABLE void select(int index);
    // Left and Right: the previous or next tab, staying at the ends.
    Q_INVOKABLE void move(int step);
    Q_INVOKABLE void retranslate();

signals:
    void selectedChanged();

private:
    CategorySelectorModel m_categories;
};
