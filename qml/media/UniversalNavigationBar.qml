import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora

// The image viewers' top bar: the back button, the title (if any), and the page counter when there is
// more than one page.
Item {
    id: root

    // The viewer's pages; only their number is read.
    property var material: []
    property int currentPage: 0
    property string title
    readonly property int count: material ? material.length : 0

    // The back button: the presenting screen closes the viewer.
    signal dismiss()

    implicitWidth: row.implicitWidth + 32
    implicitHeight: row.implicitHeight + 20

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 10
        anchors.bottomMargin: 10

        AbstractButton {
            objectName: "backButton"
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            contentItem: AssetImage {
                name: "activityBackButton"
                template: true
                tint: Theme.neutralsBase1
                fillMode: Image.PreserveAspectFit
            }
            onClicked: root.dismiss()
        }
        Text {
            id: titleLabel
            objectName: "title"
            textFormat: Text.PlainText
            // A picture without a title keeps the bar's places, with nothing standing empty in the middle.
            visible: text.length > 0
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideMiddle
            text: root.title
            color: Theme.neutralsBase1
            font: TextStyle.contentSemiBold16
        }
        Item {
            visible: !titleLabel.visible
            Layout.fillWidth: true
        }
        ImageCountView {
            objectName: "imageCount"
            visible: MediaRules.showsPageIndicators(root.count)
            totalCount: root.count
            currentCount: root.currentPage
        }
    }
}
