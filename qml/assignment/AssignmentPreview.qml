import QtQuick
import Velmora

// The assignment page as the player shows it, for the tour and the previews: the page on an item,
// and, for a locked item, the player's drip lock over it.
Item {
    id: root

    property var secondary
    property AssignmentViewModel assignmentViewModel: null
    property bool locked: false
    property bool openCards: false
    property bool fetchingFirst: false
    property bool openFirst: false

    readonly property TestView page: testView

    implicitWidth: 390
    implicitHeight: 844

    TestView {
        id: testView
        anchors.fill: parent
        secondary: root.secondary
        assignmentViewModel: root.assignmentViewModel
        openCards: root.openCards
        fetchingFirst: root.fetchingFirst
        openFirst: root.openFirst
    }
    Loader {
        anchors.fill: parent
        active: root.locked
        source: "DrippingLockView.qml"
    }
}
