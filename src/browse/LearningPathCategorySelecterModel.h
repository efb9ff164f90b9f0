#pragma once

#include "browse/CategorySelectorModel.h"
#include "learningpath/LearningPathCatagories.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

// The strip of the enrolled path page (learn, about and my achievements, for every path) and of the
// announcements screen (all and unread, `isAnnouncementView`), where the unread tab carries the unseen
// count as a badge. Each page makes its own, so a new page opens on its first tab; the selection
// survives new records and returns from pushed screens. Titles follow the language (retranslate()
// reads them again).
class LearningPathCategorySelecterModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(CategorySelectorModel *categories READ categories CONSTANT)
    // The selected tab's position and raw value ("learn", "about", "myAchievements"; "all", "unread").
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE select NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedCategory READ selectedCategory NOTIFY selectedChanged)
    Q_PROPERTY(bool isAnnouncementView READ isAnnouncementView WRITE setAnnouncementView NOTIFY kindChanged)
    Q_PROPERTY(int unreadCount READ unreadCount WRITE setUnreadCount NOTIFY unreadCountChanged)
    // Per tab, in order: {badge: the badge's text ("" for none), titlePadding, leadingPadding}.
    Q_PROPERTY(QVariantList tabMarks READ tabMarks NOTIFY tabMarksChanged)

public:
    explicit LearningPathCategorySelecterModel(QObject *parent = nullptr);

    CategorySelectorModel *categories() { return &m_categories; }
    int selectedIndex() const { return m_categories.currentIndex(); }
    LearningPathCatagories selected() const;
    QString selectedCategory() const;
    bool isAnnouncementView() const { return m_announcements; }
    void setAnnouncementView(bool announcements);
    int unreadCount() const { return m_unreadCount; }
    void setUnreadCount(int count);

    QVariantList tabMarks() const;

    // The tab at `index`: whether it shows the unread badge, its text, and its title's paddings.
    Q_INVOKABLE bool showsBadge(int index) const;
    Q_INVOKABLE QString badgeText(int index) const;
    Q_INVOKABLE qreal titlePadding(int index) const;
    Q_INVOKABLE qreal badgeLeadingPadding(int index) const;

    // An index outside the tabs is ignored.
    Q_INVOKABLE void select(int index);
    // Left and Right: the previous or next tab, staying at the ends.
    Q_INVOKABLE void move(int step);
    Q_INVOKABLE void retranslate();

signals:
    void selectedChanged();
    void kindChanged();
    void unreadCountChanged();
    void tabMarksChanged();

private:
    bool isUnreadAt(int index) const;

    CategorySelectorModel m_categories;
    bool m_announcements = false;
    int m_unreadCount = 0;
};
