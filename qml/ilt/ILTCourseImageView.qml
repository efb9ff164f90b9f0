import QtQuick
import Velmora

// The header picture of an instructor-led course: 225 tall in the layout whatever happens. Pulled down
// past its top (`pullDown`, its top edge below the top of the screen) the picture grows by that much and
// moves up by it, so that it stays at the top of the screen; the rule is ILTCardTexts'.
Item {
    id: root
    objectName: "iltCourseImageView"

    property string imgUrl
    // The header's top edge in screen coordinates (positive when pulled down).
    property real pullDown: 0
    readonly property real imageHeight: ILTTexts.headerImageHeight(pullDown)
    readonly property real imageOffset: ILTTexts.headerImageOffset(pullDown)

    implicitWidth: 390
    implicitHeight: ILTTexts.headerHeight

    Item {
        objectName: "headerImage"
        width: root.width
        y: root.imageOffset
        height: root.imageHeight

        AssetImage {
            anchors.fill: parent
            name: "coursePlaceHolder"
        }
        ImageWithURL {
            anchors.fill: parent
            visible: address !== ""
            address: root.imgUrl
            fillMode: PictureItem.Stretch
        }
    }
}
