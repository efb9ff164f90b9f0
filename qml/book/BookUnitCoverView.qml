import QtQuick
import Velmora

// The cover page of a unit in the book reader: its title block and description, scrolling as one.
Rectangle {
    id: root
    objectName: "bookUnitCoverView"

    property string unitTitle
    property string subTitle
    property int unitOrderCount: 0
    property string description

    color: Theme.base0

    Flickable {
        anchors.fill: parent
        contentHeight: title.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        BookUnitTitileView {
            id: title
            width: parent.width
            unitNumber: root.unitTitle
            unitName: root.subTitle
            noOfItemsInUnit: root.unitOrderCount
            description: root.description
        }
    }
}
