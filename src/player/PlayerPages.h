#pragma once

#include "course/CourseDetail.h"
#include "course/Secondary.h"
#include "shell/ScreenRegistry.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The course player's pages that this area builds itself.
namespace PlayerPages {

// The arguments of the `session` kind: the current item as "secondary" (a Secondary).
ScreenArguments sessionPageArguments();
// Registers the session page (SessionPage.qml) as the `session` kind.
void registerSessionPage(ScreenRegistry &registry);

// Registers the player as the host opens it from arguments (PlayerScreen.qml) as the `container` kind.
void registerPlayer(ScreenRegistry &registry);

// The arguments the `container` kind takes: the unit and course details, the indices and flags the
// opener places the player with, and the feedback state it may lend. Each may be left out.
ScreenArguments playerArguments();

// A session item for previews: online (its location named "Online") or in a classroom (a venue with
// an HTML address), with two instructors.
Secondary sampleSessionItem(bool online);

} // namespace PlayerPages

// The player's typed openers, offered to the screens: each gives the arguments of its kind.
class PlayerScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PlayerScreens(QObject *parent = nullptr) : QObject(parent) {}

    // PlayerRoutes::openContainer's arguments at `start` (a PlayerStart, as the learn list and the
    // resume page give it), lending the player `feedBackViewModel`. Anything but a PlayerStart is
    // refused with a warning, and the open carries no course: the player closes again.
    Q_INVOKABLE static QVariantMap container(const QVariant &start, QObject *feedBackViewModel = nullptr);
    // PlayerRoutes::openSession's arguments; `secondary` is a Secondary, else the registry refuses the
    // open.
    Q_INVOKABLE static QVariantMap session(const QVariant &secondary);
};
