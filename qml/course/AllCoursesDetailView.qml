import QtQuick
import QtQuick.Layouts
import Velmora

// A self-paced course before enrolment: the detail body over the whole screen, the enrol button below
// it, the loading animation while a request runs, the floating back button, the content-lock and
// enrolment-disabled toasts (3 s each) and the enrolment alert, which also says why the server
// refused an enrolment, over the course that stays on screen. The rules are
// AllCoursesDetailViewModel's; after a successful enrolment the detail reloads and the entry screen
// shows the enrolled view in place of this one.
Item {
    id: root
    objectName: "allCoursesDetail"
    // Escape is the screen's back, from wherever its keys are.
    Keys.onEscapePressed: rules.backTapped()

    required property CourseDetailViewModel viewModel
    property QtObject learningPathPreviewDetailVm: null
    // Whether the screen was being captured when this view was made.
    property bool isRecording: capture.capturedNow()
    readonly property alias rules: rules

    signal dismissRequested()
    // A screen the unit list covered the course with closed again.
    signal coverClosed()

    AllCoursesDetailViewModel {
        id: rules
        viewModel: root.viewModel
        onDismissRequested: root.dismissRequested()
    }
    ScreenCaptureProtection {
        id: capture
    }

    Component.onCompleted: rules.shown()

    Rectangle {
        anchors.fill: parent
        color: Theme.backgroundNew
    }

    // First of the screen's controls for the keys, as it is first on screen; drawn over the content
    // and the loading animation, under the toasts.
    CourseBackButton {
        z: 1
        onTapped: rules.backTapped()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AllCourseDetailView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            viewModel: root.viewModel
            learningPathPreviewDetailVm: root.learningPathPreviewDetailVm
            onCoverClosed: root.coverClosed()
        }

        // The enrol button: tappable in both colourings, the rules decide.
        Rectangle {
            id: enrollButton
            objectName: "enrollButton"
            Layout.fillWidth: true
            visible: rules.showsEnrollButton
            implicitHeight: enrollLabel.implicitHeight + 32
            color: Theme.named(rules.enrollBackgroundColor)
            // Only the top corners are rounded: a square strip covers the bottom ones.
            radius: 15

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.radius
                color: parent.color
            }

            Text {
                id: enrollLabel
                objectName: "enrollLabel"
                textFormat: Text.PlainText
                anchors.centerIn: parent
                //% "Self Enroll"
                text: qsTrId("selfEnroll")
                font: TextStyle.contentRegular16
                color: Theme.named(rules.enrollTextColor)
            }

            activeFocusOnTab: visible
            Accessible.role: Accessible.Button
            Accessible.name: enrollLabel.text
            Accessible.focusable: true
            Accessible.onPressAction: rules.enrollTapped()
            Keys.onSpacePressed: rules.enrollTapped()
            Keys.onReturnPressed: rules.enrollTapped()
            Keys.onEnterPressed: rules.enrollTapped()
            TapHandler {
                onTapped: rules.enrollTapped()
            }
            // Around the label, in the label's colour: the strip runs from edge to edge in the colour a
            // ring would have.
            FocusRing {
                anchors.fill: enrollLabel
                anchors.margins: -8
                cornerRadius: 4
                border.color: enrollLabel.color
                shown: enrollButton.activeFocus
            }
        }
    }

    LoadingAnimationView {
        objectName: "enrollLoading"
        anchors.fill: parent
        visible: root.viewModel.isLoading
    }


    ToastAlert {
        objectName: "contentLockToast"
        z: 2
        position: "top"
        duration: 3000
        isPresented: root.viewModel.showContentLockToast
        //% "This content is locked. Complete the earlier content to open it."
        text: qsTrId("selfPacedContentLockToast")
        onDismissed: rules.contentLockToastDismissed()
    }
    ToastAlert {
        objectName: "enrollDisabledToast"
        z: 2
        position: "top"
        duration: 3000
        isPresented: root.viewModel.isDisabledEnrollToast
        //% "Enrollment is disabled for this course."
        text: qsTrId("enrollmentDisableMessage")
        onDismissed: rules.disabledEnrollToastDismissed()
    }

    CourseAlert {
        objectName: "enrollAlert"
        shown: root.viewModel.isAlertPresented
        message: rules.alertMessage
        onDismissed: rules.alertButtonTapped()
    }
}
