pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Velmora

// A picture of the application by its asset name, drawn at its own size unless the screen sizes it.
// As a template every layer takes the tint colour. An unknown name draws nothing.
Item {
    id: root

    property string name
    property bool template: false
    property color tint: Theme.neutralsBase1
    // Image.Stretch fills the frame; Image.PreserveAspectFit keeps the proportions inside it;
    // Image.PreserveAspectCrop keeps them and fills the frame, cutting what reaches past it.
    property int fillMode: Image.Stretch

    readonly property var art: ArtBook.art(name)
    readonly property bool known: art.width > 0

    implicitWidth: art.width
    implicitHeight: art.height
    clip: fillMode === Image.PreserveAspectCrop

    Item {
        id: canvas
        readonly property real xScale: root.known ? root.width / root.art.width : 1
        readonly property real yScale: root.known ? root.height / root.art.height : 1
        readonly property bool crop: root.fillMode === Image.PreserveAspectCrop
        readonly property real fitScale: crop ? Math.max(xScale, yScale) : Math.min(xScale, yScale)
        readonly property bool fit: root.fillMode === Image.PreserveAspectFit || crop
        width: root.art.width
        height: root.art.height
        x: fit ? (root.width - width * fitScale) / 2 : 0
        y: fit ? (root.height - height * fitScale) / 2 : 0
        transform: Scale {
            xScale: canvas.fit ? canvas.fitScale : canvas.xScale
            yScale: canvas.fit ? canvas.fitScale : canvas.yScale
        }

        Repeater {
            model: root.art.layers
            Shape {
                id: layer
                required property var modelData
                anchors.fill: parent
                ShapePath {
                    fillColor: layer.modelData.fill === "" ? "transparent"
                                                      : (root.template ? root.tint : Theme[layer.modelData.fill])
                    strokeColor: layer.modelData.stroke === "" ? "transparent"
                                                          : (root.template ? root.tint : Theme[layer.modelData.stroke])
                    strokeWidth: layer.modelData.stroke === "" ? 0 : layer.modelData.strokeWidth
                    capStyle: ShapePath.RoundCap
                    joinStyle: ShapePath.RoundJoin
                    PathSvg { path: layer.modelData.path }
                }
            }
        }
    }
}
