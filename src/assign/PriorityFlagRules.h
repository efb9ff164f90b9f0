#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

// The priority picker of the to-do and assign forms (PriorityFlagView and the list under it,
// PriorityFlagListView): the host's five values and what the button and the list show of them.
//
// In preset mode (`flagForPrioritySelecter`, which only a host turns on) the button shows the host's
// `priority` text in `priorityColor`; otherwise the selected entry's name in its own colour. The first
// tap on the button opens or closes the list and ends preset mode; choosing an entry selects it and
// closes the list. An entry is a raw priority value ("Low", "Medium", "High"): its colour is the
// level's, its text the level's title in the learner's language, its number the level's id.
class PriorityFlagRules : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool flagForPrioritySelecter READ flagForPrioritySelecter WRITE setFlagForPrioritySelecter
                   NOTIFY changed)
    Q_PROPERTY(bool isDropdownVisible READ isDropdownVisible WRITE setIsDropdownVisible NOTIFY changed)
    // A palette name ("priorityHigh", "success"); empty until a host sets it.
    Q_PROPERTY(QString priorityColor READ priorityColor WRITE setPriorityColor NOTIFY changed)
    Q_PROPERTY(QString selectedOption READ selectedOption WRITE setSelectedOption NOTIFY changed)
    Q_PROPERTY(QString priority READ priority WRITE setPriority NOTIFY changed)
    Q_PROPERTY(QStringList displayOrders READ displayOrders WRITE setDisplayOrders NOTIFY changed)
    // What the button shows now: its text and the palette name of its flag and text.
    Q_PROPERTY(QString labelText READ labelText NOTIFY changed)
    Q_PROPERTY(QString labelColor READ labelColor NOTIFY changed)
    Q_PROPERTY(int value READ value NOTIFY changed)

public:
    explicit PriorityFlagRules(QObject *parent = nullptr);

    static QStringList defaultDisplayOrders();
    // An entry's text: its first letter capitalised, then looked up as a catalogue key.
    Q_INVOKABLE static QString displayText(const QString &entry);
    // An entry's palette name: the level's colour ("priorityLow" …), the entry itself otherwise.
    Q_INVOKABLE static QString entryColor(const QString &entry);
    // The palette name of a level's colour for a raw value; "success" for none.
    static QString levelColor(const QString &rawValue);

    bool flagForPrioritySelecter() const { return m_flagForPrioritySelecter; }
    void setFlagForPrioritySelecter(bool value);
    bool isDropdownVisible() const { return m_isDropdownVisible; }
    void setIsDropdownVisible(bool value);
    QString priorityColor() const { return m_priorityColor; }
    void setPriorityColor(const QString &value);
    QString selectedOption() const { return m_selectedOption; }
    void setSelectedOption(const QString &value);
    QString priority() const { return m_priority; }
    void setPriority(const QString &value);
    QStringList displayOrders() const { return m_displayOrders; }
    void setDisplayOrders(const QStringList &value);

    QString labelText() const;
    QString labelColor() const;
    // The number a host sends for the selected entry (FindPriorityValue): 0 for anything unknown.
    int value() const;

    // The button: opens or closes the list and ends preset mode.
    Q_INVOKABLE void tapButton();
    // An entry of the list: selects it and closes the list.
    Q_INVOKABLE void choose(const QString &entry);
    // Escape while the list is open: closes it, nothing else.
    Q_INVOKABLE bool closeList();

signals:
    void changed();

private:
    bool m_flagForPrioritySelecter = false;
    bool m_isDropdownVisible = false;
    QString m_priorityColor;
    QString m_selectedOption = QStringLiteral("Low");
    QString m_priority;
    QStringList m_displayOrders = defaultDisplayOrders();
};
