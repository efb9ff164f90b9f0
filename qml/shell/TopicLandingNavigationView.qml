import QtQuick
import QtQuick.Layouts
import Velmora

// The topic page's top bar in its compact form: back button, title and the follow button in one row.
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

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 16
    color: Theme.base0

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.topMargin: 16
        spacing: 0

        TopBarBackButton {
            visible: root.showLeftButton
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            onTapped: root.leftButton()
        }
        TopBarTitle {
            text: root.title
        }
        Item {
            objectName: "spacer"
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
