#include "app/ShareActions.h"

#include "app/PlatformShare.h"
#include "base/LocalizationManager.h"

ShareActions::ShareActions(QObject *parent) : QObject(parent) {}

QString ShareActions::copyLink(const QString &link) const
{
    return PlatformShare::shared().copyText(link) ? QString() : localized(QStringLiteral("copyNotAvailable"));
}

QString ShareActions::shareToInstagram(const QUrl &imageFile) const
{
    return PlatformShare::shared().shareToInstagram(imageFile)
               ? QString()
               : localized(QStringLiteral("instagramNotAvailable"));
}

QString ShareActions::shareItems(const QString &text, const QList<QUrl> &files) const
{
    return PlatformShare::shared().presentShareSheet(text, files)
               ? QString()
               : localized(QStringLiteral("shareSheetNotAvailable"));
}

QString ShareActions::openWithDefaultApplication(const QUrl &file) const
{
    //% "No program on this computer opens this file."
    return PlatformShare::shared().openWithDefaultApplication(file) ? QString()
                                                                    : qtTrId("openWithNotAvailable");
}

QString ShareActions::copyFileLocation(const QUrl &file) const
{
    return PlatformShare::shared().copyFileLocation(file) ? QString()
                                                          : localized(QStringLiteral("copyNotAvailable"));
}
