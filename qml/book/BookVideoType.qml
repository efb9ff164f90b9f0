pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora

// The video card of a book's reading page: the thumbnail with the play mark, the name, the duration
// and the description. Each time it comes on screen it logs "CVIDVIEW". A tap opens the video page
// (registry kind videoWrapper) in book mode, without the course player's view model, so nothing
// reaches the course player or the learning-time tracker; every source opens it, and a video of the
// service with neither link shows that it cannot be played there. The page covers the window until it
// asks to be dismissed.
Item {
    id: root
    objectName: "bookVideoType"

    // The video material: a Material.
    property var material
    property LearnDetailViewModel viewModel: null
    property bool animation: false
    readonly property alias card: card
    readonly property alias isVimeoNavigation: card.isVimeoNavigation

    implicitWidth: 358
    implicitHeight: column.implicitHeight

    VideoCardModel {
        id: card
        material: root.material
    }

    Component.onCompleted: if (visible) card.appeared()
    onVisibleChanged: if (visible) card.appeared()

    Column {
        id: column
        width: parent.width
        spacing: 8

        Item {
            id: thumbnail
            objectName: "thumbnail"
            width: parent.width
            height: 150
            clip: true
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: card.name
            Accessible.onPressAction: card.tapped()
            Keys.onSpacePressed: card.tapped()
            Keys.onReturnPressed: card.tapped()
            Keys.onEnterPressed: card.tapped()

            WebPicture {
                anchors.fill: parent
                source: card.thumbnailUrl
                placeholderName: "courseItem"
                placeholderFillMode: Image.PreserveAspectCrop
                fillMode: PictureItem.PreserveAspectCrop
            }
            Rectangle {
                anchors.fill: parent
                color: Qt.rgba(0, 0, 0, 0.5)
            }
            AssetImage {
                objectName: "playMark"
                anchors.centerIn: parent
                width: 44
                height: 44
                name: "play"
            }
            Loader {
                anchors.centerIn: parent
                active: root.animation
                sourceComponent: LoadingAnimationView {}
            }
            TapHandler {
                objectName: "thumbnailTap"
                onTapped: card.tapped()
            }
            FocusRing { shown: thumbnail.activeFocus }
        }
        Text {
            objectName: "nameLabel"
            textFormat: Text.PlainText
            width: parent.width
            text: card.name
            font: TextStyle.contentRegular16
            color: Theme.neutralsBase1
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "durationLabel"
            textFormat: Text.PlainText
            visible: card.hasDuration
            width: parent.width
            text: card.durationText
            font: TextStyle.captionRegular
            color: Theme.neutrals500
        }
        Text {
            objectName: "descriptionLabel"
            width: parent.width
            // The server's HTML, through the rich-text labels' safe import: nothing is fetched.
            text: RichTextStyler.safeHtml(card.description)
            font: TextStyle.contentRegular16
            color: Theme.neutralsBase1
            wrapMode: Text.Wrap
            textFormat: Text.RichText
        }
    }

    // The video page while it is open.
    Popup {
        id: videoCover
        objectName: "videoCover"
        // The covering screen takes the keys (Escape, Tab), not the page beneath it.
        focus: true
        CoverKeys { popup: videoCover }
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true
        closePolicy: Popup.NoAutoClose
        padding: 0
        visible: card.isVimeoNavigation
        onClosed: card.isVimeoNavigation = false

        Loader {
            id: pageLoader
            anchors.fill: parent
        }
    }
    // The page is made when the card asks for it and dropped when it closes.
    Connections {
        target: card
        function onIsVimeoNavigationChanged() {
            if (card.isVimeoNavigation) {
                pageLoader.setSource(Qt.resolvedUrl("ScreenLoader.qml"), {
                    objectName: "videoScreen",
                    kind: ScreenKinds.ScreenKind.videoWrapper,
                    arguments: BookScreens.videoPage(card.material, root.viewModel, card.vimeoUrl, card.webViewUrl)
                })
            } else {
                pageLoader.source = ""
            }
        }
    }
    Connections {
        target: pageLoader.item
        ignoreUnknownSignals: true
        function onDismissRequested() { card.isVimeoNavigation = false }
    }
}
