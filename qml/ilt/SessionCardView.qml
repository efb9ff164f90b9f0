import QtQuick
import QtQuick.Layouts
import Velmora

// A card of one session: its name, its schedule in local time, and "Online" or the venue's address as
// a rich-text label. The fields are SessionCard's.
Rectangle {
    id: root
    objectName: "sessionCardView"

    required property var session

    implicitWidth: 343
    implicitHeight: column.implicitHeight + 20
    radius: 10
    color: Theme.base0
    border.width: 1
    border.color: Theme.named("neutrals100")

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 10
        spacing: 6

        Text {
            objectName: "name"
            Layout.fillWidth: true
            text: root.session.name ?? ""
            font: TextStyle.captionBold
            color: Theme.neutralsBase1
            wrapMode: Text.Wrap
        }
        CourseCategoryView {
            objectName: "schedule"
            Layout.fillWidth: true
            asset: "calendar_gray"
            text: root.session.schedule ?? ""
            txtForegroundColor: Theme.named("neutrals500")
            txtWidth: 16
            txtHeight: 16
        }
        AttributedLabel {
            objectName: "place"
            Layout.fillWidth: true
            attributedText: root.session.place ?? ""
        }
    }
}
