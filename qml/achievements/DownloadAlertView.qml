import QtQuick
import QtQuick.Layouts
import Velmora

// The choice of how a certificate is downloaded: as a picture ("image", action1) or as a PDF ("pdf",
// action2). A choice leaves the dialog open; the cross and Escape ask the caller to close it
// (dismissRequested), and a tap on the dimmed area does nothing.
Item {
    id: root

    signal action1()
    signal action2()
    signal dismissRequested()

    objectName: "downloadAlertView"
    implicitWidth: 390
    implicitHeight: 844
    focus: true

    Component.onCompleted: imageChoice.forceActiveFocus()
    Keys.onEscapePressed: root.dismissRequested()

    Rectangle {
        objectName: "dimming"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.5)

        MouseArea {
            anchors.fill: parent
        }
    }

    Rectangle {
        id: card
        objectName: "downloadCard"
        anchors.centerIn: parent
        width: 300
        height: rows.implicitHeight
        radius: 10
        color: Theme.base0

        ColumnLayout {
            id: rows
            width: parent.width
            spacing: 0

            Item {
                objectName: "titleRow"
                Layout.fillWidth: true
                Layout.preferredHeight: 64

                Text {
                    objectName: "downloadTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left
                    anchors.right: cross.left
                    anchors.leftMargin: 16
                    anchors.rightMargin: 8
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    //% "Download"
                    text: qsTrId("download")
                    font: TextStyle.heading5
                    color: Theme.neutralsBase1
                }
                Item {
                    id: cross
                    objectName: "closeCross"
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    width: 24
                    height: 24
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    //% "Close"
                    Accessible.name: qsTrId("close")
                    Accessible.focusable: true
                    Accessible.onPressAction: root.dismissRequested()
                    Keys.onSpacePressed: root.dismissRequested()
                    Keys.onReturnPressed: root.dismissRequested()
                    Keys.onEnterPressed: root.dismissRequested()
                    KeyNavigation.tab: imageChoice

                    AssetImage {
                        anchors.centerIn: parent
                        width: 15
                        height: 15
                        name: "Cross"
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.dismissRequested()
                    }
                    FocusRing {
                        shown: cross.activeFocus
                        cornerRadius: 4
                    }
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: Theme.neutrals100
            }
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 64

                Text {
                    objectName: "downloadQuestion"
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    //% "Download certificate as"
                    text: qsTrId("downloadCertificateAs")
                    font: TextStyle.contentRegular16
                    color: Theme.neutralsBase1
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: Theme.neutrals100
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 64
                spacing: 0

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    PlainButton {
                        id: imageChoice
                        objectName: "imageChoice"
                        anchors.centerIn: parent
                        //% "Image"
                        title: qsTrId("image")
                        font: TextStyle.captionSemiBold
                        fontColor: Theme.primary
                        onAction: root.action1()
                        KeyNavigation.tab: pdfChoice
                    }
                }
                Rectangle {
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true
                    color: Theme.neutrals100
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    PlainButton {
                        id: pdfChoice
                        objectName: "pdfChoice"
                        anchors.centerIn: parent
                        //% "PDF"
                        title: qsTrId("pdf")
                        font: TextStyle.captionSemiBold
                        fontColor: Theme.primary
                        onAction: root.action2()
                        KeyNavigation.tab: cross
                    }
                }
            }
        }
    }
}
