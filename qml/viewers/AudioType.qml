import QtQuick
import QtQuick.Layouts
import Velmora

// The card of an audio material that is not an uploaded file: the audio tile and the material's title
// (its name, else the file's name). A tap pushes the audio page. It logs "CAUDVIEW" each time it comes
// on screen, also on coming back from its page, and shows the view model's alert when it raises one.
Item {
    id: root

    // The card's view model (the content page gives each audio card one of its own).
    property LearnDetailViewModel viewModel: card.ownViewModel
    // A Material, or its JSON object.
    property var material
    readonly property alias card: card
    property bool showAudio: false

    implicitWidth: 358
    implicitHeight: row.implicitHeight

    MaterialCardModel {
        id: card
        kind: MaterialCardModel.Kind.audio
        material: root.material
    }
    Component.onCompleted: card.appeared()

    ViewerPush {
        id: push
        shown: root.showAudio
        onShownChanged: root.showAudio = shown
        page: Qt.resolvedUrl("AudioWrapper.qml")
        pageProperties: ({ material: root.material, viewModel: root.viewModel })
        onReturned: card.appeared()
    }

    RowLayout {
        id: row
        objectName: "audioCard"
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 8

        Rectangle {
            objectName: "audioTile"
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            radius: 8
            color: Theme.neutrals700
            AssetImage {
                anchors.centerIn: parent
                width: 24
                height: 24
                name: "audio"
                template: true
                tint: Theme.neutralsBase0
            }
        }
        Text {
            objectName: "audioFileName"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: card.audioTitle
            font: TextStyle.contentRegular16
            color: Theme.neutralsBase1
            elide: Text.ElideRight
        }
    }
    TapHandler {
        objectName: "audioTap"
        onTapped: root.showAudio = true
    }
    KeyboardTap {
        objectName: "audioKeys"
        accessibleName: card.audioFileName
        cornerRadius: 8
        onActivated: root.showAudio = true
    }

    CourseAlert {
        objectName: "audioAlert"
        partsName: "audioAlert"
        shown: root.viewModel !== null && root.viewModel.isAlertPresented
        title: root.viewModel ? root.viewModel.alertTitle : ""
        message: root.viewModel ? root.viewModel.alertMessage : ""
        onDismissed: if (root.viewModel) root.viewModel.isAlertPresented = false
    }
}
