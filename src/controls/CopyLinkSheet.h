#pragma once

#include "base/Permissions.h"
#include "controls/FlagBinding.h"
#include "controls/SheetRow.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The rules of the options sheet of a content item: copy its link, report it, assign it as a to-do.
// The host does the work behind each row; the sheet calls it and closes. It is up while the host's
// flag or the app-wide `showOptions` is set, and closing clears the app-wide flag first, then the
// host's.
class CopyLinkSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The app-wide view model; the sheet reads and clears its `showOptions`.
    Q_PROPERTY(QObject *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(FlagBinding *showOptions READ showOptions WRITE setShowOptions NOTIFY showOptionsChanged)
    Q_PROPERTY(bool hideReport READ hideReport WRITE setHideReport NOTIFY rowsChanged)
    Q_PROPERTY(bool hideAssignAsTodo READ hideAssignAsTodo WRITE setHideAssignAsTodo NOTIFY rowsChanged)
    Q_PROPERTY(bool isShown READ isShown NOTIFY isShownChanged)
    Q_PROPERTY(QVariantList rows READ rowList NOTIFY rowsChanged)

public:
    // Whether the stored permissions allow assigning to-dos: a mentor who may add to-dos for their
    // own learners, or anyone who may add them for all users of their own group.
    static bool todoPermissionGate(const std::optional<Permissions> &permissions);
    static QList<SheetRow> rowsFor(bool hideReport, bool hideAssignAsTodo,
                                   const std::optional<Permissions> &permissions);

    explicit CopyLinkSheet(QObject *parent = nullptr);

    QObject *viewModel() const { return m_viewModelFlag.target(); }
    void setViewModel(QObject *viewModel);
    FlagBinding *showOptions() const { return m_showOptions; }
    void setShowOptions(FlagBinding *showOptions);
    bool hideReport() const { return m_hideReport; }
    void setHideReport(bool hide);
    bool hideAssignAsTodo() const { return m_hideAssignAsTodo; }
    void setHideAssignAsTodo(bool hide);

    bool isShown() const;
    // Read afresh each time: a permission change shows the next time the sheet is drawn.
    QList<SheetRow> rows() const;
    QVariantList rowList() const { return SheetRow::toVariantList(rows()); }

    // A tap on the row with this id ("copyLink", "report", "assignTodo").
    Q_INVOKABLE void tapRow(const QString &id);
    // A tap on the dimmed layer above the panel.
    Q_INVOKABLE void tapDimmedLayer();
    Q_INVOKABLE void dragChanged(qreal translationY);
    Q_INVOKABLE void dragEnded(qreal translationY);

signals:
    void viewModelChanged();
    void showOptionsChanged();
    void rowsChanged();
    void isShownChanged();

    void reportTapped();
    void copyLinkTapped();
    void showCopyToast();
    void assignTodoTapped();

private:
    void close();
    void shownMayHaveChanged();

    FlagBinding m_viewModelFlag;
    QPointer<FlagBinding> m_showOptions;
    bool m_hideReport = false;
    bool m_hideAssignAsTodo = false;
    bool m_wasShown = false;
};
