import QtQuick
import QtQuick.Layouts
import Velmora

// The topic page's top bar in its expanded form: back button, the large title under it, and the
// follow button under the title.
Rectangle {
    id: root

    // Owned by the topic page: the bar reads the flag and never writes it.
    property bool isSubscribed: false
    // Owned by the topic page and carried along; the bar does not use it.
    property int tagId: 0
    property string title
    property bool showLeftButton: true
    property bool showRightButton: false
    // The follow button answers only while the page can toggle (it knows the topic, no toggle is out).
    property bool rightButtonEnabled: true

    signal leftButton()
    signal rightButton()

    implicitWidth: column.implicitWidth + 32
    implicitHeight: column.implicitHeight + 16
    color: Theme.base0

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 16
        spacing: 10

        RowLayout {
            objectName: "backRow"
            spacing: 0
            Layout.fillWidth: true

            TopBarBackButton {
                visible: root.showLeftButton
                onTapped: root.leftButton()
            }
            Item {
                Layout.fillWidth: true
            }
        }
        Text {
            objectName: "title"
            textFormat: Text.PlainText
            text: root.title
            font: TextStyle.heading3
            color: Theme.neutralsBase1
            maximumLineCount: 1
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        TopicSubscribeButton {
            visible: root.showRightButton
            isSubscribed: root.isSubscribed
            enabled: root.rightButtonEnabled
            opacity: enabled ? 1 : 0.5
            Layout.rightMargin: 8
            onTapped: root.rightButton()
        }
    }
}
