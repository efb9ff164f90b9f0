import QtQuick
import Velmora

// The root view's toasts about a course that cannot be opened: archived, or already completed. Each
// shows while its flag on the shared ArchiveObserver is up and clears the flag when it ends.
Item {
    id: root

    property int duration: 2000

    Column {
        anchors.top: parent.top
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 358)
        spacing: 8

        ToastAlert {
            objectName: "archivedToast"
            width: parent.width
            duration: root.duration
            isPresented: ArchiveObserver.showAlert
            text: qsTrId("archivedMessage")
            onDismissed: ArchiveObserver.showAlert = false
        }
        ToastAlert {
            objectName: "completedToast"
            width: parent.width
            duration: root.duration
            isPresented: ArchiveObserver.showIsCompleted
            text: qsTrId("thisCourseIsCompletedd")
            onDismissed: ArchiveObserver.showIsCompleted = false
        }
    }
}
