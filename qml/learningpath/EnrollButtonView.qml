import QtQuick
import QtQuick.Layouts
import Velmora

// The bar at the foot of the preview page with the self-enrol button: greyed while the path is not
// open to self-enrolment, though a tap is judged by the verdict of the record the page shows
// (LearningPathPreviewDetailViewModel.enrollTapped): it enrols, or raises the page's toast.
Rectangle {
    id: root
    objectName: "enrollButtonView"

    required property LearningPathPreviewDetailViewModel learningPathPreviewDetailVm
    // The record the page shows.
    property var learningPathPreviewData
    property bool isdisabled: false
    property string foreground: "neutralsBase0"
    property string face: "primary"

    implicitWidth: 390
    implicitHeight: column.implicitHeight
    color: Theme.base0

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 16
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.named("neutrals100")
        }
        AuthButton {
            id: button
            objectName: "enrollButton"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            // A text key: the button shows it in the current language.
            title: "selfEenroll"
            forgoroundColor: Theme.named(root.foreground)
            color: Theme.named(root.face)
            fontStyle: TextStyle.contentRegular16
            onAction: root.learningPathPreviewDetailVm.enrollTapped(root.learningPathPreviewData)
        }
    }
}
