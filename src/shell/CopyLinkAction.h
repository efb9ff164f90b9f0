#pragma once

#include "controls/FlagBinding.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

// Copy link of an option sheet, for every screen that hosts one (the signed-in host, the topic page,
// the search screen): the item's share link (LinkLanding::copyLinkBaseUrl) goes to the clipboard. A
// kind outside the caller's kinds, a learner without a stored web site ("BaseUrl"), or a device that
// cannot copy copies nothing: the refusal (`copyRefusal`) shows for the toast's time instead of the
// confirmation. A copy raises the caller's toast flag (never toggles it) and gives it its whole time
// again, on the app's clock; its timers end with the action.
class CopyLinkAction : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The kinds ("snippet", "event", …) this caller makes links for; empty: every kind with a link.
    Q_PROPERTY(QStringList kinds READ kinds WRITE setKinds NOTIFY kindsChanged)
    // The caller's "copied" toast flag.
    Q_PROPERTY(FlagBinding *toastFlag READ toastFlag WRITE setToastFlag NOTIFY toastFlagChanged)
    Q_PROPERTY(QString copyRefusal READ copyRefusal NOTIFY copyRefusalChanged)

public:
    static constexpr int toastShownMs = 2000;

    explicit CopyLinkAction(QObject *parent = nullptr);

    // The link copy link makes: empty for a kind outside `kinds` (when given) or without "BaseUrl".
    static QString linkFor(qint64 id, const QString &type, const QStringList &kinds = {});

    const QStringList &kinds() const { return m_kinds; }
    void setKinds(const QStringList &kinds);
    FlagBinding *toastFlag() const { return m_toastFlag; }
    void setToastFlag(FlagBinding *flag);
    const QString &copyRefusal() const { return m_copyRefusal; }

    // Copies the item's link; answers the refusal, empty when it was copied.
    Q_INVOKABLE QString copyLinkTapped(qint64 id, const QString &type);
    // After a copy: raises the toast flag for its time, from now; after a refused copy, nothing.
    Q_INVOKABLE void showCopyToast();
    // The refusal toast was tapped away.
    Q_INVOKABLE void copyRefusalDismissed();

signals:
    void kindsChanged();
    void toastFlagChanged();
    void copyRefusalChanged();

private:
    void setCopyRefusal(const QString &refusal);

    QStringList m_kinds;
    QPointer<FlagBinding> m_toastFlag;
    QString m_copyRefusal;
    // Each raise makes the clearing planned before it stale.
    quint64 m_toastGeneration = 0;
    quint64 m_refusalGeneration = 0;
};
