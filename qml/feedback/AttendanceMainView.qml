import QtQuick
import Velmora

// The check-in of a session link: the learner confirms first (Enter confirms, Escape declines), then
// the loading animation shows until the reply is in, and the page for the outcome replaces it: the
// recorded, refused or invalid page, or the error page, whose retry shows the loading state again.
// The rules are the view model's; declining asks the owner to close the screen.
Item {
    id: root
    objectName: "attendanceMain"

    // The course item's id, 64-bit: a QML int would cut it.
    required property real sectionId
    // Tests and the tour may hand a view model of their own; the screen otherwise makes one.
    property AttendanceViewModel attendanceViewModel: ownViewModel
    readonly property AttendanceViewModel viewModel: attendanceViewModel

    signal dismissRequested()

    // The result pages' close: the link is done with, so the owner lets it go, then the root is rebuilt.
    function closeAttendance() {
        const model = root.viewModel
        root.dismissRequested()
        model.close()
    }

    AttendanceViewModel {
        id: ownViewModel
        sectionId: root.sectionId
    }

    Connections {
        target: root.viewModel
        function onCancelled() { root.dismissRequested() }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.base0
    }

    Loader {
        id: content
        objectName: "attendanceContent"
        anchors.fill: parent
        focus: true
        sourceComponent: {
            switch (root.viewModel.step) {
            case AttendanceViewModel.Confirming:
                return confirmation
            case AttendanceViewModel.Loading:
                return loading
            case AttendanceViewModel.Failed:
                return failure
            case AttendanceViewModel.Finished:
                switch (root.viewModel.resultPage) {
                case AttendanceViewModel.Recorded:
                    return recorded
                case AttendanceViewModel.Refused:
                    return refused
                default:
                    return invalid
                }
            default:
                return null
            }
        }
    }

    Component {
        id: confirmation
        AttendanceConfirmation {
            focus: true
            onConfirmed: root.viewModel.confirm()
            onCancelled: root.viewModel.cancel()
        }
    }
    Component {
        id: loading
        Item {
            objectName: "attendanceLoading"
            LoadingAnimationView {
                id: animation
                anchors.centerIn: parent
                loadingText: ""
            }
            // Says what the wait is for while the animation runs.
            Text {
                objectName: "loadingCaption"
                textFormat: Text.PlainText
                anchors.top: animation.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 32
                //% "Checking you in…"
                text: qsTrId("attendanceCheckingIn")
                font: TextStyle.contentRegular16
                color: Theme.neutrals700
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    Component {
        id: failure
        ErrorView {
            objectName: "attendanceError"
            onAction: root.viewModel.retry(root.viewModel.sectionId)
        }
    }
    Component {
        id: recorded
        AttendanceResponsePage {
            sectionName: root.viewModel.sectionName
            sectionDate: root.viewModel.sectionDate
            sectionStartTime: root.viewModel.sectionStartTime
            sectionEndTime: root.viewModel.sectionEndTime
            onCloseRequested: root.closeAttendance()
        }
    }
    Component {
        id: refused
        AccessDeneidView {
            sectionName: root.viewModel.sectionName
            sectionDate: root.viewModel.sectionDate
            sectionStartTime: root.viewModel.sectionStartTime
            sectionEndTime: root.viewModel.sectionEndTime
            onCloseRequested: root.closeAttendance()
        }
    }
    Component {
        id: invalid
        InvalidSessionView {
            onCloseRequested: root.closeAttendance()
        }
    }
}
