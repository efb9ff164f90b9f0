import QtQuick
import Velmora

// A section's view-all button on a topic page's "all" tab: a tap (or Enter, Space) shows the tab of
// `isFrom` ("snippet", "event", "course", "learningPath", "books"; any other does nothing).
Rectangle {
    id: root
    objectName: "viewAllButton"

    required property string isFrom
    property TopicLandingMainContentModel topicPage: null

    implicitWidth: 390
    implicitHeight: 48
    color: Theme.base0

    function activate() {
        if (root.topicPage)
            root.topicPage.selectTab(TopicListScreens.viewAllTab(root.isFrom))
    }

    Text {
        objectName: "viewAllText"
        anchors.centerIn: parent
        textFormat: Text.PlainText
        //% "View all"
        text: qsTrId("viewwAll")
        font: TextStyle.buttonSmall
        color: Theme.neutrals700
    }
    TapHandler { onTapped: root.activate() }
    KeyboardTap {
        objectName: "viewAllKeys"
        accessibleName: qsTrId("viewwAll")
        cornerRadius: 4
        onActivated: root.activate()
    }
}
