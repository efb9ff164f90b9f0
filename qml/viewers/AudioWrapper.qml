import QtQuick
import QtQuick.Layouts
import Velmora

// The audio page of an audio material that is not an uploaded file: the top bar titled as its card is
// (the material's name, else the file's), with a back button, over the plain web view of the audio's
// address, which plays it.
Rectangle {
    id: root

    // A Material, or its JSON object.
    property var material
    // The card's view model; only its file-name rule is used, through the card's model.
    property LearnDetailViewModel viewModel: null
    property LocalizationViewModel localizationVm: LocalizationViewModel {}
    property bool isLoading: false
    readonly property alias webView: web

    // The back button: the card pops the page.
    signal dismissRequested()

    objectName: "audioWrapper"
    implicitWidth: 390
    implicitHeight: 844
    color: Theme.base0

    MaterialCardModel {
        id: card
        kind: MaterialCardModel.Kind.audio
        material: root.material
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        NavigationBar {
            objectName: "audioNavigationBar"
            Layout.fillWidth: true
            localizationVm: root.localizationVm
            title: card.audioTitle
            showLeftButton: true
            showRightButton: false
            showLanguagePicker: false
            onLeftButton: root.dismissRequested()
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: Theme.accent
            WebView {
                id: web
                anchors.fill: parent
                url: card.url
                isLoading: root.isLoading
            }
        }
    }
}
