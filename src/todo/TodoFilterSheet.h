#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

class FilterSearchViewModel;
class HostState;
class SettingsStore;

// The to-do filter sheet's state and actions. The priority and assigner choices are the sheet's own
// working sets, read from the stored selections when the sheet is made (a stored value that is not
// an array of integers counts as none) and reaching the filter and the store only on Apply. The
// header's count is the sizes of the two sets, so it always equals what Apply sends, a stored
// assigner that the server no longer lists included.
class TodoFilterSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(FilterSearchViewModel *filterSearchViewModel READ filterSearchViewModel WRITE
                   setFilterSearchViewModel NOTIFY inputsChanged)
    Q_PROPERTY(HostState *hostState READ hostState WRITE setHostState NOTIFY inputsChanged)
    Q_PROPERTY(int selectedPriorityCount READ selectedPriorityCount NOTIFY selectionChanged)
    Q_PROPERTY(int selectedAssigneCount READ selectedAssigneCount NOTIFY selectionChanged)
    // The header's count; the count group and its reset show while it is not 0.
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
    Q_PROPERTY(bool showPriority READ showPriority WRITE setShowPriority NOTIFY sectionsChanged)
    Q_PROPERTY(bool showAssign READ showAssign WRITE setShowAssign NOTIFY sectionsChanged)
    // High, Medium, Low: maps of id and title (translated).
    Q_PROPERTY(QVariantList priorityRows READ priorityRows CONSTANT)
    // The assigners of the latest list the filter holds, in the server's order: maps of id and name.
    Q_PROPERTY(QVariantList assignerRows READ assignerRows NOTIFY assignersChanged)
    // "loading" (no list yet), "failed" (the last load failed: assignerError says why) or "ready".
    Q_PROPERTY(QString assignerState READ assignerState NOTIFY assignersChanged)
    Q_PROPERTY(QString assignerError READ assignerError NOTIFY assignersChanged)
    // The status the drop-down chose (1 open, 2 completed); 0 until it has shown.
    Q_PROPERTY(int statusId READ statusId WRITE setStatusId NOTIFY statusIdChanged)

public:
    explicit TodoFilterSheet(QObject *parent = nullptr);

    // The working sets from the stored selections of `store` (the standard store when null).
    void readStoredSelections(SettingsStore *store = nullptr);
    void setStore(SettingsStore *store) { m_store = store; }

    FilterSearchViewModel *filterSearchViewModel() const { return m_filter; }
    void setFilterSearchViewModel(FilterSearchViewModel *filter);
    HostState *hostState() const { return m_host; }
    void setHostState(HostState *host);

    int selectedPriorityCount() const { return int(m_priority.size()); }
    int selectedAssigneCount() const { return int(m_assigne.size()); }
    int selectedCount() const { return selectedPriorityCount() + selectedAssigneCount(); }
    // The working sets, each id once, in ascending order.
    QList<qint64> selectedPriority() const;
    QList<qint64> selectedAssigne() const;
    bool showPriority() const { return m_showPriority; }
    void setShowPriority(bool value);
    bool showAssign() const { return m_showAssign; }
    void setShowAssign(bool value);
    QVariantList priorityRows() const;
    QVariantList assignerRows() const;
    QString assignerState() const;
    QString assignerError() const;
    int statusId() const { return m_statusId; }
    void setStatusId(int id);

    Q_INVOKABLE bool isPriorityChecked(qint64 id) const { return m_priority.contains(id); }
    Q_INVOKABLE void setPriorityChecked(qint64 id, bool checked);
    Q_INVOKABLE void togglePriority(qint64 id) { setPriorityChecked(id, !isPriorityChecked(id)); }
    Q_INVOKABLE bool isAssigneChecked(qint64 id) const { return m_assigne.contains(id); }
    Q_INVOKABLE void setAssigneChecked(qint64 id, bool checked);
    Q_INVOKABLE void toggleAssigne(qint64 id) { setAssigneChecked(id, !isAssigneChecked(id)); }

    // The sheet came on screen: the assigners are asked for again.
    Q_INVOKABLE void shown();
    Q_INVOKABLE void retryAssigners();
    // Empties both sets and the host's chosen ids; the status, the filter and the store stay.
    Q_INVOKABLE void reset();
    // Closes the sheet; nothing is applied or stored.
    Q_INVOKABLE void cancel();
    // Writes the filter (every field before the true on searchNowPass, which the lists read it in),
    // closes the sheet, sends true, then stores the assigner and the priority choices.
    Q_INVOKABLE void apply();
    // Whether a status title asks for the completed to-dos: it equals the translated "completed".
    static bool titleMeansCompleted(const QString &title);

signals:
    void inputsChanged();
    void selectionChanged();
    void sectionsChanged();
    void assignersChanged();
    void statusIdChanged();

private:
    QPointer<FilterSearchViewModel> m_filter;
    QPointer<HostState> m_host;
    SettingsStore *m_store = nullptr;
    QSet<qint64> m_priority;
    QSet<qint64> m_assigne;
    bool m_showPriority = true;
    bool m_showAssign = true;
    int m_statusId = 0;
    QList<QMetaObject::Connection> m_filterConnections;
};

// One choice of the status drop-down: 1 open, 2 completed, its title translated.
struct DropdownItems {
    int id = 0;
    QString title;

    bool operator==(const DropdownItems &) const = default;
};

// The status drop-down of the filter sheet: the closed row shows the host's status title; the open
// menu offers only the other status. Each time it is shown the title is set again from the applied
// filter. Choosing closes the menu, writes the title at once and the chosen number 0.4 s later, on the
// app's clock; a menu gone by then writes nothing.
class CustomDropDownMenuRules : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(HostState *hostState READ hostState WRITE setHostState NOTIFY inputsChanged)
    Q_PROPERTY(FilterSearchViewModel *filterSearchViewModel READ filterSearchViewModel WRITE
                   setFilterSearchViewModel NOTIFY inputsChanged)
    // The sheet whose status the choice sets (optional).
    Q_PROPERTY(TodoFilterSheet *sheet READ sheet WRITE setSheet NOTIFY inputsChanged)
    Q_PROPERTY(bool isSelecting READ isSelecting WRITE setIsSelecting NOTIFY isSelectingChanged)
    Q_PROPERTY(int selectedRowId READ selectedRowId NOTIFY selectedRowIdChanged)
    Q_PROPERTY(QString selectionTitle READ selectionTitle NOTIFY selectionTitleChanged)
    Q_PROPERTY(int offeredId READ offeredId NOTIFY selectionTitleChanged)
    Q_PROPERTY(QString offeredTitle READ offeredTitle NOTIFY selectionTitleChanged)

public:
    explicit CustomDropDownMenuRules(QObject *parent = nullptr);

    HostState *hostState() const { return m_host; }
    void setHostState(HostState *host);
    FilterSearchViewModel *filterSearchViewModel() const { return m_filter; }
    void setFilterSearchViewModel(FilterSearchViewModel *filter);
    TodoFilterSheet *sheet() const { return m_sheet; }
    void setSheet(TodoFilterSheet *sheet);
    bool isSelecting() const { return m_isSelecting; }
    void setIsSelecting(bool value);
    int selectedRowId() const { return m_selectedRowId; }
    QString selectionTitle() const;
    int offeredId() const { return offeredFor(selectionTitle()).id; }
    QString offeredTitle() const { return offeredFor(selectionTitle()).title; }

    // The choice the open menu offers under a title: "open" (1) under the translated "completed",
    // else "completed" (2).
    static DropdownItems offeredFor(const QString &title);
    static QString openTitle();
    static QString completedTitle();

    // The menu came on screen: the title follows the applied filter.
    Q_INVOKABLE void shown();
    Q_INVOKABLE void toggle() { setIsSelecting(!m_isSelecting); }
    // Takes the offered choice.
    Q_INVOKABLE void choose();

signals:
    void inputsChanged();
    void isSelectingChanged();
    void selectedRowIdChanged();
    void selectionTitleChanged();

private:
    void setSelectedRowId(int id);
    void setTitle(const QString &title);

    QPointer<HostState> m_host;
    QPointer<FilterSearchViewModel> m_filter;
    QPointer<TodoFilterSheet> m_sheet;
    QMetaObject::Connection m_titleConnection;
    bool m_isSelecting = false;
    int m_selectedRowId = 0;
};
