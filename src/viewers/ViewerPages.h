#pragma once

#include "shell/ScreenRegistry.h"

#include <QObject>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The viewers' screens that other areas reach through the screen registry.
namespace ViewerPages {

// Registers the video material page (VideoWrapper.qml) as the `videoWrapper` kind.
void registerVideoPage(ScreenRegistry &registry);

// The arguments the `videoWrapper` kind takes: the material (a Material), the view models the opener
// lends, the addresses and the flags; each may be left out.
ScreenArguments videoPageArguments();

} // namespace ViewerPages

// The viewers' typed openers, offered to the screens: each gives the arguments of its kind.
class ViewerScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ViewerScreens(QObject *parent = nullptr) : QObject(parent) {}

    // ViewerRoutes::openContents's arguments (built in ContentPages.cpp); `secondary` is a Secondary, else
    // the registry refuses the open.
    Q_INVOKABLE static QVariantMap contents(QObject *player, const QVariant &secondary,
                                            bool isFromILT = false, bool showScrubbingAlert = false);
    // ViewerRoutes::openVideoPage's arguments, as a material card opens the page: the material and the
    // addresses as the card holds them (undefined ones left out), the card's view models and flags.
    Q_INVOKABLE static QVariantMap videoPage(const QVariant &material, QObject *viewModel, QObject *vm,
                                             const QVariant &vimeoUrl, const QVariant &webViewUrl,
                                             bool isControllEnabled, bool isScrubbingDisabled,
                                             bool showScrubbingAlert);
    // The video page as a to-do activity's uploaded video opens it: in book mode, from the activity.
    Q_INVOKABLE static QVariantMap attachmentVideoPage(const QVariant &material, QObject *viewModel,
                                                       const QVariant &vimeoUrl, const QVariant &webViewUrl);
};
