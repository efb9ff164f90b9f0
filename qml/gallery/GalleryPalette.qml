pragma ComponentBehavior: Bound
import QtQuick
import Velmora

// Every colour of the palette, light and dark.
GalleryPage {
    title: "Theme · " + qsTrId("selectLanguage")

    Flow {
        anchors.fill: parent
        spacing: 3
        Repeater {
            model: ColorCatalogue.memberNames()
            Column {
                id: swatch
                required property string modelData
                width: 44
                Row {
                    Rectangle { width: 22; height: 22; color: ColorCatalogue.color(swatch.modelData, false) }
                    Rectangle { width: 22; height: 22; color: ColorCatalogue.color(swatch.modelData, true) }
                }
                Text {
                    textFormat: Text.PlainText
                    width: 44
                    text: swatch.modelData
                    font.pixelSize: 7
                    elide: Text.ElideRight
                    color: Theme.neutrals700
                }
            }
        }
    }
}
