import QtQuick
import Velmora

// The view-all button under a section of the all tab: it selects the tab of the section's kind (the
// page's rule, GlobalSearchAllRules::viewAllTab), nothing else. A Tab stop that Enter or Space presses.
Rectangle {
    id: root

    property GlobalSearchAllPageModel page: null
    // The section's kind, as the page's rule knows it ("books" for the books).
    property string isFrom
    // The section's heading, for the button's accessible name.
    property string sectionName

    color: Theme.base0
    implicitHeight: button.height + 16

    DiscardButton {
        id: button
        objectName: "viewAll:" + root.isFrom
        width: root.width
        height: 54
        //% "View all"
        title: qsTrId("viewwAll")
        color: Theme.neutrals100
        foregroundClr: Theme.neutrals700
        //% "View all: %1"
        Accessible.name: qsTrId("viewAllNamed").arg(root.sectionName)
        onAction: if (root.page) root.page.viewAll(root.isFrom)
    }
}
