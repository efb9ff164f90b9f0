import QtQuick
import QtQuick.Layouts
import Velmora

// The banner that says a course is restricted to certain teams or departments.
Item {
    id: root
    objectName: "restrictedTagView"

    implicitWidth: 375
    implicitHeight: row.implicitHeight + 16

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: "transparent"
        border.width: 0.5
        border.color: Theme.named("color6B8297")
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 10

        AssetImage {
            Layout.preferredWidth: 20
            Layout.preferredHeight: 25
            Layout.alignment: Qt.AlignTop
            name: "detail-icon-restricted"
        }
        Text {
            objectName: "message"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            text: qsTrId("thisCourseIsRestrictedToCertainTeamsOrDepartments")
            font.family: TextStyle.captionRegular.family
            font.pixelSize: 13
            font.weight: Font.Medium
            color: Theme.secondary
            wrapMode: Text.Wrap
        }
    }
}
