import QtQuick
import Velmora

// The type scale, the shapes and the kit's pictures.
GalleryPage {
    title: "TextStyle · RoundedCorner · Line · AssetImage"

    Column {
        width: parent.width
        spacing: 2
        Repeater {
            model: ["display3", "heading1", "heading2", "heading3", "heading4", "heading5", "contentBold18",
                    "contentSemiBold16", "contentItalic16", "contentRegular16", "captionBold", "captionRegular",
                    "captionItalic12", "buttonSmall", "buttonMedium"]
            Text {
                textFormat: Text.PlainText
                required property string modelData
                text: modelData + " · " + qsTrId("somethingWentWrong")
                font: TextStyle[modelData]
                color: Theme.neutralsBase1
                width: parent.width
                elide: Text.ElideRight
            }
        }
        Row {
            spacing: 10
            RoundedCorner { width: 80; height: 50; radius: 16; corners: ShapePaths.TopLeft | ShapePaths.TopRight; color: Theme.primary }
            RoundedCorner { width: 80; height: 50; color: Theme.secondary }
            RoundedCorners { width: 80; height: 50; radius: 12; corners: ShapePaths.BottomRight; color: Theme.warning }
            Line { width: 2; height: 50; color: Theme.neutrals700; dashPattern: [3, 2] }
        }
        Flow {
            width: parent.width
            spacing: 6
            Repeater {
                model: ["retry", "archieved", "deletedinfo", "deletedEvent", "delete", "avatar.jpg",
                        "refreshBtn", "checkCompleted", "forward_arrow-bold"]
                AssetImage { required property string modelData; name: modelData; width: 56; height: 56
                             fillMode: Image.PreserveAspectFit }
            }
            AssetImage { name: "emptyCourse"; width: 100; height: 80; fillMode: Image.PreserveAspectFit }
            AssetImage { name: "courseItem"; width: 120; height: 60 }
        }
    }
}
