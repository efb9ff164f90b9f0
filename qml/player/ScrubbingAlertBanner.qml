import QtQuick
import Velmora

// Why a video of a course item cannot be skipped ahead: the lock banner with the player's own text.
// The player shows it while its showScrubbingAlert flag is true; closing clears `lockTapped`.
LockMessage {
    text: qsTrId("videoScrubbingAlert")
    backgroundColor: Theme.base1
    closeIcon: "learningPathLockClose"
}
