#include "shell/CopyLinkAction.h"

#include "app/ShareActions.h"
#include "base/Clock.h"
#include "shell/LinkLanding.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcCopyLink, "velmora.shell.copylink", QtWarningMsg)

CopyLinkAction::CopyLinkAction(QObject *parent) : QObject(parent) {}

QString CopyLinkAction::linkFor(qint64 id, const QString &type, const QStringList &kinds)
{
    if (!kinds.isEmpty() && !kinds.contains(type))
        return QString();
    return LinkLanding::copyLinkBaseUrl(id, type);
}

void CopyLinkAction::setKinds(const QStringList &kinds)
{
    if (m_kinds == kinds)
        return;
    m_kinds = kinds;
    emit kindsChanged();
}

void CopyLinkAction::setToastFlag(FlagBinding *flag)
{
    if (m_toastFlag == flag)
        return;
    m_toastFlag = flag;
    emit toastFlagChanged();
}

QString CopyLinkAction::copyLinkTapped(qint64 id, const QString &type)
{
    const QString link = linkFor(id, type, m_kinds);
    QString refusal;
    if (link.isEmpty()) {
        qCDebug(lcCopyLink) << "no share link for" << type << "without a web site or kind: nothing copied";
        //% "This item has no link to copy."
        refusal = qtTrId("copyLinkUnavailable");
    } else {
        qCDebug(lcCopyLink) << "copied share link" << link;
        refusal = ShareActions().copyLink(link);
    }
    setCopyRefusal(refusal);
    return refusal;
}

void CopyLinkAction::showCopyToast()
{
    // A refused copy shows its refusal (the tap that refused it set it just before), not a confirmation.
    if (!m_copyRefusal.isEmpty() || !m_toastFlag)
        return;
    m_toastFlag->setValue(true);
    // A copy while the toast shows gives it its whole time again.
    const quint64 generation = ++m_toastGeneration;
    Clock::shared().singleShot(toastShownMs, this, [this, generation] {
        if (generation == m_toastGeneration && m_toastFlag)
            m_toastFlag->setValue(false);
    });
}

void CopyLinkAction::copyRefusalDismissed()
{
    setCopyRefusal(QString());
}

void CopyLinkAction::setCopyRefusal(const QString &refusal)
{
    const quint64 generation = ++m_refusalGeneration;
    if (!refusal.isEmpty()) {
        Clock::shared().singleShot(toastShownMs, this, [this, generation] {
            if (generation == m_refusalGeneration)
                setCopyRefusal(QString());
        });
    }
    if (m_copyRefusal == refusal)
        return;
    m_copyRefusal = refusal;
    emit copyRefusalChanged();
}
