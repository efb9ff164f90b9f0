#include "controls/CopyLinkSheet.h"

#include "auth/Perm.h"
#include "base/User.h"

bool CopyLinkSheet::todoPermissionGate(const std::optional<Permissions> &permissions)
{
    if (!permissions)
        return false;
    const auto has = [](const std::optional<QStringList> &list, const char *value) {
        return list && list->contains(QLatin1String(value));
    };
    return (has(permissions->menuPermissions, "mentor") &&
            has(permissions->permissions, "add_to_do_own_learners")) ||
           has(permissions->permissions, "add_to_do_all_users_own_group");
}

QList<SheetRow> CopyLinkSheet::rowsFor(bool hideReport, bool hideAssignAsTodo,
                                       const std::optional<Permissions> &permissions)
{
    QList<SheetRow> rows{
        {QStringLiteral("copyLink"), QStringLiteral("copyLink"), QStringLiteral(QT_TRID_NOOP("Linkcopy"))}};
    if (!hideReport)
        rows.append(
            {QStringLiteral("report"), QStringLiteral("report"), QStringLiteral(QT_TRID_NOOP("reoprt"))});
    if (!hideAssignAsTodo && todoPermissionGate(permissions))
        rows.append({QStringLiteral("assignTodo"), QStringLiteral("checklistTodo"),
                     QStringLiteral(QT_TRID_NOOP("AssignAsToodoo"))});
    return rows;
}

CopyLinkSheet::CopyLinkSheet(QObject *parent) : QObject(parent)
{
    m_viewModelFlag.setName(QStringLiteral("showOptions"));
    connect(&m_viewModelFlag, &FlagBinding::valueChanged, this, &CopyLinkSheet::shownMayHaveChanged);
}

void CopyLinkSheet::setViewModel(QObject *viewModel)
{
    if (m_viewModelFlag.target() == viewModel)
        return;
    m_viewModelFlag.setTarget(viewModel);
    emit viewModelChanged();
}

void CopyLinkSheet::setShowOptions(FlagBinding *showOptions)
{
    if (m_showOptions == showOptions)
        return;
    if (m_showOptions)
        disconnect(m_showOptions, nullptr, this, nullptr);
    m_showOptions = showOptions;
    if (showOptions)
        connect(showOptions, &FlagBinding::valueChanged, this, &CopyLinkSheet::shownMayHaveChanged);
    emit showOptionsChanged();
    shownMayHaveChanged();
}

void CopyLinkSheet::setHideReport(bool hide)
{
    if (m_hideReport == hide)
        return;
    m_hideReport = hide;
    emit rowsChanged();
}

void CopyLinkSheet::setHideAssignAsTodo(bool hide)
{
    if (m_hideAssignAsTodo == hide)
        return;
    m_hideAssignAsTodo = hide;
    emit rowsChanged();
}

bool CopyLinkSheet::isShown() const
{
    return m_viewModelFlag.value() || (m_showOptions && m_showOptions->value());
}

QList<SheetRow> CopyLinkSheet::rows() const
{
    // The menu list comes only with the fetched record; before the first fetch the permission list is
    // the one the learner signed in with (Permission::currentList()).
    std::optional<Permissions> permissions = Perm::permission();
    if (!permissions) {
        if (std::optional<QStringList> list = Permission::currentList()) {
            permissions = Permissions{};
            permissions->permissions = std::move(list);
        }
    }
    return rowsFor(m_hideReport, m_hideAssignAsTodo, permissions);
}

void CopyLinkSheet::tapRow(const QString &id)
{
    if (id == QLatin1String("copyLink")) {
        emit copyLinkTapped();
        emit showCopyToast();
        close();
    } else if (id == QLatin1String("report")) {
        emit reportTapped();
        close();
    } else if (id == QLatin1String("assignTodo")) {
        emit assignTodoTapped();
        // The host's own flag is the host's business here: it may keep it for the assign screen.
        m_viewModelFlag.setValue(false);
    }
}

void CopyLinkSheet::tapDimmedLayer()
{
    // The host's flag first here, unlike the other ways of closing.
    if (m_showOptions)
        m_showOptions->setValue(false);
    m_viewModelFlag.setValue(false);
}

void CopyLinkSheet::dragChanged(qreal translationY)
{
    if (translationY > 0)
        close();
}

void CopyLinkSheet::dragEnded(qreal translationY)
{
    if (translationY > 0)
        close();
}

void CopyLinkSheet::close()
{
    m_viewModelFlag.setValue(false);
    if (m_showOptions)
        m_showOptions->setValue(false);
}

void CopyLinkSheet::shownMayHaveChanged()
{
    const bool shown = isShown();
    if (shown == m_wasShown)
        return;
    m_wasShown = shown;
    emit isShownChanged();
    // Drawn again: the permission gate is read afresh.
    if (shown)
        emit rowsChanged();
}
