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
                required property string modelData
                width: 44
                Row {
                    Rectangle { width: 22; height: 22; color: ColorCatalogue.color(modelData, false) }
                    Rectangle { width: 22; height: 22; color: ColorCatalogue.color(modelData, true) }
                }
                Text {
                    width: 44
                    text: modelData
                    font.pixelSize: 7
                    elide: Text.ElideRight
                    color: Theme.neutrals700
                }
            }
        }
    }
}
