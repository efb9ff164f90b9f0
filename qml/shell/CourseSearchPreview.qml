import QtQuick
import Velmora

// The tour's stand-in for the embedded course search until its own screen is registered: a search
// field as the to-do tab's top bar shows it.
Rectangle {
    id: root

    signal dismissRequested()

    implicitHeight: 44
    radius: 22
    color: Theme.neutrals100

    AssetImage {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        name: "searchIcon"
        template: true
        tint: Theme.neutrals500
    }
    Text {
        textFormat: Text.PlainText
        anchors.left: icon.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId("searchCourses")
        font: TextStyle.contentRegular16
        color: Theme.neutrals500
        elide: Text.ElideRight
    }
}
