#include "controls/TodoMoreSheet.h"

QList<SheetRow> TodoMoreSheet::rows()
{
    return {{QStringLiteral("edit"), QStringLiteral("editTodo"), QStringLiteral(QT_TRID_NOOP("edit"))},
            {QStringLiteral("delete"), QStringLiteral("deleteTodo"), QStringLiteral(QT_TRID_NOOP("delete"))}};
}

TodoMoreSheet::TodoMoreSheet(QObject *parent) : QObject(parent) {}

void TodoMoreSheet::setShowTodoMoreOption(FlagBinding *flag)
{
    if (m_showTodoMoreOption == flag)
        return;
    if (m_showTodoMoreOption)
        disconnect(m_showTodoMoreOption, nullptr, this, nullptr);
    m_showTodoMoreOption = flag;
    if (flag) {
        // Shown again by the host: the sheet draws again.
        connect(flag, &FlagBinding::valueChanged, this, [this] {
            if (m_showTodoMoreOption && m_showTodoMoreOption->value())
                setIsDismissed(false);
        });
    }
    emit showTodoMoreOptionChanged();
}

void TodoMoreSheet::tapRow(const QString &id)
{
    if (id == QLatin1String("edit"))
        emit editTapped();
    else if (id == QLatin1String("delete"))
        emit deleteTapped();
}

void TodoMoreSheet::dragChanged(qreal translationY)
{
    if (translationY > 0)
        dismiss();
}

void TodoMoreSheet::dragEnded(qreal translationY)
{
    if (translationY > 0)
        dismiss();
    else
        setIsDismissed(false);
}

void TodoMoreSheet::cancel()
{
    dismiss();
}

void TodoMoreSheet::setIsDismissed(bool isDismissed)
{
    if (m_isDismissed == isDismissed)
        return;
    m_isDismissed = isDismissed;
    emit isDismissedChanged();
}

void TodoMoreSheet::dismiss()
{
    if (m_showTodoMoreOption)
        m_showTodoMoreOption->setValue(false);
    setIsDismissed(true);
}
