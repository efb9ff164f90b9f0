import QtQuick
import QtQuick.Layouts
import Velmora

// The card of a SCORM package: the package picture, the start button that pushes the SCORM page, and
// the material's name and description when it has them. It logs "CSCORMVIEW" each time it comes on
// screen, also on coming back from its page.
Item {
    id: root

    // A Material, or its JSON object.
    property var material
    property bool showWebView: false
    property real descriptionHeight: 0

    implicitWidth: 358
    implicitHeight: column.implicitHeight + 20

    MaterialCardModel {
        id: card
        kind: MaterialCardModel.Kind.scorm
        material: root.material
    }
    Component.onCompleted: card.appeared()
    ViewerPush {
        shown: root.showWebView
        onShownChanged: root.showWebView = shown
        page: Qt.resolvedUrl("ScormDisplay.qml")
        pageProperties: ({ material: root.material })
        onReturned: card.appeared()
    }

    // The card keeps its own height wherever it is placed.
    ColumnLayout {
        id: column
        x: 10
        y: 10
        width: root.width - 20
        spacing: 10

        AssetImage {
            objectName: "scromImage"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
            name: "scromImage"
            fillMode: Image.PreserveAspectFit
        }
        StartLearningButton {
            Layout.fillWidth: true
            showDetailView: root.showWebView
            onShowDetailViewWritten: value => root.showWebView = value
        }
        Text {
            objectName: "scormName"
            Layout.fillWidth: true
            visible: card.hasName
            text: card.name
            font: TextStyle.contentBold16
            color: Theme.neutralsBase1
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        Text {
            objectName: "scormDescription"
            Layout.fillWidth: true
            visible: card.hasDescription
            text: card.description
            font: TextStyle.contentRegular16
            color: Theme.neutralsBase1
            wrapMode: Text.Wrap
            lineHeightMode: Text.FixedHeight
            lineHeight: font.pixelSize * 1.2 + 5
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
