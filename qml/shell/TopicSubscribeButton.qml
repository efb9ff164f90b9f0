import QtQuick
import Velmora

// The topic bars' follow button. Its face follows the page's flag: outlined "subscribed" while the
// learner follows the topic, filled "subscribe" otherwise. A tap only tells the page.
TopBarButton {
    id: root

    property bool isSubscribed: false

    objectName: "subscribeButton"
    accessibleName: label.text
    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 8

    Rectangle {
        objectName: "subscribeFace"
        anchors.fill: parent
        radius: height / 2
        color: root.isSubscribed ? "transparent" : Theme.primary
        border.width: root.isSubscribed ? 1 : 0
        border.color: Theme.primary
    }
    Text {
        id: label
        objectName: "subscribeTitle"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: qsTrId(ScreenTopBarRules.subscribeTitleKey(root.isSubscribed))
        font: TextStyle.captionRegular
        color: root.isSubscribed ? Theme.neutralsBase1 : Theme.neutralsBase0
    }
}
