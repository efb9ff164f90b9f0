import QtQuick
import QtQuick.Layouts
import Velmora

// The layout the recorded and the refused pages share: the header (picture, title and message), a
// separator, the session's name with its date and times, and the close button, on "backgroundNew".
// The texts come ready from the view model; an empty one leaves its place empty.
Rectangle {
    id: root

    property string picture
    property string title
    property string message
    property string sectionName
    property string sectionDate
    property string sectionStartTime
    property string sectionEndTime

    signal closeRequested()

    // The close button takes the keys as soon as the page shows (the host's loaders pass no focus down).
    Component.onCompleted: closeButton.forceActiveFocus()

    color: Theme.backgroundNew

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: 16

        Item { Layout.fillHeight: true }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: 20
            spacing: 20
            AssetImage {
                objectName: "picture"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 100
                Layout.preferredHeight: 100
                name: root.picture
            }
            Text {
                objectName: "title"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: root.title
                font: TextStyle.heading3
                color: Theme.neutralsBase1
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                objectName: "message"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: root.message
                font: TextStyle.contentRegular16
                color: Theme.neutralsBase1
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Rectangle {
            objectName: "separator"
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            Layout.bottomMargin: 20
            color: Theme.neutrals100
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 20
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 5
                Text {
                    objectName: "caption"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    //% "Session"
                    text: qsTrId("seesionInInnactive")
                    font: TextStyle.captionRegular
                    color: Theme.neutralsBase1
                    horizontalAlignment: Text.AlignHCenter
                }
                Text {
                    objectName: "sectionName"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: root.sectionName
                    font: TextStyle.heading3
                    color: Theme.neutralsBase1
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 5
                Row {
                    spacing: 5
                    AssetImage {
                        width: 15
                        height: 15
                        anchors.verticalCenter: parent.verticalCenter
                        name: "eventCalender"
                        template: true
                        tint: Theme.neutrals700
                    }
                    Text {
                        objectName: "sectionDate"
                        textFormat: Text.PlainText
                        text: root.sectionDate
                        font: TextStyle.captionRegular
                        color: Theme.neutrals700
                    }
                }
                Row {
                    spacing: 5
                    AssetImage {
                        width: 15
                        height: 15
                        anchors.verticalCenter: parent.verticalCenter
                        name: "eventClockGray"
                        template: true
                        tint: Theme.neutrals700
                    }
                    Text {
                        objectName: "sectionStartTime"
                        textFormat: Text.PlainText
                        text: root.sectionStartTime
                        font: TextStyle.captionRegular
                        color: Theme.neutrals700
                    }
                    Text {
                        textFormat: Text.PlainText
                        text: "-"
                        font: TextStyle.captionRegular
                        color: Theme.neutrals700
                    }
                    Text {
                        objectName: "sectionEndTime"
                        textFormat: Text.PlainText
                        text: root.sectionEndTime
                        font: TextStyle.captionRegular
                        color: Theme.neutrals700
                    }
                }
            }
        }
        Item { Layout.fillHeight: true }
        AuthButton {
            id: closeButton
            objectName: "closeButton"
            title: "close"
            focus: true
            onAction: root.closeRequested()
        }
    }
}
