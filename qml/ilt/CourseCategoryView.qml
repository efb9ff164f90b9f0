import QtQuick
import QtQuick.Layouts
import Velmora

// The icon-and-text chip of course, learning-path and topic cards and of the course about tabs: the
// asset as a template tinted with assetForegroundColor (or, without one, the text colour), stretched
// into txtWidth by txtHeight, then the text in the caption style, wrapping onto as many lines as it
// needs. `weight` and `renderingMode` are taken and kept for callers that pass them, but the chip
// always draws caption-regular text and a template icon, so every chip of a screen reads alike.
Item {
    id: root

    enum RenderingMode { Template, Original }

    property string asset
    property string text
    property color txtForegroundColor: Theme.primary
    property real txtWidth: 16
    property real txtHeight: 16
    property int weight: Font.Bold
    property int renderingMode: CourseCategoryView.Template
    // Transparent stands for no tint of its own.
    property color assetForegroundColor: "transparent"

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 5

        AssetImage {
            objectName: "asset"
            Layout.preferredWidth: root.txtWidth
            Layout.preferredHeight: root.txtHeight
            name: root.asset
            template: true
            tint: root.assetForegroundColor.a > 0 ? root.assetForegroundColor : root.txtForegroundColor
        }
        Text {
            objectName: "text"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: root.text
            font: TextStyle.captionRegular
            color: root.txtForegroundColor
            wrapMode: Text.Wrap
            maximumLineCount: 2147483647
        }
    }
}
