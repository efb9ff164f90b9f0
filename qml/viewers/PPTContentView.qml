import QtQuick
import QtQuick.Layouts
import Velmora

// The card of a slides material: the slides picture, the start button that pushes the slides page,
// and the file's name when the material's details have one. Its changes are not animated.
Item {
    id: root

    // A Material, or its JSON object.
    property var material
    property bool showPPT: false
    property real descriptionHeight: 0

    implicitWidth: 358
    implicitHeight: column.implicitHeight + 20

    MaterialCardModel {
        id: card
        kind: MaterialCardModel.Kind.ppt
        material: root.material
    }
    ViewerPush {
        shown: root.showPPT
        onShownChanged: root.showPPT = shown
        page: Qt.resolvedUrl("PPTDispaly.qml")
        pageProperties: ({ material: root.material })
    }

    // The card keeps its own height wherever it is placed.
    ColumnLayout {
        id: column
        x: 10
        y: 10
        width: root.width - 20
        spacing: 10

        AssetImage {
            objectName: "pptImage"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
            name: "pptImage"
            fillMode: Image.PreserveAspectFit
        }
        StartLearningButton {
            Layout.fillWidth: true
            showDetailView: root.showPPT
            onShowDetailViewWritten: value => root.showPPT = value
        }
        Text {
            objectName: "pptFileName"
            Layout.fillWidth: true
            visible: card.hasFileName
            text: card.fileName
            font: TextStyle.contentBold16
            color: Theme.neutralsBase1
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
    Rectangle {
        width: root.width
        height: root.implicitHeight
        radius: 8
        color: "transparent"
        border.color: Theme.neutrals200
        border.width: 1
    }
}
