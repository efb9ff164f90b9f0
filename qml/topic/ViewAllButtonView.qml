import QtQuick
import Velmora

// A section's view-all button on a topic page's "all" tab: the outlined "View all" button, 16 points
// in on every edge on the section's white. A tap (or Enter, Space) shows the tab of `isFrom`
// ("snippet", "event", "course", "learningPath", "books"; any other, the empty text included, does
// nothing).
Rectangle {
    id: root
    objectName: "viewAllButton"

    property string isFrom
    property TopicLandingMainContentModel topicPage: null

    implicitWidth: 390
    implicitHeight: button.implicitHeight + 32
    color: Theme.base0

    // The tab the page shows next, or nothing.
    function activate() {
        const tab = TopicListScreens.viewAllTab(root.isFrom)
        if (root.topicPage !== null && tab !== "")
            root.topicPage.selectTab(tab)
    }

    DiscardButton {
        id: button
        objectName: "viewAllKeys"
        x: 16
        y: 16
        width: root.width - 32
        //% "View all"
        title: qsTrId("viewwAll")
        color: Theme.neutrals100
        foregroundClr: Theme.neutrals700
        Accessible.name: qsTrId("viewwAll")
        onAction: root.activate()
    }
}
