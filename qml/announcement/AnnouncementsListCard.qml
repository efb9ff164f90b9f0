import QtQuick
import QtQuick.Layouts
import Velmora

// One row of the announcement lists: the publisher's picture (the app's person picture until it
// loads, or when it cannot), the title on at most two lines, the description on one line as plain
// text, the publication day and the "view" link, in the read or the unread look. A tap anywhere, Enter
// or Space on the focused card, or the link opens the announcement.
FocusScope {
    id: root

    property int announcementId: 0
    property string name
    property string plainDescription
    property string announcementDate
    property string createdUserImageUrl
    property bool viewed: false

    signal openRequested()

    implicitWidth: 390
    implicitHeight: column.implicitHeight
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: root.name
    //% "Opens the announcement"
    Accessible.description: qsTrId("opensTheAnnouncement")

    Keys.onReturnPressed: root.openRequested()
    Keys.onEnterPressed: root.openRequested()
    Keys.onSpacePressed: root.openRequested()

    Rectangle {
        anchors.fill: parent
        color: root.viewed ? Theme.backgroundNew : Theme.base0
    }
    MouseArea {
        objectName: "cardBody"
        anchors.fill: parent
        onClicked: root.openRequested()
    }
    FocusRing { shown: root.activeFocus; scope: root }

    Column {
        id: column
        width: parent.width

        RowLayout {
            width: parent.width
            spacing: 20
            Item { Layout.preferredWidth: 0 }
            WebPicture {
                objectName: "publisherPicture"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 16
                source: root.createdUserImageUrl
                placeholderName: "avatar"
                cornerRadius: 6
            }
            Column {
                Layout.fillWidth: true
                Layout.topMargin: 16
                Layout.bottomMargin: 4
                Layout.rightMargin: 16
                spacing: 5

                Text {
                    objectName: "cardTitle"
                    width: parent.width
                    text: root.name
                    textFormat: Text.PlainText
                    font: TextStyle.captionBold
                    color: root.viewed ? Theme.neutrals700 : Theme.neutralsBase1
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "cardDescription"
                    width: parent.width
                    text: root.plainDescription
                    textFormat: Text.PlainText
                    font: TextStyle.captionRegular
                    color: root.viewed ? Theme.neutrals500 : Theme.neutrals700
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                RowLayout {
                    width: parent.width
                    Text {
                        objectName: "cardDate"
                        text: root.announcementDate
                        textFormat: Text.PlainText
                        font: TextStyle.captionRegular
                        color: root.viewed ? Theme.neutrals500 : Theme.neutralsBase1
                    }
                    Item { Layout.fillWidth: true }
                    Item {
                        id: viewLink
                        objectName: "viewLink"
                        implicitWidth: viewRow.implicitWidth + 8
                        implicitHeight: Math.max(viewRow.implicitHeight, 32)
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Link
                        Accessible.name: qsTrId("view")
                        Keys.onReturnPressed: root.openRequested()
                        Keys.onEnterPressed: root.openRequested()
                        Keys.onSpacePressed: root.openRequested()
                        FocusRing { shown: viewLink.activeFocus; cornerRadius: 4 }
                        Row {
                            id: viewRow
                            anchors.centerIn: parent
                            spacing: 6
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTrId("view")
                                textFormat: Text.PlainText
                                font: TextStyle.contentRegular16
                                color: root.viewed ? Theme.neutrals500 : Theme.primary
                            }
                            AssetImage {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "chevron_right"
                                template: true
                                tint: root.viewed ? Theme.neutrals500 : Theme.primary
                                width: 20
                                height: 20
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.openRequested()
                        }
                    }
                }
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.neutrals100
        }
    }
}
