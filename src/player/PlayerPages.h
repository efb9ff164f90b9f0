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
// Opens the session page on `secondary`.
ScreenOpen openSession(const Secondary &secondary);

// Registers the player as the host opens it from arguments (PlayerScreen.qml) as the `container` kind.
void registerPlayer(ScreenRegistry &registry);

// The arguments the `container` kind takes: the unit and course details, the indices and flags the
// opener places the player with, and the feedback state it may lend. Each may be left out.
ScreenArguments playerArguments();

// Where the player starts, as its openers place it. A detail that is not known is left out of the
// open, unless `namesUnknownPrimaryDetail` asks for the unit detail to be named undefined (the learn
// list's open has always named it; the registry takes it as left out). The openers hand it to QML as
// it stands, for PlayerScreens.container.
struct PlayerStart {
    std::optional<PrimaryDetail> primaryDetail;
    std::optional<CourseDetail> courseDetail;
    bool namesUnknownPrimaryDetail = false;
    int primaryIndex = 0;
    int secondaryIndex = 0;
    int latestUnitIndex = -1;
    bool isDetailActive = false;
    bool isUnitCompleted = false;
    bool showOverlay = false;
    bool isActiveFromFeed = false;
    bool showCompletionScreen = false;
    bool showFeedBackScreen = false;
    bool showScrubbingAlert = false;
    // The course's drip-lock position, where the opener knows the course's detail view model.
    struct LeastOpen {
        int primaryIndex = 0;
        qint64 primaryId = 0;
        int secondaryIndex = 0;
    };
    std::optional<LeastOpen> leastOpen;
    // The feedback state the opener lends the player; none: the player keeps its own (none).
    QPointer<QObject> feedBackViewModel;
};

// Opens the player (the `container` kind) at `start`.
ScreenOpen openContainer(const PlayerStart &start);

// A session item for previews: online (its location named "Online") or in a classroom (a venue with
// an HTML address), with two instructors.
Secondary sampleSessionItem(bool online);

} // namespace PlayerPages

Q_DECLARE_METATYPE(PlayerPages::PlayerStart)

// The player's typed openers, offered to the screens: each gives the arguments of its kind.
class PlayerScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PlayerScreens(QObject *parent = nullptr) : QObject(parent) {}

    // PlayerPages::openContainer's arguments at `start` (a PlayerStart, as the learn list and the
    // resume page give it), lending the player `feedBackViewModel`. Anything but a PlayerStart is
    // refused with a warning, and the open carries no course: the player closes again.
    Q_INVOKABLE static QVariantMap container(const QVariant &start, QObject *feedBackViewModel = nullptr);
    // PlayerPages::openSession's arguments; `secondary` is a Secondary, else the registry refuses the
    // open.
    Q_INVOKABLE static QVariantMap session(const QVariant &secondary);
};
