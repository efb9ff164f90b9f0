import QtQuick
import QtQuick.Layouts
import Velmora

// A snippet card's helpful row: the thumb (filled while the learner's mark is set) and the count text
// the owning list gives. The thumb is a Tab stop that Enter or Space presses; without a snippet id it
// is disabled.
RowLayout {
    id: root

    property bool liked: false
    property string helpfulText
    property bool canMark: true

    signal toggled()

    spacing: 6

    Item {
        id: thumb
        objectName: "helpfulButton"
        Layout.preferredWidth: 28
        Layout.preferredHeight: 28
        enabled: root.canMark
        opacity: enabled ? 1 : 0.4
        activeFocusOnTab: enabled
        Accessible.role: Accessible.Button
        Accessible.checkable: true
        Accessible.checked: root.liked
        //% "Mark as helpful"
        // The state and, when there is one, the count: "Mark as helpful, 3 helpful".
        Accessible.name: (root.liked ? qsTrId("unmarkHelpful") : qsTrId("markHelpful"))
                         + (root.helpfulText !== "" ? ", " + root.helpfulText : "")
        Accessible.onPressAction: root.toggled()
        Keys.onReturnPressed: root.toggled()
        Keys.onEnterPressed: root.toggled()
        Keys.onSpacePressed: root.toggled()
        AssetImage {
            objectName: root.liked ? "likedThumb" : "thumb"
            anchors.centerIn: parent
            width: 20
            height: 20
            name: root.liked ? "likedthumbup" : "thumbup"
            template: root.liked
            tint: Theme.primary
        }
        FocusRing { shown: thumb.activeFocus }
        MouseArea {
            anchors.fill: parent
            onClicked: root.toggled()
        }
    }
    Text {
        objectName: "helpfulCount"
        Layout.fillWidth: true
        visible: root.helpfulText !== ""
        textFormat: Text.PlainText
        text: root.helpfulText
        font: TextStyle.captionRegular
        color: Theme.neutrals700
    }
}
