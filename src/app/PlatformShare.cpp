#include "app/PlatformShare.h"

#include "kit/Console.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

PlatformShare *installedShare = nullptr;

} // namespace

PlatformShare &PlatformShare::shared()
{
    static DesktopPlatformShare desktop;
    return installedShare ? *installedShare : desktop;
}

void PlatformShare::setShared(PlatformShare *share)
{
    installedShare = share;
}

bool DesktopPlatformShare::copyText(const QString &text)
{
    QClipboard *clipboard = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                                ? QGuiApplication::clipboard()
                                : nullptr;
    if (!clipboard)
        return false;
    clipboard->setText(text);
    return true;
}

bool DesktopPlatformShare::shareToInstagram(const QUrl &)
{
    Console::print(lcApp, QStringLiteral("Instagram sharing is not available on the desktop"));
    return false;
}

bool DesktopPlatformShare::presentShareSheet(const QString &, const QList<QUrl> &)
{
    Console::print(lcApp, QStringLiteral("The system share sheet is not available on the desktop"));
    return false;
}

bool PlatformShare::copyFileLocation(const QUrl &file)
{
    if (!file.isLocalFile())
        return false;
    return copyText(QFileInfo(file.toLocalFile()).absoluteFilePath());
}

bool DesktopPlatformShare::openWithDefaultApplication(const QUrl &file)
{
    // Only files of our own: a web address from data never reaches the desktop's handlers this way.
    if (!file.isLocalFile() || !QFileInfo::exists(file.toLocalFile()))
        return false;
    return QDesktopServices::openUrl(file);
}
