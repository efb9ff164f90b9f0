import QtQuick
import QtQuick.Layouts
import Velmora

// A row of a picture and a caption: the asset drawn as told (tinted when a colour is given), framed
// txtWidth by txtHeight, then the text in the caption style with the given colour and weight.
Item {
    id: root

    property string asset
    property string text
    property color txtForegroundColor: Theme.primary
    property real txtWidth: 16
    property real txtHeight: 16
    property int weight: Font.Bold
    // True draws the picture as a template in the tint (assetForegroundColor, or the text colour).
    property bool renderingModeTemplate: true
    property color assetForegroundColor: "transparent"

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 8

        AssetImage {
            objectName: "asset"
            Layout.preferredWidth: root.txtWidth
            Layout.preferredHeight: root.txtHeight
            name: root.asset
            template: root.renderingModeTemplate
            tint: root.assetForegroundColor.a > 0 ? root.assetForegroundColor : root.txtForegroundColor
        }
        Text {
            objectName: "text"
            Layout.fillWidth: true
            text: root.text
            font.family: TextStyle.captionRegular.family
            font.pixelSize: TextStyle.captionRegular.pixelSize
            font.weight: root.weight
            color: root.txtForegroundColor
            wrapMode: Text.Wrap
        }
    }
}
