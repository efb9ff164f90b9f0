#include "controls/ShareSheet.h"

#include "base/Auth.h"

bool ShareSheet::linkedInGate(const std::optional<User> &user)
{
    return user && user->linkedinCredentials && user->linkedinCredentials->isEnabled.value_or(false);
}

QList<SheetRow> ShareSheet::rowsFor(const std::optional<User> &user)
{
    QList<SheetRow> rows{
        {QStringLiteral("instagram"), QStringLiteral("insta"), QStringLiteral(QT_TRID_NOOP("instagram"))}};
    if (linkedInGate(user))
        rows.append({QStringLiteral("linkedIn"), QStringLiteral("linkedin"),
                     QStringLiteral(QT_TRID_NOOP("linkedIn"))});
    return rows;
}

ShareSheet::ShareSheet(QObject *parent) : QObject(parent) {}

void ShareSheet::setShowSharingOptions(FlagBinding *flag)
{
    if (m_showSharingOptions == flag)
        return;
    if (m_showSharingOptions)
        disconnect(m_showSharingOptions, nullptr, this, nullptr);
    m_showSharingOptions = flag;
    if (flag) {
        connect(flag, &FlagBinding::valueChanged, this, [this] {
            if (m_showSharingOptions && m_showSharingOptions->value())
                refresh();
        });
    }
    emit showSharingOptionsChanged();
    emit rowsChanged();
}

bool ShareSheet::linkedInShown() const
{
    return linkedInGate(Auth::user());
}

QVariantList ShareSheet::rowList() const
{
    return SheetRow::toVariantList(rowsFor(Auth::user()));
}

void ShareSheet::tapRow(const QString &id)
{
    if (id == QLatin1String("instagram"))
        emit toInstagram();
    else if (id == QLatin1String("linkedIn"))
        emit toLinkedIn();
}

void ShareSheet::close()
{
    if (m_showSharingOptions)
        m_showSharingOptions->setValue(false);
}
