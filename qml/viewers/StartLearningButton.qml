import QtQuick
import QtQuick.Controls
import Velmora

// The full-width start button of the slides and SCORM cards: it flips the card's flag. A Tab stop with
// a focus ring that Space, Enter and Return press.
Button {
    id: root

    property bool showDetailView: false
    // The flag was written (the card takes it over).
    signal showDetailViewWritten(bool value)

    objectName: "startLearningButton"
    implicitWidth: 358
    padding: 16
    onClicked: {
        showDetailView = !showDetailView
        showDetailViewWritten(showDetailView)
    }
    Accessible.name: qsTrId("startLearning")
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    contentItem: Text {
        objectName: "startLearningText"
        textFormat: Text.PlainText
        text: qsTrId("startLearning")
        font: TextStyle.contentRegular16
        color: Theme.neutralsBase0
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 10
        color: Theme.primary
    }
    // Only for the keys: a tap gives the button the focus too.
    FocusRing {
        shown: root.visualFocus
        cornerRadius: 10
    }
}
